// Thurstone scaling: the dominant eigenvectors of X·Xᵀ and Xᵀ·X by the Jacobi
// method, and the dominant eigenvector of a square matrix by power iteration.
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "consensus/aggregation.hpp"
#include "consensus/column_ranks.hpp"
#include "numcore/boundary.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/consensus.h"

namespace consensus {

namespace {

// Diagonalises the order × order matrix S in place (eigenvectors into V),
// sorts the eigenvalues decreasingly at the front of S with the columns of V
// and copies the eigenvector of the largest one into dominant.
short DominantEigenvector(double* S, double* V, short order, double* dominant) {
  short rotations = 0;
  const short status = numcore::JacobiEigen(S, order, 1.0e-6, &rotations, V);
  if (status != 0) return status;
  for (short i = 0; i < order; ++i) S[i] = S[At(i, i, order)];
  numcore::SortEigenDescending(S, V, order);
  for (short i = 0; i < order; ++i) dominant[i] = V[i];
  return 0;
}

}  // namespace

short Thurstone(const double* X, short m, short n, double* u, double* v) {
  const std::size_t side = m > n ? m : n;
  std::unique_ptr<double[]> S(new (std::nothrow) double[side * side]);
  std::unique_ptr<double[]> V(new (std::nothrow) double[side * side]);
  if (!S || !V) return numcore::kNoMemory;

  numcore::MatMulTransB(X, X, S.get(), m, n, m);
  short status = DominantEigenvector(S.get(), V.get(), m, u);
  if (status != 0) return status;

  numcore::MatMulTransA(X, X, S.get(), n, m, n);
  status = DominantEigenvector(S.get(), V.get(), n, v);
  return status;
}

short Thurstone27(const double* A, short n, double* x) {
  std::unique_ptr<double[]> y(new (std::nothrow) double[n]);
  if (!y) return numcore::kNoMemory;
  for (short i = 0; i < n; ++i) x[i] = 1;

  // 300 iterations are tested for convergence; the 301st ends the call.
  constexpr int kLastIteration = 301;
  for (int iteration = 1;; ++iteration) {
    numcore::MatMul(A, x, y.get(), n, n, 1);
    double squares = 0;
    for (short i = 0; i < n; ++i) squares += y[i] * y[i];
    const double norm = std::sqrt(squares);
    if (norm == 0) return numcore::kDomain;
    double change = 0;
    for (short i = 0; i < n; ++i) {
      y[i] = y[i] / norm;
      change += (x[i] - y[i]) * (x[i] - y[i]);
      x[i] = y[i];
    }
    if (iteration == kLastIteration) return numcore::kNoConvergence;
    if (std::sqrt(change) <= 1.0e-6) return 0;
  }
}

}  // namespace consensus
