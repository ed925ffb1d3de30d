/* statsuite assoc: correlation and association coefficients, correlation and
 * similarity matrices, and canonical correlation analysis.
 *
 * Layouts: a vector is a double array with a 16-bit count; matrices are
 * stored by columns (element (i, j) of a matrix with r rows at i + j*r).
 * Data matrices hold one column per variable, so the n observations of
 * variable j are x[j*n] .. x[j*n + n-1]; Gower takes the transposed layout
 * (one column per object).  Two vectors passed together are paired by index.
 * Ties are exact equality of doubles; a dichotomous variable is 0 against
 * any non-zero value (Gower: 0 and 1).
 *
 * Statuses (short): 0 success, -1 scratch allocation failed, -2 a
 * coefficient or matrix is undefined, singular or not positive definite for
 * the data (NaN data included), -3 an unsupported kind code (Automat,
 * Gower; the value is kept for callers that test it, although it is also
 * the eigen-decomposition's "no convergence" of
 * CanonicalCorrelationAnalysis).  Out-parameters are written only on
 * success unless stated otherwise.  The scalar outputs (Spearman's *rho,
 * Kendall's *tau, Point's *r) may be null pointers, which are not written;
 * output arrays must be valid.
 *
 * NaN and infinite data: a NaN in any element a function reads gives NaN
 * from the double-valued functions (Krauth also fills A with NaN) and -2
 * with nothing written from the status-valued ones.  An infinity is an
 * ordinary value where ranks or the zero/non-zero split define the result
 * (Spearman, Kendall, Bravais, Rao, Point's b, Gower's qualitative and
 * dichotomous variables, Automat, and CanonicalCorrelationAnalysis with
 * codes 2 to 5); where it enters a sum or a variance (Cov, Pearson,
 * Fechner, Point's y, Krauth, Gram, Gower's quantitative variables,
 * CanonicalCorrelationAnalysis with codes 0 and 1) it is treated as NaN.
 * Automat passes it to the pair's coefficient: a Pearson or Point entry of
 * R is then NaN.
 *
 * Degenerate data: a coefficient needing at least two observations is NaN
 * for fewer (Cov, Pearson, Spearman, Kendall).  Pearson and Kendall give 0
 * when a variable takes a single value, and Point when y does (Spearman's
 * formula gives 0 then, up to rounding); Fechner, Bravais and Rao follow
 * their formulas (Bravais is 0 when its denominator is 0).
 *
 * Matrix orders are limited to 181 (at most 32,767 elements per matrix).
 * No function keeps state; all may run on several threads at once.
 * Automat and CanonicalCorrelationAnalysis share large matrices among up
 * to 8 threads of their own; every coefficient is computed as on one
 * thread, so the results do not depend on it. */
#ifndef STATSUITE_ASSOC_H
#define STATSUITE_ASSOC_H

