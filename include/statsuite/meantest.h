/* statsuite meantest: parametric tests of means, variances and shape.
 *
 * Samples are caller-owned arrays of double with 16-bit counts; they are
 * only read, and nothing is allocated.  Per sample the functions accumulate
 * S = sum x and Q = sum x^2 in index order and use the one-pass mean
 * m = S/n and unbiased variance v = (Q - n*m*m)/(n - 1).
 *
 * Offset data.  The one-pass form loses about log10(Q/(Q - n*m*m)) digits:
 * all of them for data on a baseline far from their spread (timestamps,
 * readings in grams).  Where Q exceeds 4096 times Q - n*m*m (or that is not
 * positive), the sample's variance is the shifted two-pass sum (deviations
 * from the first value, corrected for the rounding of their mean) over
 * n - 1, and every difference of means (m1 - m2, m - mu, Chen's deviations
 * x - m, Transgression's limits) is formed from the means about the first
 * values, (x0 - y0) + (mean(x - x0) - mean(y - y0)).  So is the paired
 * test's V when n*Q_d exceeds 4096 times it: V = n * the shifted sum of
 * squares of the differences.  Elsewhere the one-pass arithmetic stands,
 * bit for bit.  Every statistic and level then moves by less than 1e-13
 * relative when all observations are shifted by 1e8 standard deviations
 * (the one-pass form was 9 % off there), and a constant sample has
 * variance exactly 0 at any offset.
 *
 * Levels.  Unless stated otherwise, `out` receives a distribution-function
 * level L = P(T <= t) of the non-negative statistic t, between 0.5 and 1.
 * It is not a p-value: the two-sided p-value is 2*(1 - L), the one-sided
 * p-value (in the direction of the observed difference) is 1 - L.
 * A null `out` is allowed and not written.
 *
 * Zero variance.  When a function's variance term is zero, `out` receives
 * 0.5 and the result is 0 (even when the means differ).  A sample whose
 * values are all exactly equal has variance exactly 0 (the one-pass form
 * alone would leave a rounding residue of either sign, e.g. 1.7e-18 for
 * five copies of 0.1, and report a huge t).  A variance term also counts
 * as zero when rounding makes it negative, and when a sample has fewer
 * than two values (its variance is 0/0).
 *
 * NaN and infinite input.  A NaN in any value a function reads (x[0..n-1],
 * y[0..n2-1]) or in the hypothesised mean *mu gives a NaN result and NaN in
 * *out, before any other test (a sample of fewer than two values beside
 * NaN data included).  An infinite data value leaves the sums and the
 * variance without meaning and is treated the same way; so is a sample of
 * copies of one infinite value, which is not "constant".  An infinite *mu
 * is kept: StudentTest then returns +inf with level 1, and ChenTest's
 * correction terms become inf - inf, so it gives NaN.
 *
 * Bad input.  Nothing else is validated: pointers must be valid and hold
 * the counts given.  No input loops or traps.
 *
 * No function keeps state; all may run on several threads at once.
 */
#ifndef STATSUITE_MEANTEST_H
#define STATSUITE_MEANTEST_H

