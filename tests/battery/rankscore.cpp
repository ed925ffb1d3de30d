/*
 * Runs two-sample, paired and two-by-two table statistics on small fixed data and records the
 * returned value, then what the call wrote through its pointers. Two helpers hold the repeated
 * call patterns, and entries whose function takes a 0/1 switch loop over it themselves. Values are
 * added without labels, so their order is part of the record.
 */
#include "statsuite/rankscore.h"

#include "battery.hpp"

namespace {
// Two samples with ties inside each and across them (2.5, 3.1, 4.0).
const double kX[] = {1.2, 2.5, 3.1, 3.1, 4.0, 4.7, 5.3, 6.8, 2.5};
const double kY[] = {2.5, 3.4, 4.0, 5.9, 6.1, 7.2, 7.7, 8.0, 3.1, 9.4, 6.6};
// Paired with the first nine values of kY; kPaired[2] equals kY[2] (a zero
// difference).
const double kPaired[] = {2.9, 3.0, 4.0, 5.1, 6.9, 7.0, 6.3, 8.4, 2.2};
// Twenty per sample, so the median test takes its large-sample branch.
const double kBigX[] = {0.3, 1.1, 1.4, 2.0, 2.2, 2.9, 3.3, 3.6, 4.1, 4.4,
                        4.9, 5.2, 5.8, 6.0, 6.7, 7.1, 7.5, 8.2, 8.8, 9.9};
// The forty pooled values are distinct and their median lies between 5.5 and 5.8, with twelve
// values of kBigX and eight of kBigY below it.
const double kBigY[] = {1.0, 1.9, 2.4, 3.0, 3.7, 4.5, 5.0, 5.5,  6.2,  6.9,
                        7.3, 7.8, 8.1, 8.6, 9.0, 9.3, 9.7, 10.4, 11.0, 12.5};

template <class F>
void TwoSample(battery::Output& out, F f) {
  double p = 0;
  out.Add(f(kX, 9, kY, 11, &p));
  out.Add(p);
  // The swap puts the larger sample first. p still holds the first result, so a call that left it
  // unwritten would record that value again.
  out.Add(f(kY, 11, kX, 9, &p));
  out.Add(p);
}
template <class F>
void TwoByTwoLimits(battery::Output& out, F f) {
  double lo = 0, hi = 0;
  out.Add(f(12, 5, 7, 15, &lo, &hi, 0.95));
  out.Add(lo);
  out.Add(hi);
  // With one cell at zero, a ratio of cross products is zero or infinite and has no finite
  // logarithm.
  out.Add(f(0, 9, 4, 11, &lo, &hi, 0.90));
  out.Add(lo);
  out.Add(hi);
}
}  // namespace

