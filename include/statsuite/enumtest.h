/* statsuite enumtest: exact tests by complete enumeration.
 *
 * Every significance level here is exact: it comes from visiting every
 * configuration (split of the pooled data, sign pattern, table with the
 * observed margins, split of the discordant pairs), with no sampling and no
 * random numbers, so the results are fixed by the inputs.  Which tail each
 * function writes is stated with it: the randomization tests write one-sided
 * proportions, FisherTest the two parts of the two-sided level, BarnardTest a
 * two-sided maximised tail, McNemarExact a two-sided level, SignTest the
 * upper tail and WaldWolfowitzTest the lower tail of the runs count.
 *
 * Sizes are 16-bit counts; a pooled size or a table total above 32767 is
 * not served.  Outside the limits stated with each function the result and
 * every out-value are NaN (a NaN result is the only error signal; nothing
 * else is reported).  NaN is also what an exhausted heap gives.  Run time is
 * the caller's limit where stated: the enumerations have no cut-off.
 * No function keeps state; all may run on several threads at once.
 *
 * NaN: a NaN in any data element a function reads, or in a count, gives NaN
 * for the result and every out-value.  Infinities keep their place where
 * ranks or order define the result (WilcoxonExact, WilcoxonSignedExact,
 * SignTest, WaldWolfowitzTest); the randomization tests, which add the data
 * up, give NaN for an infinite value, and the table tests refuse infinite
 * counts.  Any out-pointer may be null; a null one is not written.
 *
 * Exact tests of tables count the configurations no more probable (or at
 * least as extreme) as the observed one.  Configurations that tie the
 * observed one in exact arithmetic but land one rounding step away in
 * floating point are kept by a relative tolerance: a probability counts when
 * it is at most P0·(1 + 1e-7), a z statistic when it is at least
 * z0·(1 − 1e-7). */
#ifndef STATSUITE_ENUMTEST_H
#define STATSUITE_ENUMTEST_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Randomization tests and exact rank tests ---- */

/* Randomization test of two independent samples x (nx values) and y (ny).
 * The reference sample is the one with the smaller sum (y when the sums are
 * equal), of size k.  Returns the number of k-element subsets of the pooled
 * data whose sum does not exceed the reference sample's sum (the observed
 * split is always among them); *p = that number / C(nx + ny, nx), a
 * one-sided level.  Needs nx >= 1, ny >= 1, nx + ny <= 32767 and finite
 * data, else NaN and *p = NaN.  Pools up to 40 values are counted by
 * meeting in the middle (time and memory grow as 2^(N/2): about 50 ms for
 * nx = ny = 17); larger ones take whole subtrees of the enumeration at once
 * where rounding cannot change their verdict, on several threads, so run
 * time still grows with C(nx + ny, k); pools above 1024 values are
 * enumerated one subset at a time.  Counts above 2^53 are reported as
 * 2^53, as a count kept in a double stops there. */
double RandomITest(const double* x, short nx, const double* y, short ny, double* p);

/* Randomization test of paired data x[i], y[i] (n pairs): returns the number
 * of the 2^n sign patterns of the differences x[i] − y[i] whose signed sum
 * is at least the observed sum; *p = that number / 2^n, a one-sided level,
 * and 0.5 when the observed sum is exactly 0.  Serves 1 <= n <= 16 pairs of
 * finite values; n <= 0 returns 0 with *p = 0.5; n > 16, or a NaN or
 * infinite value, returns NaN with *p = NaN. */
double RandomTest(const double* x, short n, const double* y, double* p);

/* Exact Wilcoxon rank-sum test: RandomITest on the joint midranks of x then
 * y (tied values share their mean rank).  Result, *p and limits as for
 * RandomITest, except that infinite data are ranked like any other.  The
 * rank sums are whole numbers of halves, so the subsets are counted by sum
 * (dynamic programming, under a millisecond for nx = ny = 17) while the
 * table of counts by size and sum stays within 2^24 cells. */
double WilcoxonExact(const double* x, short nx, const double* y, short ny, double* p);

/* Exact Wilcoxon test of paired data: the 2n observations x, y are ranked
 * jointly with midranks and RandomTest runs on rank(x[i]) − rank(y[i]).
 * Result, *p and limits as for RandomTest (n <= 16), except that infinite
 * data are ranked like any other. */
double WilcoxonSignedExact(const double* x, short n, const double* y, double* p);

