// Gram-matrix test (compiled into latent as well, from gram.cpp, together
// with krauth.cpp).
#pragma once

namespace assoc {

// 0 when A (n x n) is exactly symmetric and the Krauth determinants of its
// trailing principal submatrices (rows and columns i .. n-1, i = 0 .. n-1)
// are all non-negative; -2 when it is not symmetric or a determinant is
// negative or NaN; -1 when the scratch matrix cannot be allocated.
short Gram(const double* A, short n);

}  // namespace assoc
