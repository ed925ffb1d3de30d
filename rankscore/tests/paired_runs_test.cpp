// Wilcoxon signed-rank, Wald–Wolfowitz runs and McNemar tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/rankscore.h"

namespace {

// x and y must have equal length, because only the size of x is passed on. w is the rank sum of
// the differences x - y that are not negative.
struct SignedCase {
  const char* why;
  std::vector<double> x, y;
  short tieCorrection;
  double w, p;
};

// With n pairs the mean is n(n+1)/4 and the variance n(n+1)(2n+1)/24 - T/48, so the tied row has
// 7.5 - 24/48 = 7. In the row with a zero difference W+ = 1 + 3 = 4 lies below the mean 5, yet the
// level is Φ(1/√7.5) = 0.6425, above one half. For x = y the level is 0.5 although W+ is twice its
// mean; the differences sum to 0 there.
TEST(WilcoxonSignedTest, StatisticAndLevel) {
  const SignedCase cases[] = {
      {"all differences positive: ranks 1..3, z = 3/sqrt(3.5)",
       {5, 6, 7},
       {1, 1, 1},
       1,
       6,
       0.9455952849},
      {"three tied |d| = 2 with the correction: T = 24 lowers the variance",
       {3, 4, 5, 6},
       {1, 2, 3, 1},
       1,
       10,
       0.9706091393},
      {"the same ties with the correction off", {3, 4, 5, 6}, {1, 2, 3, 1}, 0, 10, 0.9660554225},
      {"a zero difference is ranked (rank 1) and counts as positive",
       {1, 2, 3, 4},
       {1, 4, 2, 4.5},
       1,
       4,
       0.6424996726},
      {"differences -1 and +1 sum to 0: p = 0.5, W+ = 1.5", {1, 3}, {2, 2}, 1, 1.5, 0.5},
      {"x = y: every zero difference counts, W+ = n(n+1)/2, p = 0.5",
       {4, 2, 9, 1},
       {4, 2, 9, 1},
       1,
       10,
       0.5},
      {"a single pair: variance 0.25", {2}, {1}, 1, 1, 0.8413447460},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double w = WilcoxonSignedTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(), &p,
                                        c.tieCorrection);
    // The statistic is a sum of whole or half ranks and is compared almost exactly; the level gets
    // a wider tolerance.
    EXPECT_DOUBLE_EQ(w, c.w) << c.why;
    EXPECT_NEAR(p, c.p, 1e-7) << c.why;
  }
}

TEST(WilcoxonSignedTest, AnyNonZeroFlagKeepsTheTieCorrection) {
  // Three of the four |d| are tied, so the correction does change the level (0.9706 against
  // 0.9661) and equal results prove that -7 switched it on.
  const double x[] = {3, 4, 5, 6}, y[] = {1, 2, 3, 1};
  double on = 0, other = 0;
  WilcoxonSignedTest(x, 4, y, &on, 1);
  WilcoxonSignedTest(x, 4, y, &other, -7);
  EXPECT_EQ(on, other);
}

TEST(WilcoxonSignedTest, EmptySampleGivesNaN) {
  const double x[] = {1}, y[] = {2};
  // The arrays do hold a value, so n alone marks the sample as empty.
  for (short n : {0, -3}) {
    double p = 0;
    EXPECT_TRUE(std::isnan(WilcoxonSignedTest(x, n, y, &p, 1))) << n;
    EXPECT_TRUE(std::isnan(p)) << n;
  }
}

struct RunsCase {
  const char* why;
  std::vector<double> x, y;
  short continuity;
  double runs, p;
};

