// The F test, Cramer's test, Chen's test and the transgression measure.
// Reference values come from R (pf, pnorm) and the formulas of each test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "statsuite/meantest.h"

namespace {

using Vec = std::vector<double>;
// Tables of small samples drive each test: a row holds the inputs, the expected statistic and
// level, and a reason printed on failure. The level starts at -1, which no probability can equal,
// so a call that leaves it unwritten fails. Transgression returns its share alone and has no level
// to check. N narrows the size to the short the exports take, so a sample may hold at most 32767
// values.
short N(const Vec& v) { return static_cast<short>(v.size()); }

// The tails can be checked by hand. On (4, 4) with p = 1/(1 + 4) = 0.2 the tail is 3p² − 2p³ =
// 0.104; on (2, 4) it is (1 + 2·40/4)^−2 = 1/441 = 0.0022676.
TEST(FTest, LargerVarianceOverSmallerWithItsDegreesOfFreedom) {
  struct Case {
    Vec x, y;
    double f, tail;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, 4, 0.104, "v2 = 10 over v1 = 2.5 on (4, 4)"},
      {{2, 4, 6, 8, 10}, {1, 2, 3, 4, 5}, 4, 0.104, "swapped: the same pair"},
      {{1, 2, 3, 4, 5},
       {0, 10, 20},
       40,
       0.00226757369614512,
       "v2 = 100 is larger: upper tail on (2, 4), not (4, 2) = 0.0245"},
      {{0, 10, 20}, {1, 2, 3, 4, 5}, 40, 0.00226757369614512, "larger variance first"},
      {{1, 2, 3}, {4, 5, 6}, 0, 0.5, "equal variances: the sentinel, not F = 1"},
      {{1, 2, 3}, {4, 4, 4}, 0, 0.5, "one variance zero"},
      {{1, 2, 3}, {4}, 0, 0.5, "one value: 0/0 variance"},
  };
  for (const auto& c : cases) {
    double out = -1;
    EXPECT_NEAR(FTest(c.x.data(), N(c.x), c.y.data(), N(c.y), &out), c.f, 1e-12) << c.why;
    EXPECT_NEAR(out, c.tail, 1e-8) << c.why;
  }
}

TEST(FTest, LargeSamplesHaveAFiniteTail) {
  // 1400 values per sample: the upper tail on (1399, 1399) degrees of freedom
  // (R's pf) must not be 0/0 from an underflowing beta function.
  Vec x, y;
  for (int cycle = 0; cycle < 200; ++cycle)
    for (int i = 0; i < 7; ++i) {
      x.push_back(i);
      // Scaling by 1.05 multiplies the variance by 1.05² = 1.1025, which is the expected F
      // whatever the sample size.
      y.push_back(i * 1.05);
    }
  // Both argument orders must agree, since the larger variance goes on top either way.
  for (const bool swapped : {false, true}) {
    double out = -1;
    const double f = swapped ? FTest(y.data(), N(y), x.data(), N(x), &out)
                             : FTest(x.data(), N(x), y.data(), N(y), &out);
    EXPECT_NEAR(f, 1.1025, 1e-12) << "swapped " << swapped;
    EXPECT_NEAR(out, 0.034059340913176, 1e-8) << "swapped " << swapped;
  }
}

