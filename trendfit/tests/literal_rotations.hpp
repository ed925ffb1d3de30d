// The routes of SingularValueDecomposition as written, without the fast
// paths: the tests' reference.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "trendfit/decompositions.hpp"

namespace literal {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The rotations as written: the reference.
inline short OneSidedJacobi(const double* A, short m, short n, double* S, double* V) {
  // Convergence needs a whole sweep without a rotation, so a matrix still rotating in sweep 80 is
  // reported as not converged.
  constexpr int kSweeps = 80;
  const std::ptrdiff_t rows = m;
  std::vector<double> W(A, A + rows * n), sigma(n);
  // V takes the same column rotations as W, which keeps W = A·V up to rounding.
  numcore::MatIdentity(V, n);
  const double tolerance = m * kEpsilon;
  double total = 0;
  for (double w : W) total += w * w;
  // Columns whose norm is at most ε times the Frobenius norm of A are left alone, since their
  // direction is only rounding residue. For a zero matrix both sides are 0, and the <= below still
  // skips the pair.
  const double negligible = kEpsilon * kEpsilon * total;
  bool converged = false;
  for (int sweep = 0; sweep < kSweeps && !converged; ++sweep) {
    converged = true;
    for (short p = 0; p + 1 < n; ++p) {
      for (short q = static_cast<short>(p + 1); q < n; ++q) {
        double* wp = W.data() + p * rows;
        double* wq = W.data() + q * rows;
        double alpha = 0, beta = 0, gamma = 0;
        for (std::ptrdiff_t i = 0; i < rows; ++i) {
          alpha += wp[i] * wp[i];
          beta += wq[i] * wq[i];
          gamma += wp[i] * wq[i];
        }
        if (alpha <= negligible || beta <= negligible) continue;
        // The negated test also skips a pair whose sums are NaN, so such data ends the sweeps
        // instead of rotating until the limit. Separate square roots keep alpha·beta from
        // overflowing or underflowing.
        if (!(std::fabs(gamma) > tolerance * std::sqrt(alpha) * std::sqrt(beta))) continue;
        converged = false;
        // t is the smaller root of t² + 2ζt − 1 = 0, so the angle is at most 45°. Columns (1, 0)
        // and (1, 1) give alpha 1, beta 2, gamma 1, ζ = 0.5, t ≈ 0.618; they become (0.325,
        // −0.526) and (1.376, 0.851), whose dot product is 0.
        const double zeta = (beta - alpha) / (2 * gamma);
        const double t = (zeta >= 0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::hypot(1.0, zeta));
        const double c = 1 / std::hypot(1.0, t), s = c * t;
        for (std::ptrdiff_t i = 0; i < rows; ++i) {
          const double x = wp[i], y = wq[i];
          wp[i] = c * x - s * y;
          wq[i] = s * x + c * y;
        }
        double* vp = V + p * static_cast<std::ptrdiff_t>(n);
        double* vq = V + q * static_cast<std::ptrdiff_t>(n);
        for (short i = 0; i < n; ++i) {
          const double x = vp[i], y = vq[i];
          vp[i] = c * x - s * y;
          vq[i] = s * x + c * y;
        }
      }
    }
  }
  // S is still untouched here, but V already holds the rotations made so far.
  if (!converged) return numcore::kNoConvergence;
  // The columns of W are now orthogonal, so their norms are the singular values.
  for (short j = 0; j < n; ++j) {
    const double* w = W.data() + j * rows;
    double squares = 0;
    for (std::ptrdiff_t i = 0; i < rows; ++i) squares += w[i] * w[i];
    sigma[j] = std::sqrt(squares);
  }
  numcore::SortEigenDescending(sigma.data(), V, n);
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(n) * n; ++i) S[i] = 0.0;
  for (short j = 0; j < n; ++j) S[numcore::At(j, j, n)] = sigma[j];
  return numcore::kOk;
}

// The decomposition as written: AᵀA, its eigen-decomposition, the
// rotations of A where the eigenvalues are not reliable, U = A·(S·Vᵀ)⁻¹.
inline short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                        double* V) {
  const std::ptrdiff_t nn = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> P(nn), Q(nn);
  // S serves first as workspace for AᵀA. The trace is summed before JacobiEigen works on S in
  // place.
  numcore::MatMulTransA(A, A, S, n, m, n);
  double trace = 0;
  for (short i = 0; i < n; ++i) trace += S[numcore::At(i, i, n)];
  short rotations = 0;
  const short eigen_status = numcore::JacobiEigen(S, n, 1.0e-6, &rotations, V);
  if (eigen_status != 0) return eigen_status;
  if (trendfit::EigenRouteReliable(S, m, n, trace)) {
    // Packs the diagonal into the first n elements for sorting; for n = 3, elements 4 and 8 go to
    // 1 and 2. The loop after the sort puts them back and clears column 0 below the diagonal.
    for (short i = 1; i < n; ++i) S[i] = S[static_cast<std::ptrdiff_t>(i) * (n + 1)];
    numcore::SortEigenDescending(S, V, n);
    for (short i = 1; i < n; ++i) {
      S[static_cast<std::ptrdiff_t>(i) * (n + 1)] = S[i];
      S[i] = 0.0;
    }
    for (short i = 0; i < n; ++i) {
      double& d = S[static_cast<std::ptrdiff_t>(i) * (n + 1)];
      // An eigenvalue rounded below zero becomes 0, where the square root would give NaN.
      d = d < 0.0 ? 0.0 : std::sqrt(d);
    }
  } else {
    const short status = OneSidedJacobi(A, m, n, S, V);
    if (status != 0) return status;
  }
  numcore::MatMulTransB(S, V, P.data(), n, n, n);
  short status = numcore::MatInvertCopy(P.data(), Q.data(), n);
  if (status == 0 && numcore::AnyNonFinite(Q.data(), nn)) status = numcore::kDomain;
  // U is formed whatever the status, so a failed inverse still writes it.
  numcore::MatMul(A, Q.data(), U, m, n, n);
  return status;
}

}  // namespace literal
