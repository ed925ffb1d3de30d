// MaximumLikelihood: factor loadings by Lawley's fixed-point iteration from
// the principal factors.  Each step forms the uniquenesses Ψ = I − diag(ΛΛᵀ),
// turns Λ into the orientation in which ΛᵀΨ⁻¹Λ = ΩΘΩᵀ is diagonal, and takes
// Λ_new = (RΨ⁻¹ − I)·ΛΩ·Θ⁻¹, until successive estimates differ by less than
// 0.001 in total absolute value.
//
// Ψ is diagonal, so the products with Ψ⁻¹ reduce to scaling columns: for
// finite operands this gives exactly the digits of the dense inversion and
// products (see DiagonalInverse), in O(n²m) per step instead of O(n³).
// Non-finite operands take the dense kernels.  The products run column by
// column (MatMulByColumns), with MatMul's bits.
#include <cmath>
#include <cstddef>
#include <vector>

#include "latent/factor.hpp"
#include "numcore/boundary.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "numcore/product.hpp"
#include "statsuite/latent.h"

namespace latent {
namespace {

// The inverse of diag(psi) (all finite) as Gaussian elimination with partial
// pivoting computes it: no row is ever exchanged, every multiplier is a
// zero, so the pivots stay psi[k] and, where every 1/psi[k] is finite, the
// inverse is diag(1/psi[k]) with (signed) zeros elsewhere.  The status is
// that of the elimination: -2 for a pivot of exactly 0 before the last, or a
// last pivot below 1e-6 in magnitude.
short DiagonalInverse(const double* psi, short n, double* inverse) {
  for (short k = 0; k < n - 1; ++k) {
    if (psi[k] == 0.0) return numcore::kDomain;
  }
  if (std::fabs(psi[n - 1]) < 1.0e-6) return numcore::kDomain;
  for (short k = 0; k < n; ++k) inverse[k] = 1.0 / psi[k];
  return 0;
}

}  // namespace

short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf) {
  return MaximumLikelihood(R, n, F, h, k, nf, -1);
}

short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf,
                        int max_iterations) {
  short m0 = 0;
  short status = PrincipalFactor(R, n, F, &m0);
  if (status != 0) return status;
  // Without a non-negative eigenvalue there is no factor to start from.
  if (m0 == 0) return numcore::kDomain;

  const std::ptrdiff_t nn = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> lambda(nn), next(nn), psi(n), inverse(n), S(nn), M(nn), omega(nn), Q(nn),
      E(nn), T(nn);
  const bool finite_R = !numcore::AnyNonFinite(R, nn);

  const short m = (k > 0 && k < m0) ? k : m0;
  *nf = m;
  const std::ptrdiff_t nm = static_cast<std::ptrdiff_t>(n) * m;
  numcore::VecCopy(F, next.data(), nm);

  if (max_iterations < 0) max_iterations = MaxLikelihoodIterations(n, m);
  for (int iteration = 0; iteration < max_iterations; ++iteration) {
    numcore::VecCopy(next.data(), lambda.data(), nm);
    const double* L = lambda.data();

    // Communalities h_i² = (ΛΛᵀ)(i, i) and the uniquenesses ψ_i = 1 − h_i².
    for (short i = 0; i < n; ++i) {
      double sum = 0.0;
      for (short j = 0; j < m; ++j) {
        const double l = L[i + static_cast<std::ptrdiff_t>(j) * n];
        sum += l * l;
      }
      h[i] = sum;
      psi[i] = 1.0 - sum;
    }

    // S = ΛᵀΨ⁻¹ (m x n) and E = RΨ⁻¹ (n x n).
    bool scaled =
        finite_R && !numcore::AnyNonFinite(L, nm) && !numcore::AnyNonFinite(psi.data(), n);
    if (scaled) {
      status = DiagonalInverse(psi.data(), n, inverse.data());
      if (status != 0) return status;
      // An inverse that overflows would meet zeros in the dense products.
      scaled = !numcore::AnyNonFinite(inverse.data(), n);
    }
    if (scaled) {
      // Each product element sums one nonzero term among zeros: 0 + a·b.
      for (short b = 0; b < n; ++b) {
        for (short r = 0; r < m; ++r) {
          const double l = L[b + static_cast<std::ptrdiff_t>(r) * n];
          S[r + static_cast<std::ptrdiff_t>(b) * m] = 0.0 + l * inverse[b];
        }
      }
      numcore::ScaleColumns(R, inverse.data(), E.data(), n, n);
    } else {
      std::vector<double> Psi(nn), P(nn);
      for (short i = 0; i < n; ++i) Psi[static_cast<std::ptrdiff_t>(i) * (n + 1)] = psi[i];
      status = numcore::MatInvertCopy(Psi.data(), P.data(), n);
      if (status != 0) return status;
      numcore::MatMulTransA(L, P.data(), S.data(), m, n, n);
      numcore::MatMul(R, P.data(), E.data(), n, n, n);
    }

    // M = ΛᵀΨ⁻¹Λ (m x m) and its eigen-decomposition Ω, θ on the diagonal.
    numcore::MatMulByColumns(S.data(), L, M.data(), m, n, m);
    short rotations = 0;
    status = numcore::JacobiEigen(M.data(), m, 1.0e-6, &rotations, omega.data());
    if (status != 0) return status;

    // F = ΛΩ, Q = Θ⁻¹.
    numcore::MatMulByColumns(L, omega.data(), F, n, m, m);
    status = numcore::MatInvertCopy(M.data(), Q.data(), m);
    if (status != 0) return status;

    // Λ_new = (RΨ⁻¹ − I)·F·Q.
    for (short i = 0; i < n; ++i) {
      const std::ptrdiff_t d = static_cast<std::ptrdiff_t>(i) * (n + 1);
      E[d] = E[d] - 1.0;
    }
    numcore::MatMulByColumns(E.data(), F, T.data(), n, n, m);
    numcore::MatMulByColumns(T.data(), Q.data(), next.data(), n, m, m);

    double change = 0.0;
    for (std::ptrdiff_t i = 0; i < nm; ++i) change += std::fabs(next[i] - lambda[i]);
    if (change < 0.001) return 0;
    // A non-finite change never falls below the threshold: the estimates
    // have left the range of doubles.
    if (!std::isfinite(change)) return numcore::kDomain;
  }
  return numcore::kNoConvergence;
}

}  // namespace latent
