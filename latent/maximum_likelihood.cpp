// MaximumLikelihood: factor loadings by Lawley's fixed-point iteration from
// the principal factors.  Each step forms the uniquenesses Ψ = I − diag(ΛΛᵀ),
// turns Λ into the orientation in which ΛᵀΨ⁻¹Λ = ΩΘΩᵀ is diagonal, and takes
// Λ_new = (RΨ⁻¹ − I)·ΛΩ·Θ⁻¹, until successive estimates differ by less than
// 0.001 in total absolute value.
#include <cmath>
#include <cstddef>
#include <vector>

#include "latent/factor.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/latent.h"

namespace latent {

short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf) {
  short m0 = 0;
  short status = PrincipalFactor(R, n, F, &m0);
  if (status != 0) return status;
  // Without a non-negative eigenvalue there is no factor to start from.
  if (m0 == 0) return -2;

  const std::ptrdiff_t nn = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> lambda(nn), next(nn), psi(nn), P(nn), T(nn), S(nn), M(nn), omega(nn),
      Q(nn), E(nn);

  const short m = (k > 0 && k < m0) ? k : m0;
  *nf = m;
  const std::ptrdiff_t nm = static_cast<std::ptrdiff_t>(n) * m;
  numcore::VecCopy(F, next.data(), nm);

  for (int iteration = 0; iteration < kMaxLikelihoodMaxIterations; ++iteration) {
    numcore::VecCopy(next.data(), lambda.data(), nm);

    // Communalities h_i² = (ΛΛᵀ)(i, i) and the inverse uniquenesses P = Ψ⁻¹.
    numcore::MatMulTransB(lambda.data(), lambda.data(), T.data(), n, m, n);
    for (short i = 0; i < n; ++i) h[i] = T[static_cast<std::ptrdiff_t>(i) * (n + 1)];
    numcore::MatIdentity(psi.data(), n);
    for (short i = 0; i < n; ++i) psi[static_cast<std::ptrdiff_t>(i) * (n + 1)] = 1.0 - h[i];
    status = numcore::MatInvertCopy(psi.data(), P.data(), n);
    if (status != 0) return status;

    // M = ΛᵀΨ⁻¹Λ (m x m) and its eigen-decomposition Ω, θ on the diagonal.
    numcore::MatMulTransA(lambda.data(), P.data(), S.data(), m, n, n);
    numcore::MatMul(S.data(), lambda.data(), M.data(), m, n, m);
    short rotations = 0;
    status = numcore::JacobiEigen(M.data(), m, 1.0e-6, &rotations, omega.data());
    if (status != 0) return status;

    // F = ΛΩ, Q = Θ⁻¹.
    numcore::MatMul(lambda.data(), omega.data(), F, n, m, m);
    status = numcore::MatInvertCopy(M.data(), Q.data(), m);
    if (status != 0) return status;

    // Λ_new = (RΨ⁻¹ − I)·F·Q.
    numcore::MatMul(R, P.data(), E.data(), n, n, n);
    for (short i = 0; i < n; ++i) {
      const std::ptrdiff_t d = static_cast<std::ptrdiff_t>(i) * (n + 1);
      E[d] = E[d] - 1.0;
    }
    numcore::MatMul(E.data(), F, T.data(), n, n, m);
    numcore::MatMul(T.data(), Q.data(), next.data(), n, m, m);

    double change = 0.0;
    for (std::ptrdiff_t i = 0; i < nm; ++i) change += std::fabs(next[i] - lambda[i]);
    if (change < 0.001) return 0;
    // A non-finite change never falls below the threshold: the estimates
    // have left the range of doubles.
    if (!std::isfinite(change)) return -2;
  }
  return -3;
}

}  // namespace latent

extern "C" short MaximumLikelihood(const double* R, short n, double* F, double* h, short k,
                                   short* nf) {
  if (n < 1 || !latent::WithinMatrixLimit(n, n)) return -2;
  try {
    return latent::MaximumLikelihood(R, n, F, h, k, nf);
  } catch (...) {  // std::bad_alloc from the scratch matrices
    return -1;
  }
}
