// Determinant by Crout's factorisation (compiled into groupcomp and latent
// as well, from krauth.cpp).
#pragma once

namespace assoc {

// Factors A (n x n, by columns) in place as L U with U unit upper
// triangular, without pivoting, and returns the determinant, the product of
// the diagonal of L.  A pivot of exactly 0 before the last row stops the
// factorisation: the result is then 0 when the pivot's column of L is zero
// on and below the diagonal (A is singular) and NaN otherwise.
double Krauth(double* A, short n);

}  // namespace assoc
