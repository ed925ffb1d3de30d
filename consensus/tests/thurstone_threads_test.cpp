// Thurstone with its two decompositions on two threads and its products
// from contiguous columns, against the serial form: X·Xᵀ and Xᵀ·X by the
// plain kernels, each decomposed and sorted in turn.  The same status and
// the same bits in u and v, on matrices of few levels (ties, signed zeros)
// on both sides of the threaded order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/consensus.h"

namespace {

// The eigenvector of the largest eigenvalue of S (order × order), as the
// serial Thurstone finds it.
short SerialDominant(std::vector<double> S, short order, double* dominant) {
  std::vector<double> V(S.size());
  short rotations = 0;
  const short status = numcore::JacobiEigen(S.data(), order, 1.0e-6, &rotations, V.data());
  if (status != 0) return status;
  for (short i = 0; i < order; ++i) S[i] = S[numcore::At(i, i, order)];
  numcore::SortEigenDescending(S.data(), V.data(), order);
  for (short i = 0; i < order; ++i) dominant[i] = V[i];
  return 0;
}

short SerialThurstone(const std::vector<double>& X, short m, short n, double* u, double* v) {
  std::vector<double> S(static_cast<std::size_t>(m) * m);
  numcore::MatMulTransB(X.data(), X.data(), S.data(), m, n, m);
  const short status = SerialDominant(S, m, u);
  if (status != 0) return status;
  S.assign(static_cast<std::size_t>(n) * n, 0.0);
  numcore::MatMulTransA(X.data(), X.data(), S.data(), n, m, n);
  return SerialDominant(S, n, v);
}

bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

TEST(ThurstoneThreads, SameBitsAsTheSerialDecompositions) {
  std::mt19937 rng(27);
  std::uniform_int_distribution<int> level(-2, 2);
  std::uniform_int_distribution<int> coin(0, 1);
  const struct {
    short m, n;
    const char* why;
  } sizes[] = {
      {5, 3, "small: one thread"},          {23, 40, "just below the threaded order"},
      {24, 24, "at the threaded order"},    {40, 31, "more objects than judges"},
      {30, 64, "more judges than objects"},
  };
  for (const auto& size : sizes) {
    for (int trial = 0; trial < 3; ++trial) {
      std::vector<double> X(static_cast<std::size_t>(size.m) * size.n);
      for (double& x : X) {
        const int l = level(rng);
        x = l == 0 ? (coin(rng) ? 0.0 : -0.0) : trial == 2 ? std::ldexp(l, level(rng)) : 0.5 * l;
      }
      std::vector<double> u1(size.m, 9), v1(size.n, 9), u2 = u1, v2 = v1;
      const short s1 = Thurstone(X.data(), size.m, size.n, u1.data(), v1.data());
      const short s2 = SerialThurstone(X, size.m, size.n, u2.data(), v2.data());
      EXPECT_EQ(s1, s2) << size.why << " trial " << trial;
      EXPECT_TRUE(SameBits(u1, u2)) << size.why << " trial " << trial;
      EXPECT_TRUE(SameBits(v1, v2)) << size.why << " trial " << trial;
    }
  }
}

}  // namespace
