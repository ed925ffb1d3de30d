#include "numcore/gamma_beta.hpp"

#include <cmath>
#include <limits>

#include "numcore/bisection.hpp"

namespace numcore {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Γ(a, x)·eˣ·x⁻ᵃ by its continued fraction, evaluated through four running
// quantities rescaled by f.  The convergence test divides by the previous
// estimate g′, which starts at 1.  NaN when the cap is reached.
double GammaContinuedFraction(double a, double x) {
  double a0 = 1, a1 = x, b0 = 0, b1 = 1, f = 1, gp = 1;
  for (long n = 1; n <= kContinuedFractionCap; ++n) {
    const double dn = static_cast<double>(n);
    a0 = (a1 + (dn - a) * a0) * f;
    b0 = (b1 + (dn - a) * b0) * f;
    a1 = x * a0 + dn * f * a1;
    b1 = x * b0 + dn * f * b1;
    if (a1 != 0) {
      f = 1 / a1;
      const double g = b1 * f;
      if (std::fabs(gp - g) / gp < 1e-6) return g;
      gp = g;
    }
  }
  return kNaN;
}

// The continued fraction of the incomplete beta function by a rescaled
// recurrence.  Returns w, the convergent before the last one computed.
// NaN when the cap is reached.
double BetaContinuedFraction(double p, double q, double y) {
  double am = 1, bm = 1, az = 1, bz = 1 - (p + q) * y / (p + 1);
  double r = 1 / bz;
  double w = az * r;
  for (long m = 1; m <= kContinuedFractionCap; ++m) {
    const double dm = static_cast<double>(m);
    const double e = p + 2 * dm;
    const double d1 = (q - dm) * dm * y / (e - 1) / e;
    const double d2 = -(p + dm) * (p + q + dm) * y / e / (e + 1);
    am = (az + d1 * am) * r;
    bm = (bz + d1 * bm) * r;
    az = am + d2 * az * r;
    bz = bm + d2 * bz * r;
    if (bz != 0) {
      r = 1 / bz;
      const double w2 = az * r;
      if (std::fabs(w - w2) / w < 1e-8) return w;
      w = w2;
    }
  }
  return kNaN;
}

// A probability formed from the log-gamma approximation can leave [0, 1]
// where the logarithms cancel (degrees of freedom of 1e15 and more make
// -2274 or 4.6e7 of an F tail); it is held to the nearest end.  NaN passes.
double WithinUnitInterval(double v) {
  if (v < 0) return 0;
  if (v > 1) return 1;
  return v;
}

}  // namespace

double LogGammaSeries(double x, double rootTwoPi) {
  static constexpr double c[6] = {76.18009173,  -86.50532033,  24.01409822,
                                  -1.231739516, 0.00120858003, -0.00000536382};
  double s = 1;
  for (int j = 0; j < 6; ++j) s += c[j] / (x + j);
  return std::log(rootTwoPi * s) - x - 4.5 + (x - 0.5) * std::log(x + 4.5);
}

double LogGamma(double x) {
  if (!(x > 0)) return kNaN;
  return LogGammaSeries(x, 2.5066282746310005);
}

double LogFactorialFloor(double x) {
  double sum = 0;
  for (double k = 1; k <= x; k += 1) sum += std::log(k);
  return sum;
}

double LogFactorial(short n) { return LogFactorialFloor(n); }

double PowerOf(double x, double y) {
  if (y == 0) return 1;
  if (x == 0) return 0;
  return std::exp(y * std::log(x));
}

double BetaFunction(double a, double b) {
  return std::exp(LogGamma(a) + LogGamma(b) - LogGamma(a + b));
}

short IsEven(short n) { return (n / 2) * 2 == n ? 1 : 0; }

namespace {

// P(a, x) with ln Γ(a) from log_gamma_a(), called only where it is needed.
template <class LogGammaOfA>
double IncompleteGammaWith(double a, double x, LogGammaOfA log_gamma_a) {
  if (!(a > 0) || std::isinf(a) || std::isnan(x)) return kNaN;
  if (x <= a + 1) {
    // Series: terms are added until one falls below 1e-6 (absolute), so at
    // least two are summed.  A subnormal a makes the first term 1/a
    // infinite, and an infinite term never falls: that gives NaN at once,
    // as a series stopped at the cap does (so do the continued fractions).
    if (x < 1e-6) return 0;
    double term = 1 / a, sum = term, d = a;
    if (std::isinf(term)) return kNaN;
    long terms = 1;
    do {
      if (++terms > kContinuedFractionCap) return kNaN;
      d = d + 1;
      term = term * x / d;
      sum = sum + term;
    } while (term >= 1e-6);
    const double t = a * std::log(x) - x - log_gamma_a();
    if (std::fabs(t) >= 500) return 0;
    return WithinUnitInterval(std::exp(t) * sum);
  }
  if (std::isinf(x)) return 1;
  // The fraction's value is used only when |t| < 500, so it is formed only
  // then: for x far beyond a (1e16 and more) it would run to its cap, and
  // the normal distribution of a large argument would take that long.
  const double t = a * std::log(x) - x - log_gamma_a();
  if (std::fabs(t) >= 500) return 1;
  const double g = GammaContinuedFraction(a, x);
  return WithinUnitInterval(1 - std::exp(t) * g);
}

}  // namespace