#ifdef __cplusplus
extern "C" {
#endif

/* One-sample t test of x[0..n-1] against the mean *mu (passed by address).
 * Returns t = |m - mu| / sqrt(v/n); writes TDistribution(n - 1, t) to *out.
 * Zero variance (constant sample, n < 2): *out = 0.5, returns 0. */
double StudentTest(const double* x, short n, const double* mu, double* out);

/* Paired t test of x[i] against y[i], i < n, from the sums S_d, Q_d of the
 * differences d = x - y: V = n*Q_d - S_d^2, t = |S_d| / sqrt(V/(n - 1)),
 * which is |mean difference| / its standard error.  Writes
 * TDistribution(n - 1, t) to *out and returns t.  All differences equal
 * (or n < 2): *out = 0.5, returns 0. */
double StudentPairedTest(const double* x, short n, const double* y, double* out);

/* Two-sample t test with the pooled variance
 * s^2 = ((n1 - 1) v1 + (n2 - 1) v2)/(n1 + n2 - 2):
 * t = |m1 - m2| / sqrt(s^2/n1 + s^2/n2); writes TDistribution(n1 + n2 - 2, t)
 * to *out and returns t.  s^2 zero, n1 < 2 or n2 < 2: 0.5 and 0. */
double StudentUnpairedTest(const double* x, short n1, const double* y, short n2, double* out);

/* Welch's unequal-variance t test: a = v1/n1, b = v2/n2,
 * t = |m1 - m2| / sqrt(a + b), on the fractional degrees of freedom
 * nu = (a + b)^2 / (a^2/(n1 - 1) + b^2/(n2 - 1)).  Writes
 * TDistribution(nu, t) to *out and returns t.  a + b zero, n1 < 2 or
 * n2 < 2: 0.5 and 0. */
double WelchTest(const double* x, short n1, const double* y, short n2, double* out);

/* Cochran-Cox's unequal-variance t test: a = v1/(n1 - 1), b = v2/(n2 - 1),
 * t = |m1 - m2| / sqrt(a + b), on
 * nu = (a + b)^2 / (a^2/(n1 + 1) + b^2/(n2 + 1)) - 2.  Writes
 * TDistribution(nu, t) to *out and returns t.  a + b zero, n1 < 2 or
 * n2 < 2: 0.5 and 0. */
double CochranCoxTest(const double* x, short n1, const double* y, short n2, double* out);

/* Pagurova's unequal-variance test: t = |m1 - m2| / sqrt(v1/n1 + v2/n2)
 * (Welch's statistic); with g1 = v1/(n1 - 1), g2 = v2/(n2 - 1) writes
 * Pagurova's approximate level PagurovaDistribution(n1 - 1, n2 - 1,
 * g1/(g1 + g2), t), in [0.5, 1], to *out and returns t.  g1 + g2 zero,
 * n1 < 2 or n2 < 2: 0.5 and 0. */
double PagurovaTest(const double* x, short n1, const double* y, short n2, double* out);

/* Variance-ratio F test.  Returns F >= 1, the larger variance over the
 * smaller, and writes the UPPER TAIL P(F' >= F) on (df of the larger,
 * df of the smaller) to *out; that is directly the one-sided p-value, and
 * 2*(*out) (capped at 1) the two-sided one.  Either variance zero, either
 * sample of fewer than two values, or v1 == v2 exactly: *out = 0.5 and the
 * result is 0 (not F = 1). */
double FTest(const double* x, short n1, const double* y, short n2, double* out);

/* Cramer's large-sample comparison of two means:
 * z = sqrt(n1*n2) |m1 - m2| / sqrt(n2 v1 + n1 v2), equal to
 * |m1 - m2| / sqrt(v1/n1 + v2/n2).  Writes Phi(z) to *out (two-sided
 * p-value 2*(1 - *out)) and returns z >= 0.  n2 v1 + n1 v2 zero, n1 < 2 or
 * n2 < 2: 0.5 and 0. */
double CramerTest(const double* x, short n1, const double* y, short n2, double* out);

/* Chen's skewness-corrected one-sample t test against the mean *mu (passed
 * by address).  With the skewness g = n C3/(n - 1)/(n - 2)/v/sqrt(v),
 * C3 = sum (x - m)^3, and a = g/6/sqrt(n), t = (m - mu)/sqrt(v/n) SIGNED,
 * returns t1 = t + (2t^2 + 1) a + (t + 2t^3) 4a^2 and writes Phi(t1) to
 * *out (so *out < 0.5 when the mean lies below mu; the upper one-sided
 * p-value is 1 - *out).  Zero variance or n < 2: 0.5 and 0.  n = 2: two
 * values are symmetric about their mean, so the skewness is taken as 0 and
 * the result is the plain t with *out = Phi(t).  Intended for n >= 3. */
double ChenTest(const double* x, short n, const double* mu, double* out);

/* Transgression (overlap) of two samples, in [0, 1]: with the lower
 * three-sigma limit L = m2 - 3 s2 of y and the upper limit U = m1 + 3 s1 of
 * x, a = (L - m1)/s1, b = (U - m2)/s2 and h(z) = 2 Phi(|z|) - 1, returns
 * (n1 (0.5 - 0.5 h(a)) + n2 (0.5 - 0.5 h(b)))/(n1 + n2) when L > m1 or
 * U < m2 (the limits do not reach the other mean), else the same with
 * 0.5 + 0.5 h.  The first sample is meant to be the one with the lower
 * mean.  Either variance zero, or either sample of fewer than two values:
 * returns 0. */
double Transgression(const double* x, short n1, const double* y, short n2);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_MEANTEST_H */
