// Jacobi eigen-decomposition and the decreasing eigenvalue sort.
#include "numcore/eigen.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using Mat = std::vector<double>;
constexpr double kR = 0.70710678118654752;  // 1/sqrt(2)

// The rotation written out as the design states it: W is a full copy of A
// with the rotated rows and columns overwritten, then copied back; V is
// replaced by V * G formed as a full product with MatMulTransB.  The
// in-place JacobiEigen must give the same bits.
short ReferenceJacobi(double* A, short n, double tol, short* rotations, double* V) {
  using numcore::SignOf;
  // Order 1 has no pivot pair. One rotation is still reported and A keeps its value.
  if (n == 1) {
    V[0] = 1.0;
    *rotations = 1;
    return 0;
  }
  numcore::MatIdentity(V, n);
  *rotations = 0;
  Mat W(n * n), P(n * n);
  // At least one rotation is applied, even to a diagonal matrix. There is no rotation limit and a
  // NaN norm never satisfies the exit test, so callers must pass finite input and a tolerance that
  // can be reached.
  for (;;) {
    // The strict comparison below keeps the first of several equal magnitudes in row order. The
    // choice decides the whole sequence of rotations, so it must agree with JacobiEigen for the
    // bits to match.
    short p = 0, q = 1;
    double big = std::fabs(A[0 * n + 1]);
    for (short i = 0; i < n - 1; ++i)
      for (short j = i + 1; j < n; ++j)
        if (std::fabs(A[i * n + j]) > big) {
          big = std::fabs(A[i * n + j]);
          p = i;
          q = j;
        }
    const double a = A[q * n + p];
    const double app = A[p + p * n], aqq = A[q + q * n];
    // Equal diagonal elements would divide by zero, so the angle is set to pi/4 with the sign of
    // the pivot. Otherwise the half arctangent keeps the angle within pi/4 of zero.
    const double theta =
        app == aqq ? SignOf(a) * 0.7853981633974483 : 0.5 * std::atan(2 * a / (app - aqq));
    const double c = std::cos(theta), s = std::sin(theta), c2 = c * c, s2 = s * s;
    // New elements go to W while A still holds the old ones, so no update reads a value already
    // rotated. The length is passed as a short, which limits n to 181 (181 * 181 = 32761).
    numcore::VecCopy(A, W.data(), short(n * n));
    for (short k = 0; k < n; ++k) {
      if (k == p || k == q) continue;
      W[k + p * n] = W[p + k * n] = c * A[k + p * n] + s * A[k + q * n];
      W[k + q * n] = W[q + k * n] = -s * A[k + p * n] + c * A[k + q * n];
    }
    W[p + p * n] = c2 * app + 2 * a * c * s + s2 * aqq;
    W[q + q * n] = s2 * app - 2 * a * c * s + c2 * aqq;
    // The annihilated element is computed rather than set to 0, so its rounding residue stays in A
    // and counts in the norm.
    W[q + p * n] = W[p + q * n] = (c2 - s2) * a + c * s * (aqq - app);
    ++*rotations;
    numcore::VecCopy(W.data(), A, short(n * n));
    // W now serves as the rotation matrix. It holds G transposed, s at (p, q) and -s at (q, p),
    // because MatMulTransB transposes its second operand.
    numcore::MatIdentity(W.data(), n);
    W[p + p * n] = c;
    W[q + q * n] = c;
    W[p + q * n] = s;
    W[q + p * n] = -s;
    numcore::MatMulTransB(V, W.data(), P.data(), n, n, n);
    numcore::VecCopy(P.data(), V, short(n * n));
    if (numcore::OffDiagonalNorm(A, n) <= tol) return 0;
  }
}

// Filling one triangle and mirroring it makes the matrix exactly symmetric. With ties set,
// integers from -3 to 3 make equal pivots and equal diagonal elements frequent.
Mat RandomSymmetric(short n, std::mt19937& gen, bool ties) {
  std::uniform_int_distribution<int> small(-3, 3);
  std::uniform_real_distribution<double> u(-5, 5);
  Mat A(n * n);
  for (short i = 0; i < n; ++i)
    for (short j = 0; j <= i; ++j) A[i + j * n] = A[j + i * n] = ties ? small(gen) : u(gen);
  return A;
}

struct SmallCase {
  const char* why;
  short n;
  Mat A;
  Mat values;   // diagonal on return, in place order
  Mat vectors;  // V by columns
  short rotations;
};

