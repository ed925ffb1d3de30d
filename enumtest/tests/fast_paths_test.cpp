// The fast subset counts and Barnard's fast tails against the plain
// algorithms, on generated data full of ties, zeros of both signs, NaN and
// infinities: the results must be the same.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"
#include "reference.hpp"
#include "statsuite/enumtest.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values with many ties, −0 and +0, a spread of magnitudes (so that partial
// sums round), and ±∞ or NaN when asked.
std::vector<double> Generate(std::mt19937& gen, int n, bool special) {
  std::uniform_int_distribution<int> kind(0, 24), grid(-8, 8);
  std::uniform_real_distribution<double> real(-3, 3);
  std::vector<double> v(n);
  for (auto& e : v) {
    switch (kind(gen)) {
      case 0:
        e = 0.0;
        break;
      case 1:
        e = -0.0;
        break;
      case 2:
        e = special ? kInf : 1e16;
        break;
      case 3:
        e = special ? kNaN : -1e16;
        break;
      case 4:
      case 5:
      case 6:
        e = real(gen);
        break;
      case 7:
        e = real(gen) * 1e-17;
        break;
      default:
        e = grid(gen) * 0.1;
        break;
    }
  }
  return v;
}

TEST(FastCounts, SubsetSumsMatchThePlainEnumeration) {
  std::mt19937 gen(2026);
  for (int trial = 0; trial < 600; ++trial) {
    const short n = static_cast<short>(2 + trial % 19);
    const short k = static_cast<short>(1 + (trial / 19) % n);
    const auto pool = Generate(gen, n, trial % 7 == 6);
    // Bounds at, near and away from subset sums of the pool.
    double bound = 0;
    for (short i = 0; i < k; ++i) bound += pool[(i * 5 + trial) % n];
    for (double b :
         {bound, std::nextafter(bound, kInf), std::nextafter(bound, -kInf), 0.0, -0.0, 1.5, -2.0}) {
      double plain = -1, fast = -1;
      enumtest::CountSubsetSums(pool.data(), n, k, b, &plain);
      enumtest::CountSubsetSumsFast(pool.data(), n, k, b, &fast);
      ASSERT_EQ(fast, plain) << "trial " << trial << " n " << n << " k " << k << " bound " << b;
    }
  }
}

// Pools above 40 values take the branch-and-bound count (threads, whole
// subtrees at once); few or nearly all values chosen keep the plain
// enumeration short.
TEST(FastCounts, LargePoolsMatchThePlainEnumeration) {
  std::mt19937 gen(31);
  for (int trial = 0; trial < 60; ++trial) {
    const short n = static_cast<short>(41 + trial % 6);
    const short ks[] = {2, 3, 4, static_cast<short>(n - 2), static_cast<short>(n - 1)};
    const short k = ks[trial % 5];
    const auto pool = Generate(gen, n, false);
    double bound = 0;
    for (short i = 0; i < k; ++i) bound += pool[(i * 7 + trial) % n];
    for (double b : {bound, std::nextafter(bound, -kInf), 0.5}) {
      double plain = -1, fast = -1;
      enumtest::CountSubsetSums(pool.data(), n, k, b, &plain);
      enumtest::CountSubsetSumsFast(pool.data(), n, k, b, &fast);
      ASSERT_EQ(fast, plain) << "trial " << trial << " n " << n << " k " << k << " bound " << b;
    }
  }
}

// C(42, 6) = 5245786 subsets: enough for the count's threads.
TEST(FastCounts, ThreadedCountMatchesThePlainEnumeration) {
  std::mt19937 gen(8);
  for (int trial = 0; trial < 2; ++trial) {
    const auto pool = Generate(gen, 42, false);
    double bound = 0;
    for (short i = 0; i < 6; ++i) bound += pool[(i * 5 + trial) % 42];
    double plain = -1, fast = -1;
    enumtest::CountSubsetSums(pool.data(), 42, 6, bound, &plain);
    enumtest::CountSubsetSumsFast(pool.data(), 42, 6, bound, &fast);
    ASSERT_EQ(fast, plain) << "trial " << trial << " bound " << bound;
  }
}