/* ---- Exact tests of 2×2 tables ----
 * A table is four cell counts a, b, c, d: first row a b, second row c d.
 * FisherTest and BarnardTest read the columns as the two samples: the first
 * has a + c units of which a have the property, the second b + d units of
 * which b.  Counts must be whole and non-negative (a fractional count is
 * used as given, its log-factorial taken of its whole part).  A negative or
 * non-finite count, or a total above 32767, gives NaN for the result and
 * every out-value. */

/* Fisher's exact test, conditional on both margins.  Returns the absolute
 * pooled two-proportion z of the observed table (0 when a margin is empty).
 * The two-sided exact level, the sum of the hypergeometric probabilities of
 * the tables with the observed margins that are no more probable than the
 * observed one, is written in two parts: *negativePart from the tables with
 * ad − bc < 0, *positivePart from those with ad − bc >= 0 (the observed table
 * counts on its own side, so with ad = bc it is in *positivePart).  The
 * two-sided level is *negativePart + *positivePart (it may exceed 1 by a
 * rounding step). */
double FisherTest(double a, double b, double c, double d, double* negativePart,
                  double* positivePart);

/* Barnard's unconditional exact test.  Returns the absolute pooled
 * two-proportion z0 of the observed table.  *p = the two-sided tail: the
 * probability, when both columns are binomial with a common success
 * probability π, of the tables with the observed column totals whose z is
 * at least z0, maximised over π; *pi = the π where it was taken.  The
 * maximum is sought on the grid 0.01, 0.02, … 0.49 (the tail is symmetric
 * about 0.5), then refined by bisection on the sign of the slope within
 * 0.01 of the best grid point to an interval of 0.0001; the slope is a
 * central difference with step 1e-5.  The left end of the refinement
 * interval is kept at or above 2e-5, so every π evaluated stays at least
 * 1e-5 inside (0, 1), also when the best grid point is 0.01.
 * With an empty column z0 = 0, every table counts and *p is 1 (to rounding).
 * Each tail takes (a + c + 1)·(b + d + 1) terms; the tables that count are
 * found once, and the tails are summed on several threads at once, each in
 * the fixed order, skipping the terms too small to change the sum, so a
 * table of total 2000 takes about 0.07 s and one of 4000 about 0.25 s. */
double BarnardTest(double a, double b, double c, double d, double* p, double* pi);

/* Exact McNemar test of the two discordant counts b and c of a paired
 * table.  Returns χ² = (b − c)²/(b + c) (no continuity correction).  *p is
 * the two-sided exact level: the sum of the binomial(b + c, 1/2)
 * probabilities of the splits k = 0 … b + c that are no more probable than
 * the observed split, capped at 1.  b + c = 0 returns 0 with *p = 0.5.
 * Negative or non-finite counts, or b + c > 32767, give NaN and *p = NaN. */
double McNemarExact(double b, double c, double* p);

/* McNemar's chi-square test (the same routine as in rankscore): returns
 * χ² = (b − c)²/(b + c); *p = the upper-tail chi-square probability on 1
 * degree of freedom.  b + c = 0 returns 0 with *p = 0.5. */
double McNemarTest(double b, double c, double* p);

/* As McNemarTest with Yates' correction, χ² = max(|b − c| − 1, 0)²/(b + c):
 * a difference below 1 gives χ² = 0 and p = 1. */
double McNemarYates(double b, double c, double* p);

/* ---- Exact sign and runs tests ---- */

/* Exact sign test of paired data (n pairs).  Returns c, the number of pairs
 * with x[i] < y[i]; *p = P(X >= c) for X binomial with m = the number of
 * untied pairs (x[i] != y[i]) and probability 1/2, an upper tail; 1 when
 * c = 0.  n <= 0 returns 0 with *p = 1. */
double SignTest(const double* x, short n, const double* y, double* p);

/* Exact Wald–Wolfowitz runs test of two independent samples.  The pool x
 * then y is sorted (a selection sort; tied values of the two samples keep
 * the order it leaves them in) and R = the number of runs of sample labels
 * is returned; *p = P(runs <= R), the exact lower tail.  Needs nx >= 1,
 * ny >= 1 and nx + ny <= 32767, else NaN and *p = NaN. */
double WaldWolfowitzTest(const double* x, short nx, const double* y, short ny, double* p);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_ENUMTEST_H */
