// One-way and two-way analysis of variance and the homogeneity-of-variance
// statistics, through the internal routines (digits) and the exports.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/tests/samples.hpp"
#include "statsuite/groupcomp.h"

namespace {

using groupcomp_test::Columns;
using groupcomp_test::Grouped;
using groupcomp_test::Groups;

// Three unequal groups (with one tie across groups) used throughout; the
// reference values were computed independently with R.
const Grouped kThree = Groups({{4.2, 5.1, 3.9, 6.0}, {5.5, 6.3, 7.1}, {3.1, 2.8, 4.4, 3.9, 3.3}});

// One sample with the ANOVA, Levene and Bartlett values expected for it; why goes into the failure
// trace.
struct OneWayCase {
  const char* why;
  Grouped sample;
  double anova, levene, bartlett;
};

// In the second case the group means are 2 and 4, so ANOVA is (6 / 1) / (10 / 4) = 2.4. Levene is
// the same ratio taken on absolute deviations: {1, 0, 1} and {2, 0, 2} give (2/3) / (5/6) = 0.8.
// In the first case both groups deviate by {1, 0, 1}, so Levene is 0, and equal variances make
// Bartlett 0.
TEST(GroupcompOneWay, WorkedValues) {
  const OneWayCase cases[] = {
      {"two groups shifted by 3, equal spreads", Groups({{1, 2, 3}, {4, 5, 6}}), 13.5, 0.0, 0.0},
      {"variances 1 and 4", Groups({{1, 2, 3}, {2, 4, 6}}), 2.4, 0.8, 0.714059364205471},
      {"three unequal groups (R: oneway.test, bartlett.test)", kThree, 11.8617021276596,
       0.514068655036578, 0.447918753198238},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto& s = c.sample;
    EXPECT_NEAR(groupcomp::ANOVA(s.x.data(), s.sizes.data(), s.k()), c.anova, 1e-12);
    EXPECT_NEAR(groupcomp::Levene(s.x.data(), s.sizes.data(), s.k()), c.levene, 1e-12);
    EXPECT_NEAR(groupcomp::Bartlett(s.x.data(), s.sizes.data(), s.k()), c.bartlett, 1e-12);
  }
}

TEST(GroupcompOneWay, ThreeGroupAnovaMatchesWorkedFigure) {
  // The group means are 2, 5 and 25/3. The between-group mean square is 271/9 and the within-group
  // one (26/3) / 6 = 13/9, so F = 271/13.
  const Grouped s = Groups({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
  // The worked value "about 20.846" (R: 20.8461538461538), through the export.
  EXPECT_NEAR(::ANOVA(s.x.data(), s.sizes.data(), s.k()), 20.8461538461538, 1e-12);
}

TEST(GroupcompOneWay, GroupOrderDoesNotChangeTheStatistics) {
  // The groups of kThree in the order 2, 0, 1, with the sizes following their values. Sums are
  // then formed in another order and may round differently, hence a tolerance instead of exact
  // equality.
  const Grouped reordered =
      Groups({{3.1, 2.8, 4.4, 3.9, 3.3}, {4.2, 5.1, 3.9, 6.0}, {5.5, 6.3, 7.1}});
  using Fn = double (*)(const double*, const short*, short);
  const std::pair<const char*, Fn> fns[] = {{"ANOVA", ::ANOVA},
                                            {"Levene", ::Levene},
                                            {"Bartlett", ::Bartlett},
                                            {"KruskalWallis", ::KruskalWallis},
                                            {"JonckheereTerpstra", ::JonckheereTerpstra}};
  for (const auto& [name, fn] : fns) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(fn(reordered.x.data(), reordered.sizes.data(), reordered.k()),
                fn(kThree.x.data(), kThree.sizes.data(), kThree.k()), 1e-12);
  }
}

TEST(GroupcompOneWay, BartlettCorrectionUsesTheExactThird) {
  // Equal-size groups: h = 1 + (k/(n-1) - 1/(N-k)) / 3 / (k-1).  With
  // variances 1, 4, 9 (n = 3): M = 6 ln(14/3) - 2 ln 4 - 2 ln 9, h = 1 + (1.5 - 1/6)/6.
  const Grouped s = Groups({{1, 2, 3}, {2, 4, 6}, {3, 6, 9}});
  // The pooled variance is (1 + 4 + 9) / 3 = 14/3 on N - k = 6 degrees of freedom. The group with
  // variance 1 adds no term because ln 1 = 0.
  const double m = 6 * std::log(14.0 / 3) - 2 * std::log(4.0) - 2 * std::log(9.0);
  // This is 1 + (4/3) / 6 = 11/9. A third rounded to 0.333 would move h by about 2e-4, far beyond
  // the 1e-13 tolerance.
  const double h = 1 + (1.5 - 1.0 / 6) / 3 / 2;
  EXPECT_NEAR(groupcomp::Bartlett(s.x.data(), s.sizes.data(), s.k()), m / h, 1e-13);
}

// x holds k groups of n values one after another, so n * k must equal its length.
struct CochranCase {
  const char* why;
  std::vector<double> x;
  short n, k;
  double want;
};

// The statistic is the largest group variance over the sum of the variances. In the second case
// the pairs have variance 0.5 each, so the ratio is 0.5 / 2 = 0.25.
TEST(GroupcompOneWay, CochranRatio) {
  const CochranCase cases[] = {
      {"variances 1, 4, 1: 4/6", {1, 2, 3, 2, 4, 6, 1, 2, 3}, 3, 3, 2.0 / 3},
      {"four equal variances give 1/k", {1, 2, 5, 6, 9, 10, 0, 1}, 2, 4, 0.25},
      {"three groups of four (R)",
       {4.2, 5.1, 3.9, 6.0, 5.5, 6.3, 7.1, 6.6, 3.1, 2.8, 4.4, 3.9},
       4,
       3,
       0.477242598320813},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(groupcomp::CochraneG(c.x.data(), c.n, c.k), c.want, 1e-12);
  }
}

TEST(GroupcompTwoWay, ManovaRatios) {
  struct Case {
    const char* why;
    std::vector<double> x;
    short b, t;
    double columns, rows;
  } const cases[] = {
      {"2 x 3 worked table, MSE 0.5", Columns({{1, 2}, {3, 5}, {5, 8}}), 2, 3, 25, 12},
      {"4 blocks x 3 treatments (R: anova(lm(y ~ c + r)))",
       Columns({{7.1, 6.8, 8.3, 7.7}, {8.0, 7.9, 9.1, 8.2}, {6.5, 6.9, 7.2, 7.4}}), 4, 3,
       18.3805309734513, 7.51327433628319},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // An F ratio cannot be negative, so a -1 left here shows an output that was not written.
    double fc = -1, fr = -1;
    EXPECT_EQ(::MANOVA(c.x.data(), c.b, c.t, &fc, &fr), 0);
    EXPECT_NEAR(fc, c.columns, 1e-11);
    EXPECT_NEAR(fr, c.rows, 1e-11);
  }
}

// In the last table the cell residuals are 0.0005 in size, so their squares sum to 4 * 2.5e-7 =
// 1e-6 on one degree of freedom.
TEST(GroupcompTwoWay, ManovaResidualAtOrBelowThresholdIsRejected) {
  struct Case {
    const char* why;
    std::vector<double> x;
    short b, t;
  } const cases[] = {
      {"additive table: row effect plus column effect, residual 0",
       Columns({{1, 3}, {2, 4}, {5, 7}}), 2, 3},
      {"constant table", Columns({{4, 4}, {4, 4}}), 2, 2},
      {"residual mean square exactly 1e-6 fails", Columns({{0, 0.001}, {0, -0.001}}), 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The sentinels must survive, because a rejected call leaves both outputs alone.
    double fc = -7, fr = -7;
    EXPECT_EQ(::MANOVA(c.x.data(), c.b, c.t, &fc, &fr), -2);
    EXPECT_EQ(fc, -7);
    EXPECT_EQ(fr, -7);
  }
}

}  // namespace
