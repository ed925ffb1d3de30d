// Input outside the callers' limits, through the exported functions: NaN
// results and out-values, never a crash, an out-of-bounds read or a hang.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "statsuite/enumtest.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// The vectors hold only three and two values, so the 32000 + 32000 case passes only if the sizes
// are rejected before any element is read. Their sum, 64000, does not fit the short that holds the
// pooled size, whose largest value is 32767.
TEST(BadInput, EmptyOrOversizedSamplesGiveNaN) {
  const std::vector<double> x = {1, 2, 3}, y = {4, 5};
  struct Case {
    short nx, ny;
    const char* why;
  } cases[] = {
      {0, 2, "empty first sample"},
      {3, 0, "empty second sample"},
      {-1, 2, "negative size"},
      {0, 0, "both empty"},
      {32000, 32000, "pooled size beyond 16 bits"},
  };
  for (const auto& c : cases) {
    // p is set back to 0 before each call, so a NaN left by the previous function cannot satisfy
    // the next check.
    double p = 0;
    EXPECT_TRUE(std::isnan(RandomITest(x.data(), c.nx, y.data(), c.ny, &p))) << c.why;
    EXPECT_TRUE(std::isnan(p)) << c.why;
    p = 0;
    EXPECT_TRUE(std::isnan(WilcoxonExact(x.data(), c.nx, y.data(), c.ny, &p))) << c.why;
    EXPECT_TRUE(std::isnan(p)) << c.why;
    p = 0;
    EXPECT_TRUE(std::isnan(WaldWolfowitzTest(x.data(), c.nx, y.data(), c.ny, &p))) << c.why;
    EXPECT_TRUE(std::isnan(p)) << c.why;
  }
}

TEST(BadInput, PairedTestsServeUpToSixteenPairs) {
  const std::vector<double> x(40, 1.0), y(40, 0.0);
  struct Case {
    short n;
    bool nan;
    // Compared only when nan is false; the rows that expect NaN carry zeros as filler.
    double count, p;
    const char* why;
  } cases[] = {
      {0, false, 0, 0.5, "no pairs: nothing visited, p 0.5"},
      {-5, false, 0, 0.5, "a negative count visits nothing either"},
      {17, true, 0, 0, "beyond 2^16 patterns"},
      {32767, true, 0, 0, "far beyond"},
  };
  for (const auto& c : cases) {
    // The braced list compiles because both functions have the same signature, so one pointer type
    // is deduced.
    for (auto fn : {&RandomTest, &WilcoxonSignedExact}) {
      // No row expects -1, so a call that leaves p unwritten fails either branch.
      double p = -1;
      const double r = fn(x.data(), c.n, y.data(), &p);
      if (c.nan) {
        EXPECT_TRUE(std::isnan(r)) << c.why;
        EXPECT_TRUE(std::isnan(p)) << c.why;
      } else {
        EXPECT_EQ(r, c.count) << c.why;
        EXPECT_EQ(p, c.p) << c.why;
      }
    }
  }
  double p = -1;
  // With n = -3 the pair loop never runs, so c stays 0 and the upper tail P(X >= 0) is 1 whatever
  // m is.
  EXPECT_EQ(SignTest(x.data(), -3, y.data(), &p), 0) << "no pairs: c = 0";
  EXPECT_EQ(p, 1);
}

// In the 1e300 row a step counter raised by 1 stalls at 2^53, far below min(a, d), so the limits
// must be checked before the walk starts.
TEST(BadInput, TablesWithNegativeOrHugeCellsGiveNaN) {
  struct Case {
    double a, b, c, d;
    const char* why;
  } cases[] = {
      {-1, 2, 3, 4, "negative cell"},
      {3, 1, -1, 3, "negative cell in the walk direction"},
      {kInf, 0, 0, 1, "infinite cell"},
      {NAN, 1, 1, 1, "NaN cell"},
      {1e300, 0, 0, 1e300, "a table whose walk would never end"},
      {20000, 0, 0, 20000, "total beyond 16 bits"},
  };
  for (const auto& c : cases) {
    double u = 0, v = 0;
    EXPECT_TRUE(std::isnan(FisherTest(c.a, c.b, c.c, c.d, &u, &v))) << c.why;
    EXPECT_TRUE(std::isnan(u) && std::isnan(v)) << c.why;
    u = v = 0;
    EXPECT_TRUE(std::isnan(BarnardTest(c.a, c.b, c.c, c.d, &u, &v))) << c.why;
    EXPECT_TRUE(std::isnan(u) && std::isnan(v)) << c.why;
  }
}

// The row -2, 2 has b + c = 0, which on its own would take the early exit with p = 0.5; NaN
// therefore requires testing each count's sign before the sum.
TEST(BadInput, DiscordantCountsOutsideTheLimitsGiveNaN) {
  struct Case {
    double b, c;
    const char* why;
  } cases[] = {
      {-1, 2, "negative count"},
      {-2, 2, "b + c = 0 reached through a negative count"},
      {kInf, 1, "infinite count"},
      {1, NAN, "NaN count"},
      {1e300, 0, "a split loop that would never end"},
      {20000, 20000, "more than 32767 discordant pairs"},
  };
  for (const auto& c : cases) {
    double p = 0;
    EXPECT_TRUE(std::isnan(McNemarExact(c.b, c.c, &p))) << c.why;
    EXPECT_TRUE(std::isnan(p)) << c.why;
  }
}

}  // namespace

namespace {

TEST(BadInput, FractionalCountsAreUsedAsGiven) {
  // Not whole counts: the walks take the whole part of min(b, c) and
  // min(a, d) steps and the log-factorials the whole part of each count;
  // the results are finite and the calls end.
  double u = -1, v = -1;
  // Here min(b, c) = 1 gives one step up, to 3.5, 0, 0.5, 4, and min(a, d) = 2.5 gives two steps
  // down, ending at 0.5, 3, 3.5, 1, so no cell goes negative.
  EXPECT_TRUE(std::isfinite(FisherTest(2.5, 1, 1.5, 3, &u, &v)));
  EXPECT_TRUE(std::isfinite(u) && std::isfinite(v));
  EXPECT_TRUE(std::isfinite(BarnardTest(2.5, 1, 1.5, 3, &u, &v)));
  EXPECT_TRUE(std::isfinite(u) && std::isfinite(v));
  // n = 3.5, so k takes 0, 1, 2 and 3 and n − k ends at 0.5; u is reused to receive p.
  EXPECT_TRUE(std::isfinite(McNemarExact(2.5, 1, &u)));
  EXPECT_TRUE(std::isfinite(u));
}

}  // namespace
