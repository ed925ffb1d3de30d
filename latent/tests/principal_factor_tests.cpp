#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "statsuite/latent.h"

namespace {

TEST(PrincipalFactor, TwoVariables) {
  // Eigenvalues 1.6 and 0.4; loadings √λ·(unit eigenvector), signs as the
  // 45° rotation of the equal diagonal produces them.
  const std::array<double, 4> R = {1.0, 0.6, 0.6, 1.0};
  std::array<double, 4> F{};
  short nf = -1;
  ASSERT_EQ(PrincipalFactor(R.data(), 2, F.data(), &nf), 0);
  EXPECT_EQ(nf, 2);
  const double a = std::sqrt(0.8), b = std::sqrt(0.2);
  const std::array<double, 4> want = {a, a, -b, b};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(F[i], want[i], 1e-15) << "element " << i;

  std::array<double, 2> pct{};
  PercentOfVariance(R.data(), 2, F.data(), pct.data(), nf);
  EXPECT_NEAR(pct[0], 80.0, 1e-12);
  EXPECT_NEAR(pct[1], 20.0, 1e-12);
}

TEST(PrincipalFactor, LoadingsReproduceThreeVariableMatrix) {
  // A positive definite R: all three factors are kept, the eigenvalues
  // decrease, and F·Fᵀ gives R back.
  const std::array<double, 9> R = {1.0, 0.6, 0.3, 0.6, 1.0, 0.2, 0.3, 0.2, 1.0};
  std::array<double, 9> F{};
  short nf = 0;
  ASSERT_EQ(PrincipalFactor(R.data(), 3, F.data(), &nf), 0);
  ASSERT_EQ(nf, 3);
  double eigen[3];
  for (int k = 0; k < 3; ++k) {
    eigen[k] = 0.0;
    for (int j = 0; j < 3; ++j) eigen[k] += F[k * 3 + j] * F[k * 3 + j];
  }
  // Eigenvalues of R (cubic roots, to 1e-9).
  EXPECT_NEAR(eigen[0], 1.7643298791, 1e-9);
  EXPECT_NEAR(eigen[1], 0.8455407410, 1e-9);
  EXPECT_NEAR(eigen[2], 0.3901293799, 1e-9);
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      double r = 0.0;
      for (int k = 0; k < 3; ++k) r += F[i + 3 * k] * F[j + 3 * k];
      // The decomposition stops at an off-diagonal norm of 1e-6.
      EXPECT_NEAR(r, R[i + 3 * j], 1e-6) << "(" << i << ", " << j << ")";
    }
  }
  std::array<double, 3> pct{};
  PercentOfVariance(R.data(), 3, F.data(), pct.data(), nf);
  EXPECT_NEAR(pct[0] + pct[1] + pct[2], 100.0, 1e-9);
  EXPECT_NEAR(pct[0], 100.0 * 1.7643298791 / 3.0, 1e-7);
}

TEST(PrincipalFactor, NegativeEigenvaluesComeLast) {
  // Zero communalities: eigenvalues +0.6 and -0.6.  Only the first column
  // is scaled; the second keeps its unit eigenvector.
  const std::array<double, 4> R = {0.0, 0.6, 0.6, 0.0};
  std::array<double, 4> F{};
  short nf = 0;
  ASSERT_EQ(PrincipalFactor(R.data(), 2, F.data(), &nf), 0);
  EXPECT_EQ(nf, 1);
  const double a = std::sqrt(0.3), u = std::sqrt(0.5);
  const std::array<double, 4> want = {a, a, -u, u};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(F[i], want[i], 1e-15) << "element " << i;
}

TEST(PrincipalFactor, SortsTheUnsortedDecomposition) {
  // The Jacobi rotation leaves 0 before 5 on the diagonal; the sort puts
  // the factor of 5, loadings ±(1, 2), first.
  const std::array<double, 4> R = {1.0, 2.0, 2.0, 4.0};
  std::array<double, 4> F{};
  short nf = 0;
  ASSERT_EQ(PrincipalFactor(R.data(), 2, F.data(), &nf), 0);
  ASSERT_GE(nf, 1);
  EXPECT_NEAR(std::fabs(F[0]), 1.0, 1e-12);
  EXPECT_NEAR(std::fabs(F[1]), 2.0, 1e-12);
  EXPECT_GT(F[0] * F[1], 0.0);
}

