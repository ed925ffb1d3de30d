// The one-sided rotations of SingularValueDecomposition, which keep each
// column's sum of squares until a rotation changes the column and run two
// or four rows at a time, against the rotations as written (all three sums
// formed afresh for every pair): the same status and the same bits in S and
// V, on generated matrices of few levels (ties, signed zeros, dependent and
// zero columns), NaN and infinite elements among them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "literal_rotations.hpp"
#include "numcore/lanes.hpp"
#include "statsuite/trendfit.h"
#include "trendfit/decompositions.hpp"

namespace {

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
    std::vector<double> S2(static_cast<std::size_t>(n) * n, 7), V2 = S2;
    const short s2 = literal::OneSidedJacobi(A.data(), m, n, S2.data(), V2.data());
    // Two rows at a time, four (where the processor has AVX2), and the
    // processor's choice.
    for (int lanes : {2, 4, 0}) {
      if (lanes == 4 && !numcore::detail::HasAvx2()) continue;
      std::vector<double> S1(static_cast<std::size_t>(n) * n, 7), V1 = S1;
      const short s1 =
          trendfit::SingularValuesByRotationsOfA(A.data(), m, n, S1.data(), V1.data(), lanes);
      ASSERT_EQ(s1, s2) << "trial " << trial << " " << m << "x" << n << " lanes " << lanes;
      ASSERT_TRUE(SameBits(S1, S2))
          << "trial " << trial << " " << m << "x" << n << " lanes " << lanes;
      ASSERT_TRUE(SameBits(V1, V2))
          << "trial " << trial << " " << m << "x" << n << " lanes " << lanes;
    }
  }
}

}  // namespace

// The whole decomposition against the routes as written, on matrices large
// enough for the rotations of A to start beside the eigen-decomposition:
// well-conditioned ones (the eigenvalues are kept, the rotations stopped)
// and ones with a wide spread of column scales or a dependent column (the
// rotations' results are taken).
TEST(SingularValueDecompositionRoutes, SameBitsAsTheRoutesAsWritten) {
  std::mt19937 rng(24);
  std::uniform_int_distribution<int> level(-2, 2), coin(0, 1);
  const struct {
    short m, n;
    int spread;    // decades between the first and last column's scale
    double noise;  // off-diagonal levels (signed zeros where 0)
    bool dependent;
    const char* why;
  } cases[] = {
      {30, 24, 0, 0.0, false, "diagonal, σ from 1 to 1.23: the eigenvalues are kept"},
      {40, 36, 0, 0.0, false, "diagonal, tall, σ from 1 to 1.35: the rotations' results"},
      {30, 24, 0, 0.001, false, "near-diagonal: the rotations' results"},
      {30, 24, 12, 0.5, false, "twelve decades of column scale"},
      {50, 40, 6, 0.5, true, "a dependent column"},
      {20, 12, 12, 0.5, false, "below the threaded order"},
  };
  for (const auto& c : cases) {
    std::vector<double> A(static_cast<std::size_t>(c.m) * c.n);
    for (int j = 0; j < c.n; ++j) {
      const double scale = std::pow(10.0, -c.spread * j / (c.n - 1.0));
      for (int i = 0; i < c.m; ++i) {
        const int l = level(rng);
        const double v = l == 0 ? (coin(rng) ? 0.0 : -0.0) : c.noise * l;
        A[i + c.m * j] = (i == j ? 1.0 + 0.01 * i + v : v) * scale;
      }
    }
    if (c.dependent)
      for (int i = 0; i < c.m; ++i) A[i + c.m * (c.n - 1)] = A[i] + A[i + c.m * (c.n - 2)];
    const std::size_t nn = static_cast<std::size_t>(c.n) * c.n;
    std::vector<double> U1(A.size(), 7), S1(nn, 7), V1(nn, 7), U2 = U1, S2 = S1, V2 = V1;
    const short s1 =
        SingularValueDecomposition(A.data(), c.m, c.n, U1.data(), S1.data(), V1.data());
    const short s2 =
        literal::SingularValueDecomposition(A.data(), c.m, c.n, U2.data(), S2.data(), V2.data());
    EXPECT_EQ(s1, s2) << c.why;
    EXPECT_TRUE(SameBits(S1, S2)) << c.why;
    EXPECT_TRUE(SameBits(V1, V2)) << c.why;
    EXPECT_TRUE(SameBits(U1, U2)) << c.why;
  }
}
