#include "numcore/pagurova.hpp"

#include "numcore/bisection.hpp"
#include "numcore/gamma_beta.hpp"

namespace numcore {

double PagurovaQuantile(double f1, double f2, double w, double p) {
  const double a = w - 2.0 * w * (1.0 - w) * ((1.0 - w) / f2 - w / f1);
  const double b = f1 / (f1 + f2);
  const double bc = 1.0 - b;  // B'
  const double ac = 1.0 - a;  // A'
  const double e = a - b;
  const double e2 = e * e;

  const double first = TQuantile(f1, p) * e2 * a / bc / bc;
  const double pooled =
      TQuantile(f1 + f2, p) * (b * bc + (2.0 * b - 1.0) * e) * a * ac / b / b / bc / bc;
  const double second = TQuantile(f2, p) * e2 * ac / b / b;
  return first + (pooled + second);
}

double PagurovaDistributionFunction(double f1, double f2, double w, double t) {
  // G(q) falls from thousands at q = 0 towards 0 as q nears 1; it is never
  // evaluated at q = 1, where the t quantile would be asked for level 0.5.
  const auto quantile = [&](double q) { return PagurovaQuantile(f1, f2, w, 1.0 - q / 2.0); };
  // A statistic at or beyond G(0) has no root inside the bracket: the plain
  // search would climb towards q = 1, a level of 0.5 (or, at t = G(0)
  // exactly, stop at once with 0.75).  Such a statistic lies beyond every
  // quantile the approximation reaches, so its level is 1.
  if (t >= quantile(0.0)) return 1.0;
  const double q = Bisect(quantile, t, 0.0, 1.0);
  return 1.0 - q / 2.0;
}

}  // namespace numcore
