// The five central-distribution exports that tailprob adds to the
// numerical core, called through their exported names.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numcore/gamma_beta.hpp"
#include "statsuite/tailprob.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A bisection that ran its full course returns its last midpoint, an odd
// multiple of width/2^steps; an early stop or a different step count shows.
bool IsLastMidpointOf(double x, double width, int steps) {
  const double k = x / width * std::ldexp(1.0, steps);
  return k == std::floor(k) && std::fmod(k, 2.0) == 1.0;
}

struct Case2 {
  double a, b, want, tol;
  const char* why;
};

TEST(InverseChiSquareDistribution, Table) {
  // References: exact chi-square quantiles (R's qchisq, upper tail).
  const Case2 cases[] = {
      {1, 0.05, 3.841459, 1e-6, "5% point, 1 df"},
      {10, 0.05, 18.307038, 1e-6, "5% point, 10 df"},
      {3, 0.01, 11.344866730, 1e-6, "1% point, 3 df"},
      {2.5, 0.5, 1.873847768, 1e-6, "median, fractional df"},
      {7, 0.999, 0.598493752, 1e-6, "lower end: upper tail 0.999"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(InverseChiSquareDistribution(c.a, c.b), c.want, c.tol) << c.why;
}

TEST(InverseChiSquareDistribution, InvertsTheUpperTailInThirtySevenSteps) {
  for (double df : {1.0, 4.0, 15.0, 60.0})
    for (double p : {0.9, 0.5, 0.1, 0.01}) {
      const double x = InverseChiSquareDistribution(df, p);
      EXPECT_NEAR(ChiSquareDistribution(df, x), p, 1e-6) << df << " df at " << p;
      EXPECT_TRUE(IsLastMidpointOf(x, 100000.0, 37)) << df << " df at " << p << ": " << x;
    }
}

TEST(InverseChiSquareDistributionNC, ZeroNonCentralityIsTheCentralQuantile) {
  for (double df : {1.0, 4.0, 10.0})
    for (double p : {0.5, 0.05, 0.01}) {
      const double central = InverseChiSquareDistribution(df, p);
      EXPECT_NEAR(InverseChiSquareDistributionNC(df, 0, p), central,
                  4 * (std::nextafter(central, kInf) - central))
          << df << " " << p;
    }
}

TEST(ChiSquareDistributionNC, Table) {
  const struct {
    double df, nc, x, want, tol;
    const char* why;
  } cases[] = {
      {4, 0, 9.4877, 0.050000, 5e-7, "central case: the 5% point of 4 df"},
      {4, 2, 12, 0.0828, 5e-5, "the three-moment approximation (exact tail 0.0836)"},
      {6, 5, 20, 0.0727437, 2e-3, "near the exact non-central tail"},
      {2, 1, 3, 0.3793563, 5e-3, "near the exact non-central tail, small df"},
      {4, 2, -50, 1.0, 1e-6, "below the approximation's lower end: tail 1"},
      {4, 2, 1e7, 0.0, 0.0, "beyond every quantile: tail 0, not the plain search's 1"},
      {4, 2, kInf, 0.0, 0.0, "infinite x"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ChiSquareDistributionNC(c.df, c.nc, c.x), c.want, c.tol) << c.why;
}

TEST(ChiSquareDistributionNC, InvertsTheQuantileInTwentySteps) {
  for (double nc : {0.0, 1.5, 8.0})
    for (double p : {0.8, 0.3, 0.05}) {
      const double x = InverseChiSquareDistributionNC(5, nc, p);
      const double q = ChiSquareDistributionNC(5, nc, x);
      EXPECT_NEAR(q, p, 1e-6) << "nc " << nc << " at " << p;
      EXPECT_TRUE(IsLastMidpointOf(q, 1.0, 20)) << "nc " << nc << " at " << p;
    }
}

TEST(ChiSquareDistributionNC, AtTheQuantileOfProbabilityZero) {
  // x equal to the quantile at the lower end of the bracket: the plain search
  // would see an exact zero at once and return 0.5.
  const double top = InverseChiSquareDistributionNC(4, 2, 0.0);
  ASSERT_GT(top, 10000.0);
  EXPECT_EQ(ChiSquareDistributionNC(4, 2, top), 0.0);
}

TEST(NormalIntegral, Table) {
  const Case2 cases[] = {
      {1.96, 0, 0.950004, 5e-7, "the 95% central interval"},
      {1.0, 0, 0.682689492, 1e-7, "one standard deviation"},
      {3.0, 0, 0.997300204, 1e-7, "three standard deviations"},
      {0.0, 0, 0.0, 0.0, "zero width"},
      {0.001, 0, 0.0, 0.0, "below the incomplete gamma cut-off Φ is exactly 0.5"},
      {kInf, 0, 1.0, 0.0, "whole line"},
  };
  for (const auto& c : cases) EXPECT_NEAR(NormalIntegral(c.a), c.want, c.tol) << c.why;
}

TEST(GammaDistribution, Table) {
  const struct {
    double x, shape, scale, shift, want, tol;
    const char* why;
  } cases[] = {
      {2, 2, 1, 0, 0.593994, 5e-7, "IncompleteGamma(2, 2)"},
      {5, 3, 2, 0, 0.456186884, 1e-7, "scale divides the argument"},
      {3.5, 0.5, 1.5, 0, 0.969246439, 1e-7, "shape below 1"},
      {10, 4, 2.5, 1, 0.484783890, 1e-7, "shift moves the origin"},
      {1, 4, 2.5, 1, 0.0, 0.0, "at the shift"},
      {-3, 4, 2.5, 1, 0.0, 0.0, "below the shift"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(GammaDistribution(c.x, c.shape, c.scale, c.shift), c.want, c.tol) << c.why;
  EXPECT_EQ(GammaDistribution(7, 2, 3, 0), numcore::IncompleteGamma(2, 7.0 / 3))
      << "exactly the core routine";
}

TEST(FDistribution, ManyDegreesOfFreedomOnBothSides) {
  // References: R's pf (upper tail).  From about 1075 degrees of freedom on
  // both sides the powers and the beta function of the incomplete beta
  // function underflow together; their quotient must not become 0/0.
  const struct {
    double df1, df2, f, want;
    const char* why;
  } cases[] = {
      {1000, 1000, 1.1, 0.0659919262869, "below the underflow"},
      {1070, 1070, 1.1, 0.0595953141715, "B(535, 535) subnormal: 0 without care"},
      {1100, 1100, 0.9, 0.959629769213, "0/0 without care, lower half"},
      {2000, 2000, 1.1, 0.0165638995531, "equal degrees of freedom"},
      {319, 11526, 1.09565, 0.119056671307, "unequal: a subnormal quotient would be 0.133"},
      {50000, 80000, 1.01, 0.108364636099, "large samples"},
  };
  for (const auto& c : cases) EXPECT_NEAR(FDistribution(c.df1, c.df2, c.f), c.want, 1e-8) << c.why;
  // Far in the tail the powers alone underflow (the beta function does
  // not): the plain quotient would give 0; SciPy's f.sf gives 7.42148108e-122.
  EXPECT_NEAR(FDistribution(681.65, 872.59, 5.674), 7.42148108e-122, 1e-129);
}

TEST(CentralDistributions, HugeDegreesOfFreedomStillGiveProbabilities) {
  // With degrees of freedom of 1e15 and more the log-gamma differences
  // cancel to nothing; the tails are then only rough, but they must stay in
  // [0, 1] (unheld, they came out as the values given with each case).
  const struct {
    double p;
    const char* why;
  } cases[] = {
      {FDistribution(1e16, 44, 0.47664408219283211), "huge numerator: -2274"},
      {FDistribution(1e16, 3, 0.5), "huge numerator, few denominator: -2288"},
      {FDistribution(1e16, 1e16, 1.0), "both huge: 4.6e7"},
      {numcore::TDistributionFunction(8.1e15, 2.89), "t in the upper half: -5239"},
      {numcore::TDistributionFunction(8.1e15, -1.86), "t in the lower half: 2.1e5"},
      {numcore::TDistributionFunction(1.3e15, -1.07), "t in the lower half: 4.8"},
  };
  for (const auto& c : cases) {
    EXPECT_GE(c.p, 0) << c.why;
    EXPECT_LE(c.p, 1) << c.why;
  }
}

TEST(CentralDistributions, LimitsOfTheSearches) {
  EXPECT_EQ(InverseChiSquareDistribution(4, 1.0), 0.0) << "upper tail 1 is reached at 0";
  const double at_zero = InverseChiSquareDistribution(4, 0.0);
  EXPECT_GE(at_zero, 0.0);
  EXPECT_LE(at_zero, 100000.0);
  EXPECT_EQ(ChiSquareDistribution(4, at_zero), 0.0) << "a point where the tail is 0";
  EXPECT_DOUBLE_EQ(InverseChiSquareDistributionNC(4, 2, 1.0), -4.0 / 10) << "-nc^2/s2";
}

TEST(CoreInverses, SearchesRunTheirFixedSteps) {
  // Each result is the last midpoint of the full search on its bracket: the
  // normal quantile on [-9, 9] in 25 steps, the t quantile on [0, 10000] in
  // 34, and Pagurova's level 1 - q/2 from q on [0, 1] in 20.
  for (double p : {0.001, 0.3, 0.975})
    EXPECT_TRUE(IsLastMidpointOf(InverseNormalDistribution(p) + 9, 18.0, 25)) << "normal at " << p;
  for (double df : {1.0, 7.5, 40.0})
    for (double p : {0.6, 0.975})
      EXPECT_TRUE(IsLastMidpointOf(InverseTDistribution(df, p), 10000.0, 34))
          << df << " df at " << p;
  for (double t : {0.4, 2.0})
    EXPECT_TRUE(IsLastMidpointOf((1 - PagurovaDistribution(5, 20, 0.8, t)) * 2, 1.0, 20))
        << "Pagurova at " << t;
}

TEST(CoreInverses, LevelsTheyDoNotServeStayInTheBracket) {
  // Beyond Phi(+-9), and for t levels at or below 0.5, the search has no sign
  // change (or stops on a zero product): only the bracket is promised.
  const struct {
    double value, lo, hi;
    const char* why;
  } cases[] = {
      {InverseNormalDistribution(0.0), -9, 9, "normal level 0"},
      {InverseNormalDistribution(1.0), -9, 9, "normal level 1"},
      {InverseNormalDistribution(1e-300), -9, 9, "below Phi(-9)"},
      {InverseTDistribution(5, 0.5), 0, 10000, "t level 0.5: a zero product at once"},
      {InverseTDistribution(5, 0.2), 0, 10000, "t level below one half"},
      {InverseTDistribution(5, 0.0), 0, 10000, "t level 0"},
      {InverseTDistribution(5, 1.0), 5000, 10000, "t level 1: large, at least 5000"},
      {InverseTDistribution(1, 1.0), 5000, 10000, "t level 1 on 1 df"},
  };
  for (const auto& c : cases) {
    EXPECT_GE(c.value, c.lo) << c.why;
    EXPECT_LE(c.value, c.hi) << c.why;
  }
}

TEST(CentralDistributions, ArgumentsWithoutMeaningGiveNaN) {
  const struct {
    double value;
    const char* why;
  } cases[] = {
      {InverseChiSquareDistribution(0, 0.5), "zero df"},
      {InverseChiSquareDistribution(-3, 0.5), "negative df"},
      {InverseChiSquareDistribution(kInf, 0.5), "infinite df"},
      {InverseChiSquareDistribution(4, 1.5), "probability above 1"},
      {InverseChiSquareDistribution(4, -0.1), "negative probability"},
      {InverseChiSquareDistribution(kNaN, 0.5), "NaN df"},
      {InverseChiSquareDistribution(4, kNaN), "NaN probability"},
      {ChiSquareDistributionNC(4, -1, 3), "negative non-centrality"},
      {ChiSquareDistributionNC(0, 1, 3), "zero df"},
      {ChiSquareDistributionNC(4, kInf, 3), "infinite non-centrality"},
      {ChiSquareDistributionNC(4, 1, kNaN), "NaN x"},
      {InverseChiSquareDistributionNC(4, -1, 0.5), "negative non-centrality"},
      {InverseChiSquareDistributionNC(4, 1, 2.0), "probability above 1"},
      {InverseChiSquareDistributionNC(kNaN, 1, 0.5), "NaN df"},
      {GammaDistribution(2, 2, 0, 0), "zero scale"},
      {GammaDistribution(2, 2, -1, 0), "negative scale"},
      {GammaDistribution(2, 0, 1, 0), "zero shape"},
      {GammaDistribution(kNaN, 2, 1, 0), "NaN x"},
      {GammaDistribution(2, 2, 1, kNaN), "NaN shift"},
      {NormalIntegral(kNaN), "NaN x"},
      {ChiSquareDistribution(0, 3), "chi-square tail on zero df"},
      {ChiSquareDistribution(-2, 3), "chi-square tail on negative df"},
      {ChiSquareDistribution(kInf, 3), "chi-square tail on infinite df"},
      {FDistribution(0, 10, 2), "F tail on zero numerator df"},
      {FDistribution(3, -1, 2), "F tail on negative denominator df"},
      {TDistribution(0, 1), "t distribution on zero df"},
      {TDistribution(-3, 1), "t distribution on negative df"},
  };
  for (const auto& c : cases) EXPECT_TRUE(std::isnan(c.value)) << c.why << ": " << c.value;
}

}  // namespace
