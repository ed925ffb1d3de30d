/*
 * Checks two distribution functions computed from truncated series against tables of argument,
 * expected value and tolerance. A row with tolerance 0 demands the exact value, which pins the
 * limits and cut-offs, while the other rows leave room for rounding and truncation. NaN is tested
 * outside the tables because EXPECT_NEAR fails on a NaN result.
 */
#include "numcore/ecdf.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct SeriesCase {
  double lambda, want, tol;
  const char* why;
};

// The expected values jump at the origin: 0 and below give 0, but 1e-3 already gives 0.5, so small
// positive arguments must not be folded into the non-positive case.
TEST(KuiperTailSum, Table) {
  const SeriesCase cases[] = {
      {0.0, 0.0, 0.0, "non-positive argument gives 0"},
      {-1.0, 0.0, 0.0, "negative argument gives 0"},
      {0.5, 0.5000, 5e-5, "approaches 0.5 near 0, not 1"},
      {0.3, 0.5, 1e-12, "at 0.3 the fifteen terms still sum to 0.5"},
      {0.2, 0.49999994462, 1e-11, "from 0.2 on the fifteen terms, no more"},
      {0.1, 0.5, 0.0, "below 0.2 the limit (fifteen terms would give 0.374)"},
      {1e-3, 0.5, 0.0, "near 0 the limit (fifteen terms would give -15)"},
      {1.0, 0.41103832218, 1e-10, "half the Kuiper tail 0.82208 at 1"},
      {2.0, 0.00503193942, 1e-10, "half the Kuiper tail at 2"},
      {1e200, 0.0, 0.0, "huge argument: 2s - 1 overflows where exp(-s) is 0, the terms add 0"},
      {INFINITY, 0.0, 0.0, "+inf: the tail vanishes, not inf * 0"},
  };
  for (const auto& c : cases) EXPECT_NEAR(numcore::KuiperTailSum(c.lambda), c.want, c.tol) << c.why;
  EXPECT_TRUE(std::isnan(numcore::KuiperTailSum(std::nan(""))));
}

// The rows at 0.2 and 0.25 lie on either side of 0.218, where the truncated sum changes sign, so
// clamping to 0 must not swallow the tiny positive values above it.
TEST(KolmogorovDistributionFunction, Table) {
  // Reference: the Kolmogorov distribution function summed to convergence.
  const SeriesCase cases[] = {
      {0.0, 0.0, 0.0, "non-positive argument gives 0"},
      {-0.7, 0.0, 0.0, "negative argument gives 0"},
      {0.5, 0.036054756335, 1e-11, "lower tail region"},
      {0.25, 2.6823785e-08, 1e-15, "the truncated sum, positive from 0.218 on"},
      {0.2, 0.0, 0.0, "a negative truncated sum (-2.4e-9) gives 0"},
      {0.01, 0.0, 0.0, "near 0 the truncated sum would be -0.95"},
      {1.0, 0.730000328323, 1e-11, "K(1) = 0.7300"},
      {1.36, 0.950514123245, 1e-11, "the 5% critical point"},
      {1.63, 0.990153635112, 1e-11, "the 1% critical point"},
      {3.0, 0.999999969540, 1e-11, "close to 1 for large arguments"},
      {1e300, 1.0, 0.0, "huge argument: only the i = 0 term is left"},
      {INFINITY, 1.0, 0.0, "+inf: the limit 1, not the 0 * inf of the i = 0 exponent"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(numcore::KolmogorovDistributionFunction(c.lambda), c.want, c.tol) << c.why;
  EXPECT_TRUE(std::isnan(numcore::KolmogorovDistributionFunction(std::nan(""))));
}

}  // namespace
