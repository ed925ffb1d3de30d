#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "statsuite/latent.h"

namespace {

// Three variables, column-major (symmetric, so either order).
const std::array<double, 9> kR3 = {1.0, 0.6, 0.3, 0.6, 1.0, 0.2, 0.3, 0.2, 1.0};

struct DiagonalCase {
  short method;
  std::array<double, 3> diagonal;
  const char* why;
};

TEST(Reduction, CommunalityEstimatesOfEachMethod) {
  const DiagonalCase cases[] = {
      {0, {1.0, 1.0, 1.0}, "method 0 keeps the diagonal of R"},
      {1, {0.6, 0.6, 0.3}, "largest absolute correlation with another variable"},
      {2, {63.0 / 160, 164.0 / 455, 29.0 / 320}, "squared multiple correlation 1 - 1/r^ii"},
      {3, {0.45, 0.4, 0.25}, "mean absolute correlation with the other two"},
      {4, {0.9, 0.4, 0.1}, "triads r_ik·r_il/r_kl"},
      {7, {0.9, 0.4, 0.1}, "any other code is the triad method"},
      {-1, {0.9, 0.4, 0.1}, "negative codes are the triad method too"},
  };
  for (const auto& c : cases) {
    std::array<double, 9> Rr{};
    ASSERT_EQ(Reduction(kR3.data(), Rr.data(), 3, c.method), 0) << c.why;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        if (i == j) {
          EXPECT_NEAR(Rr[i * 4], c.diagonal[i], 1e-14) << c.why << ", variable " << i;
        } else {
          EXPECT_EQ(Rr[i + 3 * j], kR3[i + 3 * j]) << c.why << ": off-diagonal changed";
        }
      }
    }
  }
}

TEST(Reduction, AbsoluteValuesAndTieOrder) {
  // Variable 0 correlates 0.5 in magnitude with all of 1, 2, 3: the first
  // two (1 and 2) form its triad, giving 0.25/|r_12| = 1; the pair (1, 3)
  // would give 0.5 and (2, 3) 0.3125.
  const std::vector<double> R = {1.0,  -0.5, 0.5,  -0.5,  //
                                 -0.5, 1.0,  0.25, 0.5,   //
                                 0.5,  0.25, 1.0,  0.8,   //
                                 -0.5, 0.5,  0.8,  1.0};
  std::vector<double> Rr(16);
  ASSERT_EQ(Reduction(R.data(), Rr.data(), 4, 4), 0);
  EXPECT_DOUBLE_EQ(Rr[0], 1.0) << "first maxima of |r| chosen, signs dropped";
  ASSERT_EQ(Reduction(R.data(), Rr.data(), 4, 1), 0);
  EXPECT_DOUBLE_EQ(Rr[0], 0.5) << "largest |r| of a negative correlation";
  EXPECT_DOUBLE_EQ(Rr[15], 0.8);
}

TEST(Reduction, TriadWithUncorrelatedPair) {
  // r_12 = 0: variable 0's triad has a zero denominator and keeps 1.
  // Variables 1 and 2 have a single correlate, so the second largest |r| is
  // 0 and the estimate is 0.
  const std::array<double, 9> R = {1.0, 0.5, 0.4, 0.5, 1.0, 0.0, 0.4, 0.0, 1.0};
  std::array<double, 9> Rr{};
  ASSERT_EQ(Reduction(R.data(), Rr.data(), 3, 5), 0);
  EXPECT_EQ(Rr[0], 1.0);
  EXPECT_EQ(Rr[4], 0.0);
  EXPECT_EQ(Rr[8], 0.0);
}

TEST(Reduction, FailuresAndDegenerateSizes) {
  // Triads need three variables: -2 with Rr a copy of R.
  const std::array<double, 4> R2 = {1.0, 0.6, 0.6, 1.0};
  std::array<double, 4> Rr2{};
  EXPECT_EQ(Reduction(R2.data(), Rr2.data(), 2, 7), -2);
  EXPECT_EQ(Rr2, R2);

  // A singular R under method 2 is not reported: Rr = R, status 0.
  const std::array<double, 4> singular = {1.0, 1.0, 1.0, 1.0};
  std::array<double, 4> Rs{};
  EXPECT_EQ(Reduction(singular.data(), Rs.data(), 2, 2), 0);
  EXPECT_EQ(Rs, singular);

  // One variable: no other variable to correlate with, so methods 1 and 3
  // give 0; method 2 gives 1 - r.
  const double one[1] = {1.0};
  const struct {
    short method;
    double want;
    const char* why;
  } single[] = {
      {0, 1.0, "kept"},
      {1, 0.0, "empty maximum"},
      {2, 0.0, "1 - 1/(1/r) = 0 for r = 1"},
      {3, 0.0, "mean over no other variable taken as 0, not 0/0"},
  };
  for (const auto& c : single) {
    double out = -7.0;
    EXPECT_EQ(Reduction(one, &out, 1, c.method), 0) << c.why;
    EXPECT_EQ(out, c.want) << c.why;
  }

  // No variables: nothing to reduce.
  double untouched = 42.0;
  EXPECT_EQ(Reduction(one, &untouched, 0, 1), -2);
  EXPECT_EQ(Reduction(one, &untouched, -3, 1), -2);
  EXPECT_EQ(untouched, 42.0);
}

}  // namespace
