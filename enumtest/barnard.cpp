// Barnard's unconditional exact test of a 2×2 table: the tail probability of
// the pooled two-proportion z over every table with the observed column
// totals, maximised over a common success probability π.
#include <algorithm>
#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"
#include "numcore/tie_tolerance.hpp"

namespace enumtest {

namespace {

// Step of the central difference in the slope, and the smallest left end of
// the refinement interval: 2h keeps every evaluated π at least h above 0.
constexpr double kSlopeStep = 0.00001;
constexpr double kLowestLeftEnd = 2 * kSlopeStep;

template <class LF>
double TableProbability(const LF& lf, double a, double b, double c, double d, double pi) {
  return std::exp(std::log(pi) * (a + b) + std::log(1 - pi) * (c + d) + lf(a + c) + lf(b + d) -
                  lf(a) - lf(b) - lf(c) - lf(d));
}

template <class LF>
double TailProbability(const LF& lf, double n1, double n2, double z0, double pi) {
  const double limit = z0 * (1 - numcore::kTieTolerance);
  double sum = 0;
  for (double i = 0; i <= n1; i += 1) {
    for (double j = 0; j <= n2; j += 1) {
      if (numcore::TwoProportionZ(i, j, n1 - i, n2 - j) >= limit) {
        sum += TableProbability(lf, i, j, n1 - i, n2 - j, pi);
      }
    }
  }
  return sum;
}

}  // namespace

// Probability of the table a b / c d when both columns are binomial with the
// same success probability π: C(n1, a) π^a (1−π)^c · C(n2, b) π^b (1−π)^d.
double BinomialTableProbability(double a, double b, double c, double d, double pi,
                                const LogFactorialTable& lf) {
  return TableProbability(lf, a, b, c, d, pi);
}

// Sum of the probabilities, at π, of the tables (i, j, n1 − i, n2 − j) whose
// z is at least z0·(1 − kTieTolerance): the tables at least as extreme as the
// observed one, with ties to z0 kept against rounding.
double BarnardTailProbability(double n1, double n2, double z0, double pi,
                              const LogFactorialTable& lf) {
  return TailProbability(lf, n1, n2, z0, pi);
}

namespace {

// Central difference of the tail probability around π (unscaled).
double BarnardSlope(double n1, double n2, double z0, double pi, double h,
                    const LogFactorialTable& lf) {
  return BarnardTailProbability(n1, n2, z0, pi + h, lf) -
         BarnardTailProbability(n1, n2, z0, pi - h, lf);
}

}  // namespace

// Grid search over π = 0.01, 0.02, … (repeated addition, so 0.49 is the last
// point and 0.5 is never evaluated), keeping the first largest tail; then a
// bisection on the sign of the slope over pi ± 0.01 until the interval is at
// most 0.0001 wide (or the slope product is exactly 0, or not a number).  The
// left end is kept at least 2h, so the refinement never evaluates π <= 0.
// Writes the tail at the final π and that π; returns the observed z.
double BarnardTest(double a, double b, double c, double d, double* p, double* pi) {
  const double z0 = numcore::TwoProportionZ(a, b, c, d);
  const double n1 = a + c;
  const double n2 = b + d;
  const LogFactorialTable lf(std::max(n1, n2));
  double best = 0;
  double at = 0.01;
  for (double x = 0.01; x <= 0.5; x += 0.01) {
    const double P = BarnardTailProbability(n1, n2, z0, x, lf);
    if (P > best) {
      best = P;
      at = x;
    }
  }

  const double h = kSlopeStep;
  double lo = std::max(at - 0.01, kLowestLeftEnd);
  double hi = at + 0.01;
  double sLo = BarnardSlope(n1, n2, z0, lo, h, lf);
  do {
    const double mid = (lo + hi) * 0.5;
    at = mid;
    const double s = BarnardSlope(n1, n2, z0, mid, h, lf);
    if (sLo * s > 0) {
      lo = mid;
      sLo = s;
    } else if (sLo * s < 0) {
      hi = mid;
    } else {
      break;
    }
  } while (hi - lo > 0.0001);

  *p = BarnardTailProbability(n1, n2, z0, at, lf);
  *pi = at;
  return z0;
}

}  // namespace enumtest
