/*
 * Checks the sorts, midranks, pooling, vector and count routines against small inputs whose
 * answers can be worked by hand. The typed tests run once with short and once with int as the
 * index type, while the plain ones cover empty counts, the 16-bit limit and the two-proportion z.
 * The sorts, scaling and in-place ranking overwrite their input, so later checks in a test depend
 * on what an earlier call left there. Comparisons are exact wherever the result is representable,
 * and a tolerance appears only where a division or square root may round.
 */
#include "numcore/ranking.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using numcore::TieSum;

// Every routine is checked for both index types the suite instantiates.
template <class I>
class Ranking : public ::testing::Test {};
using IndexTypes = ::testing::Types<short, int>;
TYPED_TEST_SUITE(Ranking, IndexTypes);

// One table serves both index types, so perm is held as int. Entry k of perm is the original
// position of the value that ends at k: {3, 1, 2} sorts to {1, 2, 3} with perm {1, 2, 0}.
struct SortCase {
  std::vector<double> in;
  std::vector<double> sorted;
  std::vector<int> perm;
  const char* why;
};

TYPED_TEST(Ranking, SortAscendingTieOrderAndPermutation) {
  using I = TypeParam;
  // Tracing {5, 3, 5, 3}: step 0 takes the 3 at position 1, giving {3, 5, 5, 3} and perm {1, 0, 2,
  // 3}; step 1 takes the 3 at position 3 and swaps it with position 1, giving perm {1, 3, 2, 0}. A
  // stable sort would give {1, 3, 0, 2}, so the table pins the swaps and not just the sorted
  // values.
  const SortCase cases[] = {
      {{2, 2, 1}, {1, 2, 2}, {2, 1, 0}, "the swap carries the first 2 behind the second"},
      {{3, 1, 2}, {1, 2, 3}, {1, 2, 0}, "plain reordering"},
      {{1, 1, 1}, {1, 1, 1}, {0, 1, 2}, "first minimum kept: no movement"},
      {{5, 3, 5, 3}, {3, 3, 5, 5}, {1, 3, 2, 0}, "lowest-index minimum chosen at each step"},
      {{7}, {7}, {0}, "single element"},
  };
  for (const auto& c : cases) {
    std::vector<double> x = c.in;
    // The -9 fill proves that the sort sets up the identity permutation itself when the flag is 1.
    std::vector<I> perm(x.size(), static_cast<I>(-9));
    numcore::SortAscending(x.data(), static_cast<I>(x.size()), perm.data(), 1);
    EXPECT_EQ(x, c.sorted) << c.why;
    std::vector<int> got(perm.begin(), perm.end());
    EXPECT_EQ(got, c.perm) << c.why;
  }
}

TYPED_TEST(Ranking, SortDescendingTieOrderAndPermutation) {
  using I = TypeParam;
  // Ties go to the last maximum here, so even equal values move. For {2, 2, 2}, step 0 swaps
  // positions 0 and 2 (perm {2, 1, 0}) and step 1 swaps 1 and 2 (perm {2, 0, 1}).
  const SortCase cases[] = {
      {{1, 3, 3}, {3, 3, 1}, {2, 1, 0}, "the last maximum (position 2) is picked first"},
      {{2, 2, 2}, {2, 2, 2}, {2, 0, 1}, "each step takes the last of the remaining ties"},
      {{1, 2, 3}, {3, 2, 1}, {2, 1, 0}, "plain reordering"},
  };
  for (const auto& c : cases) {
    std::vector<double> x = c.in;
    std::vector<I> perm(x.size());
    numcore::SortDescending(x.data(), static_cast<I>(x.size()), perm.data(), 1);
    EXPECT_EQ(x, c.sorted) << c.why;
    std::vector<int> got(perm.begin(), perm.end());
    EXPECT_EQ(got, c.perm) << c.why;
  }
}

TYPED_TEST(Ranking, SortFlagOtherThanOneLeavesPermutationAlone) {
  using I = TypeParam;
  // Only the value 1 asks for a permutation; any other flag must still sort x but never touch
  // perm, which is why a null perm is allowed below.
  for (int flag : {0, 2, -1}) {
    std::vector<double> x = {3, 1, 2};
    std::vector<I> perm = {9, 9, 9};
    numcore::SortAscending(x.data(), I{3}, perm.data(), static_cast<I>(flag));
    EXPECT_EQ(x, (std::vector<double>{1, 2, 3})) << flag;
    EXPECT_EQ(perm, (std::vector<I>{9, 9, 9})) << flag;
    // x is ascending after the previous call, so this sort has to reverse it to pass.
    numcore::SortDescending(x.data(), I{3}, nullptr, static_cast<I>(flag));
    EXPECT_EQ(x, (std::vector<double>{3, 2, 1})) << "null perm is fine with flag " << flag;
  }
}

