// Pairwise comparisons: Scheffe, ScheffePair, Dunn, Tukey and Duncan, with
// their pair order, Duncan's steps and the -2 status on no variation.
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

// Means 2 and 5, within-group sum of squares 4 on 4 degrees of freedom: the mean square error is 1
// and drops out of the expected values.
const Grouped kTwo = Groups({{1, 2, 3}, {4, 5, 6}});
// The 3.9 shared by groups 0 and 2 makes Dunn rank a tie.
const Grouped kThree = Groups({{4.2, 5.1, 3.9, 6.0}, {5.5, 6.3, 7.1}, {3.1, 2.8, 4.4, 3.9, 3.3}});

TEST(GroupcompComparisons, TwoGroupsGiveOneEntryEach) {
  // Sentinels after the single pair entry must stay untouched.
  std::vector<double> scheffe(2, -1), tukey(2, -1), duncan(2, -1), dunn(2, -1);
  std::vector<short> steps(2, -1);
  // Scheffe, Duncan and Dunn take an array of sizes, while Tukey takes one common size n followed
  // by the group count.
  ASSERT_EQ(::Scheffe(kTwo.x.data(), kTwo.sizes.data(), 2, scheffe.data()), 0);
  ASSERT_EQ(::Tukey(kTwo.x.data(), 3, 2, tukey.data()), 0);
  ASSERT_EQ(::Duncan(kTwo.x.data(), kTwo.sizes.data(), 2, duncan.data(), steps.data()), 0);
  ASSERT_EQ(::Dunn(kTwo.x.data(), kTwo.sizes.data(), 2, dunn.data()), 0);
  // The mean difference 3 over sqrt(MSE * (1/3 + 1/3)), with MSE = 1.
  EXPECT_NEAR(scheffe[0], 3 / std::sqrt(2.0 / 3), 1e-14);
  // Tukey divides by sqrt(MSE / n) instead, which makes it sqrt(2) times the Scheffe value for the
  // same pair.
  EXPECT_NEAR(tukey[0], 3 * std::sqrt(3.0), 1e-14);
  EXPECT_NEAR(duncan[0], 3 * std::sqrt(3.0), 1e-14);
  EXPECT_EQ(steps[0], 1);
  // Dunn works on ranks: the mean ranks are 2 and 5, and the variance is 6 * 7 / 12 * (1/3 + 1/3)
  // = 7/3.
  EXPECT_NEAR(dunn[0], 3 / std::sqrt(7.0 / 3), 1e-14);
  EXPECT_EQ(scheffe[1], -1);
  EXPECT_EQ(tukey[1], -1);
  EXPECT_EQ(duncan[1], -1);
  EXPECT_EQ(steps[1], -1);
  EXPECT_EQ(dunn[1], -1);
}

TEST(GroupcompComparisons, ThreeUnequalGroupsInPairOrder) {
  // Pairs (0,1), (0,2), (1,2); reference values computed with R.
  std::vector<double> scheffe(3), duncan(3), dunn(3);
  std::vector<short> steps(3);
  ASSERT_EQ(groupcomp::Scheffe(kThree.x.data(), kThree.sizes.data(), 3, scheffe.data()), 0);
  ASSERT_EQ(groupcomp::Duncan(kThree.x.data(), kThree.sizes.data(), 3, duncan.data(), steps.data()),
            0);
  ASSERT_EQ(groupcomp::Dunn(kThree.x.data(), kThree.sizes.data(), 3, dunn.data()), 0);
  // The within-group sum of squares is 2.7 + 1.28 + 1.66 = 5.64, so MSE = 5.64 / 9. Pair (0,1) is
  // then 1.5 / sqrt(MSE * (1/4 + 1/3)) = 2.4809. The values are positive whichever mean is larger,
  // so the sign of the difference is dropped.
  const double want_scheffe[] = {2.48093030888987, 2.44804162575281, 4.84328884215165};
  // These are the Scheffe values times sqrt(2), for example 2.4809 * 1.4142 = 3.5086.
  const double want_duncan[] = {3.50856529013453, 3.4620536683935, 6.84944476706114};
  const double want_dunn[] = {1.28610850692121, 1.49875304295294, 2.72173704903735};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(scheffe[p], want_scheffe[p], 1e-12);
    EXPECT_NEAR(duncan[p], want_duncan[p], 1e-12);
    EXPECT_NEAR(dunn[p], want_dunn[p], 1e-12);
  }
  // Means 4.8, 6.3, 3.5: ascending order is groups (2, 0, 1).
  EXPECT_EQ(steps, (std::vector<short>{2, 1, 1}));
}

