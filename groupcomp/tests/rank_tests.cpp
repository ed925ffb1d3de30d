// Rank-based k-sample tests: Kruskal-Wallis, Jonckheere-Terpstra, Friedman,
// Page and Cochran's Q.  Reference values without tie correction were
// computed independently with R.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/tests/samples.hpp"
#include "statsuite/groupcomp.h"

namespace {

using groupcomp_test::Columns;
using groupcomp_test::Grouped;
using groupcomp_test::Groups;

// `sample` holds the groups end to end with their sizes beside them, so the order of the groups is
// part of each case; `jonckheere` is the standardised statistic (J - E) / sqrt(V), not the count
// J.
struct KSampleCase {
  const char* why;
  Grouped sample;
  double kruskal, jonckheere;
};

// For {1, 2, 3} and {4, 5, 6} the rank sums are 6 and 15, so H = 12 / (6 * 7) * (36/3 + 225/3) - 3
// * 7 = 27/7.
TEST(GroupcompKSampleRanks, WorkedValues) {
  const KSampleCase cases[] = {
      {"separated groups: H = 27/7, J = 9, E = 4.5, V = 5.25", Groups({{1, 2, 3}, {4, 5, 6}}),
       27.0 / 7, 4.5 / std::sqrt(5.25)},
      {"the same groups reversed: H unchanged, J still the larger count",
       Groups({{4, 5, 6}, {1, 2, 3}}), 27.0 / 7, 4.5 / std::sqrt(5.25)},
      {"three pairs: J = 12, E = 6, V = 19/3", Groups({{1, 2}, {3, 4}, {5, 6}}), 32.0 / 7,
       6 / std::sqrt(19.0 / 3)},
      {"ties within and across groups share midranks, no correction",
       Groups({{1, 2, 2, 6}, {2, 3, 5}, {5, 7}}), 2.86111111111111, 1.69120356300636},
      {"three unequal groups with a tie",
       Groups({{4.2, 5.1, 3.9, 6.0}, {5.5, 6.3, 7.1}, {3.1, 2.8, 4.4, 3.9, 3.3}}), 7.58814102564102,
       2.95151380765969},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto& s = c.sample;
    EXPECT_NEAR(groupcomp::KruskalWallis(s.x.data(), s.sizes.data(), s.k()), c.kruskal, 1e-12);
    // A pair tied across groups counts one half: the fourth case has J = 8 + 7 + 5.5 = 20.5, E =
    // 13 and V = 59/3, giving 7.5 / sqrt(59/3) = 1.6912.
    EXPECT_NEAR(groupcomp::JonckheereTerpstra(s.x.data(), s.sizes.data(), s.k()), c.jonckheere,
                1e-12);
  }
}

// `x` is stored by columns, one column of b values per treatment; ranks are taken within a block,
// that is, across the columns.
struct BlockCase {
  const char* why;
  std::vector<double> x;
  short b, t;
  // Page's L is large when values fall from the first column to the last. Rank sums 2, 4, 6 give
  // 3*2 + 2*4 + 1*6 = 20, below the expectation 24, hence the negative -2.
  double friedman, L, page;
};

TEST(GroupcompBlockRanks, FriedmanAndPage) {
  const BlockCase cases[] = {
      {"two identical increasing blocks: the largest value b(t-1); L = 20",
       Columns({{1, 1}, {2, 2}, {3, 3}}), 2, 3, 4, 20, -2},
      {"one block of four: E = 25, V = 25/3", Columns({{4}, {3}, {2}, {1}}), 1, 4, 3, 30,
       5 / std::sqrt(25.0 / 3)},
      {"ties inside blocks, one block all tied (R, no tie correction)",
       Columns({{1, 2, 3, 4}, {2, 2, 1, 4}, {3, 1, 2, 4}}), 4, 3, 0.125, 48.5, 0.176776695296637},
      {"4 blocks x 3 treatments without ties (R: friedman.test)",
       Columns({{7.1, 6.8, 8.3, 7.7}, {8.0, 7.9, 9.1, 8.2}, {6.5, 6.9, 7.2, 7.4}}), 4, 3, 6.5, 50,
       0.707106781186547},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(groupcomp::Friedman(c.x.data(), c.b, c.t), c.friedman, 1e-12);
    // No case expects -1, so an L left unwritten fails the check below.
    double L = -1;
    EXPECT_NEAR(groupcomp::Page(c.x.data(), c.b, c.t, &L), c.page, 1e-12);
    EXPECT_DOUBLE_EQ(L, c.L);
  }
}

TEST(GroupcompBlockRanks, AllTiedBlockGetsTheMiddleRank) {
  // Every treatment ranks (t + 1)/2 in every block: R_j = b (t + 1)/2, so
  // Friedman's statistic is 0 and L equals its expectation.
  const std::vector<double> x = Columns({{5, 2}, {5, 2}, {5, 2}, {5, 2}});
  EXPECT_NEAR(groupcomp::Friedman(x.data(), 2, 4), 0, 1e-12);
  double L = 0;
  EXPECT_NEAR(groupcomp::Page(x.data(), 2, 4, &L), 0, 1e-12);
  // Each R_j is 2 * 2.5 = 5, so L = 5 * (4 + 3 + 2 + 1) = 50.
  EXPECT_DOUBLE_EQ(L, 50);
}

// In the second case the column totals are 4, 4, 1 and the squared row totals sum to 19, so Q = 2
// * (3 * 33 - 81) / (3 * 9 - 19) = 4.5. Subjects with equal answers throughout add nothing to the
// denominator.
TEST(GroupcompBlockRanks, CochranQ) {
  struct Case {
    const char* why;
    std::vector<double> x;
    short b, t;
    double want;
  } const cases[] = {
      {"three subjects, first treatment always 1, second always 0", Columns({{1, 1, 1}, {0, 0, 0}}),
       3, 2, 3},
      {"six subjects, three treatments (textbook formula in R)",
       Columns({{1, 1, 1, 0, 1, 0}, {1, 0, 1, 1, 1, 0}, {0, 0, 1, 0, 0, 0}}), 6, 3, 4.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(groupcomp::CochraneQ(c.x.data(), c.b, c.t), c.want, 1e-12);
  }
}

// Ranks depend only on order and equality, so both data sets must give the same statistics. The
// 3.9 shared by two groups stays tied, because equal inputs map to equal outputs.
TEST(GroupcompRankStatistics, UnchangedByAStrictlyIncreasingTransformation) {
  const Grouped raw = Groups({{4.2, 5.1, 3.9, 6.0}, {5.5, 6.3, 7.1}, {3.1, 2.8, 4.4, 3.9, 3.3}});
  Grouped moved = raw;
  for (double& v : moved.x) v = std::exp(2 * v) + v * v * v;  // increasing for v > 0
  const std::vector<double> table =
      Columns({{7.1, 6.8, 8.3, 7.7}, {8.0, 7.9, 9.1, 8.2}, {6.5, 6.9, 7.2, 7.4}});
  std::vector<double> table_moved = table;
  // The logarithm needs the positive table values; the results are negative, which leaves the
  // ranks as they were.
  for (double& v : table_moved) v = std::log(v) * 3 - 100;

  EXPECT_DOUBLE_EQ(::KruskalWallis(moved.x.data(), moved.sizes.data(), 3),
                   ::KruskalWallis(raw.x.data(), raw.sizes.data(), 3));
  EXPECT_DOUBLE_EQ(::JonckheereTerpstra(moved.x.data(), moved.sizes.data(), 3),
                   ::JonckheereTerpstra(raw.x.data(), raw.sizes.data(), 3));
  std::vector<double> a(3), b(3);
  // The status is asserted first because two untouched vectors of zeros would compare equal.
  ASSERT_EQ(::Dunn(moved.x.data(), moved.sizes.data(), 3, a.data()), 0);
  ASSERT_EQ(::Dunn(raw.x.data(), raw.sizes.data(), 3, b.data()), 0);
  EXPECT_EQ(a, b);
  EXPECT_DOUBLE_EQ(::Friedman(table_moved.data(), 4, 3), ::Friedman(table.data(), 4, 3));
  double la = 0, lb = 0;
  EXPECT_DOUBLE_EQ(::Page(table_moved.data(), 4, 3, &la), ::Page(table.data(), 4, 3, &lb));
  EXPECT_EQ(la, lb);
}

}  // namespace
