#include "numcore/ecdf.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

struct DistanceCase {
  std::vector<double> x, y;
  double want;
  const char* why;
};

TEST(OneSidedEcdfDistance, Table) {
  const DistanceCase cases[] = {
      {{1, 2, 3}, {1, 2, 3}, 0.0, "identical samples: interior 1/3 - 2/3 < 0, last element stops"},
      {{1, 2, 3}, {4, 5, 6}, 0.0, "y entirely above x: first element stops the scan"},
      {{4, 5, 6}, {1, 2, 3}, 2.0 / 3, "y entirely below x: u = 0, 1/3, 2/3 all counted"},
      {{1, 2, 3, 4}, {2.5}, 0.0, "single y inside x: u = 0"},
      {{2.5}, {1, 2, 3, 4}, 0.25, "x[0] = 1 gives 0, x[1] = 2 gives 1/4, x[2] stops"},
      {{1, 2, 2, 2, 5}, {1.5, 1.5, 1.5, 2}, 0.3, "all three tied 2s count at or below 2: 3/4 - 4/5"},
      {{1, 3}, {1, 1, 2}, 1.0 / 3, "y equal to x[0] counts below all of x"},
      {{1, 3}, {2, 3, 0}, 0.0, "y equal to x[n-1] stops before the later (unsorted) 0"},
      {{1, 2, 3, 4, 5, 6, 7, 8}, {2.5, 2.6, 2.7, 7.5}, 0.25, "interior points: 2/4 - 2/8 at 2.7"},
  };
  for (const auto& c : cases) {
    const double got = numcore::OneSidedEcdfDistance(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                                                     static_cast<short>(c.y.size()));
    EXPECT_NEAR(got, c.want, 1e-15) << c.why;
  }
}

TEST(OneSidedEcdfDistance, KuiperStatisticIsSymmetric) {
  // V = D(x, y) + D(y, x) must not depend on which sample comes first.
  const std::vector<double> x = {0.1, 0.4, 0.4, 0.9, 1.3, 2.0, 2.2};
  const std::vector<double> y = {-0.5, 0.3, 0.4, 1.0, 1.1, 3.0};
  const short n = static_cast<short>(x.size()), m = static_cast<short>(y.size());
  const double v1 = numcore::OneSidedEcdfDistance(x.data(), n, y.data(), m) +
                    numcore::OneSidedEcdfDistance(y.data(), m, x.data(), n);
  const double v2 = numcore::OneSidedEcdfDistance(y.data(), m, x.data(), n) +
                    numcore::OneSidedEcdfDistance(x.data(), n, y.data(), m);
  EXPECT_EQ(v1, v2);
  EXPECT_GT(v1, 0.0);
  EXPECT_LE(v1, 1.0);
}

TEST(OneSidedEcdfDistance, EmptyOrNanInputStaysInBounds) {
  const double x[] = {1, 2, 3};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double y[] = {nan, nan};
  EXPECT_EQ(numcore::OneSidedEcdfDistance(x, 0, x, 3), 0.0) << "empty x is never read";
  EXPECT_EQ(numcore::OneSidedEcdfDistance(x, 3, x, 0), 0.0) << "empty y";
  EXPECT_EQ(numcore::OneSidedEcdfDistance(x, -2, x, -2), 0.0) << "negative sizes";
  // NaN elements fail every comparison and walk j to its end, never past it.
  EXPECT_EQ(numcore::OneSidedEcdfDistance(x, 3, y, 2), 0.0) << "NaN y";
}

struct SeriesCase {
  double lambda, want, tol;
  const char* why;
};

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
  for (const auto& c : cases) EXPECT_NEAR(numcore::KolmogorovDistributionFunction(c.lambda), c.want, c.tol) << c.why;
  EXPECT_TRUE(std::isnan(numcore::KolmogorovDistributionFunction(std::nan(""))));
}

}  // namespace