// The statistic is a magnitude: swapping the samples keeps z positive, so the level Phi(z) does
// not drop below 0.5.
TEST(CramerTest, NormalLevelOfTheStandardisedDifference) {
  struct Case {
    Vec x, y;
    double z, level;
    const char* why;
  } cases[] = {
      {{1, 2, 3}, {4, 5, 6}, 3.67423461417477, 0.999880718272986, "z = 3/sqrt(2/3)"},
      {{1, 2, 3, 4, 5},
       {2, 4, 6, 8, 10, 12},
       2.37635410314402,
       0.991257662794739,
       "unequal sizes: sqrt(30)*4/sqrt(6*2.5 + 5*14) = 4/sqrt(2.5/5 + 14/6)"},
      {{2, 4, 6, 8, 10, 12}, {1, 2, 3, 4, 5}, 2.37635410314402, 0.991257662794739, "swapped"},
      {{3, 3}, {5, 5, 5}, 0, 0.5, "both constant: V = 0"},
      {{3}, {1, 5, 6}, 0, 0.5, "one value: 0/0 variance"},
  };
  for (const auto& c : cases) {
    double out = -1;
    EXPECT_NEAR(CramerTest(c.x.data(), N(c.x), c.y.data(), N(c.y), &out), c.z, 1e-12) << c.why;
    EXPECT_NEAR(out, c.level, 1e-6) << c.why;
  }
}

TEST(ChenTest, SignedSkewnessCorrectedStatistic) {
  struct Case {
    Vec x;
    double mu, t1, level;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4, 5},
       4,
       -1.41421356237309,
       0.0786496035251426,
       "symmetric (C3 = 0): the plain t, signed, and Phi(t)"},
      {{1, 2, 3, 10}, 2, 1.6561372473398, 0.951152986082137, "right skew raises t = 0.9798"},
      {{1, 2, 3, 10}, 6, -0.797836041468571, 0.212482821531216, "right skew with t = -0.9798"},
      {{1, 3}, 0, 2, 0.977249868051821, "n = 2: skewness taken as 0, t1 = t = 2"},
      {{4, 4, 4}, 0, 0, 0.5, "zero variance"},
      {{4}, 0, 0, 0.5, "one value: 0/0 variance"},
  };
  for (const auto& c : cases) {
    double out = -1;
    EXPECT_NEAR(ChenTest(c.x.data(), N(c.x), &c.mu, &out), c.t1, 1e-12) << c.why;
    EXPECT_NEAR(out, c.level, 1e-6) << c.why;
  }
}

// In the 3 : 5 row U = 2 + 3·1 = 5 and y has mean 7 and variance 10, so the share is 5/8·Phi((5 −
// 7)/√10) = 5/8·0.2635 = 0.1647; x's term adds practically nothing.
TEST(Transgression, OverlapShareUnderANormalModel) {
  struct Case {
    Vec x, y;
    double share;
    const char* why;
  } cases[] = {
      {{1, 2, 3}, {1, 2, 3}, 0.99865010196837, "identical: a = -3, b = 3, Phi(3)"},
      {{1, 2, 3}, {2, 3, 4}, 0.977249868051821, "one sd apart: Phi(2) from both terms"},
      {{1, 2, 3},
       {3, 5, 7, 9, 11},
       0.164716748202348,
       "U = 5 < m2 = 7: first form for both terms, weighted 3 : 5"},
      {{1, 2, 3}, {101, 102, 103}, 0, "far apart: both h are 1"},
      {{1, 2, 3}, {5, 5, 5}, 0, "zero variance"},
      {{1, 2, 3}, {5}, 0, "one value: 0/0 variance"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Transgression(c.x.data(), N(c.x), c.y.data(), N(c.y)), c.share, 1e-6) << c.why;
  }
}

TEST(ShapeTests, NonFiniteDataGiveNaNWithoutHanging) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Vec x = {1, nan, 3}, y = {1, 2, 4};
  const double mu = 0;
  double out = 0;
  EXPECT_TRUE(std::isnan(CramerTest(x.data(), 3, y.data(), 3, &out)));
  EXPECT_TRUE(std::isnan(out));
  // Back to a number, or the NaN left by CramerTest would satisfy the check on ChenTest's level.
  out = 0;
  EXPECT_TRUE(std::isnan(ChenTest(x.data(), 3, &mu, &out)));
  EXPECT_TRUE(std::isnan(out));
  EXPECT_TRUE(std::isnan(Transgression(x.data(), 3, y.data(), 3)));
}

}  // namespace
