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
}
