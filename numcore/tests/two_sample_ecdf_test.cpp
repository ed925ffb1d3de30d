// The Smirnov and Kuiper statistics against their definitions: the suprema
// of the differences of the two empirical distribution functions, taken at
// every pooled value.
#include "numcore/two_sample_ecdf.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "numcore/ecdf.hpp"

namespace {

// sup(F_x − F_y) and sup(F_y − F_x) (at least 0) by counting, at each
// pooled value, the values of each sample at or below it.
struct Sups {
  double xOverY = 0, yOverX = 0;
};
Sups Definition(const std::vector<double>& x, const std::vector<double>& y) {
  std::vector<double> pool(x);
  pool.insert(pool.end(), y.begin(), y.end());
  Sups s;
  for (double t : pool) {
    const double cx =
        static_cast<double>(std::count_if(x.begin(), x.end(), [t](double v) { return v <= t; }));
    const double cy =
        static_cast<double>(std::count_if(y.begin(), y.end(), [t](double v) { return v <= t; }));
    const double d = cx / static_cast<double>(x.size()) - cy / static_cast<double>(y.size());
    s.xOverY = std::max(s.xOverY, d);
    s.yOverX = std::max(s.yOverX, -d);
  }
  return s;
}

// The scans of sorted samples that the Smirnov test keeps for samples
// without a shared value: each value of one sample against the share of the
// other at or below it.
double LiteralSmirnov(std::vector<double> x, std::vector<double> y) {
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  double dmax = 0;
  auto scan = [&dmax](const std::vector<double>& a, const std::vector<double>& b) {
    const short na = static_cast<short>(a.size()), nb = static_cast<short>(b.size());
    short j = 0;
    for (short i = 0; i < nb; ++i) {
      const double v = b[i];
      const double u = static_cast<double>(i) / nb;
      if (v <= a[0]) {
        dmax = std::max(dmax, u);
      } else if (v >= a[na - 1]) {
        dmax = std::max(dmax, 1 - u);
        return;
      } else {
        while (j < na - 1 && !(a[j] <= v && v < a[j + 1])) ++j;
        dmax = std::max(dmax, std::fabs(u - static_cast<double>(j + 1) / na));
      }
    }
  };
  scan(x, y);
  scan(y, x);
  return dmax;
}

std::vector<double> Sample(std::mt19937& gen, int n, int levels, bool halves) {
  std::uniform_int_distribution<int> pick(0, levels - 1);
  std::vector<double> v(n);
  for (auto& e : v) e = pick(gen) + (halves ? 0.5 : 0.0);
  return v;
}

// Samples on a few levels share values; the statistics must still be the
// suprema of the distribution functions' differences.
TEST(TwoSampleEcdf, TiedSamplesMeetTheDefinition) {
  std::mt19937 gen(20261226);
  for (int trial = 0; trial < 3000; ++trial) {
    const int nx = 1 + trial % 17, ny = 1 + (trial / 17) % 13, levels = 2 + trial % 7;
    const auto x = Sample(gen, nx, levels, false);
    const auto y = Sample(gen, ny, levels, false);
    const Sups s = Definition(x, y);
    const auto smirnov = numcore::SmirnovTwoSample(x.data(), static_cast<short>(nx), y.data(),
                                                   static_cast<short>(ny));
    const auto kuiper = numcore::KuiperTwoSample(x.data(), static_cast<short>(nx), y.data(),
                                                 static_cast<short>(ny));
    ASSERT_EQ(smirnov.statistic, std::max(s.xOverY, s.yOverX)) << trial;
    ASSERT_EQ(kuiper.statistic, s.xOverY + s.yOverX) << trial;
  }
}

// Without a value shared by the samples the Smirnov distance keeps the
// scans' bits, and both statistics still meet the definition.
TEST(TwoSampleEcdf, UntiedSamplesKeepTheScans) {
  std::mt19937 gen(7);
  for (int trial = 0; trial < 3000; ++trial) {
    const int nx = 1 + trial % 19, ny = 1 + (trial / 19) % 11, levels = 3 + trial % 40;
    const auto x = Sample(gen, nx, levels, false);  // whole numbers
    const auto y = Sample(gen, ny, levels, true);   // halves: never equal to x
    const Sups s = Definition(x, y);
    const auto smirnov = numcore::SmirnovTwoSample(x.data(), static_cast<short>(nx), y.data(),
                                                   static_cast<short>(ny));
    const auto kuiper = numcore::KuiperTwoSample(x.data(), static_cast<short>(nx), y.data(),
                                                 static_cast<short>(ny));
    ASSERT_EQ(smirnov.statistic, LiteralSmirnov(x, y)) << trial;
    ASSERT_EQ(smirnov.statistic, std::max(s.xOverY, s.yOverX)) << trial;
    ASSERT_EQ(kuiper.statistic, s.xOverY + s.yOverX) << trial;
  }
}

// The levels follow the statistics: Kolmogorov's distribution function and
// the Kuiper series at √ne times the distance.
TEST(TwoSampleEcdf, Levels) {
  const double x[] = {2, 2, 2, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6, 6, 6, 6};
  const double y[] = {3, 3, 3, 4, 4, 4, 4, 6, 6, 6, 6, 6, 7, 7, 7, 7};
  const auto s = numcore::SmirnovTwoSample(x, 16, y, 16);
  EXPECT_EQ(s.statistic, 0.3125) << "5/16, not the 9/16 between the copies of a tie";
  EXPECT_EQ(s.p, numcore::KolmogorovDistributionFunction(std::sqrt(8.0) * 0.3125));
  const auto k = numcore::KuiperTwoSample(x, 16, y, 16);
  EXPECT_EQ(k.statistic, 0.3125);
  EXPECT_EQ(k.p, numcore::KuiperTailSum(std::sqrt(8.0) * 0.3125));
}

}  // namespace
