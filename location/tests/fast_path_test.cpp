// The fast class-count searches and medoid against the plain algorithms of
// plain_reference.hpp, bit for bit, on generated samples full of ties,
// signed zeros, offsets and wide spreads.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "location/location.hpp"
#include "numcore/tests/same_bits.hpp"
#include "plain_reference.hpp"
#include "statsuite/location.h"

namespace {

using Vec = std::vector<double>;

// Samples of size n: few levels (heavy ties), signed zeros among small
// integers, a fine grid, offset data, a sample spread to 1e300, normal data,
// normal data on a coarse grid.
std::vector<Vec> Samples(short n, std::mt19937& gen) {
  std::vector<Vec> out;
  std::uniform_int_distribution<int> level(0, 5), small(-3, 3), grid(0, 1 << 20);
  std::normal_distribution<double> normal(0, 1);
  Vec x(n);
  for (auto& v : x) v = level(gen);
  out.push_back(x);
  for (auto& v : x) {
    const int k = small(gen);
    v = k == 0 ? (gen() % 2 ? 0.0 : -0.0) : k;
  }
  out.push_back(x);
  for (auto& v : x) v = grid(gen) / 1048576.0;
  out.push_back(x);
  for (auto& v : x) v = 1e9 + grid(gen) * 1e-7;
  out.push_back(x);
  for (auto& v : x) v = normal(gen) * 1e299;
  out.push_back(x);
  for (auto& v : x) v = normal(gen);
  out.push_back(x);
  // Normal data on a grid of 0.1: a few dozen distinct values, a hundred
  // classes or more between neighbours for the largest class counts.
  for (auto& v : x) v = std::trunc(normal(gen) * 10) / 10;
  out.push_back(x);
  for (auto& v : x) v = 7.25;
  out.push_back(x);
  // A range of a few subnormal steps: the width underflows to 0 from some m.
  for (auto& v : x) v = std::numeric_limits<double>::denorm_min() * level(gen);
  out.push_back(x);
  return out;
}

TEST(FastPaths, ShimazakiShinomotoMatchesThePlainSearch) {
  std::mt19937 gen(11);
  for (short n : {3, 4, 17, 200, 2100}) {
    for (const Vec& x : Samples(n, gen)) {
      Vec cost(n - 2), width(n - 2), cost_ref(n - 2), width_ref(n - 2);
      const short m = location::ShimazakiShinomoto(x.data(), n, cost.data(), width.data());
      const short m_ref = plain::ShimazakiShinomoto(x.data(), n, cost_ref.data(), width_ref.data());
      EXPECT_EQ(m, m_ref) << "n = " << n << ", x[0] = " << x[0];
      for (short j = 0; j < n - 2; ++j) {
        EXPECT_TRUE(SameBits(cost[j], cost_ref[j])) << "n = " << n << ", m = " << j + 2;
        EXPECT_TRUE(SameBits(width[j], width_ref[j])) << "n = " << n << ", m = " << j + 2;
      }
    }
  }
}

TEST(FastPaths, ClassesOptimalMatchesThePlainSearch) {
  std::mt19937 gen(12);
  for (short n : {3, 5, 40, 300}) {
    for (const Vec& x : Samples(n, gen))
      EXPECT_EQ(location::ClassesOptimal(x.data(), n), plain::ClassesOptimal(x.data(), n))
          << "n = " << n << ", x[0] = " << x[0];
  }
}

TEST(FastPaths, MedoidMatchesTheSerialSums) {
  std::mt19937 gen(13);
  for (short n : {1, 2, 15, 16, 17, 100, 1001, 4000}) {
    for (const Vec& x : Samples(n, gen)) {
      double medoid, low, high;
      location::MedianVar(x.data(), n, &medoid, &low, &high);
      EXPECT_TRUE(SameBits(medoid, plain::Medoid(x.data(), n)))
          << "n = " << n << ", x[0] = " << x[0];
    }
  }
}

// Through the exports: NaN and infinities take the documented way out, the
// same for the fast and the plain search.
TEST(FastPaths, NonFiniteDataThroughTheExports) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double bad : {nan, inf, -inf}) {
    Vec x = {1, 2, 2, 3, 0.0, -0.0, 5, 8, 1, 2};
    x[3] = bad;
    Vec cost(8), width(8);
    EXPECT_EQ(ShimazakiShinomoto(x.data(), 10, cost.data(), width.data()), 0);
    EXPECT_EQ(ClassesOptimal(x.data(), 10), 0);
    double medoid, low, high;
    MedianVar(x.data(), 10, &medoid, &low, &high);
    EXPECT_TRUE(std::isnan(medoid));
  }
}

}  // namespace
