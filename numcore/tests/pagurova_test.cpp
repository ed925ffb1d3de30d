/*
 * Checks a two-sample quantile and its inverse, the distribution function, in three ways: against
 * tabulated references, against the plain t functions, and against each other. With equal degrees
 * of freedom f and a share of one half, both must reduce to Student's t on 2f degrees of freedom.
 * The quantiles come from bisection, so most comparisons allow for its step, and exact equality is
 * asked only where no search error may show.
 */
#include "numcore/pagurova.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "numcore/gamma_beta.hpp"

namespace {

// w is the first sample's share and the second has 1 - w; tol is absolute.
struct QuantileCase {
  double f1, f2, w, p, want, tol;
  const char* why;
};

// Rows two and three share their inputs. The exact 2.386033627 lies 1.6e-6 from 2.386032, outside
// the third row's 5e-7, so that row pins where the search stops and fails if its steps change.
TEST(PagurovaQuantile, Table) {
  // References: the interpolation formula with exact t quantiles (R's qt);
  // the t searches stop within 1e-6, scaled by the weights of the formula.
  const QuantileCase cases[] = {
      {10, 10, 0.5, 0.975, 2.085963447, 1e-6, "equal sizes and share: the t quantile on 20 df"},
      {5, 20, 0.8, 0.975, 2.386033627, 3e-6, "A = 0.848, B = 0.2, E = 0.648"},
      {5, 20, 0.8, 0.975, 2.386032, 5e-7, "the value the search itself reaches"},
      {3, 12, 0.3, 0.95, 1.764049399, 3e-6, "share below one half"},
      {8, 4, 0.9, 0.99, 2.803708361, 3e-6, "larger first sample, high level"},
      {30, 2, 0.1, 0.9, 1.858688091, 3e-6, "very unequal degrees of freedom"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(numcore::PagurovaQuantile(c.f1, c.f2, c.w, c.p), c.want, c.tol) << c.why;
}

TEST(PagurovaQuantile, EqualDesignIsExactlyTheTQuantile) {
  for (double f : {2.0, 10.0, 37.5})
    for (double p : {0.9, 0.975, 0.995})
      EXPECT_EQ(numcore::PagurovaQuantile(f, f, 0.5, p), numcore::TQuantile(2 * f, p))
          << "f = " << f << ", p = " << p;
}

TEST(PagurovaQuantile, SwappingTheSamplesChangesNothing) {
  // (f1, f2, w) and (f2, f1, 1 - w) describe the same comparison.
  const double designs[][3] = {{5, 20, 0.8}, {3, 12, 0.3}, {30, 2, 0.1}};
  // 1 - 0.8 is not exactly 0.2 in double, hence a tolerance instead of equality.
  for (const auto& d : designs)
    EXPECT_NEAR(numcore::PagurovaQuantile(d[0], d[1], d[2], 0.975),
                numcore::PagurovaQuantile(d[1], d[0], 1 - d[2], 0.975), 1e-12)
        << d[0] << " " << d[1] << " " << d[2];
}

struct LevelCase {
  double f1, f2, w, t, want, tol;
  const char* why;
};

TEST(PagurovaDistributionFunction, Table) {
  // For the last row, the upper tail on 2 df at 9000 is about 1 / (2 * 9000^2) = 6e-9, well inside
  // the tolerance of 1.
  const LevelCase cases[] = {
      {10, 10, 0.5, 2.0, 0.970367, 1e-6, "equal design: P(T <= 2) on 20 df"},
      {10, 10, 0.5, 2.0, 0.970367232, 1e-6, "equal design: exact t distribution"},
      {5, 20, 0.8, 2.386032, 0.975, 1e-6, "inverse of the quantile table"},
      {5, 20, 0.8, 0.0, 0.5, 1e-6, "t = 0 gives one half"},
      {1, 1, 0.5, 9000.0, 1.0, 1e-6,
       "inside the largest quantile of 1 df the search itself gets there"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(numcore::PagurovaDistributionFunction(c.f1, c.f2, c.w, c.t), c.want, c.tol)
        << c.why;
}

TEST(PagurovaDistributionFunction, StatisticBeyondEveryQuantileHasLevelOne) {
  // Without a root in the bracket the plain search would climb to a level of
  // 0.5, and stop at 0.75 when t equals G(0) exactly.
  const double top = numcore::PagurovaQuantile(3, 12, 0.3, 1.0);
  // 5000 is the first midpoint of TQuantile's bracket [0, 10000].
  ASSERT_GE(top, 5000.0);
  const struct {
    double t;
    const char* why;
  } cases[] = {
      {top, "exactly the largest quantile G(0)"},
      {top + 1.0, "just beyond it"},
      {1e6, "far beyond it"},
      {INFINITY, "infinite statistic"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(numcore::PagurovaDistributionFunction(3, 12, 0.3, c.t), 1.0) << c.why;
}

TEST(PagurovaDistributionFunction, InvertsTheQuantile) {
  const double designs[][3] = {{5, 20, 0.8}, {3, 12, 0.3}, {8, 4, 0.9}, {10, 10, 0.5}};
  for (const auto& d : designs)
    for (double p : {0.6, 0.9, 0.975, 0.995}) {
      const double t = numcore::PagurovaQuantile(d[0], d[1], d[2], p);
      // The errors of both searches add up here, so the tolerance is twice that of the level
      // table.
      EXPECT_NEAR(numcore::PagurovaDistributionFunction(d[0], d[1], d[2], t), p, 2e-6)
          << d[0] << " " << d[1] << " " << d[2] << " at " << p;
    }
}

TEST(PagurovaDistributionFunction, EqualDesignMatchesTDistribution) {
  for (double t : {0.3, 1.0, 2.5, 4.0})
    EXPECT_NEAR(numcore::PagurovaDistributionFunction(7, 7, 0.5, t),
                numcore::TDistributionFunction(14, t), 1e-6)
        << t;
}

}  // namespace
