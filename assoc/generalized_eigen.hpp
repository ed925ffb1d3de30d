// Cholesky factorisation, transpose and the generalized symmetric
// eigenproblem behind the canonical correlations.  Matrices by columns.
#pragma once

namespace assoc {

// L (n x n) lower triangular with S = L L', reading only the lower triangle
// of S.  Each off-diagonal L(i, j) = (S(i, j) - sum_{k<j} L(i, k) L(j, k)) /
// L(j, j), the diagonal L(i, i) = sqrt(S(i, i) - sum_{k<i} L(i, k)^2), each
// sum accumulated in ascending k before it is subtracted.  Returns -2 when a
// divisor L(j, j) is exactly 0 or a radicand is negative (a zero radicand
// passes), else 0.
short Cholesky(const double* S, double* L, short n);

// dst (cols x rows) = transpose of src (rows x cols).
void MatTranspose(const double* src, double* dst, short rows, short cols);

// Solves M x = lambda S x for symmetric M and positive definite S (both
// n x n): with S = L L' it diagonalises C = L^-1 M L^-T by JacobiEigen and
// maps the eigenvectors back through L' x = y.  On return the diagonal of M
// holds the eigenvalues (unsorted) and the columns of S the eigenvectors X
// with X' S0 X = I.  Status: 0; -1 allocation; -2 S not positive definite
// or L singular to the tolerance; -3 JacobiEigen did not converge.
short GeneralizedEigen(double* M, double* S, short n, double tol);

}  // namespace assoc
