#include "numcore/ecdf.hpp"

#include <cmath>

#include "numcore/gamma_beta.hpp"

namespace numcore {

double KuiperTailSum(double lambda) {
  if (lambda <= 0.0) return 0.0;
  // Below 0.2 fifteen terms no longer reach the limit: the sum would fall
  // to -15 as lambda falls to 0.  The full series lies within 6e-8 of its
  // limit 0.5 there, so that is the value.
  if (lambda < 0.2) return 0.5;
  double sum = 0.0;
  for (short i = 1; i <= 15; ++i) {
    const double s = 2.0 * i * i * lambda * lambda;
    const double e = std::exp(-s);
    // Once exp(-s) underflows to 0 this term and every later one add 0;
    // stopping here keeps a huge lambda, whose 2s - 1 overflows (inf * 0),
    // from turning the sum into NaN.
    if (e == 0.0) break;
    sum += (2.0 * s - 1.0) * e;
  }
  return sum;
}

double KolmogorovDistributionFunction(double lambda) {
  if (lambda <= 0.0) return 0.0;
  // At +inf the i = 0 exponent would be 0 * inf (NaN); the limit is 1, the
  // value every large finite argument already gives.
  if (std::isinf(lambda)) return 1.0;
  double sum = 0.0;
  for (short i = -15; i <= 15; ++i) {
    const double e = std::exp(-2.0 * i * i * lambda * lambda);
    if (IsEven(i))
      sum += e;
    else
      sum -= e;
  }
  // Below about 0.218 the truncated sum is negative (down to -1 as lambda
  // falls to 0), where the distribution function is below 6.2e-11: 0.
  return sum < 0.0 ? 0.0 : sum;
}

}  // namespace numcore
