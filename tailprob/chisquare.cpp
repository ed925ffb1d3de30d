#include <cmath>

#include "numcore/bisection.hpp"
#include "numcore/gamma_beta.hpp"
#include "tailprob/central.hpp"

namespace tailprob {

double ChiSquareUpperQuantile(double df, double p) {
  // At p = 1 the target equals the tail at the lower end of the bracket, so
  // the first product is an exact zero and the search would return its first
  // midpoint; the value with upper tail 1 is 0.
  if (p == 1.0) return 0.0;
  // ln Γ(df/2) is the same at every step: formed once.
  const double log_gamma_half_df = numcore::LogGamma(df / 2);
  const auto tail = [df, log_gamma_half_df](double x) {
    return numcore::ChiSquareUpperTailGiven(df, x, log_gamma_half_df);
  };
  return numcore::Bisect(tail, p, 0.0, 100000.0);
}

double NonCentralChiSquareUpperQuantile(double df, double nc, double p) {
  const double s1 = df + 2.0 * nc;
  const double s2 = s1 + nc;
  const double r = s1 / s2;
  const double nu = s1 * r * r;  // s1^3 / s2^2
  return ChiSquareUpperQuantile(nu, p) * s2 / s1 - nc * nc / s2;
}

double NonCentralChiSquareUpperTail(double df, double nc, double x) {
  const auto quantile = [df, nc](double q) { return NonCentralChiSquareUpperQuantile(df, nc, q); };
  // Beyond the quantile at probability 0 there is no root in the bracket and
  // the plain search would climb towards an upper tail of 1; there the tail
  // is 0.  (At exactly that value the search would stop at once on 0.5.)
  if (x >= quantile(0.0)) return 0.0;
  return numcore::Bisect(quantile, x, 0.0, 1.0);
}

}  // namespace tailprob
