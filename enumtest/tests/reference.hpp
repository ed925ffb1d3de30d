// Literal versions of enumtest's table routines, every log-factorial summed
// afresh by numcore::LogFactorialFloor: the references the library's
// tabulated routines must match bit for bit.
#pragma once

#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "numcore/tie_tolerance.hpp"

namespace reference {

inline double LogFactorial(double x) { return numcore::LogFactorialFloor(x); }

// C(n1, a) π^a (1−π)^c · C(n2, b) π^b (1−π)^d.
inline double BinomialTableProbability(double a, double b, double c, double d, double pi) {
  return std::exp(std::log(pi) * (a + b) + std::log(1 - pi) * (c + d) + LogFactorial(a + c) +
                  LogFactorial(b + d) - LogFactorial(a) - LogFactorial(b) - LogFactorial(c) -
                  LogFactorial(d));
}

// Barnard's tail at π: the tables with the column totals n1, n2 whose z is
// at least z0·(1 − kTieTolerance), in the library's order of summation.
inline double BarnardTailProbability(double n1, double n2, double z0, double pi) {
  const double limit = z0 * (1 - numcore::kTieTolerance);
  double sum = 0;
  for (double i = 0; i <= n1; i += 1) {
    for (double j = 0; j <= n2; j += 1) {
      if (numcore::TwoProportionZ(i, j, n1 - i, n2 - j) >= limit) {
        sum += BinomialTableProbability(i, j, n1 - i, n2 - j, pi);
      }
    }
  }
  return sum;
}

// C(k + m, k) · 0.5^(k+m).
inline double HalfBinomialProbability(double k, double m) {
  return std::exp(std::log(0.5) * (k + m) - LogFactorial(k) + LogFactorial(k + m) -
                  LogFactorial(m));
}

// P(runs <= R) for nx items of one kind and ny of the other.
inline double RunsLowerTail(short nx, short ny, short R) {
  auto possible = [](int a, int b) { return b >= 0 && b <= a; };
  auto lf = [](double v) { return LogFactorial(v); };
  const double m = nx;
  const double n = ny;
  const double c0 = lf(n) + lf(m) + lf(m - 1) + lf(n - 1) - lf(m + n);
  double P = 0;
  for (int r = 2; r <= R; ++r) {
    if (r % 2 == 0) {
      const int k = r / 2;
      if (possible(nx - 1, k - 1) && possible(ny - 1, k - 1)) {
        P += 2 * std::exp(c0 - lf(k - 1) - lf(n - k) - lf(k - 1) - lf(m - k));
      }
    } else {
      const int k = (r + 1) / 2;
      double term = 0;
      if (possible(nx - 1, k - 1) && possible(ny - 1, k - 2)) {
        term += std::exp(c0 - lf(k - 2) - lf(n - k + 1) - lf(k - 1) - lf(m - k));
      }
      if (possible(nx - 1, k - 2) && possible(ny - 1, k - 1)) {
        term += std::exp(c0 - lf(k - 2) - lf(m - k + 1) - lf(k - 1) - lf(n - k));
      }
      P += term;
    }
  }
  return P;
}

}  // namespace reference

namespace reference {

// Barnard's test as the plain algorithm: every tail summed afresh at every
// π of the grid and of the bisection on the slope's sign (the log-factorials
// from the library's table, which matches LogFactorial bit for bit).
inline double BarnardTest(double a, double b, double c, double d, double* p, double* pi) {
  const double z0 = numcore::TwoProportionZ(a, b, c, d);
  const double n1 = a + c, n2 = b + d;
  const enumtest::LogFactorialTable lf(n1 > n2 ? n1 : n2);
  auto BarnardTailProbability = [&lf](double m1, double m2, double z, double at) {
    return enumtest::BarnardTailProbability(m1, m2, z, at, lf);
  };
  double best = 0, at = 0.01;
  for (double x = 0.01; x <= 0.5; x += 0.01) {
    const double P = BarnardTailProbability(n1, n2, z0, x);
    if (P > best) {
      best = P;
      at = x;
    }
  }
  const double h = 0.00001;
  auto slope = [&](double v) {
    return BarnardTailProbability(n1, n2, z0, v + h) - BarnardTailProbability(n1, n2, z0, v - h);
  };
  double lo = at - 0.01 > 2 * h ? at - 0.01 : 2 * h;
  double hi = at + 0.01;
  double sLo = slope(lo);
  do {
    const double mid = (lo + hi) * 0.5;
    at = mid;
    const double s = slope(mid);
    if (sLo * s > 0) {
      lo = mid;
      sLo = s;
    } else if (sLo * s < 0) {
      hi = mid;
    } else {
      break;
    }
  } while (hi - lo > 0.0001);
  *p = BarnardTailProbability(n1, n2, z0, at);
  *pi = at;
  return z0;
}

}  // namespace reference
