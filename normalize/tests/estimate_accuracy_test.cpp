// The estimates against an independent maximiser of the profile
// log-likelihood: a golden-section search on the likelihood itself,
// evaluated in long double (after a coarse scan of the exported one) with a two-pass variance and
// expm1/log1p, which places the maximum to about 1e-9.  The estimates must lie within 1e-7 of it
// for samples of 10 to 32767 values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "normalize/normalize.hpp"

namespace {

using Sample = std::vector<double>;
using LD = long double;

// 50 values from SciPy 1.10's tests of boxcox_normmax: the logarithms of
// gamma(5) variates drawn with random_state 12345, plus 5.  The maximisers
// of the Box–Cox and Yeo–Johnson likelihoods are 1.7581014267 and
// 1.8763931924 (50-digit arithmetic).
const Sample kLogGamma = {
    6.444154911077181,  6.7543428422909448, 7.3352046315863539, 7.1246950191350304,
    6.8768470596340876, 7.0681707919861019, 6.9738178084775351, 5.870972163853887,
    7.1092291701928527, 6.925041559343196,  6.3302307482911981, 6.2795726443761959,
    6.7534985784398343, 7.7594850604078847, 6.0260194840824948, 6.6773557383478455,
    6.7736044803462692, 6.1904989861664657, 6.128688033671625,  6.1129266906221513,
    6.7891426534449142, 6.0026934886882142, 6.6907127671331317, 5.7252744681344989,
    6.0536370889040061, 6.7105052233459688, 6.1694397186609198, 6.5726185219187183,
    6.6525134345686947, 7.0993623063176612, 6.0815329296483966, 6.8724328741333647,
    6.2179529279590309, 6.5635060121031916, 6.8356788985264432, 6.5295499869209861,
    5.2223662377186866, 5.849841816673643,  7.0007136944475477, 6.9715549489288424,
    6.2980248156429308, 6.2376042396416915, 6.0805040429467532, 6.5641062253815656,
    5.9500637423081928, 6.9752387946304815, 7.2847363184252814, 6.478909639026865,
    6.9356042692385254, 6.6263285125278655,
};

// Reference transforms and log-Jacobian terms in long double.
LD Expm1Over(LD l, LD lambda) { return lambda == 0 ? l : std::expm1(lambda * l) / lambda; }

struct Reference {
  std::function<LD(LD x, LD p)> transform;
  std::function<LD(LD x, LD p)> jacobian;
};
const Reference kBoxCox{[](LD x, LD p) { return Expm1Over(std::log(x), p); },
                        [](LD x, LD p) { return (p - 1) * std::log(x); }};
const Reference kAsinh{[](LD x, LD p) { return std::asinh(p * x) / p; },
                       [](LD x, LD p) { return -0.5L * std::log1p(p * p * x * x); }};
const Reference kZellner{[](LD x, LD p) { return std::log(x) + p * x * x; },
                         [](LD x, LD p) { return std::log(1 / x + 2 * p * x); }};
const Reference kYeoJohnson{
    [](LD x, LD p) {
      return x >= 0 ? Expm1Over(std::log1p(x), p) : -Expm1Over(std::log1p(-x), 2 - p);
    },
    [](LD x, LD p) { return x >= 0 ? (p - 1) * std::log1p(x) : (1 - p) * std::log1p(-x); }};
const Reference kJohnDraper{
    [](LD x, LD p) { return (x >= 0 ? 1 : -1) * Expm1Over(std::log1p(std::fabs(x)), p); },
    [](LD x, LD p) { return (p - 1) * std::log1p(std::fabs(x)); }};
const Reference kManly{[](LD x, LD p) { return Expm1Over(x, p); },
                       [](LD x, LD p) { return p * x; }};

LD ReferenceLikelihood(const Reference& r, const Sample& x, LD p) {
  std::vector<LD> y(x.size());
  LD mean = 0, J = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    y[i] = r.transform(x[i], p);
    mean += y[i];
    J += r.jacobian(x[i], p);
  }
  mean /= x.size();
  LD ss = 0;
  for (LD v : y) ss += (v - mean) * (v - mean);
  return J - 0.5L * x.size() * std::log(ss / (x.size() - 1));
}

// The maximiser over [lo, hi]: the best of 40 points of the exported
// log-likelihood, then golden-section search on the reference around it.
// NaN when the best point is an end.
double ReferenceMaximiser(const Reference& r, double (*ml)(const double*, short, double),
                          const Sample& x, double lo, double hi) {
  const int kGrid = 40;
  int best = 0;
  double best_value = -INFINITY;
  for (int i = 0; i <= kGrid; ++i) {
    const double v = ml(x.data(), static_cast<short>(x.size()), lo + (hi - lo) * i / kGrid);
    if (v > best_value) best_value = v, best = i;
  }
  if (best == 0 || best == kGrid) return NAN;
  LD a = lo + (hi - lo) * (best - 1) / kGrid, b = lo + (hi - lo) * (best + 1) / kGrid;
  const LD g = (std::sqrt(5.0L) - 1) / 2;
  LD c = b - g * (b - a), d = a + g * (b - a);
  LD fc = ReferenceLikelihood(r, x, c), fd = ReferenceLikelihood(r, x, d);
  while (b - a > 1e-10L) {
    if (fc > fd) {
      b = d, d = c, fd = fc, c = b - g * (b - a), fc = ReferenceLikelihood(r, x, c);
    } else {
      a = c, c = d, fc = fd, d = a + g * (b - a), fd = ReferenceLikelihood(r, x, d);
    }
  }
  return static_cast<double>((a + b) / 2);
}