// In the first case c*c = s*s = c*s = 0.5, so the diagonal becomes 1 + 1 + 1 = 3 and 1 - 1 + 1 =
// 1, and V has the columns (c, s) and (-s, c).
TEST(JacobiEigen, SmallMatricesOfKnownDecomposition) {
  const SmallCase cases[] = {
      {"equal diagonal: theta = +pi/4", 2, {2, 1, 1, 2}, {3, 1}, {kR, kR, -kR, kR}, 1},
      {"negative pivot: theta = -pi/4", 2, {2, -1, -1, 2}, {3, 1}, {kR, -kR, kR, kR}, 1},
      {"identity still rotates by pi/4", 2, {1, 0, 0, 1}, {1, 1}, {kR, kR, -kR, kR}, 1},
      {"distinct diagonal: theta = 0, input order kept",
       3,
       {1, 0, 0, 0, 2, 0, 0, 0, 3},
       {1, 2, 3},
       {1, 0, 0, 0, 1, 0, 0, 0, 1},
       1},
      {"order 1", 1, {5}, {5}, {1}, 1},
      {"order 1, zero", 1, {0}, {0}, {1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The fill of -9 and the count of -1 below expose outputs that were never written.
    Mat A = c.A, V(c.n * c.n, -9.0);
    short rot = -1;
    ASSERT_EQ(numcore::JacobiEigen(A.data(), c.n, 1e-6, &rot, V.data()), 0);
    EXPECT_EQ(rot, c.rotations);
    for (short j = 0; j < c.n; ++j) EXPECT_NEAR(A[j * (c.n + 1)], c.values[j], 1e-15);
    for (size_t i = 0; i < V.size(); ++i) EXPECT_NEAR(V[i], c.vectors[i], 1e-15);
  }
}

// Here the angle is 0.5 * atan(4 / -3), giving c*c = 0.8, s*s = 0.2 and c*s = -0.4. The diagonal
// becomes 0.8 - 1.6 + 0.8 = 0 and 0.2 + 1.6 + 3.2 = 5, so the smaller eigenvalue stays first.
TEST(JacobiEigen, EigenvaluesComeBackUnsorted) {
  Mat A = {1, 2, 2, 4}, V(4);
  short rot = 0;
  ASSERT_EQ(numcore::JacobiEigen(A.data(), short(2), 1e-6, &rot, V.data()), 0);
  EXPECT_NEAR(A[0], 0.0, 1e-14);
  EXPECT_NEAR(A[3], 5.0, 1e-14);
}

TEST(JacobiEigen, PivotTieRotatesFirstPairInScanOrder) {
  // |A(1,0)| = |A(2,0)|: with a tolerance that stops after one rotation,
  // only the plane (0, 1) has turned, so column 2 of V is still e2.
  Mat A = {4, 1, -1, 1, 3, 0.5, -1, 0.5, 2}, V(9);
  short rot = 0;
  ASSERT_EQ(numcore::JacobiEigen(A.data(), short(3), 1e9, &rot, V.data()), 0);
  EXPECT_EQ(rot, 1);
  EXPECT_EQ(V[6], 0.0);
  EXPECT_EQ(V[7], 0.0);
  EXPECT_EQ(V[8], 1.0);
  EXPECT_EQ(A[8], 2.0);
  // The angle 0.5 * atan(2 / (4 - 3)) puts about 0.526 here. Had the pair (0, 2) been chosen, this
  // element would still be 0.
  EXPECT_NE(V[1], 0.0);
}

TEST(JacobiEigen, SameBitsAsFullRotationProducts) {
  std::mt19937 gen(11);
  for (short n : {2, 3, 4, 6, 9}) {
    for (bool ties : {false, true}) {
      SCOPED_TRACE(testing::Message() << "n=" << n << " ties=" << ties);
      const Mat A0 = RandomSymmetric(n, gen, ties);
      Mat A1 = A0, A2 = A0, V1(n * n), V2(n * n);
      short r1 = 0, r2 = 0;
      ASSERT_EQ(numcore::JacobiEigen(A1.data(), n, 1e-6, &r1, V1.data()), 0);
      ASSERT_EQ(ReferenceJacobi(A2.data(), n, 1e-6, &r2, V2.data()), 0);
      EXPECT_EQ(r1, r2);
      for (size_t i = 0; i < A1.size(); ++i) {
        // Equality treats 0.0 and -0.0 as the same, so the sign bits are compared separately.
        EXPECT_EQ(std::signbit(A1[i]), std::signbit(A2[i]));
        EXPECT_EQ(A1[i], A2[i]) << i;
        EXPECT_EQ(std::signbit(V1[i]), std::signbit(V2[i]));
        EXPECT_EQ(V1[i], V2[i]) << i;
      }
    }
  }
}

// With the returned A split into its diagonal D and the rest E, A0 * V - V * D equals V * E. Since
// V is orthonormal, each element of that difference is bounded by the off-diagonal norm, and 2e-6
// adds room for rounding. The trace must survive because rotations preserve it.
TEST(JacobiEigen, EigenpairsAreOrthonormalAndSatisfyAv) {
  std::mt19937 gen(5);
  for (short n : {3, 5, 8, 13}) {
    SCOPED_TRACE(n);
    const Mat A0 = RandomSymmetric(n, gen, false);
    Mat A = A0, V(n * n), AV(n * n), VtV(n * n);
    short rot = 0;
    ASSERT_EQ(numcore::JacobiEigen(A.data(), n, 1e-6, &rot, V.data()), 0);
    EXPECT_LE(numcore::OffDiagonalNorm(A.data(), n), 1e-6);
    numcore::MatMul(A0.data(), V.data(), AV.data(), n, n, n);
    numcore::MatMulTransA(V.data(), V.data(), VtV.data(), n, n, n);
    double trace0 = 0, trace = 0;
    for (short j = 0; j < n; ++j) {
      trace0 += A0[j * (n + 1)];
      trace += A[j * (n + 1)];
      for (short i = 0; i < n; ++i) {
        EXPECT_NEAR(AV[i + j * n], A[j * (n + 1)] * V[i + j * n], 2e-6);  // off-norm <= 1e-6
        EXPECT_NEAR(VtV[i + j * n], i == j ? 1.0 : 0.0, 1e-12);
      }
    }
    EXPECT_NEAR(trace, trace0, 1e-12);
  }
}

// Both calls pass the same literal order, so the index type follows from the rotation counter.
TEST(JacobiEigen, IntInstanceMatchesShort) {
  std::mt19937 gen(9);
  const Mat A0 = RandomSymmetric(7, gen, false);
  Mat A1 = A0, A2 = A0, V1(49), V2(49);
  short r1 = 0;
  int r2 = 0;
  EXPECT_EQ(numcore::JacobiEigen(A1.data(), 7, 1e-6, &r1, V1.data()), 0);
  EXPECT_EQ(numcore::JacobiEigen(A2.data(), 7, 1e-6, &r2, V2.data()), 0);
  EXPECT_EQ(r1, r2);
  EXPECT_EQ(A1, A2);
  EXPECT_EQ(V1, V2);
}

TEST(JacobiEigen, UnreachableToleranceStopsAtRotationLimit) {
  // No off-diagonal norm is <= -1, so the loop can only end at its bound.
  std::mt19937 gen(2);
  const short n = 5;
  Mat A = RandomSymmetric(n, gen, false), V(n * n);
  short rot = 0;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(numcore::JacobiEigen(A.data(), n, -1.0, &rot, V.data()), -3);
  // The count must equal the limit exactly: the product for n = 5 is 25 times the constant.
  EXPECT_EQ(rot, numcore::kJacobiRotationsPerElement * n * n);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(JacobiEigen, LargeElementsStillConverge) {
  // The absolute tolerance is met even for elements near 1e100: each
  // rotation leaves a residue relative to the element it annihilates.
  std::mt19937 gen(4);
  const short n = 6;
  Mat A = RandomSymmetric(n, gen, false), V(n * n);
  for (auto& v : A) v *= 1e100;
  short rot = 0;
  EXPECT_EQ(numcore::JacobiEigen(A.data(), n, 1e-6, &rot, V.data()), 0);
  EXPECT_LE(numcore::OffDiagonalNorm(A.data(), n), 1e-6);
}

// Status 0 does not prove that the result is finite: a NaN norm is not greater than the tolerance,
// so the iteration stops after its first rotation and reports success.
TEST(JacobiEigen, NotANumberEndsTheIteration) {
  Mat A = {1, std::nan(""), std::nan(""), 2}, V(4);
  short rot = 0;
  EXPECT_EQ(numcore::JacobiEigen(A.data(), short(2), 1e-6, &rot, V.data()), 0);
  EXPECT_EQ(rot, 1);
}

TEST(SortEigenDescending, TiesKeepTheEarlierAndColumnsFollow) {
  // Values 1, 3, 3, 2 with columns tagged by their value's position.
  Mat values = {1, 3, 3, 2};
  Mat vectors(16);
  // Each element encodes its original column and row, so a column moved only in part, or to the
  // wrong place, shows up.
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) vectors[i + j * 4] = 10 * j + i;
  numcore::SortEigenDescending(values.data(), vectors.data(), short(4));
  EXPECT_EQ(values, (Mat{3, 3, 2, 1}));
  // Step 0 takes the first 3 (position 1) and moves value 1 to position 1;
  // step 1 takes the other 3 (position 2), then 2 (position 3).
  const int from[] = {1, 2, 3, 0};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vectors[i + j * 4], 10 * from[j] + i);
}

}  // namespace
