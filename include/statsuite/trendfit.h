/* statsuite trendfit: singular value decomposition and the weights of a
 * polynomial moving average.
 *
 * Matrices are stored by columns: element (i, j) of a matrix with r rows is
 * at index i + j*r.  Every matrix holds at most 32,767 elements.  Statuses
 * are 16-bit: 0 success, -1 a scratch allocation failed, -2 a matrix to be
 * inverted is singular to the absolute tolerance 1e-6 (or its inverse
 * overflowed), or an argument is outside its range; -3 the eigen-
 * decomposition did not converge within its rotation limit.  No function
 * keeps state; all may run on several threads at once on distinct arrays.
 *
 * NaN and infinities: a NaN or infinite element of the matrix given to
 * SingularValueDecomposition makes every sum of products meaningless; the
 * call returns -2 with nothing written.  Weights reads no floating-point
 * argument. */
#ifndef STATSUITE_TRENDFIT_H
#define STATSUITE_TRENDFIT_H

#ifdef __cplusplus
extern "C" {
#endif

/* A (m x n, n variables of m observations) = U·S·Vᵀ through the Jacobi
 * eigen-decomposition (tolerance 1e-6) of AᵀA.  Writes S (n x n) with the
 * singular values σ0 >= σ1 >= … on its diagonal (column 0 is zero below the
 * diagonal; the other off-diagonal elements keep the decomposition's small
 * residuals), V (n x n) with the right singular vectors as columns (column k
 * belongs to σk, sign as the rotations leave it) and U (m x n) = A·(S·Vᵀ)⁻¹.
 * An eigenvalue of AᵀA that rounding leaves below 0 gives σ = 0.
 * Accuracy: every σk is within 1e-12·σ0 of the exact value.  AᵀA squares
 * the condition number, so where the error bound of its eigenvalues (the
 * residual off-diagonal part plus (m + 8n)·ε·‖A‖²_F) does not secure that
 * (a wide spread of singular values, a rank-deficient A), S and V come
 * instead from one-sided Jacobi rotations of A itself: S is then diagonal
 * (zeros off the diagonal, the first of equal σ first), a zero singular
 * value is a rounding residue of a few ε·σ0 rather than 0, and U is formed
 * as above.  From n >= 24 those rotations start on a second thread beside
 * the eigen-decomposition and stop once its eigenvalues prove reliable (the
 * same results).
 * Returns 0; -1 on allocation failure (nothing written, except when the
 * scratch of the inversion fails: S and V are then complete and U is not
 * meaningful); -2 when S·Vᵀ is singular, that is A is rank-deficient (in
 * particular m < n): S and V are then complete but U is not meaningful;
 * -2 also for m < 1, n < 1, a
 * matrix over 32,767 elements or a NaN or infinite element of A (nothing
 * written); -3 when the eigen-
 * decomposition reaches its rotation limit (S and V then hold its state,
 * U is not written). */
short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                 double* V);

/* Least-squares weights of a polynomial of degree d fitted to the n = 2h+1
 * equally spaced points t = -h … h: with X (n x c, c = d+1) the matrix of
 * powers X(t, j) = tʲ (0⁰ = 1), writes G (c x c) = (XᵀX)⁻¹ and W (c x n)
 * = G·Xᵀ, so W(s, t) = W[s + t·c] is the weight of point t in the fitted
 * coefficient of xˢ; row 0 gives the smoothed value at the centre of the
 * window.  W must have room for max(c·n, c·c) elements.
 * Returns 0; -1 on allocation failure; -2 when XᵀX is singular to 1e-6,
 * in particular when c > n (W then holds XᵀX and G is not meaningful), or
 * when its inverse overflows (large h and d); -2 also for h < 0, d < 0 or
 * when n·c or c·c exceeds 32,767 (nothing written). */
short Weights(short h, short d, double* G, double* W);

#ifdef __cplusplus
}
#endif

#endif
