// Crout's determinant and the Gram-matrix test.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/assoc.h"

namespace {

using Vec = std::vector<double>;

TEST(Krauth, DeterminantAndFactors) {
  struct Case {
    const char* why;
    short n;
    Vec A;
    double det;
    Vec factors;  // L on and below the diagonal, U above it; empty: unchecked
  };
  const Case cases[] = {
      {"2x2: L = [[2, 0], [1, 2.5]], U(0,1) = 0.5", 2, {2, 1, 1, 3}, 5.0, {2, 1, 0.5, 2.5}},
      {"identity", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1.0, {1, 0, 0, 0, 1, 0, 0, 0, 1}},
      // Rows (2 1 1), (4 -6 0), (-2 7 2): det = 2(-12) - 1(8) + 1(16) = -16.
      {"non-symmetric 3x3",
       3,
       {2, 4, -2, 1, -6, 7, 1, 0, 2},
       -16.0,
       {2, 4, -2, 0.5, -8, 8, 0.5, 0.25, 1}},
      {"zero last pivot needs no division", 2, {1, 2, 2, 4}, 0.0, {1, 2, 2, 0}},
      {"order 1", 1, {-3}, -3.0, {-3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Krauth overwrites its argument with the factors, so each case works on a copy.
    Vec A = c.A;
    EXPECT_DOUBLE_EQ(Krauth(A.data(), c.n), c.det);
    for (size_t i = 0; i < c.factors.size(); ++i) EXPECT_DOUBLE_EQ(A[i], c.factors[i]) << i;
  }
}

// No rows are exchanged. When everything below a zero pivot is also zero the determinant really is
// 0; otherwise it may not be, as for [[0, 1], [1, 0]] with determinant -1, and NaN reports that it
// was not found.
TEST(Krauth, ZeroPivotBeforeTheLastRow) {
  struct Case {
    const char* why;
    short n;
    Vec A;
    bool singular;  // result 0; otherwise NaN
  };
  const Case cases[] = {
      {"zero column below the pivot: singular, determinant 0",
       3,
       {1, 1, 0, 1, 1, 0, 0, 0, 1},
       true},
      {"leading zero with a zero column", 2, {0, 0, 0, 1}, true},
      {"[[0, 1], [1, 0]] needs a row exchange: NaN, not a wrong number", 2, {0, 1, 1, 0}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Vec A = c.A;
    const double det = Krauth(A.data(), c.n);
    if (c.singular) {
      EXPECT_EQ(det, 0.0);
    } else {
      EXPECT_TRUE(std::isnan(det)) << det;
    }
    // Dividing a non-zero element by a zero pivot would leave an infinity in the factors.
    for (double v : A) EXPECT_FALSE(std::isinf(v)) << "no division by the zero pivot";
  }
}

// Trailing minors are the determinants left after removing leading rows and columns; none may be
// negative. For -I of order 2 the whole determinant is 1, and only the last element, -1, reveals
// the failure.
TEST(Gram, SymmetryAndTrailingMinors) {
  struct Case {
    const char* why;
    short n;
    Vec A;
    short status;
  };
  const Case cases[] = {
      {"minors 5 and 3", 2, {2, 1, 1, 3}, 0},
      {"determinant -3", 2, {1, 2, 2, 1}, -2},
      {"not symmetric", 2, {2, 1, 1.5, 3}, -2},
      {"zero determinant passes", 2, {1, 1, 1, 1}, 0},
      {"whole matrix positive, trailing minor negative", 2, {-1, 0, 0, -1}, -2},
      {"semi-definite with a zero pivot inside the first minor", 3, {1, 1, 0, 1, 1, 0, 0, 0, 1}, 0},
      {"semi-definite [[0, 0], [0, 1]]", 2, {0, 0, 0, 1}, 0},
      {"indefinite [[0, 1], [1, 0]]: Krauth cannot factor it", 2, {0, 1, 1, 0}, -2},
      {"cross-product of (1 2 3), (0 1 1)", 2, {14, 5, 5, 2}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Vec A = c.A;
    EXPECT_EQ(Gram(A.data(), c.n), c.status);
    EXPECT_EQ(A, c.A) << "the input is left as it was";
  }
}

}  // namespace
