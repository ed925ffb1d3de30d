#include <algorithm>
#include <cstdio>

#include "demo.hpp"
#include "statsuite/rankscore.h"

// What each test writes is what its declaration documents (a normal level
// Phi(|z|) or Phi(z), an upper tail, half an exact probability, ...); the
// last column turns it into the p-value a reader compares with 0.05.
namespace {
double TwoSidedFromAbs(double level) { return std::min(1.0, 2 * (1 - level)); }     // Phi(|z|)
double TwoSidedFromSigned(double level) { return 2 * std::min(level, 1 - level); }  // Phi(z)

void Row(const char* name, double statistic, const char* convention, double written, double p) {
  std::printf("  %-36s %9.4f   %-14s %8.6f %10.6f\n", name, statistic, convention, written, p);
}
}  // namespace

STATSUITE_DEMO(6, rankscore) {
  auto wilcoxon = DEMO_FN(library, WilcoxonTest);
  auto median = DEMO_FN(library, MedianTest);
  auto ansari = DEMO_FN(library, AnsariBradleyTest);
  auto klotz = DEMO_FN(library, KlotzTest);
  // Two small samples: x spread widely, y concentrated in the middle.
  const double x[] = {2.1, -0.4, 5.3, 7.7, -3.2, 0.9, 6.1, -1.5};
  const double y[] = {1.2, 0.3, 1.9, 0.7, 1.5, 2.2};
  double p = 0;
  std::printf("  x = 8 values spread over [-3.2, 7.7], y = 6 values in [0.3, 2.2]\n");
  std::printf("  %-36s %9s   %-14s %8s %10s\n", "test", "statistic", "writes", "value", "p-value");
  double s = wilcoxon(x, 8, y, 6, &p, 1, 0);
  Row("Wilcoxon rank sum W", s, "Phi(|z|)", p, TwoSidedFromAbs(p));
  s = median(x, 8, y, 6, &p);  // fewer than 16 values: half the exact probability
  Row("median test chi-square", s, "exact p / 2", p, std::min(1.0, 2 * p));
  s = ansari(x, 8, y, 6, &p, 1);
  Row("Ansari-Bradley A", s, "Phi(z)", p, TwoSidedFromSigned(p));
  s = klotz(x, 8, y, 6, &p);
  Row("Klotz K", s, "1 - Phi(z)", p, TwoSidedFromSigned(p));

  auto smirnov = DEMO_FN(library, SmirnovExactTest);
  auto kuiper = DEMO_FN(library, KuiperExactTest);
  auto runs = DEMO_FN(library, WaldWolfowitz);
  s = smirnov(x, 8, y, 6, &p);
  Row("Smirnov D", s, "K(lambda)", p, 1 - p);
  s = kuiper(x, 8, y, 6, &p);
  Row("Kuiper V", s, "tail sum", p, std::min(1.0, 2 * p));
  s = runs(x, 8, y, 6, &p, 1);
  Row("Wald-Wolfowitz runs R (continuity)", s, "Phi(|z|)", p, TwoSidedFromAbs(p));

  auto chi_square = DEMO_FN(library, ChiSquareTest);
  auto odds_ratio = DEMO_FN(library, OddsRatio);
  auto mcnemar = DEMO_FN(library, McNemarTest);
  double lo = 0, hi = 0;
  std::printf("  2x2 table 10 20 / 30 40, discordant pairs 10 vs 4\n");
  s = chi_square(10, 20, 30, 40, &p, 0);
  Row("chi-square", s, "upper tail", p, p);
  s = mcnemar(10, 4, &p);
  Row("McNemar chi-square", s, "upper tail", p, p);
  s = odds_ratio(10, 20, 30, 40, &lo, &hi, 0.95);
  std::printf("  %-36s %9.4f   95%% limits %.4f .. %.4f\n", "odds ratio", s, lo, hi);

  auto roc = DEMO_FN(library, ROC);
  double tpr[14], fpr[14], thresholds[14], auc = 0, se = 0;
  const short reversed = roc(x, 8, y, 6, tpr, fpr, thresholds, &auc, &se);
  std::printf("  %-36s %9.4f   se %.4f%s\n", "ROC area, x as positives", auc, se,
              reversed ? " (reversed direction)" : "");
}
