#include "numcore/gamma_beta.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numcore/bisection.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

using namespace numcore;

struct Value {
  const char* what;
  double got;
  double want;
  double tol;
};

void ExpectValues(std::initializer_list<Value> cases) {
  for (const auto& c : cases) EXPECT_NEAR(c.got, c.want, c.tol) << c.what;
}

TEST(GammaBetaAndDistributions, PrintedValues) {
  ExpectValues({
      {"ln Γ(0.5) = ln √π", LogGamma(0.5), 0.5723649429, 1e-10},
      {"ln Γ(10) = ln 9!", LogGamma(10), 12.8018274799, 1e-10},
      {"ln Γ(1) is the series error, not 0", LogGamma(1), -4.2e-11, 1e-11},
      {"ln 5! is a running sum of logarithms", LogFactorial(5), std::log(120.0), 1e-12},
      {"P(1, 1) = 0.6321205 (series truncated at 1/10!)", IncompleteGamma(1, 1), 0.6321205, 5e-8},
      {"P(1, 1) is 1 − e⁻¹ to about 1e-8", IncompleteGamma(1, 1), 1 - std::exp(-1.0), 1.5e-8},
      {"I₀.₄(2, 3)", IncompleteBeta(2, 3, 0.4), 0.5248, 1e-10},
      {"Φ(1.96)", NormalDistributionFunction(1.96), 0.9750021, 1e-7},
      {"upper χ²₁ tail at the 95% point", ChiSquareUpperTail(1, 3.841459), 0.05, 1e-7},
      {"upper F(3, 10) tail at the 95% point", FUpperTail(3, 10, 3.708), 0.0500, 5e-5},
      {"t₁₀ distribution at the 97.5% point", TDistributionFunction(10, 2.228), 0.97499, 5e-6},
      {"t₁₀ lower tail at −2.228", TDistributionFunction(10, -2.228), 0.02501, 5e-6},
      {"97.5% normal quantile", NormalQuantile(0.975), 1.959965, 1e-6},
      {"2.5% normal quantile", NormalQuantile(0.025), -1.959965, 1e-6},
      {"97.5% t quantile, 10 df", TQuantile(10, 0.975), 2.228139, 1e-6},
      {"97.5% t quantile, 1 df", TQuantile(1, 0.975), 12.706204, 1e-6},
  });
}

TEST(GammaBetaAndDistributions, ExactValuesAndCutOffs) {
  struct Exact {
    const char* what;
    double got;
    double want;
  };
  const Exact cases[] = {
      {"ln 0! is 0", LogFactorial(0), 0},
      {"ln 1! is 0", LogFactorial(1), 0},
      {"negative n gives an empty sum", LogFactorial(-3), 0},
      {"0⁰ = 1", PowerOf(0, 0), 1},
      {"0² = 0", PowerOf(0, 2), 0},
      {"P(a, x) is 0 below x = 1e-6", IncompleteGamma(3, 9e-7), 0},
      {"P(a, x) is 0 for negative x", IncompleteGamma(0.5, -2), 0},
      {"I_x is 0 below x = 1e-8", IncompleteBeta(2, 3, 5e-9), 0},
      {"I_x is 1 within 1e-8 of 1 (complement branch)", IncompleteBeta(2, 3, 1 - 5e-9), 1},
      {"Φ(0) is exactly one half", NormalDistributionFunction(0), 0.5},
      {"Φ is flat to 0.5 below √2e-6", NormalDistributionFunction(0.0014), 0.5},
      {"Φ⁻¹(0.5) stops at the first step", NormalQuantile(0.5), 0},
      {"χ² tail at 0 is 1", ChiSquareUpperTail(4, 0), 1},
      {"F tail at 0 is 1", FUpperTail(3, 7, 0), 1},
      {"T(0) = 0.5", TDistributionFunction(5, 0), 0.5},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  EXPECT_EQ(IsEven(0), 1);
  EXPECT_EQ(IsEven(-3), 0);
  EXPECT_EQ(IsEven(-4), 1);
  EXPECT_EQ(IsEven(7), 0);
}

TEST(GammaBetaAndDistributions, NormalIsSymmetric) {
  for (double x : {0.001, 0.3, 1.0, 1.96, 2.5, 4.0, 7.5}) {
    EXPECT_NEAR(NormalDistributionFunction(-x), 1 - NormalDistributionFunction(x), 1e-15) << x;
  }
}

TEST(GammaBetaAndDistributions, InversesMatchTheirDistributionFunctions) {
  for (double p : {0.001, 0.05, 0.3, 0.6, 0.9, 0.999}) {
    const double z = NormalQuantile(p);
    // Bisection leaves z within 1e-6 of the root: bracket Φ there.
    EXPECT_LE(NormalDistributionFunction(z - 1e-6), p) << p;
    EXPECT_GE(NormalDistributionFunction(z + 1e-6), p) << p;
  }
  for (double df : {1.0, 2.5, 10.0, 40.0}) {
    for (double p : {0.55, 0.9, 0.975, 0.999}) {
      const double t = TQuantile(df, p);
      EXPECT_LE(TDistributionFunction(df, t - 1e-6), p) << df << " " << p;
      EXPECT_GE(TDistributionFunction(df, t + 1e-6), p) << df << " " << p;
    }
  }
}

TEST(Bisection, StepCountIsFixedByTheBracket) {
  struct Case {
    const char* what;
    double lo, hi;
    int steps;
  };
  const Case cases[] = {
      {"normal bracket [−9, 9]", -9, 9, 25},
      {"t bracket [0, 10000]", 0, 10000, 34},
  };
  for (const auto& c : cases) {
    int calls = 0;
    Bisect(
        [&](double x) {
          ++calls;
          return x;
        },
        0.123456789, c.lo, c.hi);
    EXPECT_EQ(calls, c.steps + 1) << c.what;  // f(lo) once, then f(mid) per step
  }
}

TEST(Bisection, ReturnsTheLastMidpointAndStopsOnAnExactZero) {
  // The root 0.25 of x on [0, 1] is a midpoint of the second step.
  int calls = 0;
  EXPECT_EQ(Bisect(
                [&](double x) {
                  ++calls;
                  return x;
                },
                0.25, 0, 1),
            0.25);
  EXPECT_EQ(calls, 3);
  // The result is a midpoint, never the centre of the final bracket.
  const double r = Bisect([](double x) { return x; }, 1.0 / 3, 0, 1);
  EXPECT_NEAR(r, 1.0 / 3, 1e-6);
}

TEST(GammaBetaAndDistributions, OutsideTheDomainsGiveNaNWithoutHanging) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double cases[] = {
      LogGamma(0),
      LogGamma(-1.5),
      IncompleteGamma(0, 1),
      IncompleteGamma(-2, 5),
      IncompleteGamma(2, nan),
      IncompleteGamma(nan, 1),
      IncompleteBeta(0, 1, 0.5),
      IncompleteBeta(1, -1, 0.5),
      IncompleteBeta(2, 3, 1.5),
      IncompleteBeta(2, 3, -0.1),
      IncompleteBeta(2, 3, nan),
      IncompleteBeta(inf, 3, 0.5),
      IncompleteGamma(5e-309, 0.5),  // subnormal a: an infinite series term
      ChiSquareUpperTail(1e-308, 1),
      NormalDistributionFunction(nan),
      TDistributionFunction(5, nan),
  };
  for (double v : cases) EXPECT_TRUE(std::isnan(v));
  EXPECT_EQ(IncompleteGamma(3, inf), 1);
  // Far beyond the shape the fraction is not formed (it would need its
  // whole cap of 1e7 terms): the upper tail is below e^-500.
  EXPECT_EQ(NormalDistributionFunction(1e100), 1);
  EXPECT_EQ(IncompleteGamma(2.5, 1e20), 1);
  EXPECT_EQ(NormalDistributionFunction(inf), 1);
  EXPECT_EQ(NormalDistributionFunction(-inf), 0);
  // A NaN target cannot prolong the bisection: it runs its fixed steps.
  const double z = NormalQuantile(nan);
  EXPECT_GE(z, -9);
  EXPECT_LE(z, 9);
}

}  // namespace

