// Pairwise coefficients through the exported functions, and the int
// instances that partition uses.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numcore/correlation.hpp"
#include "statsuite/assoc.h"

namespace {

using Vec = std::vector<double>;

// Data with ties in both variables; expected values from an independent
// statistics package (Kendall's tau-b, Pearson, covariance) and, for
// Spearman, D = 135 with tie terms 1.5 and 7.5.
const Vec kTiedX = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
// The tie terms are sums of (t^3 - t) / 12 over groups of t equal values. x has three pairs, 3 *
// 0.5 = 1.5; here 2 occurs three times, 1 twice and 8 four times, giving 2 + 0.5 + 5 = 7.5.
const Vec kTiedY = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8};

// The exported functions take 16-bit counts, so a vector must have at most 32767 elements for this
// to keep its length.
short Len(const Vec& v) { return static_cast<short>(v.size()); }

struct PairCase {
  const char* why;
  Vec x, y;
  double want;
};

// The hand sum uses means 2.5 and 5.25: 4.875 + 0.625 + 0.375 + 5.625 = 11.5.
TEST(Cov, SampleCovariance) {
  const PairCase cases[] = {
      {"hand sum 11.5 over n - 1 = 3", {1, 2, 3, 4}, {2, 4, 6, 9}, 11.5 / 3},
      {"with itself: the unbiased variance", {1, 2, 3, 4}, {1, 2, 3, 4}, 5.0 / 3},
      {"tied data", kTiedX, kTiedY, 0.85555555555555551},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(Cov(c.x.data(), c.y.data(), Len(c.x)), c.want, 1e-15);
  }
  const double one = 4.0;
  EXPECT_TRUE(std::isnan(Cov(&one, &one, 1))) << "n = 1 has no divisor";
  // With a count of 0 the null pointers must not be read, and the result is still NaN.
  EXPECT_TRUE(std::isnan(Cov(nullptr, nullptr, 0)));
}

// A constant variable has no spread to divide by, so 0 is returned by convention; compare Cov,
// which gives NaN when its divisor is missing.
TEST(Pearson, KnownCorrelations) {
  const PairCase cases[] = {
      {"constant x gives 0, not 0/0", {2, 2, 2, 2}, {1, 5, 2, 8}, 0.0},
      {"x with itself", {1, 4, 2, 8, 5}, {1, 4, 2, 8, 5}, 1.0},
      {"x with -x", {1, 4, 2, 8, 5}, {-1, -4, -2, -8, -5}, -1.0},
      {"tied data", kTiedX, kTiedY, 0.10492284287735879},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(Pearson(c.x.data(), c.y.data(), Len(c.x)), c.want, 1e-15);
  }
}

