// The sign-pattern count with carried partial sums against the literal
// enumeration (each pattern summed afresh, signs flipped by the pattern
// counter), on generated differences with heavy ties, zeros, signed zeros
// and NaN, up to the largest served size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "enumtest/enumtest.hpp"

namespace {

double LiteralCount(const std::vector<double>& x, const std::vector<double>& y) {
  const int n = static_cast<int>(x.size());
  std::vector<double> d(n);
  std::vector<short> sign(n, -1);
  double d0 = 0;
  for (int i = 0; i < n; ++i) {
    d[i] = x[i] - y[i];
    d0 += d[i];
  }
  double count = 0;
  for (std::uint32_t j = 0; j < (std::uint32_t{1} << n); ++j) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      if (j % (std::uint32_t{1} << i) == 0) sign[i] = static_cast<short>(-sign[i]);
      sum += sign[i] * d[i];
    }
    if (sum >= d0) count += 1;
  }
  return count;
}

TEST(SignEnumeration, CarriedSumsCountLikeTheLiteralEnumeration) {
  std::mt19937 rng(3);
  const double specials[] = {0.0, -0.0, 0.1, 0.2, 0.3, 1e300, std::nan("")};
  for (int iter = 0; iter < 2000; ++iter) {
    const int n = 1 + iter % (iter < 1900 ? 10 : 16);
    const int levels = 1 + iter % 4;
    std::uniform_int_distribution<int> level(0, levels);
    std::uniform_int_distribution<int> special(0, 6);
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
      // Tenths do not add exactly, so the order of the additions shows.
      x[i] = iter % 7 == 0 ? specials[special(rng)] : 0.1 * level(rng);
      y[i] = 0.1 * level(rng);
    }
    double p = -1;
    const double fast = enumtest::RandomTest(x.data(), static_cast<short>(n), y.data(), &p);
    ASSERT_EQ(fast, LiteralCount(x, y)) << "iteration " << iter << " n=" << n;
  }
}

}  // namespace
