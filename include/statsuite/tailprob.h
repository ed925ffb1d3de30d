/* statsuite tailprob: probability distributions and their inverses.
 *
 * Conventions: NormalDistribution, TDistribution, GammaDistribution,
 * PagurovaDistribution, LambdaDistribution, InverseSerialDistribution and
 * RangeStudentDistribution return a distribution function (lower tail);
 * ChiSquareDistribution, ChiSquareDistributionNC and FDistribution return
 * the upper tail, directly usable as a p-value; NormalIntegral returns the
 * central probability P(|Z| <= x).  InverseNormalDistribution,
 * InverseTDistribution and InversePagurovaDistribution take a lower-tail
 * level, the two chi-square inverses an upper-tail probability.  Inverses
 * find their root by bisection on a fixed bracket, stopping when the bracket
 * is 1e-6 wide, so quantiles are accurate to about 1e-6 (one evaluation of
 * the distribution per step).
 * Degrees of freedom are real numbers (whole counts, or fractional values
 * for the unequal-variance t tests).  No function keeps state; all may run
 * on several threads at once.
 * NaN and out-of-domain input: a NaN in any floating argument gives NaN,
 * never a hang; so does a probability outside [0, 1] given to an inverse
 * (the ends 0 and 1 are served as each inverse states) and a level outside
 * (0, 1) given to the outlier criteria.  Infinite arguments are kept where
 * the limit is defined (a distribution function at ±∞ is 0 or 1) and give
 * NaN where a parameter has no meaning (infinite degrees of freedom).
 * The chi-square, t and F distributions rest on a six-term log-gamma
 * series whose differences lose their digits as the degrees of freedom
 * grow (an error of about 1e-5 at 1e11 degrees of freedom, none of the
 * digits left from about 1e15 on); every result is nevertheless held to a
 * probability in [0, 1]. */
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
 * guaranteed to lie in [-9, 9].  NaN for p outside [0, 1] or NaN. */
double InverseNormalDistribution(double p);

/* Upper tail P(χ² >= x) of the chi-square distribution with df > 0 degrees
 * of freedom; 1 for x <= 0.  NaN for df <= 0, an infinite df or a NaN
 * argument.  Below x = df + 2 the incomplete gamma series stops at its
 * first term under 1e-6, so the accuracy falls as the degrees of freedom
 * grow: the largest error is about 3e-7 at 10 degrees of freedom, 3e-6 at
 * 100, 5e-5 at 1000 and 5e-4 at 10,000. */
double ChiSquareDistribution(double df, double x);

/* Upper tail P(F >= f) of the F distribution with df1 (numerator) and df2
 * (denominator) degrees of freedom, both > 0; 1 for f = 0.  The incomplete
 * beta function ends on the quotient (1-y)^q y^p / p / B(p, q), formed as
 * written while the powers, their quotient by p and B(p, q) are all normal
 * doubles.  When any of them is not (zero, subnormal or infinite), the
 * quotient is formed in logarithms from the same factors instead: where
 * both degrees of freedom are large (from about 1075 on each side) powers
 * and beta function underflow together (0/0), and in far tails the powers
 * alone underflow or turn subnormal (FDistribution(681.65, 872.59, 5.674)
 * is 7.4e-122, where the plain quotient gives 0).  NaN for a degree of
 * freedom <= 0 or infinite, or a NaN argument. */
double FDistribution(double df1, double df2, double f);

/* Distribution function P(T <= t) of Student's t with df > 0 degrees of
 * freedom.  NaN for df <= 0, an infinite df or a NaN argument. */
double TDistribution(double df, double t);

/* t >= 0 with P(T <= t) = p, within 1e-6, by bisection on [0, 10000]: only
 * upper levels 0.5 < p < 1 are served (pass 1 - α/2 for a two-sided
 * quantile).  For p <= 0.5 the result is only guaranteed to lie in the
 * bracket; at p = 1 it is large (at least 5000).  NaN for df <= 0, an
 * infinite or NaN df, or p outside [0, 1]. */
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
 * a NaN or infinite df or nc, or a NaN x.  The costly export: about 840
 * incomplete gamma evaluations per call (50 µs). */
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

/* Pagurova's approximation to the distribution function of the Welch-type
 * statistic of the Behrens-Fisher problem, at t >= 0: f1, f2 > 0 are the
 * degrees of freedom of the two samples, 0 <= w <= 1 the first sample's
 * share of the variance of the difference of means.  The inverse of
 * InversePagurovaDistribution by a 20-step bisection on the two-sided level,
 * within 1e-6; between 0.5 and 1.  A t at or above the largest quantile the
 * approximation reaches (thousands) gives 1; a negative t gives about 0.5.
 * NaN for f1 or f2 not positive and finite, w outside [0, 1], or a NaN t. */
double PagurovaDistribution(double f1, double f2, double w, double t);

