// Mean ranks, concordance and the Kemeny rankings.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "consensus/kemeny.hpp"
#include "kemeny_literal.hpp"
#include "numcore/kemeny_distance.hpp"
#include "statsuite/consensus.h"

namespace {

// Columns of a judgement matrix, one per expert, joined by columns.
struct Judgements {
  // The inner vectors must share one length and there must be at least one of them, since m()
  // measures only the first.
  std::vector<std::vector<double>> columns;
  short m() const { return static_cast<short>(columns[0].size()); }
  short k() const { return static_cast<short>(columns.size()); }
  // Lays the columns end to end, so object i of expert j lands at index i + j·m: {1, 2, 3} and {1,
  // 3, 2} become 1 2 3 1 3 2.
  std::vector<double> matrix() const {
    std::vector<double> x;
    for (const auto& c : columns) x.insert(x.end(), c.begin(), c.end());
    return x;
  }
};

struct RankingCase {
  const char* why;
  Judgements j;
  std::vector<double> out;
};

// Each column is turned into midranks, these are summed per object and the sums are ranked again.
// In the first case the sums 5 and 5 share places 2 and 3, so both objects get 2.5.
TEST(MeanRank, RanksOfTheRankSums) {
  const RankingCase cases[] = {
      {"rank sums 2, 5, 5 tie", {{{1, 2, 3}, {1, 3, 2}}}, {1, 2.5, 2.5}},
      {"ties inside a column get midranks: sums 4.5, 3.5, 4", {{{1, 1, 2}, {3, 2, 1}}}, {3, 1, 2}},
      {"scores, not ranks: only their order counts", {{{10, 30, 20}, {-1, 7, 0.5}}}, {1, 3, 2}},
      {"one expert: its own midranks", {{{4, 4, 9, 1}}}, {2.5, 2.5, 4, 1}},
      {"one object", {{{7}, {3}}}, {1}},
  };
  for (const auto& c : cases) {
    const auto x = c.j.matrix();
    std::vector<double> out(c.j.m(), -1);
    EXPECT_EQ(MeanRank(x.data(), c.j.m(), c.j.k(), out.data()), 0) << c.why;
    EXPECT_EQ(out, c.out) << c.why;
  }
}

struct ConcordCase {
  const char* why;
  Judgements j;
  double w;
};

// The squared spread of the rank sums about k(m + 1)/2 is divided by k²m(m² − 1)/12 − k·ΣT. With
// tied pairs in two columns the sums are 4.5, 5, 8.5 and 12 about 7.5, a spread of 36.5; the
// denominator is 45 − 3·(0.5 + 0.5) = 42, and 36.5/42 = 0.869….
TEST(Concord, CoefficientOfConcordance) {
  const ConcordCase cases[] = {
      {"two identical rankings", {{{1, 2, 3}, {1, 2, 3}}}, 1},
      {"two opposite rankings", {{{1, 2, 3}, {3, 2, 1}}}, 0},
      {"three identical rankings of four: S = 45, W = 1 exactly",
       {{{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
       1},
      {"a constant column is all ties: sum T = 2 halves the denominator",
       {{{1, 2, 3}, {5, 5, 5}}},
       0.5},
      {"tied pairs in two columns",
       {{{1, 1, 2, 3}, {2, 1, 3, 4}, {1, 2, 2, 4}}},
       0.8690476190476191},
      {"five objects, three experts",
       {{{3, 1, 2, 5, 4}, {2, 1, 3, 5, 4}, {3, 2, 1, 4, 5}}},
       0.8444444444444444},
  };
  for (const auto& c : cases) {
    const auto x = c.j.matrix();
    EXPECT_NEAR(Concord(x.data(), c.j.m(), c.j.k()), c.w, 1e-15) << c.why;
  }
}

// The digits that 1/12 as the double 0.08333333333333333 gives, compared
// exactly.
TEST(Concord, DigitsOfTheQuotedTwelfth) {
  const ConcordCase cases[] = {
      {"m = 4, k = 3: R̄ = 7.5, S = 45 and the denominator 45 exactly",
       {{{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
       1.0},
      {"m = 7, k = 1: the denominator rounds to 28 − 2⁻⁴⁸, so S = 28 gives 1 + 2⁻⁵²",
       {{{1, 2, 3, 4, 5, 6, 7}}},
       1.0000000000000002},
  };
  for (const auto& c : cases) {
    const auto x = c.j.matrix();
    // The 1e-15 tolerance used above would accept 1 for the second case, since 2⁻⁵² is about
    // 2.2e-16; only exact equality notices a shift in the last digit.
    EXPECT_EQ(Concord(x.data(), c.j.m(), c.j.k()), c.w) << c.why;
  }
}

// A zero denominator has no coefficient: NaN rather than ±inf or 0/0 noise.
TEST(Concord, ZeroDenominatorGivesNaN) {
  const double x[] = {4, 4, 4, 2, 2, 2};
  EXPECT_TRUE(std::isnan(Concord(x, 3, 2))) << "every column constant";
  EXPECT_TRUE(std::isnan(Concord(x, 1, 6))) << "one object";
  EXPECT_TRUE(std::isnan(Concord(x, 3, 0))) << "no expert";
  EXPECT_TRUE(std::isnan(Concord(x, -1, 2))) << "negative size";
}

struct DistanceCase {
  const char* why;
  std::vector<double> a, b;
  double d;
};

// A pair ordered oppositely adds 2 in each of its two orders, so 4; a pair tied in one ranking
// only adds 1 in each, so 2. Reversing three objects gives 3 · 4 = 12.
TEST(KemenyDistance, PairCounts) {
  const DistanceCase cases[] = {
      {"one discordant pair, counted in both orders", {1, 2, 3}, {1, 3, 2}, 4},
      {"one pair tied in one ranking only", {1, 2, 3}, {1, 1, 3}, 2},
      {"a ranking to itself", {3, 1, 2}, {3, 1, 2}, 0},
      {"full reversal: three discordant pairs", {1, 2, 3}, {3, 2, 1}, 12},
      {"only the order counts, not the values", {10, 20, 30}, {1, 2, 3}, 0},
      {"ties in both at the same pair cost nothing", {1, 1, 2}, {5, 5, 9}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numcore::KemenyDistance(c.a.data(), c.b.data(), static_cast<short>(c.a.size())), c.d)
        << c.why;
    EXPECT_EQ(numcore::KemenyDistance(c.a.data(), c.b.data(), static_cast<int>(c.a.size())), c.d)
        << c.why << " (int counts)";
  }
}

// The expert is counted from 1, as KemenyMedian returns it. The median is that expert's column
// unchanged, while the mean is a strict ranking 1 … m that need not match a column.
struct KemenyCase {
  const char* why;
  Judgements j;
  short expert;
  std::vector<double> median, mean;
};

// In the four-object case experts 1 and 2 differ in one pair, 2 and 3 in one, 1 and 3 in two:
// totals 12, 8, 12, so expert 2 wins. With two experts at (1, 1, 2), both (1, 2, 3) and (2, 1, 3)
// total 4, as breaking the tie costs 2 per expert, and the walk meets (1, 2, 3) first.
TEST(Kemeny, MedianAndMean) {
  const KemenyCase cases[] = {
      {"totals 4, 8, 4: the tie keeps the first expert",
       {{{1, 2, 3}, {1, 3, 2}, {1, 2, 3}}},
       1,
       {1, 2, 3},
       {1, 2, 3}},
      {"cyclic columns: every total is 16, both give the first / the identity",
       {{{1, 2, 3}, {3, 1, 2}, {2, 3, 1}}},
       1,
       {1, 2, 3},
       {1, 2, 3}},
      {"four objects: expert 2 and the mean ranking (2, 1, 4, 3)",
       {{{2, 1, 3, 4}, {2, 1, 4, 3}, {1, 2, 4, 3}}},
       2,
       {2, 1, 4, 3},
       {2, 1, 4, 3}},
      {"the median copies the column's scores as they stand",
       {{{30, 10, 20}, {0.5, 0.1, 0.2}, {1, 2, 3}}},
       1,
       {30, 10, 20},
       {3, 1, 2}},
      {"a later, strictly closer expert replaces the first",
       {{{3, 2, 1}, {1, 2, 3}, {1, 2, 3}}},
       2,
       {1, 2, 3},
       {1, 2, 3}},
      {"the mean is strict even when every expert ties",
       {{{1, 1, 2}, {1, 1, 2}}},
       1,
       {1, 1, 2},
       {1, 2, 3}},
      {"one object", {{{5}, {6}}}, 1, {5}, {1}},
      {"(3, 1, 2), (2, 3, 1) and (3, 2, 1) all total 8: the mean is the one visited first, "
       "after (1, 2, 3), (2, 1, 3), (1, 3, 2)",
       {{{2, 3, 1}, {3, 1, 2}}},
       1,
       {2, 3, 1},
       {3, 1, 2}},
  };
  for (const auto& c : cases) {
    const auto x = c.j.matrix();
    std::vector<double> median(c.j.m(), -1), mean(c.j.m(), -1);
    EXPECT_EQ(KemenyMedian(x.data(), c.j.m(), c.j.k(), median.data()), c.expert) << c.why;
    EXPECT_EQ(median, c.median) << c.why;
    EXPECT_EQ(KemenyMean(x.data(), c.j.m(), c.j.k(), mean.data()), 0) << c.why;
    EXPECT_EQ(mean, c.mean) << c.why;
  }
}

// The mean search scores candidates from a table of pair costs; the literal
// sum of Kemeny distances must pick the same first minimum every time.
TEST(Kemeny, PairCostSearchMatchesLiteralSearch) {
  std::mt19937 gen(7);
  std::uniform_int_distribution<int> value(1, 4);
  // The periods 6 and 5 share no factor, so 200 trials pass through all 30 shapes. Four levels
  // force a tie in every column from m = 5 on, and ties can give several candidates the same
  // total, where a different visiting order would show.
  for (int trial = 0; trial < 200; ++trial) {
    const short m = static_cast<short>(1 + trial % 6);
    const short k = static_cast<short>(1 + trial % 5);
    std::vector<double> x(static_cast<std::size_t>(m) * k);
    for (auto& v : x) v = value(gen);
    // Different fill values keep two searches that both write nothing from comparing equal.
    std::vector<double> fast(m, -1), literal(m, -2);
    ASSERT_EQ(consensus::KemenyMean(x.data(), m, k, fast.data()), 0);
    ASSERT_EQ(consensus_test::KemenyMeanLiteral(x.data(), m, k, literal.data()), 0);
    EXPECT_EQ(fast, literal) << "trial " << trial;
  }
}

TEST(Kemeny, EveryPermutationIsVisited) {
  // One expert ranks the objects 4 3 2 1 ... : the unique closest strict
  // ranking is that reversal, which the search reaches only by visiting it.
  for (short m = 1; m <= 7; ++m) {
    std::vector<double> x(m), out(m);
    // x is itself a strict ranking, so its own total is 0 while any other candidate costs at least
    // 4. For m = 3 the walk reaches 3 2 1 sixth and last.
    for (short i = 0; i < m; ++i) x[i] = m - i;
    ASSERT_EQ(KemenyMean(x.data(), m, 1, out.data()), 0);
    EXPECT_EQ(out, x) << m;
  }
}

TEST(Kemeny, EmptySizesAreRefused) {
  const double x[] = {1, 2};
  const short sizes[][2] = {{0, 1}, {2, 0}, {-1, 1}, {2, -3}};
  for (const auto& s : sizes) {
    double out[2] = {9, 9};
    EXPECT_EQ(KemenyMedian(x, s[0], s[1], out), -2);
    EXPECT_EQ(KemenyMean(x, s[0], s[1], out), -2);
    EXPECT_EQ(MeanRank(x, s[0], s[1], out), -2);
    EXPECT_EQ(out[0] + out[1], 18) << "out untouched";
  }
}

}  // namespace
