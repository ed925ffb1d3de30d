/* statsuite rankscore: nonparametric two-sample, paired and runs tests,
 * contingency tables, proportions and ROC analysis.
 *
 * Samples are arrays of double with 16-bit counts; each test returns its
 * statistic and writes one significance value through p.  That value is not
 * the same quantity in every test: each declaration says which it writes.
 * Φ is the standard normal distribution function.  Ranks are 1-based
 * midranks of the pooled data (x first, then y); ties are exactly equal
 * doubles.  No function keeps state; all may run on several threads at once.
 *
 * Bad input in the two-sample rank tests (location and scale sections):
 * an empty or negative sample size, a pooled size nx + ny above 32767, or a
 * null sample pointer with a positive size returns NaN and writes NaN to p
 * (WilcoxonTest keeps its own guard, see there).  Where the statistic exists
 * but its variance is zero or negative, the statistic is returned and NaN is
 * written to p.  No call reads or writes outside its arrays.
 *
 * Output pointers: any scalar output (p, lower, upper, auc, se) may be null;
 * a null one is not written.  ROC's three arrays must hold N values.
 *
 * NaN: a NaN in any sample element a function reads, or in a table cell, a
 * discordant count or the confidence level, gives NaN as the result and NaN
 * in every double output (ROC: see there).  A confidence outside (0, 1) is
 * refused the same way.  Infinities are values like any other where ranks or
 * order define the result: the rank, runs, Smirnov and Kuiper tests, the
 * signed-rank test (as long as no difference is ∞ − ∞) and ROC serve ±∞.
 * ConoverTest, which works on deviations from the sample means, gives NaN
 * for infinite data.  An infinite table cell gives what the formulas give. */
#ifndef STATSUITE_RANKSCORE_H
#define STATSUITE_RANKSCORE_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Two-sample location rank tests ---------------------------------- */

/* Wilcoxon rank-sum test.  Returns W, the smaller of the two rank sums (that
 * of x when they are equal); writes p = Φ(|z|) (at least 0.5), z from the
 * normal approximation with variance m·0.0833333333·k·((N + 1) − T/N/(N − 1)),
 * m and k the sizes of W's sample and of the other.
 * tieCorrection 0 drops the tie sum T = Σ(t³ − t), any other value keeps
 * it; continuity exactly 1 uses |W + 0.5 − E| (the half is added whichever
 * side of E W lies on).  When the variance is not positive (an empty sample,
 * N = 1, all values tied with the tie correction on) it returns 0.5 and
 * leaves p unwritten.  Negative sizes, a pool above 32767 or a null sample
 * with a positive size return NaN and write NaN to p. */
double WilcoxonTest(const double* x, short nx, const double* y, short ny, double* p,
                    short tieCorrection, short continuity);

/* Mann–Whitney U test.  Returns U, the larger of U₁ and U₂; writes
 * p = Φ(|z|), no tie or continuity correction. */
double MannWhitneyTest(const double* x, short nx, const double* y, short ny, double* p);

/* Van der Waerden normal-scores test.  Returns S, the sum of the normal
 * scores of x; writes p = Φ(z), signed (S < 0 gives p below 0.5).  Each
 * distinct rank's score is computed once (on several threads for large N;
 * about 10 ms for N = 32767), the sums in data order. */
double VanDerWaerdenTest(const double* x, short nx, const double* y, short ny, double* p);

/* Savage (exponential-scores) test.  Returns S, the sum of the Savage
 * scores of the larger sample (x when the sizes are equal); writes p = Φ(z),
 * signed.  Tied values get distinct consecutive ranks in the order the pool
 * sort leaves them, not midranks. */
double SavageTest(const double* x, short nx, const double* y, short ny, double* p);