/* Pagurova's approximate quantile at the distribution-function level p
 * (0.5 < p < 1): an interpolation between the t quantiles on f1, f1 + f2 and
 * f2 degrees of freedom (each within 1e-6, InverseTDistribution).  f1 = f2
 * with w = 0.5 gives exactly the quantile on f1 + f2 degrees of freedom.
 * p <= 0.5 gives what the t quantiles give there (see InverseTDistribution).
 * NaN for the bad arguments of PagurovaDistribution or p outside [0, 1]. */
double InversePagurovaDistribution(double f1, double f2, double w, double p);

/* Kolmogorov distribution function K(λ) = Σ (-1)^i exp(-2 i² λ²), i = -15 …
 * 15: the probability that sqrt(n) times the Kolmogorov distance stays below
 * λ (a distribution function, not a tail: K(1.36) = 0.9505).  0 for λ <= 0;
 * 1 for λ = +∞; NaN for NaN.  Below λ = 0.218 the thirty-one terms sum to a negative
 * value (down to -1 as λ falls to 0) where K is below 6.2e-11: 0. */
double LambdaDistribution(double lambda);

/* Exact P(R <= r) for the number of runs R in a random arrangement of n1
 * items of one kind and n2 of the other (n1, n2 >= 1, n1 + n2 <= 32767).
 * 0 for r < 2; from the largest possible number of runs on, the sum of all
 * terms, which is 1 to within rounding (at most about 1e-13 above).  Above about
 * 1030 items, where C(n1 + n2, n1) overflows a double, each term is divided
 * by it in logarithms.  NaN for n1 < 1, n2 < 1, n1 + n2 > 32767, or if
 * scratch memory runs out. */
double InverseSerialDistribution(short n1, short n2, short r);

/* Critical value of the Grubbs (Smirnov-Grubbs) outlier statistic
 * max|x - mean|/s for n >= 3 observations at level 0 < alpha < 1, from the
 * t quantile on n - 2 degrees of freedom at the one-sided level 1 - alpha/n:
 * (n - 1) sqrt(t²/(n + t² - 2)/n).  NaN for n < 3 or alpha outside (0, 1). */
double SmirnovGrubbsDistribution(short n, double alpha);

/* Critical value of Thompson's outlier statistic for n >= 3 observations at
 * level 0 < alpha < 1, from the t quantile on n - 2 degrees of freedom at
 * 1 - alpha/2: sqrt((n - 1) t²/(t² + n - 2)).  NaN for n < 3 or alpha
 * outside (0, 1). */
double ThompsonDistribution(short n, double alpha);

/* Distribution function P(Q <= q) of the studentized range of k >= 2 means
 * with nu >= 1 error degrees of freedom (a distribution function, not a
 * tail: 1 - result is the Tukey p-value): the integral of P_k(q s), the
 * range distribution of k normal values, against the density of
 * s = sqrt(chi²/nu).  Within 1e-5 of the exact distribution for k <= 20
 * and 1e-4 up to k = 100, for every nu:
 * - nu <= 25: an adaptive Gauss-Kronrod rule in ln s over the region where
 *   the density lives (beyond q s = 13, P_k is 1 and the tail of s is
 *   added in closed form), with P_k by Gauss-Legendre panels; about 1e-8 of
 *   the exact values.  (A fixed 50-panel rule over [0, 10] and tail
 *   formulas 1 - c_k/q at nu = 1 were off by up to 2.6e-3 at nu = 2.)
 * - nu = 26 … 32767: Simpson's rule on 100 panels over 1 ± 12/sqrt(2 nu),
 *   where the density lives, with P_k by the 50-panel Simpson rule over
 *   [-10, 10]; an integral above 1 (rounding on a value of 1) gives 1.
 * The values of the integrand (the 201 outer values; up to nu = 25 those of
 * each step of the adaptive rule) are formed on up to eight threads, the
 * calling one and workers kept from the first call on (they wait a moment
 * for the next call, then sleep), and summed in a fixed order, so the
 * result does not depend on the threads.  A call made while another
 * thread's call has the workers runs on its own thread.  About 0.1 ms per
 * call up to nu = 25 and 0.1 to 0.2 ms beyond on eight threads (0.4 and
 * 0.6 ms on one).  0 for q <= 0; NaN for k < 2, nu < 1 or a NaN q. */
double RangeStudentDistribution(double q, short k, short nu);

/* Family-wise level at which z is the critical value of Dunn's multiple
 * comparison among k >= 2 groups: the a with |z quantile of a/(k(k-1))| = z,
 * by bisection on [1e-6, 0.999999] to within 1e-9 (30 steps, 80 µs).  A z
 * at or above the critical value of level 1e-6 gives 1e-6 (its level is at
 * most that); a z below that of 0.999999 gives about 0.999999.  NaN for
 * k < 2 or a NaN z. */
double DunnDistribution(double z, short k);

#ifdef __cplusplus
}
#endif

#endif
