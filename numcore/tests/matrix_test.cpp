// Dense matrix kernels: accumulation orders, column-major indexing, the
// pivoting and singularity rules of the elimination.
#include "numcore/matrix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Mat = std::vector<double>;

// Products of non-square factors: a transposed index (row for column, p for
// q) lands on a different element and changes the result.
TEST(MatrixProducts, NonSquareFactorsByColumns) {
  // A is 2 x 3: rows (1 2 3), (4 5 6).
  const Mat A = {1, 4, 2, 5, 3, 6};
  // B is 3 x 2: rows (7 8), (9 10), (11 12).
  const Mat B = {7, 9, 11, 8, 10, 12};
  Mat Z(4, -1.0);
  numcore::MatMul(A.data(), B.data(), Z.data(), short(2), short(3), short(2));
  EXPECT_EQ(Z, (Mat{58, 139, 64, 154}));

  // Bt is B held transposed (2 x 3): A * Bt' = A * B.
  const Mat Bt = {7, 8, 9, 10, 11, 12};
  Z.assign(4, -1.0);
  numcore::MatMulTransB(A.data(), Bt.data(), Z.data(), short(2), short(3), short(2));
  EXPECT_EQ(Z, (Mat{58, 139, 64, 154}));

  // At is A held transposed (3 x 2): At' * B = A * B.
  const Mat At = {1, 2, 3, 4, 5, 6};
  Z.assign(4, -1.0);
  numcore::MatMulTransA(At.data(), B.data(), Z.data(), short(2), short(3), short(2));
  EXPECT_EQ(Z, (Mat{58, 139, 64, 154}));
}

TEST(MatrixProducts, EmptyInnerDimensionGivesZeros) {
  Mat Z(6, 7.0);
  numcore::MatMul(nullptr, nullptr, Z.data(), short(2), short(0), short(3));
  EXPECT_EQ(Z, Mat(6, 0.0));
}

TEST(MatrixProducts, SumsInAscendingOrder) {
  // 1e16 + 1 - 1e16 is 0 in double, while 1e16 - 1e16 + 1 would be 1.
  const Mat a = {1e16, 1.0, -1e16};
  const Mat b = {1.0, 1.0, 1.0};
  double z = -1.0;
  numcore::MatMul(a.data(), b.data(), &z, short(1), short(3), short(1));
  EXPECT_EQ(z, 0.0);
}

TEST(MatrixProducts, CrossProductIsSymmetric) {
  std::mt19937 gen(7);
  std::uniform_real_distribution<double> u(-3, 3);
  Mat A(5 * 4);
  for (auto& v : A) v = u(gen);
  Mat Z(16);
  numcore::MatMulTransA(A.data(), A.data(), Z.data(), short(4), short(5), short(4));
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Z[i + j * 4], Z[j + i * 4]);
}

struct InvertCase {
  const char* why;
  short n;
  Mat src;
  short status;
  Mat inverse;  // checked only when status is 0
};

