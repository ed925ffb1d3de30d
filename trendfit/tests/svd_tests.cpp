#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/trendfit.h"

namespace {

struct Decomposition {
  short status;
  std::vector<double> U, S, V;
};

Decomposition Decompose(const std::vector<double>& A, short m, short n) {
  Decomposition d{0, std::vector<double>(m * n), std::vector<double>(n * n),
                  std::vector<double>(n * n)};
  d.status = SingularValueDecomposition(A.data(), m, n, d.U.data(), d.S.data(), d.V.data());
  return d;
}

// U·S·Vᵀ, m x n.
std::vector<double> Product(const Decomposition& d, short m, short n) {
  std::vector<double> A(m * n, 0.0);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l) A[i + m * j] += d.U[i + m * k] * d.S[k + n * l] * d.V[j + n * l];
  return A;
}

TEST(SingularValueDecomposition, SmallExactCases) {
  const struct {
    std::vector<double> A;
    short m, n;
    std::vector<double> U, S, V;
    const char* why;
  } cases[] = {
      {{3, 0, 0, 4}, 2, 2, {0, 1, 1, 0}, {4, 0, 0, 3}, {0, 1, 1, 0},
       "diag(3, 4): the larger singular value first, columns exchanged"},
      {{3, 4}, 2, 1, {0.6, 0.8}, {5}, {1}, "one column: σ = |a|, U = a/σ"},
      {{-2}, 1, 1, {-1}, {2}, {1}, "1 x 1: the sign goes to U"},
  };
  for (const auto& c : cases) {
    const Decomposition d = Decompose(c.A, c.m, c.n);
    ASSERT_EQ(d.status, 0) << c.why;
    for (size_t i = 0; i < c.U.size(); ++i) EXPECT_NEAR(d.U[i], c.U[i], 1e-15) << c.why << ", U " << i;
    for (size_t i = 0; i < c.S.size(); ++i) EXPECT_NEAR(d.S[i], c.S[i], 1e-15) << c.why << ", S " << i;
    for (size_t i = 0; i < c.V.size(); ++i) EXPECT_NEAR(d.V[i], c.V[i], 1e-15) << c.why << ", V " << i;
  }
}

TEST(SingularValueDecomposition, GeneralMatrix) {
  // Four observations of three variables.
  const std::vector<double> A = {2.0, 1.0, 0.5, -1.0, 0.0, 3.0, 1.0, 2.0, 1.0, -1.0, 4.0, 0.5};
  const Decomposition d = Decompose(A, 4, 3);
  ASSERT_EQ(d.status, 0);
  // Reference digits of the decomposition; they agree with an
  // independent SVD (4.43416915, 3.63777752, 2.3674287) to 1e-8.
  const double sigma[3] = {4.434169152387095, 3.6377775196698288, 2.367428699117154};
  const double v0[3] = {0.2102268555109389, 0.3746750320971556, 0.9030079122272286};
  const double u0[4] = {0.2984689076501813, 0.09725475613464607, 0.9227929671015698,
                        0.223407617245204};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(d.S[k * 4], sigma[k], 1e-14) << "σ" << k;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(d.V[i], v0[i], 1e-14) << "V(" << i << ", 0)";
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(d.U[i], u0[i], 1e-14) << "U(" << i << ", 0)";
  EXPECT_EQ(d.S[1], 0.0) << "column 0 of S is cleared below the diagonal";
  EXPECT_EQ(d.S[2], 0.0);

  // U·S·Vᵀ gives A back (U is A·(S·Vᵀ)⁻¹), and V is orthogonal.
  const std::vector<double> back = Product(d, 4, 3);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(back[i], A[i], 1e-12) << "element " << i;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      double dot = 0.0;
      for (int i = 0; i < 3; ++i) dot += d.V[i + 3 * a] * d.V[i + 3 * b];
      EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-12) << "VᵀV(" << a << ", " << b << ")";
    }
  }
}

TEST(SingularValueDecomposition, RankDeficientMatrices) {
  const struct {
    std::vector<double> A;
    short m, n;
    double largest;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 7, 14, 21}, 3, 2, std::sqrt(700.0),
       "second column 7 times the first: the eigenvalue 0 rounds to -3.6e-15, σ = 0"},
      {{1, 2, 3, 4, 1, 0, 1, 0, 2, 2, 4, 4}, 4, 3, -1.0, "third column the sum of the others"},
      {{1, 2}, 1, 2, std::sqrt(5.0), "fewer observations than variables"},
      {{0, 0, 0, 0}, 2, 2, 0.0, "zero matrix"},
  };
  for (const auto& c : cases) {
    const Decomposition d = Decompose(c.A, c.m, c.n);
    EXPECT_EQ(d.status, -2) << c.why;
    if (c.largest >= 0.0) {
      EXPECT_NEAR(d.S[0], c.largest, 1e-12) << c.why;
    }
    const int last = (c.n - 1) * (c.n + 1);
    EXPECT_EQ(d.S[last], 0.0) << c.why << ": smallest σ exactly 0, not NaN";
  }
}

TEST(SingularValueDecomposition, RejectedSizes) {
  std::vector<double> A(4, 1.0), U(4, 9.0), S(4, 9.0), V(4, 9.0);
  EXPECT_EQ(SingularValueDecomposition(A.data(), 0, 2, U.data(), S.data(), V.data()), -2);
  EXPECT_EQ(SingularValueDecomposition(A.data(), 2, 0, U.data(), S.data(), V.data()), -2);
  EXPECT_EQ(SingularValueDecomposition(A.data(), 200, 200, U.data(), S.data(), V.data()), -2)
      << "over 32,767 elements";
  EXPECT_EQ(S, std::vector<double>(4, 9.0)) << "nothing written";
}

}  // namespace
