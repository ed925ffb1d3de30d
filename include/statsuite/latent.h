/* statsuite latent: factor analysis.
 *
 * Matrices are stored by columns: element (i, j) of a matrix with r rows is
 * at index i + j*r.  Correlation matrices are n x n and read as given (no
 * check of symmetry or of a unit diagonal).  Loadings are returned as
 * columns, one column per factor, factors in order of decreasing eigenvalue.
 * Statuses are 16-bit: 0 success, -1 a scratch allocation failed, -2 an
 * argument or a quantity is outside its valid range (a count below 1, a
 * matrix over 32,767 elements, a singular matrix), -3 an iteration limit
 * was reached.  No function keeps state; all may run on several threads
 * at once on distinct arrays.
 *
 * NaN and infinities: a correlation matrix or a loading matrix with a NaN
 * or an infinite element among those a function reads is refused before
 * anything is written: -2 with the outputs untouched (PrincipalFactor still
 * sets *nf to 0 first), and NaN in every pct[k] for PercentOfVariance,
 * which reads only the diagonal of R and the nf columns of F.  Krauth gives
 * NaN and Gram -2 for a NaN element; VectorSum adds as IEEE arithmetic does
 * (NaN stays NaN, an infinity stays infinite).  A typical sequence is Reduction, PrincipalFactor,
 * PercentOfVariance, then Varimax on the loadings. */
#ifndef STATSUITE_LATENT_H
#define STATSUITE_LATENT_H