#ifdef __cplusplus
extern "C" {
#endif

/* Sample covariance sum((x_i - mx)(y_i - my)) / (n - 1), means by plain
 * summation in index order.  NaN for n < 2.  Where the means' rounding is
 * no longer negligible beside the sum (the residuals sum(x_i - mx) and
 * sum(y_i - my) give a correction above 2^-36 of it: notably a constant
 * variable) the sum is taken about the first values instead, so a constant
 * variable gives exactly 0. */
double Cov(const double* x, const double* y, short n);

/* Product-moment correlation Cov(x, y) / sqrt(Cov(x, x) Cov(y, y)); 0 when
 * that product is exactly 0 (a constant variable).  NaN for n < 2.  When
 * the product overflows or underflows (data of magnitude past about 1e77
 * or below 1e-77) x and y are scaled by powers of two before the formula,
 * so the coefficient does not depend on the unit.  Automat,
 * CanonicalCorrelationAnalysis and the Pearson entries of their matrices
 * are computed the same way. */
double Pearson(const double* x, const double* y, short n);

/* Spearman's rank correlation with the tie terms T = sum(t^3 - t)/12 of
 * both variables added to the squared rank differences D:
 * rho = 1 - 6 (D + Tx + Ty) / n / (n^2 - 1).  Writes *rho and returns 0,
 * or returns -1 (allocation) or -2 (NaN data) with *rho untouched.  rho is
 * NaN for n < 2. */
short Spearman(const double* x, const double* y, short n, double* rho);

/* Kendall's tau-b: S / sqrt((n0 - Tx)(n0 - Ty)), S the sum over pairs of
 * sgn(x_i - x_j) sgn(y_i - y_j), n0 = n(n-1)/2 and T the number of pairs
 * tied in each variable.  Writes *tau and returns 0, or returns -1
 * (allocation) or -2 (NaN data) with *tau untouched.  tau is NaN for n < 2
 * and 0 when either variable is constant. */
short Kendall(const double* x, const double* y, short n, double* tau);

/* Fechner's sign-agreement coefficient 2P/n - 1, P the number of
 * observations whose deviations from the two means have the same sign (a
 * deviation of 0 counts as positive).  NaN for n = 0.
 * Each mean is the serial sum over n, unless a value lies within that
 * mean's bound of rounding error (n u/(1 - n u) times the mean absolute
 * value, plus u times the mean, u = 2^-53) of it, as on data far from 0
 * beside their spread; there the mean is formed about the first value,
 * x_1 + sum(x_i - x_1)/n, which keeps the signs of offset data.  Infinite
 * data keep the serial mean. */
double Fechner(const double* x, const double* y, short n);

/* Point-biserial coefficient of the dichotomous b (0 versus non-zero)
 * against the quantitative y: (S1/k - S/n) / sqrt(Cov(y, y)/k * (n - k)),
 * k the number of non-zero b, S1 the sum of y over them, S the sum of y.
 * Cov has the divisor n - 1, so r equals Pearson's r of b and y times
 * sqrt((n - 1)/n): a textbook variant of the coefficient, kept as it is.
 * When Cov(y, y) overflows or underflows y is scaled by a power of two
 * first, which leaves r as it is.
 * Returns -2 (r untouched) when b holds a single category (k = 0 or n) or
 * the data hold a NaN (or y an infinity); otherwise writes *r and returns
 * 0.  r is 0 when y is constant. */
short Point(const double* b, const double* y, short n, double* r);

/* Coefficient of zero/non-zero counts: with a, b the numbers of zero and
 * non-zero x (nx elements) and c, d those of y (ny elements),
 * (a d - c b - 2 (nx + ny)) / sqrt((a + c)(b + d)(a + b)(c + d)).  The
 * pairing of observations plays no part.  0 when the denominator is 0. */
double Bravais(const double* x, short nx, const double* y, short ny);

/* The number of zero elements of x divided by nx + ny (y enters through ny
 * only: its elements are not read, so a NaN there changes nothing).  NaN
 * when nx + ny = 0. */
double Rao(const double* x, short nx, const double* y, short ny);

/* Correlation matrix over k variables of mixed kinds.  X is n x k by
 * columns; kinds[a] is 0 quantitative, 1 ordinal or qualitative,
 * 2 dichotomous.  For each pair a < b (a outer), with u and v the two
 * columns, R(a, b) = R(b, a) is chosen by these tests in order: both 0 ->
 * Pearson(u, v); (ka = 1 and kb != 2) or (ka != 2 and kb = 1) ->
 * Kendall(u, v); ka = 2 and kb != 2 -> Point(u, v); ka != 2 and kb = 2 ->
 * Point(v, u); both 2 -> Bravais(u, n, v, n).  So a code outside 0..2 is
 * served as the tests fall (with 1: Kendall, with 2: Point) and ends the
 * call with -3 only against 0 or another such code.  The diagonal is 1.
 * R is k x k.  Status: 0; -1 allocation (in Automat or Kendall); -2 a
 * dichotomous variable with one category (Point), or n < 0 or a NaN in X
 * (R untouched); -3 as above.  After a failure R holds only the pairs
 * finished before the failing one and no diagonal. */
short Automat(const double* X, short k, short n, const short* kinds, double* R);

/* Gower's similarity between the n objects of X (p x n by columns: object j
 * is X[j*p] .. X[j*p + p-1]).  Per variable l: kind 0 scores
 * 1 - |y - x| / range_l (a variable whose range over the objects is 0
 * scores 1, its values being equal); kind 1 scores 1 for exactly equal
 * values, else 0; kind 2 counts only pairs with a 1 (both 1 scores 1, 1
 * and 0 scores 0, anything else is skipped).  S(a, b) = sum of scores /
 * number of counted variables; the diagonal is 1.  S is n x n.  Status: 0;
 * -1 allocation; -2 a pair of objects with no counted variable, or a NaN in
 * X or an infinity in a quantitative variable (S untouched); -3 an
 * unsupported kind code.  After a failure S holds the pairs finished
 * before. */
short Gower(const double* X, short n, short p, const short* kinds, double* S);

/* Determinant of A (n x n) by Crout's factorisation without pivoting, in
 * place: on return A holds L on and below the diagonal and the unit upper
 * factor U above it.  A pivot of exactly 0 before the last row stops the
 * factorisation (A then holds the factors completed so far, and the zero
 * pivot's column of L): the result is 0 when that column of L is zero on
 * and below the diagonal (A is singular), and NaN otherwise (the
 * determinant cannot be formed without row exchanges).  1 for n < 1. */
double Krauth(double* A, short n);

/* Whether the symmetric A (n x n) can be a Gram (cross-product) matrix:
 * 0 when A is exactly symmetric and the determinants (by Krauth) of its
 * trailing principal submatrices of rows and columns i .. n-1, i = 0 ..
 * n-1, are all non-negative; -2 when it is not symmetric or a determinant
 * is negative or NaN; -1 on allocation failure. */
short Gram(const double* A, short n);

/* Canonical correlation analysis of the p variables X (n x p) against the
 * q variables Y (n x q), both by columns.  coefficient selects the pairwise
 * coefficient of all three correlation matrices: 0 Pearson, 1 Fechner,
 * 2 Spearman, 3 Kendall, 4 Rao, any other value Bravais (Rao and Bravais
 * with both lengths n).  Solves Rxy' Rxx^-1 Rxy b = lambda Ryy b and writes:
 * r (q) the canonical correlations sqrt(lambda), decreasing; B (q x q) the
 * Y weights by columns, b' Ryy b = 1; A (p x q) the X weights
 * Rxx^-1 Rxy b / r; chi2 (q) Bartlett's statistic -(n - h) ln prod_{k>=j}
 * (1 - r_k^2) with h = (p + q + 1)/2 in integer division; df (q)
 * (p - j)(q - j); no significance is computed (chi2 on df degrees of
 * freedom is referred to the upper chi-square tail).  The caller keeps
 * n >= 2, 1 <= q <= p and p, q <= 181; p < 1, q < 1 or n < 0, a NaN in X
 * or Y, or with codes 0 and 1 an infinity, returns -2 with nothing
 * written.  Status: 0; -1 allocation; -2 Rxx singular to 1e-6, Ryy
 * not positive definite, or an eigenvalue lambda not inside (0, 1) (NaN
 * included; for q > p some lambda is 0 in exact arithmetic, and the status
 * is -2 when rounding leaves it <= 0); -3 the eigen-decomposition did not
 * converge.  After a failure A may hold Rxy and B Ryy or intermediate
 * values; chi2 and df are unwritten, and r is unwritten except, after the
 * eigenvalue check fails, for the roots of the eigenvalues checked before
 * the failing one. */
short CanonicalCorrelationAnalysis(const double* X, const double* Y, short p, short q, short n,
                                   short coefficient, double* r, double* B, double* A, double* chi2,
                                   double* df);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_ASSOC_H */
