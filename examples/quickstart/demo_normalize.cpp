/*
 * Looks up functions of the normalize library by name and prints worked calls of them. The three
 * estimators run on the same right-skewed sample, so their results can be compared line by line.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/normalize.h"

STATSUITE_DEMO(5, normalize) {
  auto box_cox = DEMO_FN(library, BoxCox);
  auto box_cox_ml = DEMO_FN(library, BoxCoxML);
  auto box_cox_transform = DEMO_FN(library, BoxCoxTransform);
  auto yeo_johnson = DEMO_FN(library, YeoJohnson);
  auto manly = DEMO_FN(library, Manly);

  // Both samples are strictly positive, which Box-Cox needs because it takes powers and logarithms
  // of the data.
  const double x[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const double skewed[] = {0.4, 0.7, 0.9, 1.1, 1.4, 1.9, 2.6, 3.8, 5.5, 9.0};
  std::printf("  %-44s %.6f\n", "Box-Cox transform of 4 at lambda 0.5", box_cox_transform(4, 0.5));
  std::printf("  %-44s %.7f\n", "Box-Cox log-likelihood of 1..10 at 1", box_cox_ml(x, 10, 1));
  std::printf("  %-44s %.5f\n", "Box-Cox estimate, 1..10", box_cox(x, 10));
  std::printf("  %-44s %.5f\n", "Box-Cox estimate, right-skewed sample", box_cox(skewed, 10));
  std::printf("  %-44s %.5f\n", "Yeo-Johnson estimate, same sample", yeo_johnson(skewed, 10));
  std::printf("  %-44s %.5f\n", "Manly estimate, same sample", manly(skewed, 10));
}
