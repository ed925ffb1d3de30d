// The log-gamma, incomplete gamma and incomplete beta functions and the six
// distribution functions built on them that several libraries share.  The
// approximations (a six-term Lanczos series, a series and continued
// fractions with fixed tolerances, fixed-bracket bisections) fix the digits
// the suite reports, so they are used as they stand rather than replaced by
// more accurate platform functions.
//
// Outside their domains the functions return NaN instead of looping:
// LogGamma for x <= 0, IncompleteGamma for a <= 0, IncompleteBeta for
// a <= 0, b <= 0 or x outside [0, 1], and any NaN argument.  The continued
// fractions and the incomplete gamma series stop after kContinuedFractionCap
// terms and then return NaN; the cap never binds inside the domains.  A
// subnormal a, whose first series term 1/a is infinite, gives NaN at once.
#pragma once

namespace numcore {

// Upper bound on the terms of each continued fraction and of the series.
// Convergent inputs need at most a few thousand terms even for parameters
// near 1e9.
inline constexpr long kContinuedFractionCap = 10'000'000;

// ln Γ(x) for x > 0 by the six-term Lanczos series (about 2e-10 absolute).
double LogGamma(double x);
// The six-term series of LogGamma with rootTwoPi in place of √(2π) and no
// domain check (x > 0 expected): enumtest's sign test uses the ten-digit
// 2.506628275, whose digits its binomial probabilities carry.
double LogGammaSeries(double x, double rootTwoPi);
// ln n! as a running sum of ln k for k = 1 … n; 0 for n < 2.
double LogFactorial(short n);
// ln ⌊x⌋! as the same running sum of ln k for k = 1, 2, … while k <= x;
// 0 for x < 2 and for NaN.  LogFactorial(n) is LogFactorialFloor(n).  The
// loop runs ⌊x⌋ times: callers bound x.
double LogFactorialFloor(double x);
// x raised to y: 1 when y = 0 (also for x = 0), else 0 when x = 0, else
// exp(y · ln x).  Used with x >= 0.
double PowerOf(double x, double y);
// B(a, b) = exp(ln Γ(a) + ln Γ(b) − ln Γ(a + b)).
double BetaFunction(double a, double b);
// 1 when n is even (truncating division), else 0.
short IsEven(short n);
// Regularized lower incomplete gamma function P(a, x); 0 for x < 1e-6,
// 1 for x = +∞.
double IncompleteGamma(double a, double x);
// Regularized incomplete beta function I_x(a, b).  The final quotient
// (1-y)^q y^p / p / B(p, q) is formed as written while the powers, their
// quotient by p and B(p, q) are normal doubles; when any of them is zero,
// subnormal or infinite (0/0 for large a and b, underflowing powers in far
// tails) it is formed in logarithms from the same factors instead.
double IncompleteBeta(double a, double b, double x);
// Φ(x), the standard normal distribution function.  Exactly 0.5 for
// |x| below about 0.0014142.
double NormalDistributionFunction(double x);
// z with Φ(z) = p, by bisection on [−9, 9] (25 steps).
double NormalQuantile(double p);
// Upper tail P(χ² >= x) on df degrees of freedom.
double ChiSquareUpperTail(double df, double x);
// ChiSquareUpperTail(df, x) with log_gamma_half_df = LogGamma(df / 2) formed
// by the caller once for a search over x: the same bits.
double ChiSquareUpperTailGiven(double df, double x, double log_gamma_half_df);
// Upper tail P(F >= f) on df1 and df2 degrees of freedom.
double FUpperTail(double df1, double df2, double f);
// Distribution function P(T <= t) on df degrees of freedom.
double TDistributionFunction(double df, double t);
// t >= 0 with P(T <= t) = p, by bisection on [0, 10000] (34 steps); serves
// 0.5 < p < 1.
double TQuantile(double df, double p);

}  // namespace numcore
