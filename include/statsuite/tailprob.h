/* statsuite tailprob: probability distributions and their inverses.
 *
 * Conventions: NormalDistribution and TDistribution return the distribution
 * function (lower tail); ChiSquareDistribution and FDistribution return the
 * upper tail, directly usable as a p-value.  Inverses take a lower-tail
 * level and find their root by bisection on a fixed bracket, stopping when
 * the bracket is 1e-6 wide, so quantiles are accurate to about 1e-6.
 * Degrees of freedom are real numbers (whole counts, or fractional values
 * for the unequal-variance t tests).  No function keeps state; all may run
 * on several threads at once.  A NaN argument gives NaN (or, for an inverse,
 * some point of its bracket) and never a hang. */
#ifndef STATSUITE_TAILPROB_H
#define STATSUITE_TAILPROB_H

#ifdef __cplusplus
extern "C" {
#endif

/* Φ(x), the standard normal distribution function P(Z <= x).  Exactly 0.5
 * for |x| below about 0.0014142 (the incomplete gamma cut-off). */
double NormalDistribution(double x);

/* z with Φ(z) = p, within 1e-6, by bisection on [-9, 9].  p = 0.5 gives
 * exactly 0.  For p at or beyond Φ(±9) (p = 0, p = 1) the result is only
 * guaranteed to lie in [-9, 9]. */
double InverseNormalDistribution(double p);

/* Upper tail P(χ² >= x) of the chi-square distribution with df > 0 degrees
 * of freedom; 1 for x <= 0. */
double ChiSquareDistribution(double df, double x);

/* Upper tail P(F >= f) of the F distribution with df1 (numerator) and df2
 * (denominator) degrees of freedom, both > 0; 1 for f = 0. */
double FDistribution(double df1, double df2, double f);

/* Distribution function P(T <= t) of Student's t with df > 0 degrees of
 * freedom. */
double TDistribution(double df, double t);

/* t >= 0 with P(T <= t) = p, within 1e-6, by bisection on [0, 10000]: only
 * upper levels 0.5 < p < 1 are served (pass 1 - α/2 for a two-sided
 * quantile).  For p <= 0.5 the result is only guaranteed to lie in the
 * bracket; at p = 1 it is large (at least 5000). */
double InverseTDistribution(double df, double p);

#ifdef __cplusplus
}
#endif

#endif
