#include "numcore/ecdf.hpp"

#include <cmath>

#include "numcore/gamma_beta.hpp"

namespace numcore {

double OneSidedEcdfDistance(const double* x, short n, const double* y, short m) {
  double distance = 0.0;
  if (n < 1 || m < 1) return distance;
  short j = 0;
  for (short i = 0; i < m; ++i) {
    const double u = static_cast<double>(i) / m;  // share of y before y[i]
    const double v = y[i];
    double d;
    if (v <= x[0]) {
      d = u;
    } else if (v >= x[n - 1]) {
      break;  // d = u - 1 <= 0 here and for every later element
    } else {
      while (j < n - 1 && !(x[j] <= v && v < x[j + 1])) ++j;
      d = u - static_cast<double>(j + 1) / n;  // (j + 1)/n: share of x at or below v
    }
    if (d > distance) distance = d;
  }
  return distance;
}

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