TEST(PrincipalFactor, EqualEigenvaluesFollowTheSelectionSort) {
  // diag(1, 1, 2): the decomposition turns the first two columns by 45° and
  // leaves 1, 1, 2 on the diagonal.  The selection sort exchanges 2 into
  // position 0, sending the first 1 to position 2, and keeps the second 1 at
  // position 1: the equal pair comes out exchanged.
  const std::array<double, 9> R = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 2.0};
  std::array<double, 9> F{};
  short nf = 0;
  ASSERT_EQ(PrincipalFactor(R.data(), 3, F.data(), &nf), 0);
  EXPECT_EQ(nf, 3);
  const double r = std::sqrt(0.5);
  const std::array<double, 9> want = {0.0, 0.0, std::sqrt(2.0), -r, r, 0.0, r, r, 0.0};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(F[i], want[i], 1e-15) << "element " << i;
}

TEST(PrincipalFactor, SingleVariable) {
  const struct {
    double r;
    double loading;
    short nf;
    const char* why;
  } cases[] = {
      {4.0, 2.0, 1, "loading √r"},
      {0.0, 0.0, 1, "a zero eigenvalue counts and gives a zero column"},
      {-1.0, 1.0, 0, "negative eigenvalue: unscaled unit vector, no factor"},
  };
  for (const auto& c : cases) {
    double F = 99.0;
    short nf = -1;
    EXPECT_EQ(PrincipalFactor(&c.r, 1, &F, &nf), 0) << c.why;
    EXPECT_EQ(F, c.loading) << c.why;
    EXPECT_EQ(nf, c.nf) << c.why;
  }
}

TEST(PrincipalFactor, RejectedOrders) {
  // No variables, or more than the 32,767 elements a matrix may hold.
  const short orders[] = {0, -4, 182};
  for (short n : orders) {
    double R = 1.0, F = 99.0;
    short nf = 5;
    EXPECT_EQ(PrincipalFactor(&R, n, &F, &nf), -2) << "n = " << n;
    EXPECT_EQ(nf, 0) << "n = " << n;
    EXPECT_EQ(F, 99.0) << "n = " << n;
  }
}

TEST(PercentOfVariance, SharesOfTheDiagonalSum) {
  // Loadings need not come from PrincipalFactor: the sum of squares of each
  // column over the diagonal sum (here 4).
  const std::array<double, 4> R = {3.0, 0.2, 0.2, 1.0};
  const std::array<double, 4> F = {1.0, 1.0, 0.5, -0.5};
  std::array<double, 2> pct{};
  PercentOfVariance(R.data(), 2, F.data(), pct.data(), 2);
  EXPECT_DOUBLE_EQ(pct[0], 50.0);
  EXPECT_DOUBLE_EQ(pct[1], 12.5);

  // The sum of squares is divided by 0.01·T: 1/0.07 rounds to …285, where
  // 100·1/7 would give …286.
  const std::array<double, 4> R7 = {3.0, 0.2, 0.2, 4.0};
  const std::array<double, 2> unit = {1.0, 0.0};
  PercentOfVariance(R7.data(), 2, unit.data(), pct.data(), 1);
  EXPECT_EQ(pct[0], 14.285714285714285);

  // A zero total has no percentages.
  const std::array<double, 4> zero = {0.0, 0.6, 0.6, 0.0};
  PercentOfVariance(zero.data(), 2, F.data(), pct.data(), 2);
  EXPECT_TRUE(std::isnan(pct[0]));
  EXPECT_TRUE(std::isnan(pct[1]));

  // nf = 0 writes nothing.
  pct = {7.0, 7.0};
  PercentOfVariance(R.data(), 2, F.data(), pct.data(), 0);
  EXPECT_EQ(pct[0], 7.0);

  // No variables (n < 1): the total is 0, and no column of F is addressed
  // (a negative n would place the columns before F).
  for (short n : {0, -3}) {
    pct = {7.0, 7.0};
    PercentOfVariance(R.data(), n, nullptr, pct.data(), 2);
    EXPECT_TRUE(std::isnan(pct[0]) && std::isnan(pct[1])) << n;
  }
}

TEST(VectorSum, AccumulatesInIndexOrder) {
  const struct {
    std::vector<double> x;
    short n;
    double want;
    const char* why;
  } cases[] = {
      {{1.0, 2.0, 3.5}, 3, 6.5, "plain sum"},
      {{1.0e16, 1.0, -1.0e16}, 3, 0.0, "1 is absorbed by 1e16 before the cancellation"},
      {{1.0e16, -1.0e16, 1.0}, 3, 1.0, "cancellation first keeps the 1"},
      {{5.0, 6.0}, 1, 5.0, "only the first n elements"},
      {{5.0}, 0, 0.0, "empty sum"},
      {{5.0}, -2, 0.0, "negative count is empty"},
  };
  for (const auto& c : cases) EXPECT_EQ(VectorSum(c.x.data(), c.n), c.want) << c.why;
}

}  // namespace
