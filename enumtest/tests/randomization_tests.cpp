// Randomization tests and exact Wilcoxon tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/enumtest.h"

namespace {

using Sample = std::vector<double>;

// The subset count as first described: a recursion over the depth that sums
// the chosen values afresh with VectorSum for every k-combination.
void LiteralVisit(const double* pool, int N, int k, int depth, int start, double bound,
                  double* chosen, double* count) {
  // The limit leaves enough values for the deeper levels: with N = 4 and k = 2, i stops at 2 for
  // depth 0 and at 3 for depth 1. Starting at i + 1 below makes each subset appear once, in pool
  // order.
  for (int i = start; i <= N - k + depth; ++i) {
    chosen[depth] = pool[i];
    if (depth == k - 1) {
      // The buffer is full only at the last depth, so the sum is taken there, and a sum equal to
      // the bound counts.
      if (numcore::VectorSum(chosen, static_cast<short>(k)) <= bound) *count += 1;
    } else {
      LiteralVisit(pool, N, k, depth + 1, i + 1, bound, chosen, count);
    }
  }
}

// Needs k of at least 1, because the first visit writes chosen[0] even when the buffer would be
// empty.
double LiteralCount(const Sample& pool, int k, double bound) {
  std::vector<double> chosen(k);
  double count = 0;
  LiteralVisit(pool.data(), static_cast<int>(pool.size()), k, 0, 0, bound, chosen.data(), &count);
  return count;
}

TEST(CountSubsetSums, MatchesFreshSumsOfEverySubset) {
  // Decimal fractions whose sums round differently in different orders, so a
  // prefix-sum shortcut that changed any rounding would change the count.
  const Sample pool = {0.1, 0.7, 0.2, 0.3, 0.6, 0.4, 0.1, 0.9, 0.3, 1.1, 0.2, 0.5};
  const short N = static_cast<short>(pool.size());
  for (short k = 2; k <= 6; ++k) {
    // A sum near a bound depends on the order of addition: 0.1 + 0.2 + 0.3 from the left gives
    // 0.6000000000000001, above 0.6, while from the right it gives 0.6.
    for (double bound : {0.6, 1.0, 1.2, 1.5, 1.6, 2.0, 2.1, 3.3}) {
      // The count must be overwritten, not added to, or the -1 would show in the result.
      double count = -1;
      enumtest::CountSubsetSums(pool.data(), N, k, bound, &count);
      EXPECT_EQ(count, LiteralCount(pool, k, bound)) << "k=" << k << " bound=" << bound;
    }
  }
}

TEST(CountSubsetSums, SmallAndFullSubsets) {
  // Equal values remain separate items: the two 2s make 1 + 2 two different pairs.
  const Sample pool = {3, 1, 2, 2};
  struct Case {
    short k;
    double bound;
    double count;
    const char* why;
  } cases[] = {
      {1, 2, 3, "single values <= bound, the tie included"},
      {1, 0.5, 0, "no single value that small"},
      {4, 8, 1, "the whole pool is the one 4-subset, its sum equals the bound"},
      {4, 7.9, 0, "the whole pool exceeds the bound"},
      {2, 3, 2, "of the six pairs only the two 1 + 2 reach no more than 3"},
  };
  for (const Case& c : cases) {
    double count = -1;
    enumtest::CountSubsetSums(pool.data(), 4, c.k, c.bound, &count);
    EXPECT_EQ(count, c.count) << c.why;
  }
}

// The expected p is count divided by the number of ways to choose the reference sample from the
// pool, so {5} against {2, 3} with y as reference gives 1 / C(3,2).
struct TwoSampleCase {
  Sample x, y;
  double count, p;
  const char* why;
};

// The sample with the smaller sum is the reference, and its sum is the bound. For {5} and {1, 7,
// 3} the sums are 5 and 11, so x is the reference, and 5, 1 and 3 of the four pooled values count.
TEST(RandomITest, CountsAndLevels) {
  const TwoSampleCase cases[] = {
      {{1, 2}, {3, 4}, 1, 1.0 / 6, "only {1,2} of the 6 pairs sums to <= 3"},
      {{3, 4}, {1, 2}, 1, 1.0 / 6, "y has the smaller sum and is the reference"},
      {{5}, {2, 3}, 1, 1.0 / 3, "equal sums: y is the reference (x would count 3 of 3)"},
      {{5}, {1, 7, 3}, 3, 3.0 / 4, "a one-value reference counts pooled values <= 5"},
      {{2, 2}, {2, 2}, 6, 1.0, "all values tied: every split sums to the bound"},
      {{1, 2, 3}, {4, 5, 6, 7}, 1, 1.0 / 35, "the most extreme split of C(7,3)"},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double count = enumtest::RandomITest(c.x.data(), static_cast<short>(c.x.size()),
                                               c.y.data(), static_cast<short>(c.y.size()), &p);
    EXPECT_EQ(count, c.count) << c.why;
    EXPECT_NEAR(p, c.p, 1e-12) << c.why;
  }
}

TEST(RandomITest, ObservedSplitIsAlwaysCounted) {
  // Decimal data: the reference sample's sum must be formed in the same order
  // as the subset sums, or its own split can fall just above the bound.
  const Sample x = {0.7, 0.1, 0.2}, y = {0.3, 0.6, 0.1, 0.4};
  const Sample x2 = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, y2 = {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.35};
  // The second pair has close sums, about 2.1 and 2.15. The third is the first with the samples
  // exchanged, so the reference is once the first argument and once the second.
  for (const auto& [a, b] : {std::pair{x, y}, std::pair{x2, y2}, std::pair{y, x}}) {
    double p = 0;
    const double count = enumtest::RandomITest(a.data(), static_cast<short>(a.size()), b.data(),
                                               static_cast<short>(b.size()), &p);
    // Only a lower bound is tested: the reference sample is itself one of the subsets, so a count
    // of 0 means rounding pushed its sum above the bound.
    EXPECT_GE(count, 1);
    EXPECT_GT(p, 0);
  }
}

// The expected p is count / 2^n, except that an observed sum D0 of 0 gives 0.5 whatever the count.
struct PairedCase {
  Sample x, y;
  double count, p;
  const char* why;
};

// For d = {1, -1} the four patterns give 0, 2, -2 and 0, so three reach D0 = 0. The levels are
// fractions with a power of two below, hence exact in binary.
TEST(RandomTest, CountsAndLevels) {
  const PairedCase cases[] = {
      {{3, 4}, {1, 1}, 1, 0.25, "d = {2,3}: only (+,+) reaches 5"},
      {{1, 1}, {3, 4}, 4, 1.0, "d = {-2,-3}: every pattern reaches -5"},
      {{2, 2, 2}, {2, 2, 2}, 8, 0.5, "x = y: all 8 patterns count, but D0 = 0 gives 0.5"},
      {{1, -1}, {0, 0}, 3, 0.5, "D0 = 0 with non-zero differences: 3 of 4 reach 0, p 0.5"},
      {{5, 1, 2}, {0, 0, 0}, 1, 0.125, "d = {5,1,2}: only (+,+,+) reaches 8"},
      {{1, 1, 0}, {0, 0, 0}, 2, 0.25, "a zero difference: both of its signs reach D0 = 2"},
      {{1, 1, 1}, {0, 0, 0}, 1, 0.125, "equal differences: only all-plus reaches 3"},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double count =
        enumtest::RandomTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(), &p);
    EXPECT_EQ(count, c.count) << c.why;
    EXPECT_DOUBLE_EQ(p, c.p) << c.why;
  }
}

