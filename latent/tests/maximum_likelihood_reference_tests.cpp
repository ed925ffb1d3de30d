// The iteration with the dense inversion of Ψ and the dense products, step
// for step as the kernels compute them: the reference that the column
// scaling of MaximumLikelihood must reproduce bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <random>
#include <vector>

#include "latent/factor.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

// Both sides stop after kMaxLikelihoodMaxIterations steps here, which keeps
// the non-converging random cases short.
short DenseMaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf) {
  short m0 = 0;
  short status = latent::PrincipalFactor(R, n, F, &m0);
  if (status != 0) return status;
  // Without a non-negative eigenvalue there is nothing to start from. This return comes before *nf
  // is written, so the caller's value stays.
  if (m0 == 0) return -2;
  const std::ptrdiff_t nn = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> lambda(nn), next(nn), psi(nn), P(nn), T(nn), S(nn), M(nn), omega(nn), Q(nn),
      E(nn);
  // A k outside 1 to m0 - 1 means all m0 factors: with m0 = 3, k = 0 and k = 5 give 3, and k = 2
  // gives 2.
  const short m = (k > 0 && k < m0) ? k : m0;
  *nf = m;
  const std::ptrdiff_t nm = static_cast<std::ptrdiff_t>(n) * m;
  // Only the leading m columns are iterated; the columns of F past them keep what PrincipalFactor
  // left there.
  numcore::VecCopy(F, next.data(), nm);
  for (int iteration = 0; iteration < latent::kMaxLikelihoodMaxIterations; ++iteration) {
    numcore::VecCopy(next.data(), lambda.data(), nm);
    numcore::MatMulTransB(lambda.data(), lambda.data(), T.data(), n, m, n);
    // h and F are both computed from lambda, the loadings that enter the step, never from next.
    // They therefore belong together whichever way the loop ends.
    for (short i = 0; i < n; ++i) h[i] = T[static_cast<std::ptrdiff_t>(i) * (n + 1)];
    numcore::MatIdentity(psi.data(), n);
    for (short i = 0; i < n; ++i) psi[static_cast<std::ptrdiff_t>(i) * (n + 1)] = 1.0 - h[i];
    status = numcore::MatInvertCopy(psi.data(), P.data(), n);
    if (status != 0) return status;
    numcore::MatMulTransA(lambda.data(), P.data(), S.data(), m, n, n);
    numcore::MatMul(S.data(), lambda.data(), M.data(), m, n, m);
    short rotations = 0;
    // The decomposition works in place and leaves the eigenvalues on the diagonal of M. The
    // inversion into Q further down must follow it, because Q has to be the inverse of the
    // diagonalized M that goes with the rotated loadings F.
    status = numcore::JacobiEigen(M.data(), m, 1.0e-6, &rotations, omega.data());
    if (status != 0) return status;
    numcore::MatMul(lambda.data(), omega.data(), F, n, m, m);
    status = numcore::MatInvertCopy(M.data(), Q.data(), m);
    if (status != 0) return status;
    numcore::MatMul(R, P.data(), E.data(), n, n, n);
    // E becomes RΨ⁻¹ - 1. The likelihood equations then read E·Λ = Λ·M, so the next loadings are
    // E·F·M⁻¹.
    for (short i = 0; i < n; ++i) {
      const std::ptrdiff_t d = static_cast<std::ptrdiff_t>(i) * (n + 1);
      E[d] = E[d] - 1.0;
    }
    numcore::MatMul(E.data(), F, T.data(), n, n, m);
    numcore::MatMul(T.data(), Q.data(), next.data(), n, m, m);
    // The change is the sum over all n·m loadings, not the largest single one, so the same bound
    // is stricter for larger problems.
    double change = 0.0;
    for (std::ptrdiff_t i = 0; i < nm; ++i) change += std::fabs(next[i] - lambda[i]);
    if (change < 0.001) return 0;
    // A NaN change fails the comparison above as well, so it arrives here together with an
    // infinite one and ends the loop with -2.
    if (!std::isfinite(change)) return -2;
  }
  return -3;
}

// Both sides start from the same fill values, -1 and -9, so an element that only one of them
// writes also shows up as a difference.
void ExpectSameAsDense(const std::vector<double>& R, short n, short k, const char* why) {
  std::vector<double> F(n * n, -1.0), h(n, -1.0), Fd(n * n, -1.0), hd(n, -1.0);
  short nf = -9, nfd = -9;
  const short status = latent::MaximumLikelihood(R.data(), n, F.data(), h.data(), k, &nf,
                                                 latent::kMaxLikelihoodMaxIterations);
  const short dense = DenseMaximumLikelihood(R.data(), n, Fd.data(), hd.data(), k, &nfd);
  EXPECT_EQ(status, dense) << why;
  EXPECT_EQ(nf, nfd) << why;
  EXPECT_TRUE(SameBits(F, Fd)) << why << ": loadings differ";
  EXPECT_TRUE(SameBits(h, hd)) << why << ": communalities differ";
}

TEST(MaximumLikelihoodReference, FixedCases) {
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    std::vector<double> R;
    short n, k;
    const char* why;
  } cases[] = {
      {{1, .72, .63, .54, .72, 1, .56, .48, .63, .56, 1, .42, .54, .48, .42, 1},
       4,
       1,
       "one-factor structure, converges"},
      {{1, .6, .3, .6, 1, .2, .3, .2, 1}, 3, 2, "two factors of three: communality above 1"},
      {{1, .6, .3, .6, 1, .2, .3, .2, 1}, 3, 0, "all factors: Ψ singular"},
      {{1, .9, .9, .9, 1, .5, .9, .5, 1}, 3, 1, "Heywood case"},
      {{1, .6, .1, .1, .6, 1, .1, .1, .1, .1, 1, .6, .1, .1, .6, 1}, 4, 2, "two-cycle, -3"},
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 3, 1, "identity: no common variance"},
      {{1, inf, inf, 1}, 2, 1, "infinite correlation takes the dense path"},
  };
  for (const auto& c : cases) ExpectSameAsDense(c.R, c.n, c.k, c.why);
}

TEST(MaximumLikelihoodReference, RandomCorrelationMatrices) {
  // Correlation matrices of few observations (often nearly singular), with
  // every factor count below the order.
  std::mt19937 random(20261222);
  std::uniform_real_distribution<double> uniform(-0.5, 0.5);
  for (int trial = 0; trial < 100; ++trial) {
    // The order runs from 3 to 8 and the observations from n + 1 to n + 5. Trial 7 gives n = 4, 7
    // observations and, below, k = 1 + 7 % 3 = 2.
    const short n = static_cast<short>(3 + trial % 6);
    const int observations = n + 1 + trial % 5;
    std::vector<double> X(observations * n);
    for (double& x : X) x = uniform(random);
    std::vector<double> R(n * n);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        // The sums are taken about zero, not about the means; dividing by the root of sii·sjj
        // still keeps the elements within ±1 up to rounding.
        double sij = 0, sii = 0, sjj = 0;
        for (int o = 0; o < observations; ++o) {
          const double a = X[o + i * observations], b = X[o + j * observations];
          sij += a * b;
          sii += a * a;
          sjj += b * b;
        }
        // The diagonal is set to 1 outright, since the quotient could differ from it in the last
        // digit.
        R[i + j * n] = i == j ? 1.0 : sij / std::sqrt(sii * sjj);
      }
    }
    const short k = static_cast<short>(1 + trial % (n - 1));
    ExpectSameAsDense(R, n, k, "random matrix");
  }
}

}  // namespace
