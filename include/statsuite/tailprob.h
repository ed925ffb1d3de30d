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

/* P(|Z| <= x) = 2 Φ(x) - 1, the central probability of the standard normal
 * distribution, for x >= 0 (a negative x gives the negated probability of
 * |x|, as the formula does). */
double NormalIntegral(double x);

/* x whose chi-square upper tail on df degrees of freedom is p: the inverse
 * of ChiSquareDistribution, within 1e-6, by bisection on [0, 100000].
 * p = 1 gives 0.  p = 0 gives a point of the bracket where the tail is 0 in
 * double (50000 for moderate df).  NaN for df <= 0, an infinite or NaN df,
 * or p outside [0, 1]. */
double InverseChiSquareDistribution(double df, double p);

/* Upper tail P(X >= x) of the non-central chi-square with df > 0 degrees of
 * freedom and non-centrality nc >= 0, under the three-moment approximation
 * of InverseChiSquareDistributionNC, which it inverts by bisection over the
 * probability in [0, 1] (within 1e-6).  x below the approximation's lower
 * end (-nc^2/(df + 3 nc)) gives 1 - 2^-20; x at or above its value at
 * probability 0 (tens of thousands) gives 0.  NaN for df <= 0, nc < 0, or
 * a NaN or infinite df or nc, or a NaN x.  The costly export: about 3000
 * incomplete gamma evaluations per call. */
double ChiSquareDistributionNC(double df, double nc, double x);

/* x whose non-central upper tail is p (0 < p < 1), by Pearson's three-moment
 * approximation: the central quantile on s1^3/s2^2 degrees of freedom
 * (s1 = df + 2 nc, s2 = df + 3 nc) times s2/s1, minus nc^2/s2.  nc = 0 gives
 * InverseChiSquareDistribution(df, p) up to the last place.  p = 1 gives
 * -nc^2/s2.  NaN for the bad arguments of ChiSquareDistributionNC and for p
 * outside [0, 1]. */
double InverseChiSquareDistributionNC(double df, double nc, double p);

/* Distribution function P(X <= x) of the three-parameter gamma distribution
 * with shape > 0, scale > 0 and shift (location): the regularized incomplete
 * gamma function at (x - shift)/scale.  0 at or below the shift (and within
 * 1e-6·scale above it).  NaN for scale <= 0, shape <= 0 or a NaN argument. */
double GammaDistribution(double x, double shape, double scale, double shift);

#ifdef __cplusplus
}
#endif

#endif