TEST(MatInvertCopy, KnownMatrices) {
  const InvertCase cases[] = {
      {"symmetric 2x2", 2, {2, 1, 1, 3}, 0, {0.6, -0.2, -0.2, 0.4}},
      {"last pivot below 1e-6", 2, {1, 0, 0, 5.0e-7}, -2, {}},
      {"last pivot equal to 1e-6 passes", 2, {1, 0, 0, 1.0e-6}, 0, {1, 0, 0, 1 / 1.0e-6}},
      {"zero diagonal needs a row exchange", 2, {0, 1, 1, 0}, 0, {0, 1, 1, 0}},
      {"1x1", 1, {4}, 0, {0.25}},
      {"1x1 below tolerance", 1, {-9e-7}, -2, {}},
      {"zero first column: no division by the zero pivot", 3, {0, 0, 0, 1, 2, 3, 4, 5, 7}, -2, {}},
      {"zero second pivot after elimination", 3, {1, 1, 0, 1, 1, 0, 0, 0, 1}, -2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Mat src = c.src;
    Mat dst(c.src.size(), -7.0);
    EXPECT_EQ(numcore::MatInvertCopy(src.data(), dst.data(), c.n), c.status);
    EXPECT_EQ(src, c.src) << "source modified";
    if (c.status == 0) {
      for (size_t i = 0; i < dst.size(); ++i)
        EXPECT_NEAR(dst[i], c.inverse[i], 1e-15 * (1 + std::fabs(c.inverse[i])));
    }
  }
}

TEST(MatInvert, SeveralRightHandSidesWithOneUnknown) {
  double a = 2.0;
  Mat b = {1, -4, 6};
  EXPECT_EQ(numcore::MatInvert(&a, b.data(), short(1), short(3), 1e-6), 0);
  EXPECT_EQ(b, (Mat{0.5, -2, 3}));
}

TEST(MatInvert, EqualMagnitudePivotKeepsEarlierRow) {
  // Column 0 holds 2 and -2: no exchange, so row 0 stays the pivot row.
  Mat A = {2, -2, 1, 3};
  Mat B = {1, 0, 0, 1};
  ASSERT_EQ(numcore::MatInvert(A.data(), B.data(), short(2), short(2), 1e-6), 0);
  EXPECT_EQ(A[0], 2.0);
  EXPECT_EQ(A[2], 1.0);
  EXPECT_EQ(A[3], 4.0);  // 3 - 1 * (-1)
  // Inverse of [[2, 1], [-2, 3]] is [[3, -1], [2, 2]] / 8.
  EXPECT_DOUBLE_EQ(B[0], 0.375);
  EXPECT_DOUBLE_EQ(B[1], 0.25);
  EXPECT_DOUBLE_EQ(B[2], -0.125);
  EXPECT_DOUBLE_EQ(B[3], 0.25);
}

TEST(MatInvert, LargerCandidateIsExchangedOnlyFromColumnK) {
  // Pivot row 1 (|3| > |1|); after the exchange A(0,0) = 3.
  Mat A = {1, 3, 2, 4};
  Mat B = {1, 0, 0, 1};
  ASSERT_EQ(numcore::MatInvert(A.data(), B.data(), short(2), short(2), 1e-6), 0);
  EXPECT_EQ(A[0], 3.0);
  EXPECT_EQ(A[2], 4.0);
  // Inverse of [[1, 2], [3, 4]] is [[-2, 1], [1.5, -0.5]].
  const Mat want = {-2, 1.5, 1, -0.5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(B[i], want[i], 1e-15);
}

template <class I>
void CheckRandomInverse(I n, unsigned seed) {
  std::mt19937 gen(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  Mat A(n * n), Ainv(n * n), Z(n * n);
  for (auto& v : A) v = u(gen);
  for (I k = 0; k < n; ++k) A[k * (n + 1)] += n;  // keep it well conditioned
  ASSERT_EQ(numcore::MatInvertCopy(A.data(), Ainv.data(), n), 0);
  numcore::MatMul(A.data(), Ainv.data(), Z.data(), n, n, n);
  for (I i = 0; i < n; ++i)
    for (I j = 0; j < n; ++j) EXPECT_NEAR(Z[i + j * n], i == j ? 1.0 : 0.0, 1e-12);
}

TEST(MatInvertCopy, ProductWithInverseIsIdentity) {
  for (short n : {2, 3, 5, 9}) CheckRandomInverse<short>(n, 100 + n);
  for (int n : {4, 12}) CheckRandomInverse<int>(n, 200 + n);
}

TEST(MatInvertCopy, ShortAndIntInstancesAgree) {
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> u(-1, 1);
  Mat A(36);
  for (auto& v : A) v = u(gen);
  Mat s(36), i(36);
  EXPECT_EQ(numcore::MatInvertCopy(A.data(), s.data(), short(6)), 0);
  EXPECT_EQ(numcore::MatInvertCopy(A.data(), i.data(), 6), 0);
  EXPECT_EQ(s, i);
}

TEST(MatrixKernels, ShortIndicesBeyondTheElementLimitStayInTheArray) {
  // A 200 x 200 matrix has 40000 elements, past the 32,767 that 16-bit
  // index arithmetic reaches; the indices are formed wide, so the short
  // instance touches the same elements as the int one (a wrapped index
  // would land before the array, which the sanitized build reports).
  const int n = 200;
  std::mt19937 gen(13);
  std::uniform_real_distribution<double> u(-1, 1);
  Mat A(2 * n), B(2 * n);  // A is n x 2, B is 2 x n
  for (auto& v : A) v = u(gen);
  for (auto& v : B) v = u(gen);
  Mat zs(n * n), zi(n * n);
  numcore::MatMul(A.data(), B.data(), zs.data(), short(n), short(2), short(n));
  numcore::MatMul(A.data(), B.data(), zi.data(), n, 2, n);
  EXPECT_EQ(zs, zi);
  EXPECT_EQ(zs.back(), A[n - 1] * B[2 * n - 2] + A[2 * n - 1] * B[2 * n - 1]) << "last element";
  EXPECT_EQ(numcore::OffDiagonalNorm(zs.data(), short(n)), numcore::OffDiagonalNorm(zi.data(), n));
  numcore::MatIdentity(zs.data(), short(n));
  EXPECT_EQ(zs.back(), 1.0);
  EXPECT_EQ(zs[n * n - 2], 0.0);
  numcore::SwapColumns(zi.data(), short(n), short(0), short(n - 1));
  EXPECT_EQ(zi[n * n - 1], A[n - 1] * B[0] + A[2 * n - 1] * B[1]) << "column 0 moved to the last";
}

TEST(MatrixKernels, IdentityAndCopy) {
  Mat A(9, 5.0);
  numcore::MatIdentity(A.data(), short(3));
  EXPECT_EQ(A, (Mat{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  Mat B(9, -1.0);
  numcore::VecCopy(A.data(), B.data(), short(8));
  EXPECT_EQ(B, (Mat{1, 0, 0, 0, 1, 0, 0, 0, -1}));
}

TEST(OffDiagonalNorm, CountsBothTrianglesOnly) {
  struct Case {
    const char* why;
    short n;
    Mat A;
    double norm;
  };
  const Case cases[] = {
      {"diagonal", 2, {7, 0, 0, -9}, 0.0},
      {"1x1", 1, {3}, 0.0},
      {"non-symmetric 2x2", 2, {100, 3, 4, 100}, 5.0},
      {"symmetric pair counted twice", 3, {1, 0, 2, 0, 1, 0, 2, 0, 1}, std::sqrt(8.0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_DOUBLE_EQ(numcore::OffDiagonalNorm(c.A.data(), c.n), c.norm);
  }
}

TEST(SwapColumns, ColumnsAndVectorElements) {
  Mat A = {1, 2, 3, 4, 5, 6};  // 2 x 3
  numcore::SwapColumns(A.data(), short(2), short(0), short(2));
  EXPECT_EQ(A, (Mat{5, 6, 3, 4, 1, 2}));
  numcore::SwapColumns(A.data(), short(2), short(1), short(1));
  EXPECT_EQ(A, (Mat{5, 6, 3, 4, 1, 2}));
  Mat v = {1, 2, 3};
  numcore::SwapColumns(v.data(), 1, short(0), short(1));
  EXPECT_EQ(v, (Mat{2, 1, 3}));
}

TEST(SignOf, ZeroOfEitherSignIsPositive) {
  struct Case {
    double x, sign;
  };
  const Case cases[] = {
      {0.0, 1.0},
      {-0.0, 1.0},
      {-1e-300, -1.0},
      {2.5, 1.0},
      {-std::numeric_limits<double>::infinity(), -1.0},
  };
  for (const auto& c : cases) EXPECT_EQ(numcore::SignOf(c.x), c.sign) << c.x;
}

}  // namespace

// The relative tolerance: a matrix and any multiple of it are singular or
// not alike, and with largest magnitude 1 the decision and the bits are
// MatInvertCopy's.
TEST(MatInvertRelative, SingularityDoesNotDependOnTheScale) {
  const std::vector<double> regular = {4, 1, 1, 3};
  const std::vector<double> collinear = {1, 2, 2, 4.000000001};  // pivot 1e-9 of the scale
  for (double f : {1e-12, 1e-6, 1.0, 1e6, 1e12}) {
    std::vector<double> A(regular), C(collinear), inv(4);
    for (double& a : A) a *= f;
    for (double& c : C) c *= f;
    EXPECT_EQ(numcore::MatInvertRelative(A.data(), inv.data(), short(2)), 0) << f;
    EXPECT_NEAR(inv[0] * f, 3.0 / 11, 1e-15) << f;
    EXPECT_EQ(numcore::MatInvertRelative(C.data(), inv.data(), short(2)), -2) << f;
  }
  const std::vector<double> zero(4, 0.0);
  std::vector<double> inv(4);
  EXPECT_EQ(numcore::MatInvertRelative(zero.data(), inv.data(), short(2)), -2);
  const std::vector<double> unit = {1, 0.5, 0.5, 1};
  std::vector<double> a(4), b(4);
  ASSERT_EQ(numcore::MatInvertRelative(unit.data(), a.data(), short(2)), 0);
  ASSERT_EQ(numcore::MatInvertCopy(unit.data(), b.data(), short(2)), 0);
  EXPECT_EQ(a, b);
}