namespace {

// The searches over one df form ln Γ(df/2), or ln B(df/2, 1/2), once.  The
// reference is the search as written, with every step forming its own:
// bit for bit, over degrees of freedom and levels that reach the series,
// the continued fractions, the logarithmic form of the beta quotient and
// the out-of-domain ends.
TEST(GammaBetaAndDistributions, SearchesWithTheLogGammaFormedOnceMatchThePlainOnes) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  std::mt19937 gen(31);
  std::uniform_real_distribution<double> log10_df(-3, 9), unit(0, 1);
  std::vector<double> dfs = {0.5, 1,    2,      3,   7.5,  30, 1e3,  2150,
                             1e6, 1e12, 1e-300, 0.0, -0.0, -1, kInf, kNaN};
  for (int i = 0; i < 40; ++i) dfs.push_back(std::pow(10.0, log10_df(gen)));
  std::vector<double> ps = {0.5, 0.500001, 0.6, 0.9, 0.975, 0.999999, 1 - 1e-12, 1, 0, kNaN};
  for (int i = 0; i < 6; ++i) ps.push_back(unit(gen));
  for (double df : dfs) {
    // Levels that are the distribution at a midpoint the search reaches
    // stop it there on an exact zero, and only with the same bits.
    std::vector<double> levels = ps;
    for (double t : {3 * 10000.0 / (1 << 13), 5 * 10000.0 / (1 << 16), 7 * 10000.0 / (1 << 20)})
      levels.push_back(numcore::TDistributionFunction(df, t));
    for (double p : levels) {
      const double got = numcore::TQuantile(df, p);
      const double want = numcore::Bisect(
          [df](double t) { return numcore::TDistributionFunction(df, t); }, p, 0, 10000);
      EXPECT_TRUE(SameBits(got, want)) << "t quantile, df " << df << ", p " << p;
    }
    const double log_gamma = numcore::LogGamma(df / 2);
    for (double x : {0.0, 1e-7, 0.3, 1.0, df, df + 2, 3 * df + 10, 1e5, 1e17, kInf, -1.0, kNaN}) {
      const double got = numcore::ChiSquareUpperTailGiven(df, x, log_gamma);
      EXPECT_TRUE(SameBits(got, numcore::ChiSquareUpperTail(df, x)))
          << "chi-square tail, df " << df << ", x " << x;
    }
  }
}

}  // namespace
