// Thurstone scaling by Jacobi eigenvectors and by power iteration.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/consensus.h"

namespace {

const double kHalfRoot2 = 1 / std::sqrt(2.0);

// Expects got = ±want (one sign for the whole vector).
void ExpectUpToSign(const std::vector<double>& got, const std::vector<double>& want, double tol,
                    const char* why) {
  // A singular vector is fixed only up to its sign, so the first elements decide whether got is
  // flipped. want[0] must not be zero, or a flipped vector would be compared as it stands.
  const double sign = got[0] * want[0] < 0 ? -1 : 1;
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(sign * got[i], want[i], tol) << why << " element " << i;
}

struct SvdCase {
  const char* why;
  short m, n;
  std::vector<double> x;  // by columns
  std::vector<double> u, v;
};

// For a·bᵀ the only nonzero singular value is |a||b| = 3 · 5 = 15, and the vectors are a and b
// scaled to length 1. The single object's row (2, −1, 2) has length 3, which gives the thirds in
// v.
TEST(Thurstone, FirstSingularVectors) {
  const SvdCase cases[] = {
      {"rank one a·bᵀ, a = (1, 2, 2), b = (3, 4): u = a/3, v = b/5",
       3,
       2,
       {3, 6, 6, 4, 8, 8},
       {1.0 / 3, 2.0 / 3, 2.0 / 3},
       {0.6, 0.8}},
      {"rank one, more columns than rows",
       2,
       3,
       {3, 4, 6, 8, 6, 8},
       {0.6, 0.8},
       {1.0 / 3, 2.0 / 3, 2.0 / 3}},
      {"a full-rank 4 × 3 matrix",
       4,
       3,
       {1, 2, 0, 3, 2, 1, 1, 0, 0, 1, 4, 2},
       {0.205420198220, 0.404475029937, 0.655708928116, 0.603529861655},
       {0.533161219855, 0.277629836475, 0.799162553891}},
      {"one object", 1, 3, {2, -1, 2}, {1}, {2.0 / 3, -1.0 / 3, 2.0 / 3}},
  };
  for (const auto& c : cases) {
    // 9 cannot be a component of a unit vector, so an element left unwritten fails the comparison.
    std::vector<double> u(c.m, 9), v(c.n, 9);
    EXPECT_EQ(Thurstone(c.x.data(), c.m, c.n, u.data(), v.data()), 0) << c.why;
    ExpectUpToSign(u, c.u, 1e-6, c.why);
    ExpectUpToSign(v, c.v, 1e-6, c.why);
  }
}

TEST(Thurstone, EmptySizesAreRefused) {
  const double x[] = {1, 2};
  double u[2] = {9, 9}, v[2] = {9, 9};
  EXPECT_EQ(Thurstone(x, 0, 2, u, v), -2);
  EXPECT_EQ(Thurstone(x, 2, -1, u, v), -2);
  EXPECT_EQ(u[0] + u[1] + v[0] + v[1], 36) << "outputs untouched";
}

TEST(Thurstone, OrderAboveTheMatrixLimitIsRefused) {
  // 181² = 32,761 elements fit the matrix kernels, 182² do not.
  const std::vector<double> x(182, 1.0);
  std::vector<double> u(182, 9), v(1, 9);
  EXPECT_EQ(Thurstone(x.data(), 182, 1, u.data(), v.data()), -2);
  // The same data as one row of 182: the limit applies to either side, and the outputs trade
  // places because the first now needs 1 element and the second 182.
  EXPECT_EQ(Thurstone(x.data(), 1, 182, v.data(), u.data()), -2);
  EXPECT_EQ(u[0], 9) << "outputs untouched";
  EXPECT_EQ(v[0], 9) << "outputs untouched";

  ASSERT_EQ(Thurstone(x.data(), 181, 1, u.data(), v.data()), 0);
  // u has room for 182 elements, of which only the first 181 belong to this result.
  ExpectUpToSign(std::vector<double>(u.begin(), u.begin() + 181),
                 std::vector<double>(181, 1 / std::sqrt(181.0)), 1e-6, "order 181: u = 1/√181");
  // v has a single component, so unit length leaves only ±1.
  EXPECT_NEAR(std::fabs(v[0]), 1, 1e-12);
}

struct PowerCase {
  const char* why;
  short n;
  std::vector<double> a;  // by columns
  short status;
  std::vector<double> x;
};

// Signs are compared too, unlike those of the singular vectors. From equal components, diag(1, −1)
// flips the second one at each step, so the odd iterates, the 301st among them, are (1, −1)/√2.
// For diag(2, 1) the second component halves relative to the first at each step. A = 0 reports −2
// yet leaves 1, 1 in x, whereas refused input gives the same status with x untouched.
TEST(Thurstone27, PowerIteration) {
  const double third = 1 / std::sqrt(3.0);
  const PowerCase cases[] = {
      {"identity: the second iterate equals the first",
       3,
       {1, 0, 0, 0, 1, 0, 0, 0, 1},
       0,
       {third, third, third}},
      {"order one: one iteration", 1, {5}, 0, {1}},
      {"the start vector is already dominant", 2, {2, 1, 1, 2}, 0, {kHalfRoot2, kHalfRoot2}},
      {"a permutation matrix keeps the iterate", 2, {0, 1, 1, 0}, 0, {kHalfRoot2, kHalfRoot2}},
      {"converges to the first axis", 2, {2, 0, 0, 1}, 0, {1, 0}},
      {"eigenvalues 1 and -1: the iterate alternates; the 301st is returned",
       2,
       {1, 0, 0, -1},
       -3,
       {kHalfRoot2, -kHalfRoot2}},
      {"A = 0: a zero iterate", 2, {0, 0, 0, 0}, -2, {1, 1}},
  };
  for (const auto& c : cases) {
    std::vector<double> x(c.n, 9);
    EXPECT_EQ(Thurstone27(c.a.data(), c.n, x.data()), c.status) << c.why;
    for (short i = 0; i < c.n; ++i) EXPECT_NEAR(x[i], c.x[i], 2e-6) << c.why << " " << i;
  }
}

TEST(Thurstone27, NaNInputIsRefused) {
  const double a[] = {1, NAN, 0, 1};
  double x[2] = {9, 9};
  EXPECT_EQ(Thurstone27(a, 2, x), -2);
  EXPECT_EQ(x[0] + x[1], 18) << "x untouched";
}

TEST(Thurstone27, EmptySizeIsRefused) {
  const double a[] = {1};
  double x[1] = {9};
  EXPECT_EQ(Thurstone27(a, 0, x), -2);
  EXPECT_EQ(x[0], 9);
}

TEST(Thurstone27, OrderAboveTheMatrixLimitIsRefused) {
  // The identity of order 182 has 33,124 elements, past the kernels' 32,767.
  for (const short n : {181, 182}) {
    std::vector<double> a(static_cast<std::size_t>(n) * n, 0.0);
    // The identity maps every vector to itself, so at order 181 the equal start components only
    // need scaling to 1/√181.
    for (short i = 0; i < n; ++i) a[i + static_cast<std::size_t>(i) * n] = 1;
    std::vector<double> x(n, 9);
    EXPECT_EQ(Thurstone27(a.data(), n, x.data()), n == 181 ? 0 : -2) << "order " << n;
    EXPECT_DOUBLE_EQ(x[0], n == 181 ? 1 / std::sqrt(181.0) : 9) << "order " << n;
  }
}

}  // namespace
