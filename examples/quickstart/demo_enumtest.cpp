/*
 * Runs exact tests on 2 by 2 counts and on two small samples, printing each result before the next
 * call reuses p.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/enumtest.h"

STATSUITE_DEMO(7, enumtest) {
  auto fisher = DEMO_FN(library, FisherTest);
  auto barnard = DEMO_FN(library, BarnardTest);
  auto mcnemar = DEMO_FN(library, McNemarExact);
  auto wilcoxon = DEMO_FN(library, WilcoxonExact);
  auto runs = DEMO_FN(library, WaldWolfowitzTest);

  double negative = 0, positive = 0, p = 0, pi = 0;
  // The two-sided value arrives in two parts, which are added when printed.
  fisher(7, 2, 3, 9, &negative, &positive);
  std::printf("  %-44s %.6f\n", "Fisher two-sided, table 7 2 / 3 9", negative + positive);
  barnard(7, 2, 3, 9, &p, &pi);
  std::printf("  %-44s %.6f (pi %.4f)\n", "Barnard two-sided, same table", p, pi);
  const double chi2 = mcnemar(10, 4, &p);
  std::printf("  %-44s %.4f, p %.6f\n", "exact McNemar, 10 vs 4 discordant", chi2, p);

  // Every x lies below every y, so this is an extreme one of the C(9,4) = 126 splits, and the
  // pooled order has just 2 runs.
  const double x[] = {1.8, 2.4, 2.9, 3.1}, y[] = {3.3, 3.9, 4.2, 5.0, 5.6};
  const double count = wilcoxon(x, 4, y, 5, &p);
  std::printf("  %-44s %.0f splits, p %.6f\n", "exact Wilcoxon rank sum, 4 vs 5", count, p);
  const double R = runs(x, 4, y, 5, &p);
  std::printf("  %-44s %.0f runs, p %.6f\n", "exact runs test, same samples", R, p);
}
