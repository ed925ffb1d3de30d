// PrincipalFactor: principal factors of a (reduced) correlation matrix by the
// Jacobi eigen-decomposition; PercentOfVariance: the share of the total
// variance that each factor explains.
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "latent/factor.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/latent.h"

namespace latent {

short PrincipalFactor(const double* R, short n, double* F, short* nf) {
  *nf = 0;
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> A(R, R + count);

  short rotations = 0;
  const short status = numcore::JacobiEigen(A.data(), n, 1.0e-6, &rotations, F);
  if (status != 0) return status;

  // Eigenvalues to the front of A, then into decreasing order together with
  // their eigenvector columns.
  for (short i = 1; i < n; ++i) A[i] = A[static_cast<std::ptrdiff_t>(i) * (n + 1)];
  numcore::SortEigenDescending(A.data(), F, n);

  // Scale the leading eigenvectors into loadings; the scan stops at the
  // first negative eigenvalue (a zero one counts and gives a zero column).
  short factors = 0;
  for (short i = 0; i < n && A[i] >= 0.0; ++i) {
    ++factors;
    const double scale = std::sqrt(A[i]);
    double* column = F + static_cast<std::ptrdiff_t>(i) * n;
    for (short j = 0; j < n; ++j) column[j] = column[j] * scale;
  }
  *nf = factors;
  return 0;
}

void PercentOfVariance(const double* R, short n, const double* F, double* pct, short nf) {
  double total = 0.0;
  for (short i = 0; i < n; ++i) total += R[static_cast<std::ptrdiff_t>(i) * (n + 1)];
  // A percentage of a zero total is undefined.
  const double quiet_nan = std::numeric_limits<double>::quiet_NaN();
  if (n < 1) {  // no variables: T = 0, and no column of F to address
    for (short k = 0; k < nf; ++k) pct[k] = quiet_nan;
    return;
  }
  for (short k = 0; k < nf; ++k) {
    const double* column = F + static_cast<std::ptrdiff_t>(k) * n;
    double squares = 0.0;
    for (short j = 0; j < n; ++j) squares += column[j] * column[j];
    pct[k] = total == 0.0 ? quiet_nan : squares / (0.01 * total);
  }
}

}  // namespace latent