TEST(GroupcompComparisons, DuncanStepsFollowTheSortedMeans) {
  struct Case {
    const char* why;
    Grouped sample;
    std::vector<short> steps;
  } const cases[] = {
      {"means 5, 1, 3: perm (1, 2, 0)", Groups({{4, 6}, {0, 2}, {2, 4}}), {1, 1, 2}},
      {"means already ascending: steps are index differences",
       Groups({{0, 2}, {2, 4}, {4, 6}, {6, 8}}),
       {1, 2, 3, 1, 2, 1}},
      {"equal means 2, 2, 1: selection sort leaves perm (2, 1, 0), not (2, 0, 1)",
       Groups({{1, 3}, {1, 3}, {0, 2}}),
       {1, 2, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto& s = c.sample;
    // The expected steps set the buffer sizes: k groups have k(k-1)/2 pairs, so four groups need 6
    // entries. The statistics in out are written too but not compared here.
    std::vector<double> out(c.steps.size());
    std::vector<short> steps(c.steps.size());
    ASSERT_EQ(::Duncan(s.x.data(), s.sizes.data(), s.k(), out.data(), steps.data()), 0);
    EXPECT_EQ(steps, c.steps);
  }
}

TEST(GroupcompComparisons, TukeyBalancedGroupsAndDuncanAgreement) {
  // Three groups of four (R); Duncan equals Tukey for equal sizes.
  const std::vector<double> x = {4.2, 5.1, 3.9, 6.0, 5.5, 6.3, 7.1, 6.6, 3.1, 2.8, 4.4, 3.9};
  const std::vector<short> sizes = {4, 4, 4};
  std::vector<double> tukey(3), duncan(3);
  std::vector<short> steps(3);
  // Here n = 4 comes before k = 3. Pair (0,1) has means 4.8 and 6.375 and MSE = 5.6575 / 9, so the
  // value is 1.575 / sqrt(MSE / 4) = 3.973.
  ASSERT_EQ(groupcomp::Tukey(x.data(), 4, 3, tukey.data()), 0);
  ASSERT_EQ(groupcomp::Duncan(x.data(), sizes.data(), 3, duncan.data(), steps.data()), 0);
  const double want[] = {3.97300880183532, 3.15318158875819, 7.1261903905935};
  for (int p = 0; p < 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_NEAR(tukey[p], want[p], 1e-12);
    EXPECT_NEAR(duncan[p], tukey[p], 1e-12);
  }
}

// The six values in three groups leave 3 degrees of freedom, so the -2 comes from the zero sum of
// squares and not from a lack of observations.
TEST(GroupcompComparisons, NoWithinGroupVariationReturnsMinusTwo) {
  // Every observation equals its group mean: SS_w = 0.
  const Grouped flat = Groups({{2, 2}, {5, 5, 5}, {1}});
  const std::vector<double> balanced = {2, 2, 2, 5, 5, 5};
  // One buffer serves all three calls, since none of them may write to it.
  std::vector<double> out(3, -7);
  std::vector<short> steps(3, -7);
  EXPECT_EQ(::Scheffe(flat.x.data(), flat.sizes.data(), 3, out.data()), -2);
  EXPECT_EQ(::Duncan(flat.x.data(), flat.sizes.data(), 3, out.data(), steps.data()), -2);
  EXPECT_EQ(::Tukey(balanced.data(), 3, 2, out.data()), -2);
  EXPECT_EQ(out, std::vector<double>(3, -7));
  EXPECT_EQ(steps, std::vector<short>(3, -7));
}

TEST(GroupcompComparisons, WithinGroupThresholdIsStrict) {
  // Groups {a, -a} and {0, 0}: every group total is exactly 0 and SS_w = 2a^2.
  // With a^2 = 5e-7 exactly, SS_w is exactly 1e-6, which is not below the
  // threshold; the next smaller a is.
  const double at = 0.0007071067811865475;
  // The square of a rounded root need not land on the intended value. If this failed, the case
  // labelled as exactly 1e-6 would sit on one side of the threshold, so the test stops here.
  ASSERT_EQ(at * at + at * at, 1.0e-6);
  // The adjacent double towards zero, the smallest step that puts SS_w under the threshold.
  const double below = std::nextafter(at, 0.0);
  struct Case {
    const char* why;
    double a;
    short status;
  } const cases[] = {
      {"SS_w exactly 1e-6 passes", at, 0},
      {"SS_w just below 1e-6 is rejected", below, -2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Four values in two groups leave 2 degrees of freedom, so the accepted case has a mean square
    // of only 5e-7. The limit therefore applies to the sum of squares, not to the mean square.
    const Grouped s = Groups({{c.a, -c.a}, {0, 0}});
    double scheffe = -7, tukey = -7, duncan = -7;
    short steps = -7;
    EXPECT_EQ(::Scheffe(s.x.data(), s.sizes.data(), 2, &scheffe), c.status);
    EXPECT_EQ(::Tukey(s.x.data(), 2, 2, &tukey), c.status);
    EXPECT_EQ(::Duncan(s.x.data(), s.sizes.data(), 2, &duncan, &steps), c.status);
    // Equal means: the statistics are 0 when written.
    const double want = c.status == 0 ? 0.0 : -7.0;
    // Exact comparison works because a + (-a) is exactly 0, which makes both means, and so their
    // difference, exactly 0.
    EXPECT_EQ(scheffe, want);
    EXPECT_EQ(tukey, want);
    EXPECT_EQ(duncan, want);
  }
}

// These values are squared differences divided by MSE, by 2 over the observations per mean, and by
// the number of means less one. In the 2 x 3 table, columns 0 and 1 give 2.5^2 / (0.5 * (2/2) * 2)
// = 6.25, and the rows give 2^2 / (0.5 * (2/3) * 1) = 12.
TEST(GroupcompComparisons, ScheffePairOfATwoWayLayout) {
  struct Case {
    const char* why;
    std::vector<double> x;
    short b, t;
    std::vector<double> rows, columns;
  } const cases[] = {
      {"2 x 3 worked table, MSE 0.5",
       Columns({{1, 2}, {3, 5}, {5, 8}}),
       2,
       3,
       {12},
       {6.25, 25, 6.25}},
      {"4 x 3 table (R), rows 0 and 1 have equal means",
       Columns({{7.1, 6.8, 8.3, 7.7}, {8.0, 7.9, 9.1, 8.2}, {6.5, 6.9, 7.2, 7.4}}),
       4,
       3,
       {0, 5.30973451327433, 1.70501474926254, 5.30973451327433, 1.70501474926254,
        0.997050147492623},
       {7.22787610619471, 2.39601769911504, 17.9469026548673}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Row pairs number b(b-1)/2 and column pairs t(t-1)/2, so the 4 x 3 table needs 6 and 3
    // entries.
    std::vector<double> rows(c.rows.size()), columns(c.columns.size());
    ASSERT_EQ(::ScheffePair(c.x.data(), c.b, c.t, rows.data(), columns.data()), 0);
    for (std::size_t p = 0; p < rows.size(); ++p)
      EXPECT_NEAR(rows[p], c.rows[p], 1e-11) << "row pair " << p;
    for (std::size_t p = 0; p < columns.size(); ++p)
      EXPECT_NEAR(columns[p], c.columns[p], 1e-11) << "column pair " << p;
  }
  // A residual mean square of exactly 1e-6 is not below the threshold here.
  const std::vector<double> at_threshold = Columns({{0, 0.001}, {0, -0.001}});
  double row = -7, column = -7;
  // MANOVA returns -2 for this same table, so the two functions treat the boundary differently and
  // must not be given a shared comparison. The column means differ by 0.001, hence 1e-6 / 1e-6 =
  // 1.
  ASSERT_EQ(::ScheffePair(at_threshold.data(), 2, 2, &row, &column), 0);
  EXPECT_NEAR(row, 0, 1e-12);
  EXPECT_NEAR(column, 1, 1e-9);
  // An additive table has no residual: -2, outputs untouched.
  const std::vector<double> additive = Columns({{1, 3}, {2, 4}, {5, 7}});
  // Two rows make one pair and three columns make three.
  std::vector<double> rows(1, -7), columns(3, -7);
  EXPECT_EQ(::ScheffePair(additive.data(), 2, 3, rows.data(), columns.data()), -2);
  EXPECT_EQ(rows[0], -7);
  EXPECT_EQ(columns, std::vector<double>(3, -7));
}

}  // namespace