// Fixed pseudo-random samples: positive right-skewed (lognormal-like) and
// of both signs (normal-like with a skewed tail).
Sample Generated(std::uint64_t seed, int n, bool positive) {
  Sample v(n);
  const auto uniform = [&] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(seed >> 11) * 0x1p-53;
  };
  for (auto& x : v) {
    const double z = (uniform() + uniform() + uniform() + uniform() - 2) * 1.7;
    x = positive ? std::exp(0.6 * z) * 3 : z + 0.15 * z * z;
  }
  return v;
}

struct Family {
  const char* name;
  double (*estimate)(const double*, short);
  double (*ml)(const double*, short, double);
  const Reference* reference;
  double lo, hi;
  bool positive;  // its domain is x > 0
};

TEST(EstimateAccuracy, WithinOneTenMillionthOfTheMaximiser) {
  const Family families[] = {
      {"BoxCox", normalize::BoxCox, normalize::BoxCoxML, &kBoxCox, -2, 2, true},
      {"Asinh", normalize::Asinh, normalize::AsinhML, &kAsinh, 1e-7, 2, false},
      {"ZellnerRevankar", normalize::ZellnerRevankar, normalize::ZellnerRevankarML, &kZellner, 1e-7,
       1, true},
      {"YeoJohnson", normalize::YeoJohnson, normalize::YeoJohnsonML, &kYeoJohnson, -2, 2, false},
      {"JohnDraper", normalize::JohnDraper, normalize::JohnDraperML, &kJohnDraper, -2, 2, false},
      {"Manly", normalize::Manly, normalize::ManlyML, &kManly, -2, 2, false},
  };
  int interior = 0;
  for (const auto& f : families) {
    std::vector<Sample> samples = {kLogGamma};
    int seed = 1;
    for (int n : {10, 37, 400, 32767}) samples.push_back(Generated(seed++, n, f.positive));
    for (const Sample& x : samples) {
      const double want = ReferenceMaximiser(*f.reference, f.ml, x, f.lo, f.hi);
      const double got = f.estimate(x.data(), static_cast<short>(x.size()));
      if (std::isnan(want)) continue;  // the likelihood rises at an end
      ++interior;
      EXPECT_NEAR(got, want, 1e-7) << f.name << ", n = " << x.size();
    }
  }
  EXPECT_GE(interior, 20) << "most samples must have an interior maximum";
}

TEST(EstimateAccuracy, SciPyLogGammaSample) {
  // The two maximisers quoted above; the former central difference missed
  // them by 4.4e-5 and 1.5e-5.
  const short n = static_cast<short>(kLogGamma.size());
  EXPECT_NEAR(normalize::BoxCox(kLogGamma.data(), n), 1.7581014267, 1e-7);
  EXPECT_NEAR(normalize::YeoJohnson(kLogGamma.data(), n), 1.8763931924, 1e-7);
}

TEST(ProfileLogLikelihood, OffsetTransformedValuesKeepTheirVariance) {
  // At λ = 1 Box–Cox and Yeo–Johnson shift x by a constant: values near 1e7
  // with spread 0.5 transform to values on a baseline, where Q − S²/n
  // cancels.  The log-likelihood must match the long-double reference.
  Sample x(300);
  std::uint64_t seed = 9;
  for (auto& v : x) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    v = 1e7 + static_cast<double>((seed >> 33) % 1024) / 1024;
  }
  struct Case {
    double (*ml)(const double*, short, double);
    const Reference* reference;
    const char* name;
  } cases[] = {{normalize::BoxCoxML, &kBoxCox, "BoxCoxML"},
               {normalize::YeoJohnsonML, &kYeoJohnson, "YeoJohnsonML"},
               {normalize::JohnDraperML, &kJohnDraper, "JohnDraperML"}};
  for (const auto& c : cases) {
    const double p = 1;
    const double want = static_cast<double>(ReferenceLikelihood(*c.reference, x, p));
    EXPECT_NEAR(c.ml(x.data(), 300, p), want, 1e-9 * std::fabs(want)) << c.name;
  }
  // A constant sample has variance exactly 0: the likelihood is +inf.
  const Sample constant(5, 1e7 + 0.1);
  EXPECT_EQ(normalize::BoxCoxML(constant.data(), 5, 1), INFINITY);
}

}  // namespace