#ifdef __cplusplus
extern "C" {
#endif

/* Reduced correlation matrix: copies R (n x n) into Rr and replaces the
 * diagonal by communality estimates; the off-diagonal elements of Rr equal
 * those of R.  method:
 *   0  none, the diagonal of R is kept;
 *   1  the largest absolute correlation with another variable;
 *   2  the squared multiple correlation 1 - 1/r^ii (r^ii the diagonal of the
 *      inverse of R); a singular R is not reported: Rr = R, status 0;
 *   3  the mean absolute correlation with the other n - 1 variables (0 for
 *      n = 1, where there are none);
 *   any other value: the triad estimate |r_ik|·|r_il| / |r_kl|, k and l the
 *      two variables most strongly correlated with i (the first of equal
 *      ones); needs n >= 3; where r_kl = 0 the diagonal of R is kept.
 * Returns 0; -1 on allocation failure; -2 for the triad method with n < 3
 * (Rr then holds a copy of R) or for n < 1, n·n > 32,767 or a NaN or
 * infinite element of R (nothing written). */
short Reduction(const double* R, double* Rr, short n, short method);

/* Principal factors of a correlation or reduced correlation matrix R
 * (n x n), by the Jacobi eigen-decomposition (tolerance 1e-6).  F (n x n)
 * receives the unit eigenvectors as columns in order of decreasing
 * eigenvalue, sorted by selection: for each position the first largest of
 * the remaining eigenvalues is exchanged into it, so equal eigenvalues need
 * not stay in the order the decomposition left them (eigenvalues left as
 * 1, 1, 2 come out as 2, the second 1, the first 1);
 * the leading *nf columns, those of the non-negative eigenvalues, are scaled
 * by the square root of their eigenvalue into loadings.  The remaining
 * columns hold the unscaled eigenvectors of the negative eigenvalues.
 * *nf is set to 0 first.  Returns 0; -1 on allocation failure (F
 * untouched); -2 for n < 1, n·n > 32,767 or a NaN or infinite element of R
 * (F untouched); -3 when the
 * eigen-decomposition reaches its rotation limit (F then holds its
 * unsorted eigenvectors, *nf = 0). */
short PrincipalFactor(const double* R, short n, double* F, short* nf);

/* Share of the total variance explained by each of the first nf factors:
 * pct[k] = (sum of squared loadings of column k of F) / (0.01·T), with T the
 * diagonal sum of R (n x n) and F n x nf.  For loadings from PrincipalFactor
 * the sum of squares is the eigenvalue.  When T is exactly 0 (also for
 * n < 1, where neither R nor F is read) every pct[k] is NaN; so is every
 * pct[k] when a diagonal element of R or an element of the nf columns of F
 * is NaN or infinite.  Nothing is written for nf < 1. */
void PercentOfVariance(const double* R, short n, const double* F, double* pct, short nf);

/* Varimax rotation of the loadings F (n variables x m factors), in place,
 * with Kaiser's row normalisation: pairs of factors are rotated by the
 * closed-form angle (angles below 1e-6 are not applied) in sweeps over all
 * pairs until the criterion changes by at most 1e-6.  The row norms (the
 * square roots of the communalities) are preserved.  A row whose squared
 * loadings sum to 0 (zero loadings, or loadings so small that their squares
 * underflow) is neither normalised nor scaled back: it is rotated as it is,
 * so a zero row stays zero and a row of tiny loadings keeps its norm.
 * Returns 0; -1 on allocation failure (F untouched); -2 for n < 1, m < 1,
 * n·m > 32,767 or a NaN or infinite loading (F untouched); -3 when 10000
 * sweeps pass without convergence, or at once when the criterion is NaN
 * (loadings so large that their fourth powers overflow); F then holds the
 * loadings of the last sweep, denormalised. */
short Varimax(double* F, short n, short m);

/* Maximum-likelihood factor loadings of the correlation matrix R (n x n) by
 * Lawley's fixed-point iteration, started from PrincipalFactor.  The number
 * of factors m is k when 0 < k < m0, otherwise m0, the number of
 * non-negative eigenvalues of R; it is written to *nf once the scratch is
 * obtained.  The iteration stops when successive estimates differ by less
 * than 0.001 in the sum of absolute differences.  On return the first m
 * columns of F (n x n) hold the loadings, in the canonical orientation in
 * which ΛᵀΨ⁻¹Λ is diagonal (its eigenvalues unsorted); the other columns
 * keep what PrincipalFactor wrote.  h (n) holds the communalities of the
 * loadings that entered the last step.
 * Returns 0; -1 on allocation failure; -2 for n < 1, n·n > 32,767 or a NaN
 * or infinite element of R (nothing written), when R has no non-negative eigenvalue (*nf not
 * written), when a uniqueness 1 - h_i² makes Ψ singular (a communality of
 * exactly 1, or within 1e-6 of 1 for the last variable), when ΛᵀΨ⁻¹Λ is
 * singular to 1e-6, or when the estimates overflow; -3 after
 * 1,000,000 iterations without convergence (a communality near or above 1,
 * or equal eigenvalues of ΛᵀΨ⁻¹Λ whose orientation keeps changing): every
 * input that converges within 1,000,000 steps converges.  Running all of
 * them takes about 1 s for 4 variables, 70 to 90 s for 181 variables and
 * 10 factors and about 4.5 minutes for 181 variables and 30 factors (one
 * core, release build, a processor with AVX2); -3 also when
 * the eigen-decomposition reaches its rotation limit.  After a failure
 * inside the iteration F and h hold the values of the last completed
 * steps. */
short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf);

/* Determinant of A (n x n) by Crout's factorisation without pivoting, in
 * place: on return A holds L on and below the diagonal and the unit upper
 * factor U above it.  A pivot of exactly 0 before the last row stops the
 * factorisation (A then holds the factors completed so far, and the zero
 * pivot's column of L): the result is 0 when that column of L is zero on
 * and below the diagonal (A is singular), and NaN otherwise (the
 * determinant cannot be formed without row exchanges).  1 for n < 1.
 * The same function as in assoc. */
double Krauth(double* A, short n);

/* Whether the symmetric A (n x n) can be a Gram (cross-product) matrix:
 * 0 when A is exactly symmetric and the determinants (by Krauth) of its
 * trailing principal submatrices of rows and columns i .. n-1, i = 0 ..
 * n-1, are all non-negative; -2 when it is not symmetric or a determinant
 * is negative or NaN; -1 on allocation failure.  The same function as in
 * assoc. */
short Gram(const double* A, short n);

/* Sum of x[0] … x[n-1], accumulated in index order; 0 for n < 1.  A NaN
 * gives NaN, an infinity an infinite sum (NaN when both signs occur). */
double VectorSum(const double* x, short n);

#ifdef __cplusplus
}
#endif

#endif