TYPED_TEST(Ranking, SortAscendingPairedCarriesPartnerAndTakesLastMinimum) {
  using I = TypeParam;
  struct Case {
    std::vector<double> x, y, xs, ys;
    const char* why;
  } cases[] = {
      {{1, 1}, {10, 20}, {1, 1}, {20, 10}, "equal keys: the last minimum is taken, y reverses"},
      {{3, 1, 2}, {30, 10, 20}, {1, 2, 3}, {10, 20, 30}, "partner follows its key"},
      {{2, 1, 1}, {1, 2, 3}, {1, 1, 2}, {3, 2, 1}, "last of the tied minima goes first"},
  };
  // The reference is not const because the sort rewrites the x and y of the case itself.
  for (auto& c : cases) {
    numcore::SortAscendingPaired(c.x.data(), c.y.data(), static_cast<I>(c.x.size()));
    EXPECT_EQ(c.x, c.xs) << c.why;
    EXPECT_EQ(c.y, c.ys) << c.why;
  }
}

TYPED_TEST(Ranking, ScatterReturnsValuesToDataOrder) {
  using I = TypeParam;
  // Sorting gives 10, 20, 30 from positions 1, 2, 0. Label k goes back to position perm[k], so 1
  // lands at 1, 2 at 2 and 3 at 0.
  std::vector<double> x = {30, 10, 20};
  std::vector<I> perm(3);
  numcore::SortAscending(x.data(), I{3}, perm.data(), 1);
  const double sortedLabels[] = {1, 2, 3};
  double back[3];
  numcore::ScatterByIndex(sortedLabels, back, 3, perm.data());
  EXPECT_EQ(std::vector<double>(back, back + 3), (std::vector<double>{3, 1, 2}));
}

TYPED_TEST(Ranking, MidranksAndTieSums) {
  using I = TypeParam;
  // raw is the sum of t³ − t over the groups of t equal values: 6 for a pair, 24 for a triple, 60
  // for four. Each member of a group gets the mean of the positions it spans, so positions 2 to 4
  // all rank 3.
  struct Case {
    std::vector<double> sorted, ranks;
    double raw;
    const char* why;
  } cases[] = {
      {{1, 2, 2, 2, 5}, {1, 3, 3, 3, 5}, 24, "one triple"},
      {{1, 2, 3, 4}, {1, 2, 3, 4}, 0, "no ties"},
      {{4, 4, 4, 4}, {2.5, 2.5, 2.5, 2.5}, 60, "all equal: (n + 1)/2"},
      {{1, 1, 2, 2, 2, 3, 3},
       {1.5, 1.5, 4, 4, 4, 6.5, 6.5},
       6 + 24 + 6,
       "three groups, one at each end"},
      {{9}, {1}, 0, "single value"},
  };
  for (const auto& c : cases) {
    const I n = static_cast<I>(c.sorted.size());
    // No rank can be -1, so a position left unwritten would show.
    std::vector<double> r1(n, -1), r2(n, -1);
    EXPECT_EQ(numcore::RankSortedRaw(c.sorted.data(), r1.data(), n), c.raw) << c.why;
    EXPECT_DOUBLE_EQ(numcore::RankSorted(c.sorted.data(), r2.data(), n), c.raw / 12) << c.why;
    EXPECT_EQ(r1, c.ranks) << c.why;
    EXPECT_EQ(r2, c.ranks) << c.why;
  }
}

TEST(Ranking, TwelfthIsTheExtendedPrecisionProductRounded) {
  // A triple contributes 24 × (80-bit 1/12) rounded to double: exactly 2.
  const double s[] = {1, 2, 2, 2, 5};
  double r[5];
  EXPECT_EQ(numcore::RankSorted(s, r, short{5}), 2.0);
  // Two pairs: each adds 6/12 = 0.5, again exact.
  const double p[] = {1, 1, 2, 2};
  EXPECT_EQ(numcore::RankSorted(p, r, short{4}), 1.0);
}

TEST(Ranking, EmptyAndNegativeCountsDoNothing) {
  double x[1] = {42};
  short perm[1] = {7};
  double r[1] = {-1};
  // The arrays hold one element each, with marker values, so any write made for a zero or negative
  // count is caught below.
  for (short n : {short{0}, short{-3}}) {
    numcore::SortAscending(x, n, perm, 1);
    numcore::SortAscendingPaired(x, r, n);
    EXPECT_EQ(numcore::RankSorted(x, r, n), 0.0);
    EXPECT_EQ(numcore::RankSortedRaw(x, r, n), 0.0);
    EXPECT_EQ(numcore::VectorSum(x, n), 0.0);
    EXPECT_EQ(numcore::CountSum(perm, n), 0);
    numcore::VectorScale(x, n, 2.0);
    EXPECT_EQ(x[0], 42);
    EXPECT_EQ(r[0], -1);
    EXPECT_EQ(perm[0], 7);
  }
}

