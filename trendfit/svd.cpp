// SingularValueDecomposition: A = U·S·Vᵀ through the eigen-decomposition of
// the cross-product matrix AᵀA.  V holds its eigenvectors, the singular
// values are the square roots of its eigenvalues, and U = A·(S·Vᵀ)⁻¹.
#include <cmath>
#include <cstddef>
#include <vector>

#include "numcore/eigen.hpp"
#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/trendfit.h"
#include "trendfit/decompositions.hpp"

namespace trendfit {

short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                 double* V) {
  const std::ptrdiff_t nn = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> P(nn), Q(nn);

  // S = AᵀA and its eigen-decomposition.
  numcore::MatMulTransA(A, A, S, n, m, n);
  short rotations = 0;
  const short eigen_status = numcore::JacobiEigen(S, n, 1.0e-6, &rotations, V);
  if (eigen_status != 0) return eigen_status;

  // Eigenvalues to the front of S, sorted decreasing with the columns of V,
  // then back onto the diagonal; column 0 below the diagonal ends zero.
  for (short i = 1; i < n; ++i) S[i] = S[static_cast<std::ptrdiff_t>(i) * (n + 1)];
  numcore::SortEigenDescending(S, V, n);
  for (short i = 1; i < n; ++i) {
    S[static_cast<std::ptrdiff_t>(i) * (n + 1)] = S[i];
    S[i] = 0.0;
  }
  // Singular values.  Rounding can leave the eigenvalue of a rank-deficient
  // A slightly negative; it counts as a zero singular value.
  for (short i = 0; i < n; ++i) {
    double& d = S[static_cast<std::ptrdiff_t>(i) * (n + 1)];
    d = d < 0.0 ? 0.0 : std::sqrt(d);
  }

  // U = A·(S·Vᵀ)⁻¹.
  numcore::MatMulTransB(S, V, P.data(), n, n, n);
  short status = numcore::MatInvertCopy(P.data(), Q.data(), n);
  if (status == 0 && numcore::AnyNonFinite(Q.data(), nn)) status = numcore::kDomain;  // overflowed
  numcore::MatMul(A, Q.data(), U, m, n, n);
  return status;
}

}  // namespace trendfit
