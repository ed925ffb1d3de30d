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
#include "numcore/parallel.hpp"
#include "numcore/product.hpp"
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
  const std::size_t rows = m, cols = n;
  // X·Xᵀ and its decomposition, Xᵀ·X and its own: independent, so large
  // ones run on two threads; v is filled from its own buffer only when the
  // first decomposition succeeded, as if they had run one after the other.
  std::unique_ptr<double[]> S1(new (std::nothrow) double[rows * rows]);
  std::unique_ptr<double[]> V1(new (std::nothrow) double[rows * rows]);
  std::unique_ptr<double[]> S2(new (std::nothrow) double[cols * cols]);
  std::unique_ptr<double[]> V2(new (std::nothrow) double[cols * cols]);
  std::unique_ptr<double[]> Xt(new (std::nothrow) double[rows * cols]);
  std::unique_ptr<double[]> dominant(new (std::nothrow) double[cols]);
  if (!S1 || !V1 || !S2 || !V2 || !Xt || !dominant) return numcore::kNoMemory;

  // Xᵀ by columns, so that both products read contiguous columns; each
  // element keeps the sum of MatMulTransB / MatMulTransA.
  for (std::size_t j = 0; j < cols; ++j)
    for (std::size_t i = 0; i < rows; ++i) Xt[j + i * cols] = X[i + j * rows];

  short status[2] = {0, 0};
  const auto decompose = [&](int which, int stride) {
    for (; which < 2; which += stride) {
      if (which == 0) {
        numcore::MatMulByColumns(X, Xt.get(), S1.get(), m, n, m);
        status[0] = DominantEigenvector(S1.get(), V1.get(), m, u);
      } else {
        numcore::MatMulByColumns(Xt.get(), X, S2.get(), n, m, n);
        status[1] = DominantEigenvector(S2.get(), V2.get(), n, dominant.get());
      }
    }
  };
  // Below this order a thread costs more than the smaller decomposition.
  constexpr short kThreadedOrder = 24;
  // A thread that cannot be started leaves its decomposition to this one.
  if ((m < n ? m : n) >= kThreadedOrder && numcore::WorkerThreads(2) == 2)
    numcore::RunOnThreads(2, decompose);
  else
    decompose(0, 1);
  if (status[0] != 0) return status[0];
  if (status[1] != 0) return status[1];
  for (short i = 0; i < n; ++i) v[i] = dominant[i];
  return 0;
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