// With N = nx + ny, E = 1 + 2·nx·ny/N and V = 2·nx·ny(2·nx·ny - N)/(N²(N-1)); two and two values
// give 3 and 8·4/(16·3) = 2/3. The level is Φ(|R - E|/√V), so too few and too many runs both land
// above 0.5. Continuity takes 0.5 off |R - E|, but not below 0.
TEST(WaldWolfowitz, RunsAndLevel) {
  const RunsCase cases[] = {
      {"separated samples: R = 2, E = 3, V = 2/3", {1, 2}, {3, 4}, 0, 2, 0.8896643190},
      {"the same with continuity: z = 0.5/sqrt(2/3)", {1, 2}, {3, 4}, 1, 2, 0.7298543127},
      {"continuity is tested against exactly 1", {1, 2}, {3, 4}, 2, 2, 0.8896643190},
      {"interleaved samples: R = 6, E = 4, V = 1.2", {1, 3, 5}, {2, 4, 6}, 0, 6, 0.9660554226},
      {"|R - E| < 0.5 with continuity clamps z at 0", {1}, {2, 3}, 1, 2, 0.5},
      {"the order of the samples in the pool does not matter for R",
       {3, 1, 5},
       {6, 2, 4},
       1,
       6,
       0.9145482399},
      // Pool {2, 2, 1}: the selection sort moves the 1 to the front and leaves
      // the y value 2 ahead of the x value 2, so the labels are 2 2 1 (a
      // stable sort would give 2 1 2 and R = 3).
      {"ties across samples keep the selection sort's order", {2}, {2, 1}, 0, 2, 0.7602499389},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double r = WaldWolfowitz(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                                   static_cast<short>(c.y.size()), &p, c.continuity);
    EXPECT_DOUBLE_EQ(r, c.runs) << c.why;
    EXPECT_NEAR(p, c.p, 1e-7) << c.why;
  }
}

TEST(WaldWolfowitz, EmptySampleGivesNaN) {
  const double x[] = {1, 2}, y[] = {3, 4};
  const short sizes[][2] = {{0, 2}, {2, 0}, {-1, 2}, {0, 0}};
  for (const auto& s : sizes) {
    // p is reset for each size pair, so a NaN left by the previous pair cannot satisfy the check.
    double p = 0;
    EXPECT_TRUE(std::isnan(WaldWolfowitz(x, s[0], y, s[1], &p, 0))) << s[0] << "," << s[1];
    EXPECT_TRUE(std::isnan(p));
  }
}

// Here R = E = 2 and the variance has the factor 2·1·1 - 2 = 0, so z would be 0/0. The run count
// is still defined and must be returned.
TEST(WaldWolfowitz, OneValueEachHasNoLevel) {
  const double x[] = {1}, y[] = {2};
  for (short continuity : {0, 1}) {
    double p = 0;
    EXPECT_EQ(WaldWolfowitz(x, 1, y, 1, &p, continuity), 2) << continuity;
    EXPECT_TRUE(std::isnan(p)) << "V = 0, continuity " << continuity;
  }
}

struct McNemarCase {
  const char* why;
  double b, c;
  double chi2, p, yatesChi2, yatesP;
};

// The plain statistic is (b-c)²/(b+c) and the corrected one (|b-c| - 1)²/(b+c). Without the clamp,
// b = c = 5 would give 1/10 in place of 0. Two zero counts leave no denominator and report 0.5,
// whereas a statistic of 0 from non-zero counts reports 1.
TEST(McNemar, PlainAndCorrected) {
  const McNemarCase cases[] = {
      {"36/14 and 25/14", 10, 4, 2.5714285714, 0.1088094300, 1.7857142857, 0.1814492077},
      {"symmetric in b and c", 4, 10, 2.5714285714, 0.1088094300, 1.7857142857, 0.1814492077},
      {"b = c: the correction clamps at 0", 5, 5, 0, 1, 0, 1},
      {"|b - c| below 1 clamps at 0", 5, 5.5, 0.0238095238, 0.8773705561, 0, 1},
      {"one count zero", 3, 0, 3, 0.0832645167, 4.0 / 3, 0.2482130790},
      {"no discordant pairs: 0 with p = 0.5", 0, 0, 0, 0.5, 0, 0.5},
  };
  for (const auto& c : cases) {
    double p = -1, py = -1;
    EXPECT_NEAR(McNemarTest(c.b, c.c, &p), c.chi2, 1e-9) << c.why;
    EXPECT_NEAR(p, c.p, 1e-7) << c.why;
    EXPECT_NEAR(McNemarYates(c.b, c.c, &py), c.yatesChi2, 1e-9) << c.why;
    EXPECT_NEAR(py, c.yatesP, 1e-7) << c.why;
  }
}

}  // namespace
