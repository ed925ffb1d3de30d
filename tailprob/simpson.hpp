// The composite Simpson rule of the studentized range integrals.
#pragma once

namespace tailprob {

// Integral of f over [lower, upper] by the composite Simpson rule on n/2
// panels of width h = (upper - lower) * 2 / n (n even, at least 4).  The
// interior panel ends and the midpoints of all panels but the last are
// accumulated in one loop whose two abscissae advance by h at each step;
// the last midpoint is taken at lower + (n/2 - 0.5) h directly:
//   ((f(last midpoint) + S2) * 4 + f(lower) + f(upper) + 2 S1) * (1/6) * h.
template <class F>
double Simpson(F f, double lower, double upper, int n) {
  const double h = (upper - lower) * 2 / n;
  double node = lower + h;     // panel ends lower + j h, j = 1 ... n/2 - 1
  double middle = lower + h / 2;  // midpoints lower + (j - 1/2) h, same j
  double s1 = 0.0, s2 = 0.0;
  for (int i = 1; i <= n - 3; i += 2) {
    s1 += f(node);
    s2 += f(middle);
    node += h;
    middle += h;
  }
  const double last_middle = lower + (n / 2 - 0.5) * h;
  return ((f(last_middle) + s2) * 4 + f(lower) + f(upper) + 2 * s1) * (1.0 / 6) * h;
}

}  // namespace tailprob
