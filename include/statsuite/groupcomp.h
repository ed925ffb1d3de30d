/* statsuite groupcomp: analysis of variance, homogeneity of variances,
 * k-sample rank tests, multiple comparisons and multivariate two-sample
 * tests.
 *
 * Every function computes a statistic only; none computes a significance
 * level.  Each comment says to which distribution, with which degrees of
 * freedom, the caller refers the statistic.
 *
 * Layouts (all counts are 16-bit):
 *  - grouped sample: the N observations of k groups stored group after
 *    group, plus k group sizes; N = the sum of the sizes;
 *  - balanced sample: k groups of n observations each, group after group;
 *    note that CochraneG and Tukey take n (one group's size) BEFORE k;
 *  - two-way layout: b rows (blocks) by t columns (treatments), one
 *    observation per cell, stored by columns (column j is x[j*b] ...
 *    x[j*b + b - 1]); the row count is passed before the column count;
 *  - pair order: outputs with one value per pair of groups list the pairs
 *    (0,1), (0,2), ..., (0,k-1), (1,2), ..., (k-2,k-1): k(k-1)/2 entries;
 *  - sample matrices of the multivariate tests: n rows (observations) by
 *    p columns (variables), stored by columns.
 *
 * Caller's limits common to all functions: every pointer is valid for the
 * sizes passed; N, b*t, n*k, p*p and n1 + n2 stay within 32767.
 * Sizes outside these limits, negative or zero sizes and too few groups are
 * caught rather than read: the double-valued functions then return NaN and
 * write nothing; the status-valued functions return -2 and write nothing,
 * except Dunn, whose status is always 0 (it accepts empty groups and writes
 * NaN for the pairs it cannot compare; see there).
 * When scratch memory cannot be allocated a double-valued function returns
 * NaN and a status-valued function returns -1; outputs are then untouched.
 * The scalar outputs (Page's *L, MANOVA's two F ratios) may be null
 * pointers, which are not written; output arrays must be valid.
 *
 * NaN and infinite data: a NaN among the observations a function reads
 * gives NaN from the double-valued functions (Page writes NaN to *L too)
 * and -2 with nothing written from the status-valued ones; Dunn, as for an
 * unreadable layout, returns 0 and writes NaN for every pair.  An infinity
 * is an ordinary value to the rank tests (KruskalWallis,
 * JonckheereTerpstra, Friedman, Page, Dunn, PuriSenTamura, PuriSen), which
 * rank it above or below every finite value; every other function, whose
 * statistic is formed from sums and variances, treats it as NaN.
 *
 * Offset data: the sums of squares are formed as documented below (one
 * pass, Q - G^2/N and the like) wherever that keeps about 12 digits.
 * Where the raw sum of squares exceeds the result 4096-fold (data on a
 * baseline far from 0, such as timestamps or weights in grams; groups far
 * apart; a constant group) ANOVA, Bartlett, Levene, CochraneG, MANOVA,
 * Scheffe, ScheffePair, Tukey, Duncan, Hotelling and JamesSue switch to
 * sums about the first observation, two-pass, so that the statistics keep
 * their digits whatever the baseline and a constant group's variance is
 * exactly 0.  (Scheffe and Levene decide by the pooled sample's, and each
 * group's, own one-pass sum of squares; Hotelling and JamesSue by the
 * diagonal of each cross-product matrix.)
 * No function keeps state; all may run on several threads at once.
 * Kullback, PuriSenTamura and PuriSen share large
 * covariance matrices and rankings among up to 8 threads of their own;
 * every value is computed as on one thread, so the results do not depend
 * on it. */
#ifndef STATSUITE_GROUPCOMP_H
#define STATSUITE_GROUPCOMP_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Analysis of variance and homogeneity of variances ---------------- */

/* F ratio of the one-way analysis of variance of k groups (grouped sample
 * x, sizes[k]).  Refer it to F with k - 1 and N - k degrees of freedom.
 * Needs k >= 2, every size >= 1 and N > k.  NaN outside that domain and
 * when the within-groups sum of squares is not positive (no variation
 * inside the groups: F has no value). */
double ANOVA(const double* x, const short* sizes, short k);

/* Bartlett's statistic for the equality of k variances (grouped sample).
 * Refer it to chi-square with k - 1 degrees of freedom.  Needs k >= 2 and
 * every size >= 2.  NaN outside that domain and when any group's variance
 * is not positive (its logarithm has no value). */
double Bartlett(const double* x, const short* sizes, short k);

/* Levene's test: the one-way ANOVA F ratio of the absolute deviations of
 * the observations from their group means.  Refer it to F with k - 1 and
 * N - k degrees of freedom.  Domain and NaN cases as ANOVA, applied to the
 * deviations (so groups of two observations, whose two deviations are
 * equal, contribute no within-group variation). */
double Levene(const double* x, const short* sizes, short k);