TEST(Ranking, LargestShortCountRanksWithoutOverflow) {
  // 32767 equal values: the run covers every position and the position
  // counter passes the 16-bit limit at the end.
  const short n = 32767;
  std::vector<double> s(n, 1.0), r(n, 0.0);
  const double raw = numcore::RankSortedRaw(s.data(), r.data(), n);
  // The cube is about 3.5e13, well below 2^53, so exact equality is a fair demand. The common rank
  // is (1 + 32767)/2 = 16384.
  EXPECT_EQ(raw, 32767.0 * 32767.0 * 32767.0 - 32767.0);
  EXPECT_EQ(r.front(), 16384.0);
  EXPECT_EQ(r.back(), 16384.0);
}

TYPED_TEST(Ranking, PooledMidranksRanksInDataOrder) {
  using I = TypeParam;
  // x = {3, 1, 3}, y = {2, 3}: the 3s occupy sorted positions 3 … 5.
  const double x[] = {3, 1, 3}, y[] = {2, 3};
  std::vector<double> pool(5);
  numcore::PoolSamples(x, I{3}, y, 2, pool.data());
  EXPECT_EQ(pool, (std::vector<double>{3, 1, 3, 2, 3}));
  // This form replaces the pool with its ranks, in data order, and returns the undivided tie sum:
  // one triple, 24.
  const double raw = numcore::PooledMidranks(pool.data(), I{5});
  EXPECT_EQ(pool, (std::vector<double>{4, 1, 4, 2, 4}));
  EXPECT_EQ(raw, 24);

  std::vector<double> again = {3, 1, 3, 2, 3}, ranks(5);
  std::vector<I> perm(5);
  // With caller-supplied scratch and TieSum::Twelfth the result is 24/12 = 2.
  EXPECT_EQ(numcore::PooledMidranks(again.data(), I{5}, perm.data(), ranks.data(), TieSum::Twelfth),
            2.0);
  EXPECT_EQ(again, pool) << "scratch form ranks the same";
  EXPECT_EQ(ranks, (std::vector<double>{1, 2, 4, 4, 4})) << "ranks left in sorted order";
}

TYPED_TEST(Ranking, VectorStatistics) {
  using I = TypeParam;
  const double v[] = {3, 1, 1, 4};
  EXPECT_EQ(numcore::VectorSum(v, I{4}), 9);
  EXPECT_EQ(numcore::MaxOf(v, I{4}), 4);
  EXPECT_EQ(numcore::MinOf(v, I{4}), 1);
  EXPECT_EQ(numcore::MinIndexOf(v, I{3}), I{1}) << "first of the tied minima";
  EXPECT_EQ(numcore::MinIndexOf(v, I{1}), I{0});
  const double w[] = {1, 2, 3, 4};
  // The squared deviations from 2.5 add up to 5, and the divisor is n − 1 = 3.
  EXPECT_DOUBLE_EQ(numcore::SampleVariance(w, I{4}), 5.0 / 3.0);
  const I counts[] = {4, 9, 2, 9};
  EXPECT_EQ(numcore::CountSum(counts, 4), I{24});
  EXPECT_EQ(numcore::CountMax(counts, 4), I{9});

  double a[] = {1, 2, 3};
  const double b[] = {10, 20, 30};
  numcore::VectorAdd(a, b, I{3});
  EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{11, 22, 33}));
  numcore::VectorScale(a, I{3}, 0.5);
  EXPECT_EQ(std::vector<double>(a, a + 3), (std::vector<double>{5.5, 11, 16.5}));
}

TEST(Ranking, CountSumWrapsInSixteenBits) {
  const short c[] = {30000, 30000};
  // The sum is returned in the index type: 60000 − 65536 = -5536.
  EXPECT_EQ(numcore::CountSum(c, 2), short{-5536});
  const int ci[] = {30000, 30000};
  EXPECT_EQ(numcore::CountSum(ci, 2), 60000) << "32-bit counts do not wrap here";
}

TEST(Ranking, TwoProportionZ) {
  struct Case {
    double a, b, c, d, z;
    const char* why;
  } cases[] = {
      {5, 1, 1, 5, 8 / std::sqrt(12.0), "worked table"},
      {1, 5, 5, 1, 8 / std::sqrt(12.0), "mirror table: absolute value"},
      {0, 3, 0, 4, 0, "empty first column"},
      {3, 0, 4, 0, 0, "empty second column"},
      {0, 0, 3, 4, 0, "empty first row"},
      {3, 4, 0, 0, 0, "empty second row"},
      {2, 2, 3, 3, 0, "equal proportions"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(numcore::TwoProportionZ(c.a, c.b, c.c, c.d), c.z, 1e-12) << c.why;
  }
}

}  // namespace
