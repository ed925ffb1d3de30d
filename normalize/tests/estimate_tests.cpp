// Maximum-likelihood estimates by bisection over each family's bracket.
// Reference maximisers: SciPy 1.10 boxcox_normmax / yeojohnson_normmax, and
// for the other families the profile likelihood maximised numerically in
// double precision with expm1/log1p and a two-pass variance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "normalize/normalize.hpp"

namespace {

using Sample = std::vector<double>;
using Estimate = double (*)(const double*, short);
using LogLikelihood = double (*)(const double*, short, double);

// One transformation family as the tests see it: its estimate, its log-likelihood, and the bracket
// and step count that the estimate is expected to use.
struct Family {
  const char* name;
  Estimate estimate;
  LogLikelihood ml;
  // These must equal the kLow and kHigh of the family's own struct, since the tests below compute
  // grid positions from lo and the width from hi − lo.
  double lo, hi;
  // The number of halvings that first brings the width to 2e-7 or less: for [-2, 2], 4/2^24 is
  // 2.4e-7, still too wide, and 4/2^25 is 1.2e-7, so 25.
  int steps;
};

// A bracket half as wide needs one step fewer, hence 25, 24 and 23 for widths of about 4, 2 and 1.
// The lower end 1e-7 keeps θ above 0, where asinh(θx)/θ would be 0/0.
const Family kFamilies[] = {
    {"BoxCox", normalize::BoxCox, normalize::BoxCoxML, -2, 2, 25},
    {"Asinh", normalize::Asinh, normalize::AsinhML, 1e-7, 2, 24},
    {"ZellnerRevankar", normalize::ZellnerRevankar, normalize::ZellnerRevankarML, 1e-7, 1, 23},
    {"YeoJohnson", normalize::YeoJohnson, normalize::YeoJohnsonML, -2, 2, 25},
    {"JohnDraper", normalize::JohnDraper, normalize::JohnDraperML, -2, 2, 25},
    {"Manly", normalize::Manly, normalize::ManlyML, -2, 2, 25},
};

// The estimates take their count as a short, so a sample may hold at most 32767 values.
double EstimateOf(Estimate f, const Sample& x) { return f(x.data(), static_cast<short>(x.size())); }

// Each row pairs one sample with the maximiser of its likelihood. The geometric row has the exact
// answer 0, because its logs are evenly spaced and so symmetric about their mean.
TEST(Estimates, MatchTheReferenceMaximiser) {
  struct Case {
    Estimate f;
    Sample x;
    double want;
    const char* why;
  } cases[] = {
      {normalize::BoxCox, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0.7219640536, "1 … 10"},
      {normalize::BoxCox, {1, 2, 4, 8, 16, 32, 64, 128}, 0, "geometric: the log is exact"},
      // Maximisers near 0, where the first step compares L(±1e-8): the plain
      // formulas lose half their digits there and the step goes by noise.
      {normalize::BoxCox,
       {0.375867, 0.445376, 2.888966, 0.445956, 0.968001, 2.421507, 0.557886, 0.894311, 1.116796,
        1.06586, 0.293741, 1.079114, 3.891612, 0.212855, 2.361702, 1.126769},
       -0.0355899194,
       "lognormal sample, maximiser just below 0"},
      {normalize::BoxCox,
       {0.56029, 0.821851, 2.456565, 3.143139, 0.266195, 0.451743, 1.909618, 0.136365, 0.629286,
        0.907296, 3.514914, 1.992527, 0.72093, 0.691719, 0.778649, 4.588391},
       0.0781909818,
       "lognormal sample, maximiser just above 0"},
      {normalize::YeoJohnson,
       {-0.524599, 0.469605, 1.048762, -0.25919, 0.724036, 1.837364, -0.186945, -0.556703, 0.415738,
        0.280878, 2.000601, -0.723233, -0.483982, -0.567497, -0.823426, 0.134775},
       0.0725860418,
       "shifted lognormal, maximiser near 0"},
      {normalize::JohnDraper,
       {-0.001444, 0.105729, -3.9e-05, 0.500376, -1.965659, 2.898304, -0.476877, -0.004467,
        -2.614058, 0.21624, 2.067075, 1.228642, 0.57879, -3.775598, -0.47852, -0.098972},
       -0.1830024923,
       "cubed normals, maximiser below 0"},
      {normalize::JohnDraper,
       {-12.384727, 1.056904, 0.006317, -2.1894, 1.394869, -3.644834, 1.459208, 3.05709, -0.447387,
        -1.360683, 0.601911, -1.313971, 0.640251, -1.707513, 0.526689, 0.000827},
       0.0537481635,
       "cubed normals, maximiser above 0"},
      {normalize::Manly,
       {0.824514, -0.20253, -0.152786, 0.685699, -0.870341, -1.514384, 0.394982, -0.670566,
        -1.920341, -0.814054, -0.467598, -1.193202, -1.492464, 0.036638, 0.897249, -0.233132},
       0.0259889024,
       "normal sample, maximiser near 0"},
      {normalize::Manly,
       {-0.687789, -0.494091, -0.178887, -1.445277, 1.299127, 0.492694, -0.751454, -0.277077,
        -1.516359, -0.347758, 0.936213, -1.71529, -0.43624, 0.146792, 1.048239, 1.349331},
       -0.0501817312,
       "normal sample, maximiser below 0"},
      {normalize::Asinh,
       {0.4674, -2.4118, 2.3348, 2.7813, 1.0336, -1.6023, 1.2664, 0.2363, -7.5858, 2.2693, 7.1731,
        -1.3847},
       0.319044955,
       "heavy-tailed sample"},
      {normalize::ZellnerRevankar,
       {0.7109, 0.6535, 0.6524, 0.825, 0.3213, 0.9108, 1.3979, 0.9318, 1.1671, 1.4313},
       0.511027281,
       "left-skewed logs"},
  };
  // The centre of a final bracket about 1.2e-7 wide is at most 0.6e-7 from a maximiser inside it.
  // The tolerance of 1e-7 therefore leaves only about 0.4e-7 for steps decided wrongly by
  // rounding.
  for (const auto& c : cases) EXPECT_NEAR(EstimateOf(c.f, c.x), c.want, 1e-7) << c.why;
}

TEST(Estimates, CentreOfAFinalBracketInsideTheBracket) {
  // Every estimate is lo + (k + 1/2)·w for a whole k, with w the bracket
  // width halved once per step (at most 2e-7).
  const Sample samples[] = {
      {0.7109, 0.6535, 0.6524, 0.825, 0.3213, 0.9108, 1.3979, 0.9318, 1.1671, 1.4313},
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {1, 9, 9.5, 9.8, 10, 10, 9.9},
  };
  // The samples put some maximisers inside the bracket and, for Box–Cox with the last sample, one
  // at its upper end, so the grid rule is checked in both situations.
  for (const Family& f : kFamilies) {
    // ldexp scales by a power of two, so w carries no rounding beyond that of hi − lo.
    const double w = std::ldexp(f.hi - f.lo, -f.steps);
    // Together with the next check this fixes steps as the smallest sufficient count. Both are
    // ASSERTs because a wrong w would make each k below meaningless.
    ASSERT_LE(w, 2e-7) << f.name;
    ASSERT_GT(2 * w, 2e-7) << f.name << ": one step fewer would already stop";
    for (const Sample& x : samples) {
      const double est = EstimateOf(f.estimate, x);
      // Strict on both sides: a centre stays at least w/2 away from either end, even when the
      // likelihood rises all the way to it.
      EXPECT_GT(est, f.lo) << f.name;
      EXPECT_LT(est, f.hi) << f.name;
      // Solves est = lo + (k + 1/2)·w for k. An estimate that returned an end of its final bracket
      // instead of the centre would land half-way between whole numbers.
      const double k = (est - f.lo) / w - 0.5;
      // Dividing by w magnifies the rounding error of est, about 1e-16, to roughly 1e-9, so 1e-3
      // is ample and still far below the 0.5 of a misplaced estimate.
      EXPECT_NEAR(k, std::round(k), 1e-3) << f.name;
    }
  }
}

// The sample is positive because every family is run on it, and Box–Cox and Zellner–Revankar take
// logarithms of x.
TEST(Estimates, LogLikelihoodIsMaximalAtTheEstimate) {
  const Sample x = {0.7109, 0.6535, 0.6524, 0.825, 0.3213, 0.9108, 1.3979, 0.9318, 1.1671, 1.4313};
  for (const Family& f : kFamilies) {
    const double est = EstimateOf(f.estimate, x);
    const double best = f.ml(x.data(), static_cast<short>(x.size()), est);
    for (double step : {1e-4, 1e-3, 1e-2, 0.1}) {
      for (double at : {est - step, est + step}) {
        // Outside the bracket the likelihood may be higher, as the estimate is the best point only
        // within it.
        if (at <= f.lo || at >= f.hi) continue;
        // The slack of 1e-9 absorbs rounding in the two likelihoods; being 0.6e-7 off an interior
        // maximum costs far less, since the curve is flat there.
        EXPECT_GE(best + 1e-9, f.ml(x.data(), static_cast<short>(x.size()), at))
            << f.name << " at " << at;
      }
    }
  }
}

TEST(Estimates, RisingAtAnEndReturnsWithinTheToleranceOfIt) {
  // Strongly left-skewed data: the Box–Cox likelihood still rises at λ = 2.
  const Sample x = {1, 9, 9.5, 9.8, 10, 10, 9.9};
  // Each step moves the lower end up, so the last bracket is [2 − w, 2] with w = 1.2e-7 and the
  // estimate is its centre, about 2 − 0.6e-7.
  const double est = EstimateOf(normalize::BoxCox, x);
  EXPECT_LT(est, 2);
  EXPECT_GT(est, 2 - 2e-7);
}

}  // namespace