/* Cochran's ratio: the largest of the k group variances divided by their
 * sum, for a balanced sample of k groups of n observations (n first).
 * Equal variances give 1/k.  Needs n >= 2, k >= 2 and n*k <= 32767; NaN
 * outside that domain and when every group is constant (the sum of the
 * variances is not positive). */
double CochraneG(const double* x, short n, short k);

/* Two-way analysis of variance without replication of a b x t table (rows
 * = blocks, columns = treatments, stored by columns).  Writes the F ratio
 * of the columns (refer to F with t - 1 and (t - 1)(b - 1) degrees of
 * freedom) to *f_columns and that of the rows (F with b - 1 and
 * (t - 1)(b - 1)) to *f_rows.  Returns 0; -2 when the residual mean square
 * is not above 1.0e-6 (a value of exactly 1.0e-6 fails), when b < 2 or
 * t < 2, or when b*t exceeds 32767; -1 when scratch memory is short.  The
 * outputs are written only when 0 is returned. */
short MANOVA(const double* x, short b, short t, double* f_columns, double* f_rows);

/* ---- Rank-based k-sample tests (no tie correction; ties get midranks) -- */

/* Kruskal-Wallis H of k groups (grouped sample), on midranks of the pooled
 * sample.  Refer it to chi-square with k - 1 degrees of freedom.  Needs
 * k >= 2 and every size >= 1; NaN otherwise. */
double KruskalWallis(const double* x, const short* sizes, short k);

/* Jonckheere-Terpstra: the normal score (J - E)/sqrt(V) of J, the sum over
 * all pairs of groups of the larger of the two Mann-Whitney counts (ties
 * count one half).  Never negative and independent of the order of the
 * groups.  Refer it to the standard normal distribution (upper tail).
 * Needs k >= 2 and every size >= 1; NaN otherwise. */
double JonckheereTerpstra(const double* x, const short* sizes, short k);

/* Friedman's statistic of a b x t table (blocks by treatments, stored by
 * columns), ranks within blocks.  Refer it to chi-square with t - 1 degrees
 * of freedom.  Needs b >= 1 and t >= 2; NaN otherwise. */
double Friedman(const double* x, short b, short t);

/* Page's test of ordered treatments: writes L = sum over zero-based
 * columns j of (t - j) * R_j (R_j the within-block rank sum of column j;
 * the first column carries the weight t) to *L and returns the normal score
 * (L - E)/sqrt(V).  Ranks increasing from the first column to the last give
 * a negative score; refer it to the standard normal distribution.  Needs
 * b >= 1 and t >= 2; otherwise NaN is returned and *L is not written. */
double Page(const double* x, short b, short t, double* L);

/* Cochran's Q for a b x t table of 0/1 responses (subjects by treatments,
 * stored by columns).  Refer it to chi-square with t - 1 degrees of
 * freedom.  Needs b >= 1 and t >= 2; NaN otherwise and when no subject has
 * a row total strictly between 0 and t (the denominator is 0). */
double CochraneQ(const double* x, short b, short t);

/* ---- Multiple comparisons (one statistic per pair, in pair order) ------ */

/* Scheffe's comparison of the group means: out[pair] = |m_i - m_j| /
 * sqrt((1/n_i + 1/n_j) * MSE), MSE the within-group mean square; by
 * Scheffe's criterion a pair differs when out exceeds sqrt((k - 1) F), F
 * the quantile of F with k - 1 and N - k degrees of freedom.  Returns
 * 0; -2 when the within-group sum of squares is below 1.0e-6, and for
 * k < 2, a size below 1 or N <= k; -1 when scratch memory is short.  The
 * output is written only when 0 is returned. */
short Scheffe(const double* x, const short* sizes, short k, double* out);

/* Pairwise F values of the rows and of the columns of a b x t two-way
 * layout without replication (stored by columns): row_out gets b(b-1)/2
 * values t*(difference of row means)^2/(b-1)/MSE/2, col_out t(t-1)/2
 * values b*(difference of column means)^2/(t-1)/MSE/2, MSE the residual
 * mean square, for comparison with critical values of the caller's
 * choice.  Returns 0; -2 when MSE is below 1.0e-6, when b < 2 or
 * t < 2, or when b*t exceeds 32767; -1 when scratch memory is short.  The
 * outputs are written only when 0 is returned. */
short ScheffePair(const double* x, short b, short t, double* row_out, double* col_out);

/* Dunn's comparison of mean ranks (pooled midranks, no tie correction):
 * out[pair] = |Rbar_i - Rbar_j| / sqrt((1/n_i + 1/n_j) * N(N + 1)/12), a z
 * value for the standard normal distribution.  Returns 0 for k >= 2.  A
 * group of size 0 (an empty group) is allowed: the pairs it takes part in
 * get NaN and the other pairs are computed from the non-empty groups.  A
 * negative size or N above 32767 gives NaN for every pair (status 0).
 * For k < 2 there is no pair and nothing is written; -1 when scratch memory
 * is short (output untouched). */
