// Determinant by Crout's factorisation without pivoting (assoc's and
// latent's Krauth, and the Kullback test's covariance determinants).
#pragma once

#include <cstddef>
#include <limits>

namespace numcore {

// Factors A (n x n, by columns) in place as L U with U unit upper
// triangular, without pivoting, and returns the determinant, the product of
// the diagonal of L (1 for n < 1).  A pivot of exactly 0 before the last row
// stops the factorisation: the result is then 0 when the pivot's column of
// L is zero on and below the diagonal (A is singular) and NaN otherwise (a
// row exchange would be needed).
inline double CroutDeterminant(double* A, short n) {
  const std::ptrdiff_t rows = n;
  auto at = [A, rows](std::ptrdiff_t i, std::ptrdiff_t j) -> double& { return A[i + j * rows]; };
  double det = 1.0;
  for (short i = 0; i < n; ++i) {
    // Column i of L, diagonal included.
    for (short j = i; j < n; ++j) {
      double sum = 0.0;
      for (short k = 0; k < i; ++k) sum += at(j, k) * at(k, i);
      at(j, i) = at(j, i) - sum;
    }
    if (i < n - 1 && at(i, i) == 0.0) {
      // Row i of U would divide by this pivot.  A zero column of L makes A
      // singular; otherwise only a row exchange could go on.
      for (short j = i + 1; j < n; ++j) {
        if (at(j, i) != 0.0) return std::numeric_limits<double>::quiet_NaN();
      }
      return 0.0;
    }
    // Row i of the unit upper factor U.
    for (short j = i + 1; j < n; ++j) {
      double sum = 0.0;
      for (short k = 0; k < i; ++k) sum += at(i, k) * at(k, j);
      at(i, j) = (at(i, j) - sum) / at(i, i);
    }
    det = det * at(i, i);
  }
  return det;
}

}  // namespace numcore
