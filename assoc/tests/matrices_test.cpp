// Automat's dispatch by kind codes and Gower's scores and weights.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/assoc.h"

namespace {

using Vec = std::vector<double>;
constexpr double kUnset = -99.0;

// Two columns of n = 6 observations: a quantitative-looking one and a 0/1 one.
const Vec kQuant = {1.5, 3, 2, 7, 4, 4};
const Vec kOther = {0, 1, 0, 1, 1, 0};

Vec Columns(const Vec& a, const Vec& b) {
  Vec X = a;
  X.insert(X.end(), b.begin(), b.end());
  return X;
}

TEST(Automat, ChoosesTheCoefficientByKinds) {
  const short n = 6;
  const double* u = kQuant.data();
  const double* v = kOther.data();
  double tau = 0, point_ab = 0;
  Kendall(u, v, n, &tau);
  Point(v, u, n, &point_ab);  // the second variable as the dichotomous one
  struct Case {
    const char* why;
    short ka, kb;
    short status;
    double want;
  };
  const Case cases[] = {
      {"both quantitative: Pearson", 0, 0, 0, Pearson(u, v, n)},
      {"quantitative and ordinal: Kendall", 0, 1, 0, tau},
      {"ordinal and quantitative: Kendall", 1, 0, 0, tau},
      {"both ordinal: Kendall", 1, 1, 0, tau},
      {"second dichotomous: Point(v, u)", 0, 2, 0, point_ab},
      {"ordinal and dichotomous: Point(v, u)", 1, 2, 0, point_ab},
      {"both dichotomous: Bravais", 2, 2, 0, Bravais(u, n, v, n)},
      {"first dichotomous with a column lacking zeros: Point's -2", 2, 0, -2, kUnset},
      {"unsupported code against 0: -3", 0, 3, -3, kUnset},
      {"unsupported code against another: -3", 4, 3, -3, kUnset},
      {"unsupported code against ordinal still takes Kendall", 3, 1, 0, tau},
  };
  const Vec X = Columns(kQuant, kOther);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const short kinds[] = {c.ka, c.kb};
    Vec R(4, kUnset);
    EXPECT_EQ(Automat(X.data(), 2, n, kinds, R.data()), c.status);
    EXPECT_EQ(R[2], c.want);
    EXPECT_EQ(R[1], c.want);
    const double diag = c.status == 0 ? 1.0 : kUnset;
    EXPECT_EQ(R[0], diag);
    EXPECT_EQ(R[3], diag);
  }
}

TEST(Automat, FirstVariableDichotomous) {
  // kinds (2, 0) with a genuine 0/1 first column: Point(u, v).
  const Vec X = Columns(kOther, kQuant);
  const short kinds[] = {2, 0};
  Vec R(4, kUnset);
  ASSERT_EQ(Automat(X.data(), 2, 6, kinds, R.data()), 0);
  double want = 0;
  ASSERT_EQ(Point(kOther.data(), kQuant.data(), 6, &want), 0);
  EXPECT_EQ(R[2], want);
}