/* Two-sample median test.  Returns the Yates-corrected chi-square of the
 * 2×2 table of values above / not above the pooled median (for odd N the
 * middle observation is dropped first), each |E − O| − 0.5 clamped at 0.  When x (after the drop)
 * and y (as passed) both have at least 16 values, writes the upper-tail chi-square probability on 1
 * df; otherwise writes one half of the exact two-sided probability of the table given its margins,
 * tables ordered by the two-proportion z.  In the exact sum a table counts when its z is at least
 * z₀·(1 − 1e-7), z₀ the observed one, so tables that tie the observed z in exact arithmetic are not
 * lost to rounding.  When a margin of the table is empty (no value above the median, or none at or
 * below it; one sample emptied by the drop) the chi-square has no value: returns NaN and writes NaN
 * to p. */
double MedianTest(const double* x, short nx, const double* y, short ny, double* p);

/* ---- Two-sample scale rank tests ------------------------------------- */

/* Ansari–Bradley test.  Returns A, the sum of the Ansari–Bradley scores
 * (min(i, N + 1 − i) by sorted position, averaged over ties) of x; writes
 * p = Φ(z), signed.  tieCorrection 0 uses the untied variance; any other
 * value uses the tie-corrected variance when a tie exists.  N = 2 without
 * ties has zero variance: A is returned and NaN written to p. */
double AnsariBradleyTest(const double* x, short nx, const double* y, short ny, double* p,
                         short tieCorrection);

/* Klotz test.  Returns K, the sum of the squared normal scores of x; writes
 * the upper tail p = 1 − Φ(z), so an x more spread out than y gives p
 * below 0.5.  Scores computed as for VanDerWaerdenTest. */
double KlotzTest(const double* x, short nx, const double* y, short ny, double* p);

/* Conover's squared-ranks test on the absolute deviations from each
 * sample's mean.  Returns T, the sum of the squared ranks of x; writes the
 * upper tail p = 1 − Φ(z).  When every deviation ranks alike (all tied) the
 * variance is zero: T is returned and NaN written to p.  An infinite value
 * (an infinite mean, a deviation ∞ − ∞) gives NaN and writes NaN to p. */
double ConoverTest(const double* x, short nx, const double* y, short ny, double* p);

/* Siegel–Tukey test.  Returns R, the sum of the Siegel–Tukey ranks of x
 * (ranks alternating between the ends of the sorted pool, averaged over
 * ties); writes p = Φ(z), signed.  No tie correction of the variance. */
double SiegelTukeyTest(const double* x, short nx, const double* y, short ny, double* p);

/* Brown–Mood test.  Returns M, how many ranks of the smaller sample (x when
 * the sizes are equal) exceed (N + 1)/2; writes p = Φ(z), signed. */
double MoodBrownTest(const double* x, short nx, const double* y, short ny, double* p);

/* ---- Paired and runs tests ------------------------------------------- */

/* Wilcoxon signed-rank test of the n pairs (x[i], y[i]).  The absolute
 * differences |x[i] − y[i]| get midranks, zero differences included; returns
 * W₊, the sum of the ranks of the differences x[i] − y[i] >= 0 (zero
 * differences count as positive).  Writes p = Φ(|z|) with
 * z = |W₊ − n(n + 1)/4| / √(n(n + 1)(2n + 1)·0.0416666667 − 0.0208333333·T),
 * or p = 0.5 when the differences y[i] − x[i] sum to exactly 0.
 * tieCorrection 0 sets the tie sum T = Σ(t³ − t) to 0, any other value keeps
 * it.  Needs n >= 1; n < 1 returns NaN and writes NaN to p, as does a pair
 * whose difference is NaN (a NaN value, or equal infinities). */
double WilcoxonSignedTest(const double* x, short n, const double* y, double* p,
                          short tieCorrection);