short Dunn(const double* x, const short* sizes, short k, double* out);

/* Tukey's studentized ranges for a balanced sample of k groups of n
 * observations (n first): out[pair] = |m_i - m_j| / sqrt(MSE/n), to be
 * compared with the studentized range for k means and k(n - 1) degrees of
 * freedom.  Returns 0; -2 when the within-group sum of squares is below
 * 1.0e-6, and for n < 2, k < 2 or n*k above 32767; -1 when scratch memory
 * is short.  The output is written only when 0 is returned. */
short Tukey(const double* x, short n, short k, double* out);

/* Duncan's multiple range statistics (grouped sample): out[pair] =
 * |m_i - m_j| / sqrt((1/n_i + 1/n_j) * MSE/2) (Tukey's value for equal
 * sizes), and steps[pair] = |perm[s] - perm[u]| for the positions s < u of
 * the means sorted ascending (perm[s] the group of the s-th smallest mean,
 * equal means in selection-sort order), both in pair order.  The caller
 * compares out with Duncan's range for N - k degrees of freedom.  Returns
 * 0; -2 when the within-group sum of squares is below 1.0e-6, and for
 * k < 2, a size below 1 or N <= k; -1 when scratch memory is short.  The
 * outputs are written only when 0 is returned. */
short Duncan(const double* x, const short* sizes, short k, double* out, short* steps);

/* ---- Multivariate two-sample tests ------------------------------------- */
/* All take X1 (n1 x p) and X2 (n2 x p), stored by columns, then n1, n2, p.
 * A matrix counts as singular when its inversion (Gaussian elimination with
 * partial pivoting) meets a last pivot below a tolerance: for Hotelling and
 * JamesSue 1.0e-6 times the largest magnitude in the matrix, so that the
 * unit of the data does not matter; for PuriSenTamura and PuriSen, whose
 * rank covariances do not depend on the unit, the absolute 1.0e-6.
 * Kullback's determinants have no such tolerance. */

/* Kullback's statistic for the equality of the two covariance matrices:
 * (n1-1) ln(|S|/|S1|) + (n2-1) ln(|S|/|S2|), S the pooled covariance
 * matrix.  Refer it to chi-square with p(p+1)/2 degrees of freedom.  Needs
 * n1 >= 2, n2 >= 2, p >= 1; NaN outside that domain and when any of the
 * three determinants is not positive (a singular covariance matrix). */
double Kullback(const double* X1, const double* X2, short n1, short n2, short p);

/* Hotelling's T^2 = n1 n2/(n1 + n2) d'S^-1 d for the equality of the mean
 * vectors, S the pooled covariance matrix.  (n1 + n2 - p - 1)/(p(n1 + n2 -
 * 2)) T^2 is F with p and n1 + n2 - p - 1 degrees of freedom; for p = 1 T^2
 * is the square of the pooled two-sample t.  Needs n1 >= 1, n2 >= 1,
 * n1 + n2 > 2, p >= 1; NaN outside that domain and when S is singular
 * (its inversion fails). */
double Hotelling(const double* X1, const double* X2, short n1, short n2, short p);

/* James' statistic for the equality of the mean vectors with separate
 * covariance matrices: n1^2/(n1 + n2) d'U^-1 d, U = W1/n1 + W2/n2 (W the
 * centred cross-product matrices).  Not symmetric in the two samples when
 * n1 != n2.  The reference distribution is the caller's choice (James'
 * approximation refers it to chi-square with p degrees of freedom).
 * Domain and NaN cases as Hotelling (U singular gives NaN). */
double JamesSue(const double* X1, const double* X2, short n1, short n2, short p);

/* Puri-Sen-Tamura rank test of location: a'V^-1 a + b'V^-1 b on the
 * midranks of the pooled sample, variable by variable (a, b the deviations
 * of the two samples' mean ranks from the pooled mean rank, V the
 * covariance matrix of the pooled ranks).  Unchanged by any strictly
 * increasing transformation of a variable.  The two samples are not
 * weighted by their sizes; the reference distribution is the caller's
 * choice (large-sample theory suggests chi-square with p degrees of
 * freedom).  Needs n1 >= 1, n2 >= 1, p >= 1; NaN outside that domain and
 * when V is singular (for instance a variable whose pooled values are all
 * equal). */
double PuriSenTamura(const double* X1, const double* X2, short n1, short n2, short p);

/* As PuriSenTamura, with every pooled rank R replaced by the score
 * (R/(N + 1) - 0.5)^2, N = n1 + n2.  Domain and NaN cases as
 * PuriSenTamura; with N = 2 both scores are equal, so V is singular and the
 * result is NaN. */
double PuriSen(const double* X1, const double* X2, short n1, short n2, short p);

#ifdef __cplusplus
}
#endif

#endif
