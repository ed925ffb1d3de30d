// Accuracy of the coefficients on data that defeat the plain formulas:
// constant variables, data far from 0, and data of extreme magnitude.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/assoc.h"

namespace {

std::vector<double> Scaled(std::vector<double> v, double f) {
  for (double& x : v) x *= f;
  return v;
}
std::vector<double> Shifted(std::vector<double> v, double by) {
  for (double& x : v) x += by;
  return v;
}

TEST(ConstantVariable, VarianceIsExactlyZero) {
  // Eight copies of -2.05: their mean is not -2.05 in doubles, and the
  // deviations were rounding noise that made r = 1.2076.
  const std::vector<double> b = {1, 0, 1, 0, 0, 2, 1, 1};
  const std::vector<double> y(8, -2.05);
  EXPECT_EQ(Cov(y.data(), y.data(), 8), 0.0);
  double r = -9;
  ASSERT_EQ(Point(b.data(), y.data(), 8, &r), 0);
  EXPECT_EQ(r, 0.0);
  EXPECT_EQ(Pearson(b.data(), y.data(), 8), 0.0);
  EXPECT_EQ(Cov(b.data(), y.data(), 8), 0.0);
}

TEST(Magnitude, PearsonDoesNotOverflowOrUnderflow) {
  const std::vector<double> x = {0, 0, 0, 1e90, 1e90, 1e90, 1e90};
  const std::vector<double> y = {0, 1e90, 2e90, 3e90, 4e90, 5e90, 6e90};
  EXPECT_NEAR(Pearson(x.data(), y.data(), 7), std::sqrt(0.75), 1e-15);
}

// The same digits (to 1e-14) for data in any unit from 1e-150 to 1e150,
// for every coefficient formed from the product of two variances.
TEST(Magnitude, CorrelationsDoNotDependOnTheUnit) {
  const std::vector<double> x = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8};
  const std::vector<double> y = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5};
  const std::vector<double> b = {0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 0};
  const double r = Pearson(x.data(), y.data(), 12);
  double point = 0;
  ASSERT_EQ(Point(b.data(), y.data(), 12, &point), 0);
  std::vector<double> X(x);
  X.insert(X.end(), y.begin(), y.end());
  const short kinds[] = {0, 0};
  double R[4];
  ASSERT_EQ(Automat(X.data(), 2, 12, kinds, R), 0);
  double cr[1], cb[1], ca[1], chi2[1], df[1];
  ASSERT_EQ(CanonicalCorrelationAnalysis(x.data(), y.data(), 1, 1, 12, 0, cr, cb, ca, chi2, df), 0);
  for (int e = -150; e <= 150; e += 10) {
    const double f = std::pow(10.0, e);
    const std::vector<double> xs = Scaled(x, f), ys = Scaled(y, f), Xs = Scaled(X, f);
    EXPECT_NEAR(Pearson(xs.data(), ys.data(), 12), r, 1e-14 * std::fabs(r)) << "1e" << e;
    double p = 0;
    ASSERT_EQ(Point(b.data(), ys.data(), 12, &p), 0);
    EXPECT_NEAR(p, point, 1e-14 * std::fabs(point)) << "1e" << e;
    double Rs[4];
    ASSERT_EQ(Automat(Xs.data(), 2, 12, kinds, Rs), 0) << "1e" << e;
    EXPECT_NEAR(Rs[1], R[1], 1e-14 * std::fabs(R[1])) << "1e" << e;
    double r2[1], b2[1], a2[1], c2[1], d2[1];
    ASSERT_EQ(CanonicalCorrelationAnalysis(xs.data(), ys.data(), 1, 1, 12, 0, r2, b2, a2, c2, d2),
              0)
        << "1e" << e;
    EXPECT_NEAR(r2[0], cr[0], 1e-14 * cr[0]) << "1e" << e;
  }
}

// Data 1e8 standard deviations from 0 (on a grid, so the shift is exact):
// the translation-invariant coefficients agree to 1e-8.
TEST(OffsetData, CoefficientsIgnoreTheShift) {
  std::vector<double> x(40), y(40);
  unsigned s = 11;
  for (int i = 0; i < 40; ++i) {
    s = s * 1103515245u + 12345u;
    x[i] = static_cast<double>((s >> 16) % 256) / 32.0;
    s = s * 1103515245u + 12345u;
    y[i] = x[i] * 0.5 + static_cast<double>((s >> 16) % 256) / 64.0;
  }
  for (double shift : {2e8, -3e8}) {
    const std::vector<double> xs = Shifted(x, shift), ys = Shifted(y, shift);
    auto close = [](double a, double b) { return std::fabs(a - b) <= 1e-8 * std::fabs(b); };
    EXPECT_TRUE(close(Cov(xs.data(), ys.data(), 40), Cov(x.data(), y.data(), 40)));
    EXPECT_TRUE(close(Pearson(xs.data(), ys.data(), 40), Pearson(x.data(), y.data(), 40)));
    double a = 0, b = 0;
    Spearman(xs.data(), ys.data(), 40, &a);
    Spearman(x.data(), y.data(), 40, &b);
    EXPECT_EQ(a, b);
    Kendall(xs.data(), ys.data(), 40, &a);
    Kendall(x.data(), y.data(), 40, &b);
    EXPECT_EQ(a, b);
    std::vector<double> X(x), Xs(xs);
    X.insert(X.end(), y.begin(), y.end());
    Xs.insert(Xs.end(), ys.begin(), ys.end());
    double r[2], B[4], A[4], chi2[2], df[2], rs[2], Bs[4], As[4], chi2s[2], dfs[2];
    ASSERT_EQ(CanonicalCorrelationAnalysis(x.data(), y.data(), 1, 1, 40, 0, r, B, A, chi2, df), 0);
    ASSERT_EQ(
        CanonicalCorrelationAnalysis(xs.data(), ys.data(), 1, 1, 40, 0, rs, Bs, As, chi2s, dfs), 0);
    EXPECT_TRUE(close(rs[0], r[0]));
    EXPECT_TRUE(close(chi2s[0], chi2[0]));
  }
}

// Fechner's signs on a baseline: values in 1/64 steps shifted by powers of
// two (every shifted value exact, so the true deviations are those of the
// unshifted data).  The serial mean of 1000 values near 2^43 is off by
// about a step, which flipped the signs of the values next to it.
TEST(OffsetData, FechnerSignsIgnoreTheShift) {
  const int n = 1000;
  std::vector<double> x(n), y(n);
  unsigned s = 29;
  for (int i = 0; i < n; ++i) {
    s = s * 1103515245u + 12345u;
    x[i] = static_cast<double>(static_cast<int>((s >> 16) % 257) - 128) / 64.0;
    s = s * 1103515245u + 12345u;
    y[i] = static_cast<double>(static_cast<int>((s >> 16) % 257) - 128) / 64.0;
  }
  const double plain = Fechner(x.data(), y.data(), n);
  EXPECT_EQ(Fechner(x.data(), x.data(), n), 1.0);
  for (double shift : {0x1p42, 0x1p43, -0x1p44}) {
    const std::vector<double> xs = Shifted(x, shift), ys = Shifted(y, -shift);
    EXPECT_EQ(Fechner(xs.data(), y.data(), n), plain) << shift;
    EXPECT_EQ(Fechner(xs.data(), ys.data(), n), plain) << shift;
    EXPECT_EQ(Fechner(xs.data(), x.data(), n), 1.0) << shift;
  }
}

}  // namespace
