/* statsuite location: medians with confidence limits, the pseudo-median,
 * the medoid, quartiles and the choice of a histogram's class count.
 *
 * The sample x[0..n-1] is a caller-owned array of double with a 16-bit
 * count; it is only read (every routine sorts a scratch copy ascending).
 * Positions below are zero-based in that sorted copy s; n/2 and similar
 * quotients are whole-number divisions.  Confidence levels are given as
 * 0 < conf < 1 (0.95 for a 95 % interval); z denotes the standard normal
 * quantile of (conf + 1)/2.  No function keeps state; all may run on
 * several threads at once.
 *
 * Bad input: counts outside a function's limits give NaN outputs (or the
 * class-count fallbacks stated below) and never read outside x; an
 * exhausted heap gives the same NaN outputs (0 for the class counts).
 * NaN: a NaN anywhere in x[0..n-1] gives NaN in every double output; so
 * does a confidence level outside (0, 1) or NaN (conf = 0 included).  The
 * class-count searches then return 0, no class count, and fill every entry
 * of cost and width with NaN.  Infinities are kept where order defines the
 * result (medians, limits, quartiles; a mean of two middle values +inf and
 * -inf is NaN); where they make a sum meaningless the result is NaN: the
 * medoid, a pseudo-median of data holding both +inf and -inf, and the
 * class-count searches (0, as for NaN).  Output pointers of single values
 * may be null; a null one is not written.  The order k of a limit is kept
 * between 1 and the middle order (count + 1)/2, so the limits always lie
 * inside the data. */
#ifndef STATSUITE_LOCATION_H
#define STATSUITE_LOCATION_H

#ifdef __cplusplus
extern "C" {
#endif

/* Median with a distribution-free confidence interval.
 * median = (s[n/2 - 1] + s[n/2])/2 for even n, s[n/2] for odd n.
 * The limits are order statistics: with k = (n - sqrt(n) z)/2 truncated
 * toward zero and raised to 1 when smaller, lower = s[k - 1] (the k-th
 * smallest value) and upper = s[n - k] (the k-th largest).
 * n < 1: all three outputs are NaN. */
void Median(const double* x, short n, double conf, double* median, double* lower, double* upper);

/* Hodges-Lehmann pseudo-median: the median of the M = n(n + 1)/2 Walsh
 * averages (x[i] + x[j])/2, i <= j (each value paired with itself too),
 * sorted ascending into w.  With sigma = sqrt(n 0.041666666667 (n + 1)(2n + 1))
 * (the stored decimal, not 1/24 in full, in that order of products) and
 * k = n(n + 1)/4 (whole-number division) - z sigma, truncated toward zero
 * and raised to 1 when smaller, lower = w[k - 1] and upper = w[M - k].
 * Quadratic memory, quartic time: n <= 255 (M must fit a 16-bit count).
 * n < 1 or n > 255: all three outputs are NaN; so are they when x holds
 * both +inf and -inf (a Walsh average is then NaN). */
void PseudoMedian(const double* x, short n, double conf, double* pseudoMedian, double* lower,
                  double* upper);

/* medoid: the element x[i] with the smallest sum of absolute deviations
 * sum_j |x[j] - x[i]|; on equal sums the earliest element of x wins.
 * lowMedian = s[n/2 - 1] and highMedian = s[n/2] for even n; both s[n/2]
 * for odd n.  The sums are formed only for the values that can hold the
 * minimum (prefix-sum bounds rule out the rest): 6 ms for 32,767 values.
 * n < 1: all three outputs are NaN.  An infinity in x makes
 * every sum infinite or NaN: the medoid is NaN, the medians are kept. */
void MedianVar(const double* x, short n, double* medoid, double* lowMedian, double* highMedian);

/* Quartiles as medians of halves: with h = n/2, the lower half is s[0..h-1]
 * and the upper half the h largest values s[n-h..n-1] (for odd n the
 * median s[h] belongs to neither).  q1 and q3 are the medians of the lower
 * and upper halves (as by Median).  n < 2: q1 and q3 are NaN. */
void Inter(const double* x, short n, double* q1, double* q3);

/* Interquartile range q3 - q1 with the quartiles of Inter.  n < 2: NaN. */
double InterRange(const double* x, short n);

/* Smallest number of equal-width classes m = 2, 3, ... n - 1 whose
 * histogram, with every value replaced by its class midpoint, the
 * two-sample Kuiper test at the 0.05 level cannot tell from the data
 * (significance strictly above 0.05).  Classes run from min x to max x,
 * width (max - min)/m, half-open [e_j, e_j+1) except the closed last one.
 * A reconstruction equal to the data (distance 0, significance 0) does not
 * pass.  Returns n when no m passes, in particular for n < 3 and for a
 * sample with all values equal (the reconstruction is then the data
 * itself, at distance 0).  The sample is sorted once; each candidate costs a
 * pass over its classes and the sample's distinct values (a few candidates
 * at a time on up to four threads from n = 2048 on, once a pass is long):
 * for 32,767 values about 0.01 s at two decimals, 0.04 s with all values
 * distinct, 1.5 s at one decimal (80 distinct values, every candidate
 * tried).
 * NaN or an infinity in x: 0. */
short ClassesOptimal(const double* x, short n);

/* Class count of smallest Shimazaki-Shinomoto cost over m = 2 ... n - 1.
 * For entry j = m - 2 of the caller's arrays (n - 2 entries each):
 * width[j] = the class width (difference of the first two class
 * midpoints), cost[j] = (2 kbar - v)/width^2, with kbar and v the mean and
 * the variance (divisor m) of the m class counts.  Returns the first m of
 * smallest cost.  n < 3: no candidate exists; nothing is written and n is
 * returned.  The sample is sorted once and each m costs one pass over its
 * m classes, shared out over up to four threads from n = 2048 on: the time
 * grows as n^2, about 0.2 s for 32,767 values with ties (two decimals),
 * 0.7 to 0.9 s for 32,767 distinct values.  All values equal: the
 * widths are 0, the costs are infinite or NaN, and the result is 2.  NaN or
 * an infinity in x: every entry of cost and width is NaN and the result is
 * 0. */
short ShimazakiShinomoto(const double* x, short n, double* cost, double* width);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_LOCATION_H */
