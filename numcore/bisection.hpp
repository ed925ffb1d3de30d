// The bisection scheme behind every inverse distribution function of the
// suite: a fixed bracket, an exact-zero shortcut and an absolute stopping
// width.  Each caller fixes its function, target and bracket.
#pragma once

#include <cmath>

namespace numcore {

// Finds x in [lo, hi] with f(x) = target, for f monotone on the bracket.
//
// Each step forms fl = target - f(lo), takes mid = (lo + hi) * 0.5 and
// s = (target - f(mid)) * fl; s == 0 returns mid at once, s > 0 moves lo to
// mid, anything else (negative or NaN) moves hi to mid.  The loop runs while
// |lo - hi| > tol and returns the last midpoint computed, not the centre of
// the final bracket.  The number of steps depends only on the bracket width
// and tol (unless an exact zero stops early), so a NaN from f or in target
// cannot prolong the search; f(hi) is never evaluated.
//
// f must be a pure function: the value at lo is kept from the step that
// moved lo there rather than evaluated again (the same value, half the
// evaluations).
template <class F>
double Bisect(F f, double target, double lo, double hi, double tol = 1e-6) {
  double mid;
  double f_lo = f(lo);
  do {
    const double fl = target - f_lo;
    mid = (lo + hi) * 0.5;
    const double f_mid = f(mid);
    const double s = (target - f_mid) * fl;
    if (s == 0) return mid;
    if (s > 0) {
      lo = mid;
      f_lo = f_mid;
    } else {
      hi = mid;
    }
  } while (std::fabs(lo - hi) > tol);
  return mid;
}

}  // namespace numcore
