/*
 * Looks up ANOVA and Hotelling through the given handle and succeeds only if both reproduce
 * closed-form values.
 */
#include "host.hpp"
#include "statsuite/groupcomp.h"

bool host_probe(void* handle) {
  auto anova = HOST_LOOKUP(handle, ANOVA);
  auto hotelling = HOST_LOOKUP(handle, Hotelling);
  const double x[] = {1, 2, 3, 4, 5, 6};
  const short sizes[] = {3, 3};
  const double x1[] = {1, 2, 3};
  // The means differ by 5.75 - 2 = 3.75, and the pooled variance is (2 + 8.75) / 5 = 2.15.
  const double x2[] = {4, 5, 6, 8};
  // Hotelling also exercises the covariance and inversion compiled in.
  return host::near(anova(x, sizes, 2), 13.5, 1e-12, "ANOVA({1,2,3},{4,5,6})") &&
         host::near(hotelling(x1, x2, 3, 4, 1), (12.0 / 7) * 3.75 * 3.75 / 2.15, 1e-12,
                    "Hotelling({1,2,3},{4,5,6,8})");
}