// rho = 1 - 6 (D + Tx + Ty) / (n (n^2 - 1)), where D is the sum of squared rank differences. For
// the tie in x the ranks are 1, 2.5, 2.5, 4, so D = 0.5, Tx = 0.5 and rho = 1 - 6 / 60 = 0.9. For
// constant x, D = 5 and Tx = 5 give 1 - 60 / 60 = 0.
TEST(Spearman, RanksWithTieTerms) {
  const PairCase cases[] = {
      {"increasing together", {1, 2, 3, 4}, {10, 20, 30, 40}, 1.0},
      {"reversed", {1, 2, 3, 4}, {40, 30, 20, 10}, -1.0},
      {"tie in x: D = 0.5, Tx = 0.5", {1, 2, 2, 3}, {1, 2, 3, 4}, 0.9},
      {"ties in both: D = 135, Tx = 1.5, Ty = 7.5", kTiedX, kTiedY, 1 - 6 * 144.0 / 10 / 99},
      {"constant x: the tie term cancels D", {5, 5, 5, 5}, {1, 3, 2, 4}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Starts outside [-1, 1], so a result that was never stored cannot pass for a coefficient.
    double rho = -9;
    ASSERT_EQ(Spearman(c.x.data(), c.y.data(), Len(c.x), &rho), 0);
    EXPECT_NEAR(rho, c.want, 1e-15);
  }
  double rho = -9;
  const double one = 1.0;
  // A single observation is not reported as an error: the status is 0 and the NaN in the output is
  // the only sign, so callers have to test the value as well.
  EXPECT_EQ(Spearman(&one, &one, 1, &rho), 0);
  EXPECT_TRUE(std::isnan(rho)) << "n = 1: the divisor n^2 - 1 is 0";
}

// tau-b divides S by the square root of the pairs untied in x times the pairs untied in y. In the
// first case one of three pairs is tied in x and the other two agree, giving 2 / sqrt(2 * 3).
TEST(Kendall, TauB) {
  const PairCase cases[] = {
      {"pair tied in x counts 0: 2/sqrt(6)", {1, 1, 2}, {1, 2, 3}, 2 / std::sqrt(6.0)},
      {"the same pairs listed in another order", {2, 1, 1}, {3, 2, 1}, 2 / std::sqrt(6.0)},
      {"increasing against decreasing", {1, 2, 3, 4, 5}, {9, 7, 5, 3, 1}, -1.0},
      {"ties in both variables", kTiedX, kTiedY, 0.13041013273932528},
      {"constant x: 0 rather than 0/0", {3, 3, 3}, {1, 2, 3}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    double tau = -9;
    ASSERT_EQ(Kendall(c.x.data(), c.y.data(), Len(c.x), &tau), 0);
    EXPECT_NEAR(tau, c.want, 1e-15);
  }
  double tau = -9;
  const double one = 1.0;
  EXPECT_EQ(Kendall(&one, &one, 1, &tau), 0);
  EXPECT_TRUE(std::isnan(tau));
}

// The coefficient is agreements minus disagreements over n, each sign being taken from the
// deviation from the mean. For {1, 2, 3} against {3, 2, 1} only the middle pair agrees, so it is
// (1 - 2) / 3.
TEST(Fechner, SignAgreement) {
  const PairCase cases[] = {
      {"all four signs agree", {1, 2, 3, 4}, {2, 1, 4, 3}, 1.0},
      {"a zero deviation counts as positive: one of three agrees", {1, 2, 3}, {3, 2, 1}, -1.0 / 3},
      {"all disagree", {1, 2}, {2, 1}, -1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_DOUBLE_EQ(Fechner(c.x.data(), c.y.data(), Len(c.x)), c.want);
  }
  EXPECT_TRUE(std::isnan(Fechner(nullptr, nullptr, 0)));
}

// The dichotomous variable comes first. In the first case the second category averages 3.5 against
// an overall mean of 2.5, and the spread of y uses n - 1: 5 / 3.
TEST(Point, PointBiserial) {
  struct Case {
    const char* why;
    Vec b, y;
    short status;
    double want;
  };
  const Case cases[] = {
      {"k = 2 of 4: (3.5 - 2.5)/sqrt(5/3)", {0, 0, 1, 1}, {1, 2, 3, 4}, 0, std::sqrt(0.6)},
      {"any non-zero code is the second category",
       {0, 0, -3, 0.5},
       {1, 2, 3, 4},
       0,
       std::sqrt(0.6)},
      {"category mean below the overall mean", {1, 1, 0, 0}, {1, 2, 3, 4}, 0, -std::sqrt(0.6)},
      {"constant y: 0 rather than 0/0", {0, 1, 0, 1}, {7, 7, 7, 7}, 0, 0.0},
      {"all zero: one category", {0, 0, 0}, {1, 2, 3}, -2, -9},
      {"all non-zero: one category", {1, 2, 1}, {1, 2, 3}, -2, -9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // The failing cases expect this same -9 back, so one comparison covers both computed and
    // untouched results.
    double r = -9;
    EXPECT_EQ(Point(c.b.data(), c.y.data(), Len(c.b), &r), c.status);
    EXPECT_NEAR(r, c.want, 1e-15) << "r is written only on success";
  }
}

// a and b count zeros and non-zeros in x, c and d the same in y. Bravais is (ad - bc - 2N) over
// the root of the four margins, N being both lengths together: (6 - 2 - 16) / sqrt(4 * 4 * 3 * 5)
// in the first case. Rao is a / N, so the zeros of y do not enter: 2 / 8.
TEST(CountCoefficients, BravaisAndRao) {
  struct Case {
    const char* why;
    Vec x, y;
    double bravais, rao;
  };
  const Case cases[] = {
      {"a=2 b=2 c=1 d=3: -12/sqrt(240); 2 zeros of 8",
       {0, 0, 1, 1},
       {0, 1, 1, 1},
       -12 / std::sqrt(240.0),
       0.25},
      {"separate lengths: a=1 b=2 c=2 d=0; 1 zero of 5",
       {0, 4, 5},
       {0, 0},
       (0 - 4 - 10) / std::sqrt(3 * 2 * 3 * 2.0),
       0.2},
      {"no zeros anywhere: empty margin gives 0", {1, 2}, {3, 4}, 0.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_NEAR(Bravais(c.x.data(), Len(c.x), c.y.data(), Len(c.y)), c.bravais, 1e-15);
    EXPECT_DOUBLE_EQ(Rao(c.x.data(), Len(c.x), c.y.data(), Len(c.y)), c.rao);
  }
  // Two empty samples leave no total to divide by, and the null pointers must not be read.
  EXPECT_TRUE(std::isnan(Rao(nullptr, 0, nullptr, 0)));
}

// Pearson, Spearman, Kendall and Fechner treat their two variables alike:
// swapping them must give the same bits, tied data or not.
TEST(PairwiseCoefficients, SymmetricInTheirTwoVariables) {
  std::mt19937 gen(17);
  std::uniform_int_distribution<int> small(0, 4);
  std::normal_distribution<double> normal;
  for (int trial = 0; trial < 20; ++trial) {
    const short n = static_cast<short>(3 + trial);
    Vec x(n), y(n);
    for (short i = 0; i < n; ++i) {
      // Odd trials draw x from five integers and so produce many ties; even trials draw continuous
      // values.
      x[i] = trial % 2 ? small(gen) : normal(gen);
      // Adding half of x makes the two variables related, so the coefficients are not all close to
      // 0.
      y[i] = small(gen) + 0.5 * x[i];
    }
    EXPECT_EQ(Pearson(x.data(), y.data(), n), Pearson(y.data(), x.data(), n));
    EXPECT_EQ(Fechner(x.data(), y.data(), n), Fechner(y.data(), x.data(), n));
    // The two start out different, so calls that stored nothing would fail the first comparison.
    double a = 0, b = 1;
    Spearman(x.data(), y.data(), n, &a);
    Spearman(y.data(), x.data(), n, &b);
    EXPECT_EQ(a, b);
    Kendall(x.data(), y.data(), n, &a);
    Kendall(y.data(), x.data(), n, &b);
    EXPECT_EQ(a, b);
  }
}

// partition calls the same computations with 32-bit counts.
TEST(PairwiseCoefficients, IntInstancesMatchTheExports) {
  const int n = static_cast<int>(kTiedX.size());
  const double* x = kTiedX.data();
  const double* y = kTiedY.data();
  // Exact equality is intended throughout: the width of the count must not change a single bit of
  // the result.
  EXPECT_EQ(numcore::SampleCovariance(x, y, n), Cov(x, y, Len(kTiedX)));
  EXPECT_EQ(numcore::PearsonCorrelation(x, y, n), Pearson(x, y, Len(kTiedX)));
  EXPECT_EQ(numcore::FechnerCoefficient(x, y, n), Fechner(x, y, Len(kTiedX)));
  EXPECT_EQ(numcore::BravaisCoefficient(x, n, y, n), Bravais(x, Len(kTiedX), y, Len(kTiedY)));
  EXPECT_EQ(numcore::ZeroShare(x, n, y, n), Rao(x, Len(kTiedX), y, Len(kTiedY)));
  // Different starting values again, so a result missing on either side shows up.
  double wide = 0, narrow = 1;
  EXPECT_EQ(numcore::SpearmanRho(x, y, n, &wide), 0);
  Spearman(x, y, Len(kTiedX), &narrow);
  EXPECT_EQ(wide, narrow);
  EXPECT_EQ(numcore::KendallTauB(x, y, n, &wide), 0);
  Kendall(x, y, Len(kTiedX), &narrow);
  EXPECT_EQ(wide, narrow);
  // Point needs both categories present; this column has five zeros and five ones, matched to the
  // ten values of y.
  const Vec b = {0, 1, 0, 1, 1, 0, 0, 1, 1, 0};
  EXPECT_EQ(numcore::PointBiserial(b.data(), y, n, &wide), 0);
  Point(b.data(), y, Len(b), &narrow);
  EXPECT_EQ(wide, narrow);
}

}  // namespace

// A null scalar output is not written: the status is returned as usual.
TEST(NullOutputs, ScalarOutputsMayBeNull) {
  const double x[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
  const double b[] = {0, 1, 0, 1, 1, 0, 0, 1, 1, 0};
  EXPECT_EQ(Spearman(x, b, 10, nullptr), 0);
  EXPECT_EQ(Kendall(x, b, 10, nullptr), 0);
  EXPECT_EQ(Point(b, x, 10, nullptr), 0);
  // With one observation the coefficient would be NaN, and that path has to respect the null
  // output too.
  EXPECT_EQ(Kendall(x, b, 1, nullptr), 0);
}
