// Gaussian elimination by columns (MatInvert up to kColumnEliminationMax)
// against the elimination row by row as written: the same status and the
// same bits in A and B, on generated systems of few levels (ties, signed
// zeros, exactly singular ones), with NaN and infinite elements, several
// right-hand sides and tolerances around the last pivot.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numcore/matrix.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

// A system of order n with m right-hand sides; kind 0: levels, 1: scales
// far apart, 2: a dependent column, 3: one NaN, 4: one infinity, 5: a zero
// column.
void System(std::mt19937& rng, int n, int m, int kind, std::vector<double>* A,
            std::vector<double>* B) {
  std::uniform_int_distribution<int> level(-2, 2), coin(0, 1), at(0, n * n - 1);
  A->assign(static_cast<std::size_t>(n) * n, 0.0);
  B->assign(static_cast<std::size_t>(n) * m, 0.0);
  for (double& a : *A) {
    const int l = level(rng);
    a = l == 0 ? (coin(rng) ? 0.0 : -0.0) : kind == 1 ? std::ldexp(l, 12 * level(rng)) : 0.5 * l;
  }
  for (double& b : *B) b = level(rng) == 0 ? -0.0 : 0.25 * level(rng);
  if (kind == 2 && n > 2)
    for (int i = 0; i < n; ++i) (*A)[i + n * (n - 1)] = (*A)[i] - (*A)[i + n];
  if (kind == 3) (*A)[at(rng)] = std::numeric_limits<double>::quiet_NaN();
  if (kind == 4) (*A)[at(rng)] = coin(rng) ? INFINITY : -INFINITY;
  if (kind == 5)
    for (int i = 0; i < n; ++i) (*A)[i + n * (n / 2)] = 0.0;
}

TEST(MatInvertByColumns, SameBitsAsTheEliminationByRows) {
  std::mt19937 rng(7);
  const double tols[] = {1e-6, 0.0, 0.5, std::numeric_limits<double>::quiet_NaN()};
  for (int trial = 0; trial < 1200; ++trial) {
    // Mostly small orders; every 50th trial one of the suite's largest.
    const int n = trial % 50 == 49 ? 150 + trial % 32 : 1 + trial % 23;
    const int m = trial % 3 == 0 ? n : trial % 3 == 1 ? 1 + trial % 5 : n + 3;
    const int kind = trial % 6;
    const double tol = tols[trial % 4];
    std::vector<double> A1, B1;
    System(rng, n, m, kind, &A1, &B1);
    std::vector<double> A2 = A1, B2 = B1;
    const short s1 = numcore::MatInvert(A1.data(), B1.data(), short(n), short(m), tol);
    const short s2 =
        numcore::detail::MatInvertByRows<short>(A2.data(), B2.data(), short(n), short(m), tol);
    ASSERT_EQ(s1, s2) << "trial " << trial << " n " << n << " m " << m;
    ASSERT_TRUE(SameBitsOrBothNaN(A1, A2)) << "trial " << trial << " n " << n << " m " << m;
    ASSERT_TRUE(SameBitsOrBothNaN(B1, B2)) << "trial " << trial << " n " << n << " m " << m;
  }
}

// The inverse itself, as the suite forms it (B = I), for both index types.
TEST(MatInvertByColumns, InverseOfGeneratedMatricesMatchesForBothIndexTypes) {
  std::mt19937 rng(11);
  for (int n : {2, 7, 33, 181}) {
    std::vector<double> A, unused;
    System(rng, n, 1, 0, &A, &unused);
    for (int k = 0; k < n; ++k) A[k * (n + 1)] += 1.5;
    std::vector<double> A1 = A, A2 = A, A3 = A, B1(A.size()), B2(A.size()), B3(A.size());
    numcore::MatIdentity(B1.data(), short(n));
    numcore::MatIdentity(B2.data(), short(n));
    numcore::MatIdentity(B3.data(), n);
    const short s1 = numcore::MatInvert(A1.data(), B1.data(), short(n), short(n), 1e-6);
    const short s2 =
        numcore::detail::MatInvertByRows<short>(A2.data(), B2.data(), short(n), short(n), 1e-6);
    const int s3 = numcore::MatInvert(A3.data(), B3.data(), n, n, 1e-6);
    EXPECT_EQ(s1, s2) << n;
    EXPECT_EQ(s3, s2) << n;
    EXPECT_TRUE(SameBits(B1, B2)) << n;
    EXPECT_TRUE(SameBits(B3, B2)) << n;
  }
}

}  // namespace
