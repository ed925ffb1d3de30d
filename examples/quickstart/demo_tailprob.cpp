#include <cstdio>

#include "demo.hpp"
#include "statsuite/tailprob.h"

STATSUITE_DEMO(2, tailprob) {
  auto normal = DEMO_FN(library, NormalDistribution);
  auto inverse_t = DEMO_FN(library, InverseTDistribution);
  auto chi_square = DEMO_FN(library, ChiSquareDistribution);
  std::printf("  %-44s %.7f\n", "Phi(1.96)", normal(1.96));
  std::printf("  %-44s %.6f\n", "97.5% t quantile, 10 df", inverse_t(10, 0.975));
  std::printf("  %-44s %.7f\n", "chi-square upper tail of 3.841459, 1 df",
              chi_square(1, 3.841459));
}