double IncompleteGamma(double a, double x) {
  return IncompleteGammaWith(a, x, [a] { return LogGamma(a); });
}

double ChiSquareUpperTailGiven(double df, double x, double log_gamma_half_df) {
  return 1 - IncompleteGammaWith(df / 2, x / 2, [log_gamma_half_df] { return log_gamma_half_df; });
}

namespace {

// ln B(p, q) as BetaFunction forms it: ln Γ(p) + ln Γ(q) - ln Γ(p + q),
// the same value for (q, p).
double LogBeta(double p, double q) { return LogGamma(p) + LogGamma(q) - LogGamma(p + q); }

// I_x(a, b) with ln B from log_beta(p, q), called only where it is needed.
template <class LogBetaOf>
double IncompleteBetaWith(double a, double b, double x, LogBetaOf log_beta) {
  if (!(a > 0) || !(b > 0) || std::isinf(a) || std::isinf(b) || !(x >= 0 && x <= 1)) return kNaN;
  // Symmetry: the continued fraction converges fast below (a+1)/(a+b+1).
  const bool complement = !(x < (a + 1) / (a + b + 1));
  const double p = complement ? b : a;
  const double q = complement ? a : b;
  const double y = complement ? 1 - x : x;
  double v = 0;
  if (!(y < 1e-8)) {
    const double w = BetaContinuedFraction(p, q, y);
    const double powers = PowerOf(1 - y, q) * PowerOf(y, p);
    const double log_b = log_beta(p, q);
    const double beta = std::exp(log_b);
    if (std::isnormal(powers) && std::isnormal(powers / p) && std::isnormal(beta)) {
      v = (powers / p) / beta * w;
    } else {
      // A factor outside the normal range: for large p and q the powers
      // and B(p, q) underflow together (0/0 near y = 1/2 from p + q of
      // about 1075 on), and in far tails the powers alone underflow or turn
      // subnormal.  The quotient is then formed in logarithms from the same
      // factors.
      v = std::exp(q * std::log(1 - y) + p * std::log(y) - std::log(p) - log_b) * w;
    }
  }
  v = WithinUnitInterval(v);
  return complement ? 1 - v : v;
}

// P(T <= t), ln B(df/2, 1/2) from log_beta.
template <class LogBetaOf>
double TDistributionFunctionWith(double df, double t, LogBetaOf log_beta) {
  const double h = IncompleteBetaWith(df / 2, 0.5, df / (df + t * t), log_beta);
  return t >= 0 ? 1 - 0.5 * h : 0.5 * h;
}

}  // namespace

double IncompleteBeta(double a, double b, double x) { return IncompleteBetaWith(a, b, x, LogBeta); }

double NormalDistributionFunction(double x) {
  // ln Γ(1/2) is the same on every call: formed once.
  static const double log_gamma_half = LogGamma(0.5);
  const double g = IncompleteGammaWith(0.5, 0.5 * x * x, [] { return log_gamma_half; });
  return x >= 0 ? 0.5 + 0.5 * g : 0.5 - 0.5 * g;
}

double NormalQuantile(double p) {
  return Bisect([](double z) { return NormalDistributionFunction(z); }, p, -9, 9);
}

double ChiSquareUpperTail(double df, double x) { return 1 - IncompleteGamma(df / 2, x / 2); }

double FUpperTail(double df1, double df2, double f) {
  return IncompleteBeta(df2 / 2, df1 / 2, df2 / (df2 + df1 * f));
}

double TDistributionFunction(double df, double t) {
  return TDistributionFunctionWith(df, t, LogBeta);
}

double TQuantile(double df, double p) {
  // ln B(df/2, 1/2) is the same at every step: formed once.
  const double log_beta = LogBeta(df / 2, 0.5);
  const auto given = [log_beta](double, double) { return log_beta; };
  return Bisect([df, given](double t) { return TDistributionFunctionWith(df, t, given); }, p, 0,
                10000);
}

}  // namespace numcore
