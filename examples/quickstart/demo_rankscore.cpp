#include <cstdio>

#include "demo.hpp"
#include "statsuite/rankscore.h"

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
  double s = wilcoxon(x, 8, y, 6, &p, 1, 0);
  std::printf("  %-38s %10.4f   Phi(|z|)   %.6f\n", "Wilcoxon rank sum W", s, p);
  s = median(x, 8, y, 6, &p);
  std::printf("  %-38s %10.4f   exact      %.6f\n", "median test chi-square", s, p);
  s = ansari(x, 8, y, 6, &p, 1);
  std::printf("  %-38s %10.4f   Phi(z)     %.6f\n", "Ansari-Bradley A", s, p);
  s = klotz(x, 8, y, 6, &p);
  std::printf("  %-38s %10.4f   1 - Phi(z) %.6f\n", "Klotz K", s, p);

  auto smirnov = DEMO_FN(library, SmirnovExactTest);
  auto kuiper = DEMO_FN(library, KuiperExactTest);
  auto runs = DEMO_FN(library, WaldWolfowitz);
  s = smirnov(x, 8, y, 6, &p);
  std::printf("  %-38s %10.4f   K(lambda)  %.6f\n", "Smirnov D", s, p);
  s = kuiper(x, 8, y, 6, &p);
  std::printf("  %-38s %10.4f   tail       %.6f\n", "Kuiper V", s, p);
  s = runs(x, 8, y, 6, &p, 1);
  std::printf("  %-38s %10.4f   Phi(z)     %.6f\n", "Wald-Wolfowitz runs R (continuity)", s, p);

  auto chi_square = DEMO_FN(library, ChiSquareTest);
  auto odds_ratio = DEMO_FN(library, OddsRatio);
  auto mcnemar = DEMO_FN(library, McNemarTest);
  double lo = 0, hi = 0;
  std::printf("  2x2 table 10 20 / 30 40, discordant pairs 10 vs 4\n");
  s = chi_square(10, 20, 30, 40, &p, 0);
  std::printf("  %-38s %10.4f   upper tail %.6f\n", "chi-square", s, p);
  s = odds_ratio(10, 20, 30, 40, &lo, &hi, 0.95);
  std::printf("  %-38s %10.4f   95%% limits %.4f .. %.4f\n", "odds ratio", s, lo, hi);
  s = mcnemar(10, 4, &p);
  std::printf("  %-38s %10.4f   upper tail %.6f\n", "McNemar chi-square", s, p);

  auto roc = DEMO_FN(library, ROC);
  double tpr[14], fpr[14], thresholds[14], auc = 0, se = 0;
  const short reversed = roc(x, 8, y, 6, tpr, fpr, thresholds, &auc, &se);
  std::printf("  %-38s %10.4f   se %.4f%s\n", "ROC area, x as positives", auc, se,
              reversed ? " (reversed direction)" : "");
}
