/*
 * Sends the rank tests through failing allocations, where statistic and level must both become NaN
 * unless the routine recovers with the same bits. Tests sharing one signature run from a table,
 * and those with extra arguments or paired samples are called one by one. The table functions and
 * ROC are then checked for making no heap request, ROC also on a large input.
 */
#include "statsuite/rankscore.h"

#include <cmath>
#include <vector>

#include "alloc_test.hpp"

namespace {
// The ties within kX (2.5 and 3.1) and with kY (2.5, 3.1 and 4.0) give the tests shared ranks to
// handle.
const double kX[] = {1.2, 2.5, 3.1, 3.1, 4.0, 4.7, 5.3, 6.8, 2.5};
const double kY[] = {2.5, 3.4, 4.0, 5.9, 6.1, 7.2, 7.7, 8.0, 3.1, 9.4, 6.6};

using TwoSample = double (*)(const double*, short, const double*, short, double*);

// Every rank test reports a failed allocation as NaN in the statistic and p.
TEST(RankscoreAllocation, FailuresGiveNaNInStatisticAndLevel) {
  double v, p;
  // Both values start as numbers, so a NaN must come from the run being judged.
  const auto reset = [&] { v = p = -7; };
  const auto nan_both = [&] { return std::isnan(v) && std::isnan(p); };
  // The sorts survive a failed allocation of their own by falling back.
  const auto vp = [&] { return std::vector<double>{v, p}; };
  // Only functions with exactly the TwoSample parameters fit here; a test with a further argument
  // needs its own check below.
  const std::pair<const char*, TwoSample> tests[] = {{"MannWhitneyTest", &MannWhitneyTest},
                                                     {"VanDerWaerdenTest", &VanDerWaerdenTest},
                                                     {"SavageTest", &SavageTest},
                                                     {"MedianTest", &MedianTest},
                                                     {"KlotzTest", &KlotzTest},
                                                     {"ConoverTest", &ConoverTest},
                                                     {"SiegelTukeyTest", &SiegelTukeyTest},
                                                     {"MoodBrownTest", &MoodBrownTest},
                                                     {"SmirnovExactTest", &SmirnovExactTest},
                                                     {"KuiperExactTest", &KuiperExactTest}};
  // A structured binding cannot be captured by reference in C++17, so the lambda takes test as a
  // copy.
  for (const auto& [name, test] : tests)
    CheckAllocations(
        name, reset, [&, test = test] { v = test(kX, 9, kY, 11, &p); }, nan_both, vp);
  CheckAllocations(
      "WilcoxonTest", reset, [&] { v = WilcoxonTest(kX, 9, kY, 11, &p, 1, 1); }, nan_both, vp);
  CheckAllocations(
      "AnsariBradleyTest", reset, [&] { v = AnsariBradleyTest(kX, 9, kY, 11, &p, 1); }, nan_both,
      vp);
  // The paired test reads only the first nine values of kY.
  CheckAllocations(
      "WilcoxonSignedTest", reset, [&] { v = WilcoxonSignedTest(kX, 9, kY, &p, 1); }, nan_both, vp);
  CheckAllocations(
      "WaldWolfowitz", reset, [&] { v = WaldWolfowitz(kX, 9, kY, 11, &p, 1); }, nan_both, vp);
}

// The table functions and ROC work in fixed storage or the caller's arrays.
TEST(RankscoreAllocation, TablesAndRocAllocateNothing) {
  // The curve arrays hold 20 entries, one for each of the 9 + 11 scores.
  double p, lo, hi, auc, se, tpr[20], fpr[20], thr[20];
  CheckNoAllocation("McNemarTest", [&] { McNemarTest(14, 5, &p); });
  CheckNoAllocation("McNemarYates", [&] { McNemarYates(14, 5, &p); });
  CheckNoAllocation("ChiSquareTest", [&] { ChiSquareTest(12, 5, 7, 15, &p, 1); });
  CheckNoAllocation("ZTest", [&] { ZTest(12, 5, 7, 15, &p, 1); });
  CheckNoAllocation("Proportion", [&] { Proportion(12, 5, 7, 15, &lo, &hi, 0.95, 1); });
  CheckNoAllocation("OddsRatio", [&] { OddsRatio(12, 5, 7, 15, &lo, &hi, 0.95); });
  CheckNoAllocation("RelativeRisk", [&] { RelativeRisk(12, 5, 7, 15, &lo, &hi, 0.95); });
  CheckNoAllocation("ROC", [&] { ROC(kX, 9, kY, 11, tpr, fpr, thr, &auc, &se); });
  // Above 64 scores the fast sorts take scratch; ROC's in-place sort does not.
  std::vector<double> x(150), y(130), big_tpr(280), big_fpr(280), big_thr(280);
  // The values run 0, 18.5, 37, 5 and repeat after 101 steps, so 150 scores contain ties; y
  // repeats after 97.
  for (int i = 0; i < 150; ++i) x[i] = (i * 37 % 101) * 0.5;
  for (int i = 0; i < 130; ++i) y[i] = (i * 53 % 97) * 0.5;
  // The vectors are built before the hook is armed, so their own memory is not counted.
  CheckNoAllocation("ROC, 280 scores", [&] {
    ROC(x.data(), 150, y.data(), 130, big_tpr.data(), big_fpr.data(), big_thr.data(), &auc, &se);
  });
}
}  // namespace