TEST(RandomTest, SixteenPairsVisitEveryPattern) {
  // Differences 1, 2, 4, … 2^15: every sign pattern has its own sum, and
  // exactly one (the observed, all plus) reaches the maximum.
  Sample x(16), y(16, 0);
  // Powers of two up to 32768 keep each partial sum an exact integer, so no rounding can create a
  // tie with the maximum 65535.
  for (int i = 0; i < 16; ++i) x[i] = std::ldexp(1.0, i);
  double p = -1;
  EXPECT_EQ(enumtest::RandomTest(x.data(), 16, y.data(), &p), 1);
  EXPECT_DOUBLE_EQ(p, 1.0 / 65536);
  // Reversed data: the observed sum is the minimum and every pattern counts.
  EXPECT_EQ(enumtest::RandomTest(y.data(), 16, x.data(), &p), 65536);
  // Here D0 is -65535, not 0, so p is the plain ratio 65536 / 65536.
  EXPECT_DOUBLE_EQ(p, 1.0);
}

// In the second case the pool sorts to 1, 1, 3, 5, 7, 8, 9. The two 1s share rank 1.5, so x = {5,
// 1, 9} becomes {4, 1.5, 7}.
TEST(WilcoxonExact, RunsTheRandomizationTestOnJointMidranks) {
  struct Case {
    Sample x, y, rx, ry;
    const char* why;
  } cases[] = {
      {{10, 20}, {30, 40}, {1, 2}, {3, 4}, "no ties"},
      {{5, 1, 9}, {7, 1, 3, 8}, {4, 1.5, 7}, {5, 1.5, 3, 6}, "a tie across the samples"},
      {{2, 2, 2}, {2, 2}, {3, 3, 3}, {3, 3}, "all tied"},
  };
  for (const auto& c : cases) {
    const short nx = static_cast<short>(c.x.size()), ny = static_cast<short>(c.y.size());
    // The two start values differ, so the comparison of p with pRanks cannot pass if neither call
    // writes its level.
    double p = -1, pRanks = -2;
    const double count = enumtest::WilcoxonExact(c.x.data(), nx, c.y.data(), ny, &p);
    const double countRanks = enumtest::RandomITest(c.rx.data(), nx, c.ry.data(), ny, &pRanks);
    EXPECT_EQ(count, countRanks) << c.why;
    EXPECT_EQ(p, pRanks) << c.why;
  }
  // Fixed numbers anchor the comparison above, which would also pass if both functions were wrong
  // in the same way.
  double p = -1;
  const Sample x = {10, 20}, y = {30, 40};
  EXPECT_EQ(enumtest::WilcoxonExact(x.data(), 2, y.data(), 2, &p), 1);
  EXPECT_NEAR(p, 1.0 / 6, 1e-12);
}

