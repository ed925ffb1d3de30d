/*
 * Checks Weights against known smoothing windows and its refusals. G is c x c and W is c x n by
 * columns, with c = d + 1 and n = 2h + 1, so coefficient j at point t is W[j + c·t]. An accepted
 * size whose inverse fails may leave values in W, whereas a rejected size must leave both outputs
 * alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "statsuite/trendfit.h"

namespace {

TEST(Weights, SmoothingWindows) {
  const struct {
    short h, d;
    std::vector<double> G, W;  // c x c and c x n, by columns
    const char* why;
  } cases[] = {
      {1,
       1,
       {1.0 / 3, 0, 0, 0.5},
       {1.0 / 3, -0.5, 1.0 / 3, 0, 1.0 / 3, 0.5},
       "three-point line: mean and central slope"},
      {0, 0, {1}, {1}, "one point, constant"},
      {2, 0, {0.2}, {0.2, 0.2, 0.2, 0.2, 0.2}, "five-point moving average"},
  };
  for (const auto& c : cases) {
    std::vector<double> G(c.G.size()), W(c.W.size());
    ASSERT_EQ(Weights(c.h, c.d, G.data(), W.data()), 0) << c.why;
    for (size_t i = 0; i < G.size(); ++i) EXPECT_NEAR(G[i], c.G[i], 1e-15) << c.why << ", G " << i;
    for (size_t i = 0; i < W.size(); ++i) EXPECT_NEAR(W[i], c.W[i], 1e-15) << c.why << ", W " << i;
  }
}

TEST(Weights, FivePointQuadratic) {
  std::vector<double> G(9), W(15);
  ASSERT_EQ(Weights(2, 2, G.data(), W.data()), 0);
  // XᵀX holds the sums 5, 10 and 34 of t⁰, t² and t⁴, so G(0, 0) = 34/70 = 17/35 and G(0, 2) =
  // −1/7. At t = 2 the weight is 17/35 − 4/7 = −3/35.
  const double row0[5] = {-3, 12, 17, 12, -3};
  for (int t = 0; t < 5; ++t) EXPECT_NEAR(W[3 * t], row0[t] / 35, 1e-15) << "point " << t;
  // Slope weights (-2, -1, 0, 1, 2)/10 and G(0, 0) = 17/35.
  for (int t = 0; t < 5; ++t) EXPECT_NEAR(W[1 + 3 * t], (t - 2) / 10.0, 1e-15) << "point " << t;
  EXPECT_NEAR(G[0], 17.0 / 35, 1e-15);
  // The weights reproduce a quadratic exactly: fitted value at 0 of 1 + t².
  double centre = 0.0;
  for (int t = 0; t < 5; ++t) centre += W[3 * t] * (1.0 + (t - 2) * (t - 2));
  EXPECT_NEAR(centre, 1.0, 1e-14);
}

TEST(Weights, SingularAndRejected) {
  // Four coefficients from three points: XᵀX singular, W keeps it.
  std::vector<double> G(16), W(16);
  // At −1, 0 and 1, t³ equals t, so two columns of X coincide. W needs 16 elements for XᵀX, more
  // than the 4 x 3 weights.
  EXPECT_EQ(Weights(1, 3, G.data(), W.data()), -2);
  const std::vector<double> xtx = {3, 0, 2, 0, 0, 2, 0, 2, 2, 0, 2, 0, 0, 2, 0, 2};
  EXPECT_EQ(W, xtx);

  // Powers 90^180 overflow: no inverse, not a NaN-filled success.
  std::vector<double> G2(181 * 181), W2(181 * 181);
  // 181² = 32,761 is just within the size limit, so this case reaches the arithmetic.
  EXPECT_EQ(Weights(90, 180, G2.data(), W2.data()), -2);

  const struct {
    short h, d;
    const char* why;
  } rejected[] = {
      {-1, 1, "negative half-width"},
      {1, -1, "negative degree"},
      {20000, 0, "window beyond 32,767 points"},
      {100, 200, "XᵀX over 32,767 elements"},
  };
  for (const auto& c : rejected) {
    // One double for each output is enough only because a rejected call writes nothing.
    double g = 7.0, w = 7.0;
    EXPECT_EQ(Weights(c.h, c.d, &g, &w), -2) << c.why;
    EXPECT_EQ(g, 7.0) << c.why;
    EXPECT_EQ(w, 7.0) << c.why;
  }
}

}  // namespace
