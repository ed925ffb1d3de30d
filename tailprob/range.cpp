#include <cmath>

#include "numcore/gamma_beta.hpp"
#include "tailprob/simpson.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

namespace {

// Tail shortcut for one degree of freedom, where the integral is unreliable:
// for k < 20 and q > kTailStart[k], P(Q <= q) = 1 - kTailScale[k]/q.
// Rows 0 and 1 are unused.
constexpr double kTailStart[20] = {0,     0,     8.929, 13.44, 16.36, 18.49, 20.15,
                                   21.51, 22.64, 23.62, 24.48, 25.24, 25.92, 26.54,
                                   27.1,  27.62, 28.1,  28.54, 28.96, 29.35};
constexpr double kTailScale[20] = {0,          0,          0.89326883, 1.34139749, 1.6327035,
                                   1.84506031, 2.01134877, 2.14668101, 2.25920652, 2.357108,
                                   2.4430542,  2.51938913, 2.58709453, 2.64917496, 2.7059518,
                                   2.75694765, 2.80477208, 2.84883799, 2.89057797, 2.92956265};

constexpr double kLn2 = 0.693147180559945;
constexpr double kSqrtPi = 1.7724538;  // Γ(1/2), to eight digits

// Up to this many degrees of freedom the outer integral runs over [0, 10]
// on 50 panels; beyond, those panels are too wide for the density of s.
constexpr short kPanelledNu = 25;

// Γ(nu/2) by the product form: from Γ(1) = 1 (nu even) or Γ(1/2) (nu odd),
// g = (t - 1) g for t = 2, 3, ... (or 1.5, 2.5, ...) while t <= nu/2.
// Overflows to infinity beyond nu = 343.
double GammaHalf(short nu) {
  double g = nu % 2 == 0 ? 1.0 : kSqrtPi;
  for (double t = nu % 2 == 0 ? 2.0 : 1.5; t <= nu / 2.0; t += 1) g = (t - 1) * g;
  return g;
}

// ln Γ(nu/2) as the sum of the logarithms of the same product's factors,
// which stays finite for every nu.
double LogGammaHalf(short nu) {
  double lg = nu % 2 == 0 ? 0.0 : std::log(kSqrtPi);
  for (double t = nu % 2 == 0 ? 2.0 : 1.5; t <= nu / 2.0; t += 1) lg += std::log(t - 1);
  return lg;
}

// The outer integrand P_k(q s) g_nu(s), with g_nu the density of
// sqrt(chi-square_nu / nu) written as exp(c(s)), c(s) containing -ln Γ(nu/2).
double RangeIntegrand(double s, double q, short k, short nu, double log_gamma_half) {
  const double pk = NormalRangeDistribution(q * s, k);
  if (pk == 0) return 0.0;  // ln 0 = -inf: the integrand vanishes
  const double c = nu / 2.0 * (std::log(static_cast<double>(nu)) - kLn2 - s * s) + kLn2 +
                   (nu - 1) * std::log(s) - log_gamma_half;
  return std::exp(std::log(pk) + c);
}

}  // namespace

double NormalRangeDistribution(double w, short k) {
  const auto integrand = [w, k](double z) {
    return std::pow(numcore::NormalDistribution(z + w) - numcore::NormalDistribution(z), k - 1) /
           std::exp(z * z / 2);
  };
  return k * 0.39894229227932565 * Simpson(integrand, -10.0, 10.0, 100);
}

double RangeStudentDistribution(double q, short k, short nu) {
  if (nu == 1) {
    if (k < 20 && q > kTailStart[k]) return 1 - kTailScale[k] / q;
    if (k >= 20 && q > 39.91) return 1 - (2.3673883676 * std::log(std::log10(static_cast<double>(k))) + 2.3285514134) / q;
  }

  if (nu <= kPanelledNu) {
    const double log_gamma_half = std::log(GammaHalf(nu));
    const auto f = [&](double s) { return RangeIntegrand(s, q, k, nu, log_gamma_half); };
    const double integral = Simpson(f, 1e-15, 10.000000000000002, 100);
    return integral > 1 ? 0.99999 : integral;
  }

  // The density of s has its mass within a few multiples of 1/sqrt(2 nu) of
  // 1; integrate over twelve of them on each side (cut at 0) on 100 panels,
  // with Γ(nu/2) in logarithms so that no nu overflows.  This rule is
  // accurate to far better than 1e-5, so an integral above 1 is rounding on
  // a value of 1, and is returned as 1 (0.99999 would be 1e-5 off, and
  // below the values just short of the clamp).
  const double spread = 1 / std::sqrt(2.0 * nu);
  const double lower = std::fmax(1e-15, 1 - 12 * spread);
  const double upper = 1 + 12 * spread;
  const double log_gamma_half = LogGammaHalf(nu);
  const auto f = [&](double s) { return RangeIntegrand(s, q, k, nu, log_gamma_half); };
  const double integral = Simpson(f, lower, upper, 200);
  return integral > 1 ? 1.0 : integral;
}

}  // namespace tailprob