// Ranks go to the pooled observations, not to the differences: {5, 6} and {1, 2} differ by 4 in
// each pair, but by 2 in ranks.
TEST(WilcoxonSignedExact, RanksTheObservationsJointly) {
  struct Case {
    Sample x, y;
    double count, p;
    const char* why;
  } cases[] = {
      {{5, 6}, {1, 2}, 1, 0.25, "ranks {3,4} and {1,2}: differences {2,2}"},
      {{1, 6}, {2, 5}, 3, 0.5, "ranks {1,4} and {2,3}: differences {-1,1} sum to 0"},
      {{3, 3}, {3, 1}, 2, 0.5, "ranks {3,3},{3,1}: differences {0,2}, (+,+) and (-,+)"},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double count =
        enumtest::WilcoxonSignedExact(c.x.data(), static_cast<short>(c.x.size()), c.y.data(), &p);
    EXPECT_EQ(count, c.count) << c.why;
    EXPECT_DOUBLE_EQ(p, c.p) << c.why;
  }
}

TEST(LogFactorialReal, RunningSumOfLogs) {
  struct Case {
    double x, want;
    const char* why;
  } cases[] = {
      {0, 0, "empty sum"},           {0.5, 0, "below 1"},
      {-3, 0, "negative"},           {1, 0, "ln 1"},
      {5, std::log(120.0), "ln 5!"}, {5.9, std::log(120.0), "the whole part of a fractional count"},
  };
  // The tolerance absorbs the rounding of summed logs against the log of the product.
  for (const auto& c : cases) EXPECT_NEAR(numcore::LogFactorialFloor(c.x), c.want, 1e-13) << c.why;
  EXPECT_EQ(numcore::LogFactorialFloor(NAN), 0) << "NaN visits no term";
}

}  // namespace

namespace {

// Equality is exact, so table entries must be accumulated in the same order as the running sum.
TEST(LogFactorialTable, LooksUpExactlyTheRunningSum) {
  const enumtest::LogFactorialTable lf(3000);
  for (double x = -2; x <= 3000; x += 1) {
    // ASSERT stops at the first mismatch, since one wrong entry could spoil all later ones and
    // flood the log.
    ASSERT_EQ(lf(x), numcore::LogFactorialFloor(x)) << x;
  }
  struct Case {
    double x;
    const char* why;
  } cases[] = {
      {2.5, "fractional argument: its whole part"},
      {2999.999, "just below the top"},
      {3001, "above the top: summed afresh"},
      {4500.5, "well above the top"},
      {NAN, "NaN: no term"},
      {-0.5, "below 1"},
  };
  // NaN must be caught before the argument becomes an index, because converting it to an integer
  // is undefined in C++.
  for (const auto& c : cases) EXPECT_EQ(lf(c.x), numcore::LogFactorialFloor(c.x)) << c.why;
  const enumtest::LogFactorialTable empty(0);
  EXPECT_EQ(empty(5), numcore::LogFactorialFloor(5)) << "a table of 0! only";
}

}  // namespace
