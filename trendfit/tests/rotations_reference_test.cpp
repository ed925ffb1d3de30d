// The one-sided rotations of SingularValueDecomposition, which keep each
// column's sum of squares until a rotation changes the column, against the
// rotations as written (all three sums formed afresh for every pair): the
// same status and the same bits in S and V, on generated matrices of few
// levels (ties, signed zeros, dependent and zero columns), NaN and
// infinite elements among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "trendfit/decompositions.hpp"

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// The rotations as written: the reference.
short LiteralOneSidedJacobi(const double* A, short m, short n, double* S, double* V) {
  constexpr int kSweeps = 80;
  const std::ptrdiff_t rows = m;
  std::vector<double> W(A, A + rows * n), sigma(n);
  numcore::MatIdentity(V, n);
  const double tolerance = m * kEpsilon;
  double total = 0;
  for (double w : W) total += w * w;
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
        if (!(std::fabs(gamma) > tolerance * std::sqrt(alpha) * std::sqrt(beta))) continue;
        converged = false;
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
  if (!converged) return numcore::kNoConvergence;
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

// Bit for bit, except that any two NaNs match (their sign and payload follow
// the compiler's order of commutative operands).
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (std::isnan(a[k]) && std::isnan(b[k])) continue;
    if (std::memcmp(&a[k], &b[k], sizeof(double)) != 0) return false;
  }
  return true;
}

TEST(OneSidedRotations, SameBitsAsTheRotationsAsWritten) {
  std::mt19937 rng(61);
  std::uniform_int_distribution<int> level(-2, 2), rows(1, 24), cols(1, 16), coin(0, 1), kind(0, 5);
  for (int trial = 0; trial < 606; ++trial) {
    // The last few are larger, for many sweeps of many pairs.
    const short m = static_cast<short>(trial < 600 ? rows(rng) : 70);
    const short n = static_cast<short>(trial < 600 ? cols(rng) : 50);
    const int k = kind(rng);
    std::vector<double> A(static_cast<std::size_t>(m) * n);
    for (double& a : A) {
      const int l = level(rng);
      a = l == 0 ? (coin(rng) ? 0.0 : -0.0) : k == 1 ? std::ldexp(l, 8 * level(rng)) : 0.5 * l;
    }
    if (k == 2 && n > 1)  // an exactly dependent column
      for (int i = 0; i < m; ++i) A[i + m * (n - 1)] = A[i] + A[i + m * (n - 2)];
    std::uniform_int_distribution<int> at(0, m * n - 1);
    if (k == 3) A[at(rng)] = std::nan("");
    if (k == 4) A[at(rng)] = coin(rng) ? INFINITY : -INFINITY;
    std::vector<double> S1(static_cast<std::size_t>(n) * n, 7), V1 = S1, S2 = S1, V2 = S1;
    const short s1 = trendfit::SingularValuesByRotationsOfA(A.data(), m, n, S1.data(), V1.data());
    const short s2 = LiteralOneSidedJacobi(A.data(), m, n, S2.data(), V2.data());
    ASSERT_EQ(s1, s2) << "trial " << trial << " " << m << "x" << n;
    ASSERT_TRUE(SameBits(S1, S2)) << "trial " << trial << " " << m << "x" << n;
    ASSERT_TRUE(SameBits(V1, V2)) << "trial " << trial << " " << m << "x" << n;
  }
}

}  // namespace