BATTERY(rankscore, WilcoxonTest) {
  auto f = FN(WilcoxonTest);
  for (short tie : {0, 1})
    for (short cont : {0, 1}) {
      double p = 0;
      out.Add(f(kX, 9, kY, 11, &p, tie, cont));
      out.Add(p);
    }
}
BATTERY(rankscore, MannWhitneyTest) { TwoSample(out, FN(MannWhitneyTest)); }
BATTERY(rankscore, VanDerWaerdenTest) { TwoSample(out, FN(VanDerWaerdenTest)); }
BATTERY(rankscore, SavageTest) { TwoSample(out, FN(SavageTest)); }
BATTERY(rankscore, MedianTest) {
  auto f = FN(MedianTest);
  TwoSample(out, f);
  double p = 0;
  out.Add(f(kBigX, 20, kBigY, 20, &p));
  out.Add(p);
}
BATTERY(rankscore, AnsariBradleyTest) {
  auto f = FN(AnsariBradleyTest);
  for (short tie : {0, 1}) {
    double p = 0;
    out.Add(f(kX, 9, kY, 11, &p, tie));
    out.Add(p);
  }
}
BATTERY(rankscore, KlotzTest) { TwoSample(out, FN(KlotzTest)); }
BATTERY(rankscore, ConoverTest) { TwoSample(out, FN(ConoverTest)); }
BATTERY(rankscore, SiegelTukeyTest) { TwoSample(out, FN(SiegelTukeyTest)); }
BATTERY(rankscore, MoodBrownTest) { TwoSample(out, FN(MoodBrownTest)); }
BATTERY(rankscore, WilcoxonSignedTest) {
  auto f = FN(WilcoxonSignedTest);
  for (short tie : {0, 1}) {
    double p = 0;
    // In decimals the differences are 0.4, -0.4, 0, -0.8, 0.8, -0.2, -1.4, 0.4 and -0.9. Rounding
    // can split the ties in absolute value, since 2.9 - 2.5 and 8.4 - 8.0 differ in their last
    // bits.
    out.Add(f(kPaired, 9, kY, &p, tie));
    out.Add(p);
  }
}
BATTERY(rankscore, WaldWolfowitz) {
  auto f = FN(WaldWolfowitz);
  for (short cont : {0, 1}) {
    double p = 0;
    out.Add(f(kX, 9, kY, 11, &p, cont));
    out.Add(p);
  }
}
BATTERY(rankscore, McNemarTest) {
  auto f = FN(McNemarTest);
  double p = 0;
  out.Add(f(14, 5, &p));
  out.Add(p);
  // No discordant pairs: the plain statistic (b - c)^2 / (b + c) becomes 0 / 0.
  out.Add(f(0, 0, &p));
  out.Add(p);
}
BATTERY(rankscore, McNemarYates) {
  auto f = FN(McNemarYates);
  double p = 0;
  out.Add(f(14, 5, &p));
  out.Add(p);
  // Equal counts take |6 - 6| - 1 below zero, and squaring that gives 1/12 unless the difference
  // is first held at zero.
  out.Add(f(6, 6, &p));
  out.Add(p);
}
BATTERY(rankscore, SmirnovExactTest) { TwoSample(out, FN(SmirnovExactTest)); }
BATTERY(rankscore, KuiperExactTest) { TwoSample(out, FN(KuiperExactTest)); }
BATTERY(rankscore, ChiSquareTest) {
  auto f = FN(ChiSquareTest);
  for (short yates : {0, 1}) {
    double p = 0;
    out.Add(f(12, 5, 7, 15, &p, yates));
    out.Add(p);
  }
}
BATTERY(rankscore, ZTest) {
  auto f = FN(ZTest);
  for (short cont : {0, 1}) {
    double p = 0;
    out.Add(f(12, 5, 7, 15, &p, cont));
    out.Add(p);
  }
}
BATTERY(rankscore, Proportion) {
  auto f = FN(Proportion);
  for (short cont : {0, 1}) {
    double lo = 0, hi = 0;
    out.Add(f(12, 5, 7, 15, &lo, &hi, 0.95, cont));
    out.Add(lo);
    out.Add(hi);
  }
}
BATTERY(rankscore, OddsRatio) { TwoByTwoLimits(out, FN(OddsRatio)); }
BATTERY(rankscore, RelativeRisk) { TwoByTwoLimits(out, FN(RelativeRisk)); }
BATTERY(rankscore, ROC) {
  auto f = FN(ROC);
  // The arrays start uninitialized and are recorded in full, so the call must fill all 9 + 11 = 20
  // elements.
  double tpr[20], fpr[20], thr[20], auc = 0, se = 0;
  // x as the positive group scores lower: the curve is turned round.
  out.Add(f(kX, 9, kY, 11, tpr, fpr, thr, &auc, &se));
  out.Add(tpr, 20);
  out.Add(fpr, 20);
  out.Add(thr, 20);
  out.Add(auc);
  out.Add(se);
  out.Add(f(kY, 11, kX, 9, tpr, fpr, thr, &auc, &se));
  out.Add(tpr, 20);
  out.Add(fpr, 20);
  out.Add(thr, 20);
  out.Add(auc);
  out.Add(se);
}
