// Canonical correlation analysis of two sets of variables.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assoc/generalized_eigen.hpp"
#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"
#include "numcore/correlation_columns.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"

namespace assoc {

short PairCoefficient(short code, const double* u, const double* v, short n, double* out) {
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

namespace {

// out[i*cols + j] = coefficient(column i of U, column j of W) for i < rows,
// j < cols, the columns (n observations each) copied into u and v first.
short CorrelationBlock(const double* U, short rows, const double* W, short cols, short n,
                       short code, double* u, double* v, double* out) {
  const std::ptrdiff_t obs = n;
  for (std::ptrdiff_t i = 0; i < rows; ++i) {
    for (std::ptrdiff_t j = 0; j < cols; ++j) {
      numcore::VecCopy(U + i * obs, u, n);
      numcore::VecCopy(W + j * obs, v, n);
      const short status = PairCoefficient(code, u, v, n, &out[i * cols + j]);
      if (status != 0) return status;
    }
  }
  return 0;
}

}  // namespace

// The correlation matrices: Rxy into A (A[i + j*p]) and Rxx into Q
// (Q[i*p + j]), or with ryy set Ryy into B (B[i*q + j]).  Pearson, Spearman and Kendall
// prepare each column once (centred or ranked) and share the pairs among
// threads, Pearson's and Kendall's symmetric blocks computing each pair
// once; every coefficient is the one the pairwise function gives.  The
// other coefficients, and fewer than two observations, go pair by pair.
short CanonicalCorrelationMatrices(const double* X, const double* Y, short p, short q, short n,
                                   short code, bool ryy, double* u, double* v, double* A, double* Q,
                                   double* B) {
  const std::ptrdiff_t obs = n;
  if (n >= 2 && code == 0) {
    const numcore::CentredColumns<short> cy(Y, n, q);
    if (ryy) {
      numcore::PearsonMatrix(cy, q, cy, q, true, B, q, 1);
      return 0;
    }
    const numcore::CentredColumns<short> cx(X, n, p);
    numcore::PearsonMatrix(cx, p, cy, q, false, A, 1, p);
    numcore::PearsonMatrix(cx, p, cx, p, true, Q, p, 1);
    return 0;
  }
  if (n >= 2 && (code == 2 || code == 3)) {
    const bool kendall = code == 3;
    const numcore::RankedColumns<short> rx(X, n, ryy ? 0 : p, kendall), ry(Y, n, q, kendall);
    // One block: out[i*row_step + j*col_step] for i < rows, j < cols.
    auto block = [&](const numcore::RankedColumns<short>& U, std::ptrdiff_t rows,
                     const numcore::RankedColumns<short>& W, std::ptrdiff_t cols, bool symmetric,
                     double* out, std::ptrdiff_t row_step, std::ptrdiff_t col_step) {
      const double work = static_cast<double>(rows) * cols * obs * (kendall ? 30 : 1);
      numcore::ParallelFor(rows, work, [&](std::ptrdiff_t i) {
        std::vector<numcore::KendallCounter> scratch =
            kendall ? numcore::KendallScratch(obs) : std::vector<numcore::KendallCounter>();
        for (std::ptrdiff_t j = kendall && symmetric ? i : 0; j < cols; ++j) {
          double r = 0.0;
          if (kendall) {
            r = numcore::KendallOfColumns(U, i, W, j, scratch.data());
          } else {
            r = numcore::SpearmanOfColumns(U, i, W, j);
          }
          out[i * row_step + j * col_step] = r;
          if (kendall && symmetric && i != j) {
            // A NaN is formed again in the other order, as the plain loop did.
            out[j * row_step + i * col_step] =
                std::isnan(r) ? numcore::KendallOfColumns(W, j, U, i, scratch.data()) : r;
          }
        }
      });
    };
    if (ryy) {
      block(ry, q, ry, q, true, B, q, 1);
    } else {
      block(rx, p, ry, q, false, A, 1, p);
      block(rx, p, rx, p, true, Q, p, 1);
    }
    return numcore::kOk;
  }
  if (ryy) return CorrelationBlock(Y, q, Y, q, n, code, u, v, B);
  for (std::ptrdiff_t i = 0; i < p; ++i) {
    for (std::ptrdiff_t j = 0; j < q; ++j) {
      numcore::VecCopy(X + i * obs, u, n);
      numcore::VecCopy(Y + j * obs, v, n);
      const short status = PairCoefficient(code, u, v, n, &A[i + j * p]);
      if (status != 0) return status;
    }
  }
  return CorrelationBlock(X, p, X, p, n, code, u, v, Q);
}

short CanonicalCorrelationAnalysis(const double* X, const double* Y, short p, short q, short n,
                                   short coefficient, double* r, double* B, double* A, double* chi2,
                                   double* df) {
  const short m = std::max(p, q);
  const std::size_t square = m > 0 ? static_cast<std::size_t>(m) * static_cast<std::size_t>(m) : 1;
  auto u = numcore::correlation_detail::Scratch<double>(n);
  auto v = numcore::correlation_detail::Scratch<double>(n);
  auto P = numcore::correlation_detail::Scratch<double>(square);
  auto Q = numcore::correlation_detail::Scratch<double>(square);
  if (!u || !v || !P || !Q) return numcore::kNoMemory;

  // Rxy into A (p x q), Rxx into Q, its inverse into P; Ryy into B.
  short status = CanonicalCorrelationMatrices(X, Y, p, q, n, coefficient, false, u.get(), v.get(),
                                              A, Q.get(), B);
  if (status != 0) return status;
  status = numcore::MatInvertCopy(Q.get(), P.get(), p);
  if (status != 0) return status;
  status = CanonicalCorrelationMatrices(X, Y, p, q, n, coefficient, true, u.get(), v.get(), A,
                                        Q.get(), B);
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
