// Whether a symmetric matrix can be a Gram (cross-product) matrix (assoc's
// and latent's Gram).
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "numcore/crout_determinant.hpp"

namespace numcore {

// 0 when A (n x n) is exactly symmetric and the Crout determinants of its
// trailing principal submatrices (rows and columns i .. n-1, i = 0 .. n-1)
// are all non-negative; -2 when it is not symmetric or a determinant is
// negative or NaN; -1 when the scratch matrix cannot be allocated.
inline short GramMatrixStatus(const double* A, short n) {
  const std::ptrdiff_t rows = n;
  for (std::ptrdiff_t i = 0; i < rows; ++i) {
    for (std::ptrdiff_t j = 0; j < rows; ++j) {
      if (A[j * rows + i] != A[j + i * rows]) return -2;
    }
  }
  std::unique_ptr<double[]> minor(new (std::nothrow) double[rows > 0 ? rows * rows : 1]);
  if (!minor) return -1;
  for (short i = 0; i < n; ++i) {
    // The trailing submatrix of order m = n - i, by columns.
    const std::ptrdiff_t m = n - i;
    for (std::ptrdiff_t c = 0; c < m; ++c) {
      for (std::ptrdiff_t r = 0; r < m; ++r) minor[r + c * m] = A[(i + r) + (i + c) * rows];
    }
    const double det = CroutDeterminant(minor.get(), static_cast<short>(m));
    if (det < 0.0 || std::isnan(det)) return -2;
  }
  return 0;
}

}  // namespace numcore
