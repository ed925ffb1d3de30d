#include <cmath>

#include "numcore/gamma_beta.hpp"
#include "tailprob/simpson.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

namespace {

constexpr double kLn2 = 0.693147180559945;
constexpr double kSqrtPi = 1.7724538;  // Γ(1/2), to eight digits

// Up to this many degrees of freedom the distribution is formed by the
// adaptive rule of range_few_df.cpp; beyond, by the 100-panel rule below.
constexpr short kFewDf = 25;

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
  // On few degrees of freedom a fixed rule over [0, 10] cannot follow the
  // density of s, nor P_k(q s) at large q (a 50-panel rule was off by up to
  // 2.6e-3 at nu = 2, 4e-4 at nu = 1 and 1e-4 for k = 20 up to nu = 10).
  if (nu <= kFewDf) return RangeStudentDistributionFewDf(q, k, nu);

  // The density of s has its mass within a few multiples of 1/sqrt(2 nu) of
  // 1; integrate over twelve of them on each side (cut at 0) on 100 panels,
  // with Γ(nu/2) in logarithms so that no nu overflows.  This rule is
  // accurate to far better than 1e-5, so an integral above 1 is rounding on
  // a value of 1, and is returned as 1.
  const double spread = 1 / std::sqrt(2.0 * nu);
  const double lower = std::fmax(1e-15, 1 - 12 * spread);
  const double upper = 1 + 12 * spread;
  const double log_gamma_half = LogGammaHalf(nu);
  const auto f = [&](double s) { return RangeIntegrand(s, q, k, nu, log_gamma_half); };
  const double integral = Simpson(f, lower, upper, 200);
  return integral > 1 ? 1.0 : integral;
}

}  // namespace tailprob
