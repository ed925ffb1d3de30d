// Exact tests of 2×2 tables.  Reference levels: SciPy 1.10 fisher_exact
// and binomtest (two-sided); for Barnard's test the tail of the pooled z
// counted in rational arithmetic and maximised over π (SciPy's barnard_exact
// agrees except where it drops mirror tables whose z ties the observed one).
#include <gtest/gtest.h>

#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"
#include "reference.hpp"

namespace {

struct Table {
  double a, b, c, d;
};

TEST(FisherTest, TwoSidedLevelMatchesReference) {
  struct Case {
    Table t;
    double level;
    const char* why;
  } cases[] = {
      {{3, 1, 1, 3}, 0.485714285714286, "the worked table: (2,2,2,2) left out"},
      {{2, 3, 1, 0}, 1, "a mirror table ties P0 and rounds above it"},
      {{1, 0, 0, 1}, 1, "both tables equally probable"},
      {{5, 0, 0, 5}, 0.00793650793650794, "the most extreme table and its mirror"},
      {{7, 2, 3, 9}, 0.0299731228523798, "ordinary table"},
      {{10, 4, 2, 12}, 0.00632954936360509, "ordinary table"},
      {{0, 5, 6, 0}, 0.00216450216450216, "observed at the end of the first walk"},
      {{12, 5, 3, 5}, 0.193551071354275, "unequal margins"},
      {{4, 4, 4, 4}, 1, "the most probable table: everything counts"},
      {{1, 9, 11, 3}, 0.00275945618522008, "ad - bc < 0"},
      {{6, 2, 1, 4}, 0.102564102564103, "small unequal table"},
      {{0, 0, 0, 0}, 1, "empty table: one table of probability 1"},
  };
  for (const auto& c : cases) {
    double neg = -1, pos = -1;
    enumtest::FisherTest(c.t.a, c.t.b, c.t.c, c.t.d, &neg, &pos);
    EXPECT_NEAR(neg + pos, c.level, 1e-9) << c.why;
  }
}

TEST(FisherTest, PartsSplitBySignOfTheCrossProduct) {
  struct Case {
    Table t;
    double neg, pos, z;
    const char* why;
  } cases[] = {
      // P(3,1,1,3) = P(1,3,3,1) = 16/70, P(4,0,0,4) = P(0,4,4,0) = 1/70.
      {{3, 1, 1, 3}, 17.0 / 70, 17.0 / 70, 4 / std::sqrt(8.0), "symmetric split"},
      {{1, 3, 3, 1}, 17.0 / 70, 17.0 / 70, 4 / std::sqrt(8.0), "observed on the negative side"},
      {{2, 2, 2, 2}, 17.0 / 70, 1.0 - 17.0 / 70, 0, "ad = bc: observed counts as positive"},
      {{5, 0, 0, 5}, 1.0 / 252, 1.0 / 252, std::sqrt(10.0), "extreme table and its mirror"},
  };
  for (const auto& c : cases) {
    double neg = -1, pos = -1;
    const double z = enumtest::FisherTest(c.t.a, c.t.b, c.t.c, c.t.d, &neg, &pos);
    EXPECT_NEAR(neg, c.neg, 1e-9) << c.why;
    EXPECT_NEAR(pos, c.pos, 1e-9) << c.why;
    EXPECT_NEAR(z, c.z, 1e-12) << c.why;
  }
}

TEST(FisherTest, ReturnsTheTwoProportionZ) {
  for (const Table& t : {Table{7, 2, 3, 9}, Table{0, 3, 5, 2}, Table{0, 0, 4, 4}}) {
    double neg, pos;
    EXPECT_EQ(enumtest::FisherTest(t.a, t.b, t.c, t.d, &neg, &pos),
              numcore::TwoProportionZ(t.a, t.b, t.c, t.d));
  }
}

TEST(BarnardTest, MaximisedTailMatchesReference) {
  struct Case {
    Table t;
    double p, z;
    const char* why;
  } cases[] = {
      {{7, 2, 3, 9}, 0.0270442962646, 2.3964937, "interior maximum"},
      {{3, 1, 1, 3}, 0.2890625, 1.4142136, "maximum at 0.5, approached from below"},
      {{5, 0, 0, 5}, 0.001953125, 3.1622777, "only the two extreme tables count"},
      {{2, 7, 8, 2}, 0.0192108154297, 2.5184749, "the first sample has the fewer successes"},
      {{4, 1, 2, 5}, 0.14599609375, 1.7566201, "mirror tables tie z0 (dropped: 0.114429)"},
      {{10, 5, 3, 9}, 0.0355968664478, 2.1531347, "unequal columns"},
      {{1, 0, 0, 1}, 0.5, 1.4142136, "one unit per column"},
      {{0, 3, 5, 2}, 0.061848090345, 2.0701967, "a zero cell; maximum at π = 0.3825"},
  };
  for (const auto& c : cases) {
    double p = -1, pi = -1;
    const double z = enumtest::BarnardTest(c.t.a, c.t.b, c.t.c, c.t.d, &p, &pi);
    EXPECT_NEAR(z, c.z, 1e-7) << c.why;
    EXPECT_NEAR(p, c.p, 1e-6) << c.why;
    EXPECT_GT(pi, 0) << c.why;
    EXPECT_LE(pi, 0.5) << c.why;
    EXPECT_EQ(p, reference::BarnardTailProbability(c.t.a + c.t.c, c.t.b + c.t.d, z, pi)) << c.why;
  }
}

TEST(BarnardTest, RisingTailIsApproachedFromBelowHalf) {
  // The tail of (3,1,1,3) rises up to π = 0.5: the best grid point is 0.49
  // and the bisection on [0.48, 0.50] moves its lower end up every step.
  double p = -1, pi = -1;
  enumtest::BarnardTest(3, 1, 1, 3, &p, &pi);
  EXPECT_GT(pi, 0.4998);
  EXPECT_LT(pi, 0.5);
}

TEST(BarnardTest, EmptyMarginCountsEveryTable) {
  // z0 = 0: every table counts and the tail is 1 at every π up to rounding,
  // so the grid's choice of π is rounding noise; it must stay in (0, 0.5].
  for (const Table& t : {Table{0, 3, 0, 2}, Table{4, 0, 1, 0}, Table{2, 2, 2, 2}}) {
    double p = -1, pi = -1;
    EXPECT_EQ(enumtest::BarnardTest(t.a, t.b, t.c, t.d, &p, &pi), 0);
    EXPECT_NEAR(p, 1, 1e-12);
    EXPECT_GT(pi, 0);
    EXPECT_LE(pi, 0.5);
  }
}

TEST(BarnardTest, RefinementFromTheFirstGridPointStaysAboveZero) {
  // The empty table is the one table, of probability exactly 1 at every
  // π > 0 (and NaN at π = 0): the first grid point 0.01 wins, the interval
  // [0, 0.02] is clamped to [2e-5, 0.02], the slope there is exactly 0 and
  // the refinement stops at its first midpoint.
  double p = -1, pi = -1;
  EXPECT_EQ(enumtest::BarnardTest(0, 0, 0, 0, &p, &pi), 0);
  EXPECT_EQ(p, 1);
  EXPECT_DOUBLE_EQ(pi, (2e-5 + 0.02) * 0.5);
}

TEST(BarnardTailProbability, TablesTyingTheObservedZAreKept) {
  // With n1 = n2 the mirror table (n1 − a, n2 − b) has exactly the observed
  // z; all tables at least as extreme as (5,0,0,5) are it and its mirror.
  const double z0 = numcore::TwoProportionZ(5, 0, 0, 5);
  for (double pi : {0.1, 0.3, 0.5}) {
    const double both = std::pow(pi, 5) * std::pow(1 - pi, 5) * 2;
    EXPECT_NEAR(reference::BarnardTailProbability(5, 5, z0, pi), both, 1e-12) << pi;
  }
  // Every table of (7,2,3,9)'s columns whose z ties or beats z0, including the
  // mirrors whose z rounds below z0, matches a direct count at π = 0.5.
  const double z = numcore::TwoProportionZ(7, 2, 3, 9);
  double direct = 0;
  for (int i = 0; i <= 10; ++i) {
    for (int j = 0; j <= 11; ++j) {
      if (numcore::TwoProportionZ(i, j, 10 - i, 11 - j) >= z - 1e-9) {
        direct += reference::BinomialTableProbability(i, j, 10 - i, 11 - j, 0.5);
      }
    }
  }
  EXPECT_NEAR(reference::BarnardTailProbability(10, 11, z, 0.5), direct, 1e-15);
}

TEST(BinomialTableProbability, ProductOfTwoBinomials) {
  // C(3,1)·0.4·0.6² · C(2,2)·0.4² = 0.432 · 0.16
  EXPECT_NEAR(reference::BinomialTableProbability(1, 2, 2, 0, 0.4), 0.432 * 0.16, 1e-12);
  EXPECT_NEAR(reference::HalfBinomialProbability(2, 3), 10.0 / 32, 1e-12);
}

TEST(McNemarExact, TwoSidedExactLevel) {
  struct Case {
    double b, c, chi2, p;
    const char* why;
  } cases[] = {
      {10, 4, 36.0 / 14, 0.1795654296875, "the mirror split 4 ties P0 and is kept"},
      {4, 10, 36.0 / 14, 0.1795654296875, "symmetric in b and c"},
      {5, 5, 0, 1, "the most probable split: everything counts, capped at 1"},
      {1, 0, 1, 1, "one pair: both splits have probability 1/2"},
      {3, 9, 3, 0.14599609375, "ordinary split"},
      {20, 7, 169.0 / 27, 0.0191572904586792, "larger n"},
      {0, 6, 6, 0.03125, "all pairs on one side"},
      {12, 12, 0, 1, "even split"},
      {0, 0, 0, 0.5, "no discordant pairs"},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_NEAR(enumtest::McNemarExact(c.b, c.c, &p), c.chi2, 1e-12) << c.why;
    EXPECT_NEAR(p, c.p, 1e-9) << c.why;
    EXPECT_LE(p, 1) << c.why;
  }
}

}  // namespace