TEST(FastCounts, HalfIntegerSubsetsMatchThePlainEnumerationOnMidranks) {
  std::mt19937 gen(17);
  for (int trial = 0; trial < 400; ++trial) {
    const short n = static_cast<short>(2 + trial % 21);
    const short k = static_cast<short>(1 + (trial / 21) % n);
    auto ranks = Generate(gen, n, trial % 5 == 4);
    numcore::PooledMidranks(ranks.data(), n);
    double bound = 0;
    for (short i = 0; i < k; ++i) bound += ranks[(i * 3 + trial) % n];
    for (double b : {bound, bound - 0.5, bound + 0.5, std::nextafter(bound, kInf), 0.0}) {
      double plain = -1, fast = -1;
      enumtest::CountSubsetSums(ranks.data(), n, k, b, &plain);
      enumtest::CountHalfIntegerSubsets(ranks.data(), n, k, b, &fast);
      ASSERT_EQ(fast, plain) << "trial " << trial << " n " << n << " k " << k << " bound " << b;
    }
  }
}

// The exports against the plain enumeration behind them.
TEST(FastCounts, ExportsKeepThePlainResults) {
  std::mt19937 gen(99);
  for (int trial = 0; trial < 200; ++trial) {
    const short nx = static_cast<short>(1 + trial % 9), ny = static_cast<short>(1 + trial % 11);
    const auto x = Generate(gen, nx, false), y = Generate(gen, ny, false);
    std::vector<double> pool(x);
    pool.insert(pool.end(), y.begin(), y.end());
    double p = -1, pPlain = -1;
    const double got = RandomITest(x.data(), nx, y.data(), ny, &p);
    const double want =
        enumtest::RandomITestWith(x.data(), nx, y.data(), ny, &pPlain, enumtest::CountSubsetSums);
    ASSERT_EQ(got, want) << trial;
    ASSERT_EQ(p, pPlain) << trial;
    std::vector<double> ranks(pool);
    numcore::PooledMidranks(ranks.data(), static_cast<short>(nx + ny));
    const double gotW = WilcoxonExact(x.data(), nx, y.data(), ny, &p);
    const double wantW = enumtest::RandomITestWith(ranks.data(), nx, ranks.data() + nx, ny, &pPlain,
                                                   enumtest::CountSubsetSums);
    ASSERT_EQ(gotW, wantW) << trial;
    ASSERT_EQ(p, pPlain) << trial;
  }
}

}  // namespace

namespace {

// Barnard's test against the plain algorithm: small tables (one thread)
// and tables large enough for the threaded sums, balanced, lopsided and
// with empty cells.
TEST(FastPaths, BarnardMatchesThePlainAlgorithm) {
  struct Table {
    double a, b, c, d;
  };
  std::vector<Table> tables = {{7, 2, 3, 9},     {0, 3, 5, 2},       {5, 5, 5, 5},
                               {0, 0, 4, 6},     {12, 0, 0, 12},     {1, 40, 39, 2},
                               {30, 12, 10, 28}, {100, 80, 81, 100}, {170, 5, 10, 180}};
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> cell(0, 25);
  for (int t = 0; t < 20; ++t)
    tables.push_back({double(cell(gen)), double(cell(gen)), double(cell(gen)), double(cell(gen))});
  for (const auto& t : tables) {
    double p = -1, pi = -1, pPlain = -2, piPlain = -2;
    const double z = BarnardTest(t.a, t.b, t.c, t.d, &p, &pi);
    const double zPlain = reference::BarnardTest(t.a, t.b, t.c, t.d, &pPlain, &piPlain);
    ASSERT_EQ(z, zPlain) << t.a << " " << t.b << " " << t.c << " " << t.d;
    ASSERT_EQ(p, pPlain) << t.a << " " << t.b << " " << t.c << " " << t.d;
    ASSERT_EQ(pi, piPlain) << t.a << " " << t.b << " " << t.c << " " << t.d;
  }
}

}  // namespace