/* Wald–Wolfowitz runs test.  Pools x then y, sorts the pool and returns R,
 * the number of runs of sample labels in sorted order; tied values of the
 * two samples keep the order the (unstable) selection sort leaves them in.
 * Writes p = Φ(z), z = |R − E|/√V, or with continuity exactly 1
 * z = max(|R − E| − 0.5, 0)/√V (p = 0.5 when |R − E| < 0.5);
 * E = 2·nx·ny/N + 1, V = 2·nx·ny·(2·nx·ny − N)/(N²(N − 1)), N = nx + ny
 * (the pool may exceed 32767 values).  An empty or negative sample size
 * returns NaN and writes NaN to p; nx = ny = 1 (V = 0) returns R = 2 and
 * writes NaN to p. */
double WaldWolfowitz(const double* x, short nx, const double* y, short ny, double* p,
                     short continuity);

/* McNemar's test of the two discordant counts b and c of a paired 2×2
 * table.  Returns χ² = (b − c)²/(b + c); writes the upper-tail chi-square
 * probability on 1 df.  b + c exactly 0 returns 0 and writes p = 0.5.
 * The same routine is exported by enumtest. */
double McNemarTest(double b, double c, double* p);

/* As McNemarTest with Yates' correction, χ² = max(|b − c| − 1, 0)²/(b + c):
 * a difference below 1 gives χ² = 0 and p = 1. */
double McNemarYates(double b, double c, double* p);

/* ---- Two-sample distribution tests ----------------------------------- */

/* Two-sample Smirnov test.  Returns D = sup |F_x − F_y|, the largest
 * distance between the empirical distribution functions of x and y
 * (0 <= D <= 1).  When no value occurs in both samples D is found by one
 * scan of each sorted sample against the other: at each value v of the
 * scanned sample, the share u of that sample before v against the share of
 * the other at or below v (u itself at or below the other's smallest value,
 * 1 − u at or above its largest, which ends the scan).  When a value occurs
 * in both, the scans would compare the step functions between its copies
 * and overstate D, so D is then taken at each pooled value once all its
 * copies are counted in both samples (identical samples give D = 0).
 * Writes the Kolmogorov
 * distribution function p = K(√ne · D), ne = nx·ny/(nx + ny), so p near 1
 * means a large distance (0 where √ne · D is below 0.218, as for
 * LambdaDistribution).  Exchanging x and y changes neither result.  An
 * empty or negative sample size returns NaN and writes NaN to p. */
double SmirnovExactTest(const double* x, short nx, const double* y, short ny, double* p);

/* Two-sample Kuiper test.  Returns V = sup(F_x − F_y) + sup(F_y − F_x),
 * the sum of the two one-sided distances between the empirical
 * distribution functions (each at least 0), taken at each pooled value once
 * all its copies are counted in both samples: x = {1, 2, 3} against
 * y = {4, 5, 6} gives V = 1, identical samples give 0.  Writes the tail
 * value p = Σᵢ₌₁¹⁵ (4i²λ² − 1)·exp(−2i²λ²) at λ = √ne · V (small for a large
 * distance; 0 for V = 0, approaching 0.5 as V falls towards 0, and the
 * limit 0.5 itself for 0 < λ < 0.2, where fifteen terms would fall away
 * from it towards −15).  Exchanging
 * x and y changes neither result.  An empty or negative sample size returns
 * NaN and writes NaN to p. */
double KuiperExactTest(const double* x, short nx, const double* y, short ny, double* p);

/* ---- Contingency tables, proportions and ROC ------------------------- */

/* The 2×2 functions take the cells a, b (first row) and c, d (second row)
 * as doubles.  ZTest, Proportion and RelativeRisk treat the rows as the two
 * groups: n₁ = a + b units of which a have the property, n₂ = c + d of
 * which c have it.  Confidence limits use the normal quantile of
 * (confidence + 1)/2, e.g. confidence 0.95; a confidence outside (0, 1), or
 * NaN in it or in a cell, gives NaN for the result and both limits (or p).
 * The cells are not otherwise validated: an empty row in Proportion, an
 * empty row in ZTest whose columns are both occupied, or an empty table in
 * ChiSquareTest has no value and gives NaN results; negative cells give
 * whatever the formulas give (NaN from a logarithm or root of a negative
 * value). */