TEST(Automat, DichotomousVariableWithOneCategoryEndsTheCall) {
  // Point's -2 reaches the caller whichever side the dichotomous column is
  // on; nothing is stored, not even the diagonal.
  const Vec kZeros(6, 0.0);
  const Vec kNonZeros = {1, 2, 1, 5, 1, 1};
  struct Case {
    const char* why;
    Vec first, second;
    short ka, kb;
  };
  const Case cases[] = {
      {"kinds (2, 0), the dichotomous column all zero", kZeros, kQuant, 2, 0},
      {"kinds (0, 2), the dichotomous column all zero", kQuant, kZeros, 0, 2},
      {"kinds (1, 2), the dichotomous column all non-zero", kQuant, kNonZeros, 1, 2},
      {"kinds (2, 1), the dichotomous column all non-zero", kNonZeros, kQuant, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Vec X = Columns(c.first, c.second);
    const short kinds[] = {c.ka, c.kb};
    Vec R(4, kUnset);
    EXPECT_EQ(Automat(X.data(), 2, 6, kinds, R.data()), -2);
    EXPECT_EQ(R, Vec(4, kUnset));
  }
}

TEST(Automat, FailureKeepsOnlyThePairsFinishedBefore) {
  // Pairs in order (0,1), (0,2), (1,2); the pair (0,2) meets an all-zero
  // dichotomous column.
  const Vec X = {1, 2, 3, 4, /**/ 2, 1, 4, 3, /**/ 0, 0, 0, 0};
  const short kinds[] = {0, 0, 2};
  Vec R(9, kUnset);
  EXPECT_EQ(Automat(X.data(), 3, 4, kinds, R.data()), -2);
  EXPECT_EQ(R[3], Pearson(X.data(), X.data() + 4, 4));
  EXPECT_EQ(R[6], kUnset);
  EXPECT_EQ(R[7], kUnset);
  EXPECT_EQ(R[0], kUnset);
}

TEST(Automat, NegativeCountIsRejectedUnread) {
  // Columns would start before X; the one value given is never read.
  const Vec X = {1};
  const short kinds[] = {0, 0, 0};
  Vec R(9, kUnset);
  EXPECT_EQ(Automat(X.data(), 3, -4, kinds, R.data()), -2);
  EXPECT_EQ(R, Vec(9, kUnset));
}

struct GowerCase {
  const char* why;
  short n, p;
  Vec X;  // p x n, one column per object
  std::vector<short> kinds;
  short status;
  Vec S;  // n x n when status is 0
};

TEST(Gower, ScoresAndWeights) {
  const GowerCase cases[] = {
      {"one quantitative variable, range 10",
       3,
       1,
       {0, 5, 10},
       {0},
       0,
       {1, 0.5, 0, 0.5, 1, 0.5, 0, 0.5, 1}},
      {"one qualitative variable", 3, 1, {3, 3, 4}, {1}, 0, {1, 1, 0, 1, 1, 0, 0, 0, 1}},
      {"dichotomous (1,0) vs (0,0): only variable 0 counts",
       2,
       2,
       {1, 0, 0, 0},
       {2, 2},
       0,
       {1, 0, 0, 1}},
      {"dichotomous both 1 scores 1", 2, 2, {1, 0, 1, 0}, {2, 2}, 0, {1, 1, 1, 1}},
      // (0,1): (0.5 + 1) / 2, the dichotomous pair (0,0) skipped; (0,2):
      // (0 + 0 + 0) / 3; (1,2): (0.5 + 0 + 0) / 3.
      {"mixed kinds",
       3,
       3,
       {0, 7, 0, /**/ 2, 7, 0, /**/ 4, 8, 1},
       {0, 1, 2},
       0,
       {1, 0.75, 0, 0.75, 1, 0.5 / 3, 0, 0.5 / 3, 1}},
      {"constant quantitative variable scores 1 (its values are equal)",
       2,
       2,
       {5, 1, 5, 2},
       {0, 1},
       0,
       {1, 0.5, 0.5, 1}},
      {"dichotomous (0,0) vs (0,0): nothing counts", 2, 2, {0, 0, 0, 0}, {2, 2}, -2, {}},
      {"a value other than 0/1 does not count", 2, 1, {2, 1}, {2}, -2, {}},
      {"unsupported kind code", 2, 1, {1, 2}, {5}, -3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Vec S(c.n * c.n, kUnset);
    EXPECT_EQ(Gower(c.X.data(), c.n, c.p, c.kinds.data(), S.data()), c.status);
    if (c.status == 0) {
      for (size_t i = 0; i < S.size(); ++i) EXPECT_DOUBLE_EQ(S[i], c.S[i]) << i;
    } else {
      EXPECT_EQ(S, Vec(c.n * c.n, kUnset));
    }
  }
}

TEST(Gower, ExtremesAreFoundOverAllObjects) {
  // The largest value comes last and the smallest in the middle: a range
  // taken from object 0 alone, or from neighbours, is wrong.
  const Vec X = {3, 1, 2, 5};
  const short kinds[] = {0};
  Vec S(16);
  ASSERT_EQ(Gower(X.data(), 4, 1, kinds, S.data()), 0);
  EXPECT_DOUBLE_EQ(S[1 + 3 * 4], 0.0);   // objects 1 and 3 span the range
  EXPECT_DOUBLE_EQ(S[0 + 2 * 4], 0.75);  // |2 - 3| / 4
}

}  // namespace
