// The composite Simpson rule of the studentized range integrals.
#pragma once

#include <cstddef>
#include <vector>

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
  double node = lower + h;        // panel ends lower + j h, j = 1 ... n/2 - 1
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

namespace tailprob {

// The abscissae at which Simpson(f, lower, upper, n) evaluates f, formed as
// it forms them: the panel ends and midpoints advanced by h in one loop,
// the last midpoint directly, and the two ends.
struct SimpsonNodes {
  SimpsonNodes(double lower_, double upper_, int n) : lower(lower_), upper(upper_) {
    h = (upper - lower) * 2 / n;
    double node = lower + h, middle = lower + h / 2;
    for (int i = 1; i <= n - 3; i += 2) {
      ends.push_back(node);
      middles.push_back(middle);
      node += h;
      middle += h;
    }
    last_middle = lower + (n / 2 - 0.5) * h;
  }
  // The rule from the values of f at ends, middles, last_middle, lower and
  // upper, summed as Simpson sums them.
  double Sum(const double* at_ends, const double* at_middles, double at_last_middle,
             double at_lower, double at_upper) const {
    double s1 = 0.0, s2 = 0.0;
    for (std::size_t i = 0; i < ends.size(); ++i) {
      s1 += at_ends[i];
      s2 += at_middles[i];
    }
    return ((at_last_middle + s2) * 4 + at_lower + at_upper + 2 * s1) * (1.0 / 6) * h;
  }
  double lower, upper, h, last_middle;
  std::vector<double> ends, middles;
};

}  // namespace tailprob
