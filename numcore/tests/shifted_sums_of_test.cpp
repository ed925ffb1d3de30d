// The sums over computed values give the array forms' bits, and keep NaN.
#include "numcore/shifted_sums_of.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "numcore/sums.hpp"

namespace {

using Vec = std::vector<double>;

TEST(ShiftedSumsOf, MatchTheArrayFormsBitForBit) {
  // The values near 1e8 have a tiny spread around a large mean, where a different order of
  // operations would show in the last bits.
  const Vec samples[] = {
      {1e8 + 0.1, 1e8 + 0.3, 1e8 - 0.2, 1e8 + 0.7},
      {3, 3, 3, 3, 3},
      {0.1, 0.2},
      {-5, 1e-300, 7.25, -0.0, 4, 4, 4, 1e10},
  };
  for (const Vec& x : samples) {
    const auto n = static_cast<std::ptrdiff_t>(x.size());
    Vec y(x.size());
    // Subtracting the index keeps y from being a plain multiple of x, so uv is a check of its own.
    for (std::size_t i = 0; i < x.size(); ++i) y[i] = 2 * x[i] - static_cast<double>(i);
    const auto value = [&](std::ptrdiff_t i) { return x[i]; };
    EXPECT_EQ(numcore::ShiftedSumOfSquaresOf(n, value), numcore::ShiftedSumOfSquares(x.data(), n));
    const auto m = numcore::ShiftedSecondMomentsOf(n, [&](std::ptrdiff_t i, double& u, double& v) {
      u = x[i];
      v = y[i];
    });
    EXPECT_EQ(m.uu, numcore::ShiftedSumOfSquares(x.data(), n));
    EXPECT_EQ(m.vv, numcore::ShiftedSumOfSquares(y.data(), n));
    EXPECT_EQ(m.uv, numcore::ShiftedCrossProducts(x.data(), y.data(), n));
    // MeanAboutFirst is relative to x[0]; adding it back must give ShiftedMean exactly.
    EXPECT_EQ(x[0] + numcore::MeanAboutFirst(x.data(), n), numcore::ShiftedMean(x.data(), n));
  }
}

TEST(ShiftedSumsOf, KeepNaN) {
  const Vec x = {1, INFINITY, 3};
  // The mean is infinite, and infinity minus infinity is NaN, which must reach the caller.
  EXPECT_TRUE(
      std::isnan(numcore::ShiftedSumOfSquaresOf(3, [&](std::ptrdiff_t i) { return x[i]; })));
  // With a count of 1 the infinity at index 1 must not enter, and a single value has no spread.
  EXPECT_EQ(numcore::ShiftedSumOfSquaresOf(1, [&](std::ptrdiff_t i) { return x[i]; }), 0);
}

}  // namespace
