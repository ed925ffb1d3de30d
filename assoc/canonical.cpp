// Canonical correlation analysis of two sets of variables.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "assoc/generalized_eigen.hpp"
#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"

namespace assoc {

namespace {

// The pairwise coefficient selected by `code` (0 Pearson, 1 Fechner,
// 2 Spearman, 3 Kendall, 4 Rao, otherwise Bravais) of u and v.  Returns the
// status of Spearman or Kendall, 0 for the others.
short Coefficient(short code, const double* u, const double* v, short n, double* out) {
  switch (code) {
    case 0:
      *out = numcore::PearsonCorrelation(u, v, n);
      return 0;
    case 1:
      *out = numcore::FechnerCoefficient(u, v, n);
      return 0;
    case 2:
      return numcore::SpearmanRho(u, v, n, out);
    case 3:
      return numcore::KendallTauB(u, v, n, out);
    case 4:
      *out = numcore::ZeroShare(u, n, v, n);
      return 0;
    default:
      *out = numcore::BravaisCoefficient(u, n, v, n);
      return 0;
  }
}

// out[i*cols + j] = coefficient(column i of U, column j of W) for i < rows,
// j < cols, the columns (n observations each) copied into u and v first.
short CorrelationBlock(const double* U, short rows, const double* W, short cols, short n,
                       short code, double* u, double* v, double* out) {
  const std::ptrdiff_t obs = n;
  for (std::ptrdiff_t i = 0; i < rows; ++i) {
    for (std::ptrdiff_t j = 0; j < cols; ++j) {
      numcore::VecCopy(U + i * obs, u, n);
      numcore::VecCopy(W + j * obs, v, n);
      const short status = Coefficient(code, u, v, n, &out[i * cols + j]);
      if (status != 0) return status;
    }
  }
  return 0;
}

}  // namespace

short CanonicalCorrelationAnalysis(const double* X, const double* Y, short p, short q, short n,
                                   short coefficient, double* r, double* B, double* A,
                                   double* chi2, double* df) {
  const short m = std::max(p, q);
  const std::size_t square = m > 0 ? static_cast<std::size_t>(m) * static_cast<std::size_t>(m) : 1;
  auto u = numcore::correlation_detail::Scratch<double>(n);
  auto v = numcore::correlation_detail::Scratch<double>(n);
  auto P = numcore::correlation_detail::Scratch<double>(square);
  auto Q = numcore::correlation_detail::Scratch<double>(square);
  if (!u || !v || !P || !Q) return numcore::kNoMemory;

  // Rxy into A (p x q): A[i + j*p] = coefficient(X_i, Y_j).
  const std::ptrdiff_t obs = n;
  for (std::ptrdiff_t i = 0; i < p; ++i) {
    for (std::ptrdiff_t j = 0; j < q; ++j) {
      numcore::VecCopy(X + i * obs, u.get(), n);
      numcore::VecCopy(Y + j * obs, v.get(), n);
      const short status = Coefficient(coefficient, u.get(), v.get(), n, &A[i + j * p]);
      if (status != 0) return status;
    }
  }
  // Rxx into Q, its inverse into P; Ryy into B.
  short status = CorrelationBlock(X, p, X, p, n, coefficient, u.get(), v.get(), Q.get());
  if (status != 0) return status;
  status = numcore::MatInvertCopy(Q.get(), P.get(), p);
  if (status != 0) return status;
  status = CorrelationBlock(Y, q, Y, q, n, coefficient, u.get(), v.get(), B);
  if (status != 0) return status;

  // Q = Rxx^-1 Rxy (p x q), P = Rxy' Q (q x q).
  numcore::MatMul(P.get(), A, Q.get(), p, p, q);
  numcore::MatMulTransA(A, Q.get(), P.get(), q, p, q);

  status = GeneralizedEigen(P.get(), B, q, 1.0e-6);
  if (status != 0) return status;
  const std::ptrdiff_t qq = q;
  for (std::ptrdiff_t j = 0; j < qq; ++j) {
    const double lambda = P[j * (qq + 1)];
    // Written as a positive test so that a NaN eigenvalue fails it too.
    if (!(lambda > 0.0 && lambda < 1.0)) return numcore::kDomain;
    r[j] = std::sqrt(lambda);
  }
  numcore::SortEigenDescending(r, B, q);

  // Bartlett's chi-square of the correlations j .. q-1.
  const int h = (p + q + 1) / 2;
  for (std::ptrdiff_t j = 0; j < qq; ++j) {
    double wilks = 1.0;
    for (std::ptrdiff_t k = j; k < qq; ++k) wilks *= 1.0 - r[k] * r[k];
    chi2[j] = -(n - h) * std::log(wilks);
    df[j] = static_cast<double>((p - j) * (q - j));
  }

  // X weights: A = Rxx^-1 Rxy B, column j divided by r[j].
  numcore::MatMul(Q.get(), B, A, p, q, q);
  const std::ptrdiff_t pp = p;
  for (std::ptrdiff_t j = 0; j < qq; ++j) {
    for (std::ptrdiff_t i = 0; i < pp; ++i) A[i + j * pp] /= r[j];
  }
  return 0;
}

}  // namespace assoc