/* Chi-square test of a 2×2 table.  Returns χ² = Σ (|E − O| − k)²/E over
 * the cells, k = 0.5 when yates is non-zero, else 0, with |E − O| − k
 * clamped at 0 (a cell within 1/2 of its expectation adds nothing, so the
 * corrected χ² never exceeds the plain one); writes the upper-tail
 * chi-square probability on 1 df.  An expected count of exactly 0 (an
 * empty row or column) returns 0 and writes p = 0.5. */
double ChiSquareTest(double a, double b, double c, double d, double* p, short yates);

/* Two-proportion z test of the rows.  Returns
 * z = max(|p₂ − p₁| − k, 0)/√(π(1 − π)(1/n₁ + 1/n₂)), π = (a + c)/N the
 * pooled proportion, k = 0.5(1/n₁ + 1/n₂) when continuity is non-zero,
 * else 0 (z = 0 and p = 1 when the correction exceeds the difference);
 * writes the two-sided
 * p = 2·min(Φ(z), 1 − Φ(z)).  An empty column (π = 0 or 1) returns 0 and
 * writes p = 1. */
double ZTest(double a, double b, double c, double d, double* p, short continuity);

/* Difference of the row proportions.  Returns |p₂ − p₁|; writes
 * |p₂ − p₁| ∓ (q·√(p₁(1 − p₁)/n₁ + p₂(1 − p₂)/n₂) + k) to lower and upper,
 * q the normal quantile, k as in ZTest.  The limits are not clipped to
 * [0, 1]. */
double Proportion(double a, double b, double c, double d, double* lower, double* upper,
                  double confidence, short continuity);

/* Odds ratio ad/(bc) with the log-scale limits exp(ln OR ∓ q·√(1/a + 1/b +
 * 1/c + 1/d)).  When any cell is exactly 0, 0.5 is added to all four cells
 * first. */
double OddsRatio(double a, double b, double c, double d, double* lower, double* upper,
                 double confidence);

/* Relative risk (a/n₁)/(c/n₂) with the log-scale limits
 * exp(ln RR ∓ q·√(b/(a·n₁) + d/(c·n₂))).  When any cell is exactly 0, 0.5 is
 * added to all four cells first. */
double RelativeRisk(double a, double b, double c, double d, double* lower, double* upper,
                    double confidence);

/* Empirical ROC curve of the scores x of the positive group against the
 * scores y of the negative group; N = nx + ny.  Works in the caller's
 * arrays and allocates nothing (the scores are sorted in place in
 * O(N log N); with zeros of both signs tpr and fpr serve as scratch for a
 * sort that leaves −0 and +0 in the order of the descending selection sort
 * taking the last largest value; the shares are counted in O(N log N): a
 * few milliseconds for N = 32767).  thresholds (N values)
 * receives all pooled scores sorted descending; tpr[j] and fpr[j] (N values
 * each) the shares of x and of y scoring at or above thresholds[j].  *auc
 * is the trapezoid sum over consecutive thresholds (the curve runs from the
 * highest threshold to (1, 1); no segment from (0, 0) is added).  When
 * that area is below 0.5 the curve is taken the other way round: tpr and
 * fpr are rewritten with the shares at or below each threshold, the area is
 * recomputed in that direction and 1 is returned; otherwise 0 is
 * returned.  *se is the Hanley–McNeil standard error of the area.  An
 * empty or negative group size, or a NaN score, returns 0, writes NaN to
 * *auc and *se and leaves the three arrays untouched. */
short ROC(const double* x, short nx, const double* y, short ny, double* tpr, double* fpr,
          double* thresholds, double* auc, double* se);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_RANKSCORE_H */
