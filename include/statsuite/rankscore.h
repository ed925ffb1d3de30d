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
 * written to p.  A null p is allowed: nothing is written.  No call reads or
 * writes outside its arrays. */
#ifndef STATSUITE_RANKSCORE_H
#define STATSUITE_RANKSCORE_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Two-sample location rank tests ---------------------------------- */

/* Wilcoxon rank-sum test.  Returns W, the smaller of the two rank sums (that
 * of x when they are equal); writes p = Φ(|z|) (at least 0.5), z from the
 * normal approximation with variance m·k·((N + 1) − T/N/(N − 1))/12.
 * tieCorrection 0 drops the tie sum T = Σ(t³ − t), any other value keeps
 * it; continuity exactly 1 uses |W + 0.5 − E| (the half is added whichever
 * side of E W lies on).  When the variance is not positive (an empty sample,
 * N = 1, all values tied with the tie correction on) it returns 0.5 and
 * leaves p unwritten. */
double WilcoxonTest(const double* x, short nx, const double* y, short ny, double* p,
                    short tieCorrection, short continuity);

/* Mann–Whitney U test.  Returns U, the larger of U₁ and U₂; writes
 * p = Φ(|z|), no tie or continuity correction. */
double MannWhitneyTest(const double* x, short nx, const double* y, short ny, double* p);

/* Van der Waerden normal-scores test.  Returns S, the sum of the normal
 * scores of x; writes p = Φ(z), signed (S < 0 gives p below 0.5). */
double VanDerWaerdenTest(const double* x, short nx, const double* y, short ny, double* p);

/* Savage (exponential-scores) test.  Returns S, the sum of the Savage
 * scores of the larger sample (x when the sizes are equal); writes p = Φ(z),
 * signed.  Tied values get distinct consecutive ranks in the order the pool
 * sort leaves them, not midranks. */
double SavageTest(const double* x, short nx, const double* y, short ny, double* p);

/* Two-sample median test.  Returns the Yates-corrected chi-square of the
 * 2×2 table of values above / not above the pooled median (for odd N the
 * middle observation is dropped first).  When x (after the drop) and y both
 * have at least 16 values, writes the upper-tail chi-square probability on
 * 1 df; otherwise writes one half of the exact two-sided probability of the
 * table given its margins, tables ordered by the two-proportion z.  In the
 * exact sum a table counts when its z is at least z₀·(1 − 1e-7), z₀ the
 * observed one, so tables that tie the observed z in exact arithmetic are
 * not lost to rounding.  When a margin of the table is empty (no value above
 * the median, or none at or below it; one sample emptied by the drop) the
 * chi-square has no value: returns NaN and writes NaN to p. */
double MedianTest(const double* x, short nx, const double* y, short ny, double* p);

/* ---- Two-sample scale rank tests ------------------------------------- */

/* Ansari–Bradley test.  Returns A, the sum of the Ansari–Bradley scores
 * (min(i, N + 1 − i) by sorted position, averaged over ties) of x; writes
 * p = Φ(z), signed.  tieCorrection 0 uses the untied variance; any other
 * value uses the tie-corrected variance when a tie exists. */
double AnsariBradleyTest(const double* x, short nx, const double* y, short ny, double* p,
                         short tieCorrection);

/* Klotz test.  Returns K, the sum of the squared normal scores of x; writes
 * the upper tail p = 1 − Φ(z), so an x more spread out than y gives p
 * below 0.5. */
double KlotzTest(const double* x, short nx, const double* y, short ny, double* p);

/* Conover's squared-ranks test on the absolute deviations from each
 * sample's mean.  Returns T, the sum of the squared ranks of x; writes the
 * upper tail p = 1 − Φ(z). */
double ConoverTest(const double* x, short nx, const double* y, short ny, double* p);

/* Siegel–Tukey test.  Returns R, the sum of the Siegel–Tukey ranks of x
 * (ranks alternating between the ends of the sorted pool, averaged over
 * ties); writes p = Φ(z), signed.  No tie correction of the variance. */
double SiegelTukeyTest(const double* x, short nx, const double* y, short ny, double* p);

/* Brown–Mood test.  Returns M, how many ranks of the smaller sample (x when
 * the sizes are equal) exceed (N + 1)/2; writes p = Φ(z), signed. */
double MoodBrownTest(const double* x, short nx, const double* y, short ny, double* p);

/* ---- Paired and runs tests ------------------------------------------- */

/* ---- Two-sample distribution tests ----------------------------------- */

/* ---- Contingency tables, proportions and ROC ------------------------- */

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_RANKSCORE_H */
