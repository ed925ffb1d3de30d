#include "rankscore/median_test.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numcore/ranking.hpp"
#include "statsuite/rankscore.h"

namespace {

std::vector<double> Range(int from, int to) {
  std::vector<double> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(TableProbability, Hypergeometric) {
  const struct {
    double a, b, c, d, p;
    const char* why;
  } cases[] = {
      {0, 3, 3, 0, 0.05, "3!⁴/(6!·3!·3!)"},
      {1, 2, 2, 1, 0.45, "central table of the same margins"},
      {2, 5, 6, 1, 28.0 * 6 / 3432, "C(8,2)·C(6,5)/C(14,7)"},
      {0, 0, 4, 5, 1, "empty row: a single table"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rankscore::TableProbability(c.a, c.b, c.c, c.d), c.p, 1e-9) << c.why;
  }
}

TEST(MedianExactProbability, HalfTheZOrderedTail) {
  // References: the tables with the observed margins whose z is at least
  // z₀, hypergeometric probabilities summed in R and halved.
  const struct {
    double a, b, c, d, p;
    const char* why;
  } cases[] = {
      {0, 3, 3, 0, 0.05, "extreme table and its mirror"},
      {2, 5, 6, 1, 0.0512820512820513, "asymmetric margins, both walks"},
      {7, 9, 8, 8, 0.5, "least extreme table: every table counts"},
      {0, 4, 0, 5, 0.5, "empty column: only the observed table"},
      {0, 3, 3, 12, 0.5, "mirror (1, 2, 2, 13) ties z₀ but rounds below it"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(rankscore::MedianExactProbability(c.a, c.b, c.c, c.d), c.p, 1e-9) << c.why;
  }
}

TEST(MedianExactProbability, RoundingTieIsKeptButDistinctTablesAreNot) {
  // (1, 2, 2, 13) has exactly the z of (0, 3, 3, 12) but lands one rounding
  // step below it; it must count.  A strict comparison gives 0.30699 here.
  ASSERT_LT(numcore::TwoProportionZ(1, 2, 2, 13), numcore::TwoProportionZ(0, 3, 3, 12));
  EXPECT_GT(rankscore::MedianExactProbability(0, 3, 3, 12), 0.4);
  // Central table (1, 2, 2, 1): its mirror (2, 1, 1, 2) ties it and the two
  // extreme tables exceed it, so all four count.
  EXPECT_NEAR(rankscore::MedianExactProbability(1, 2, 2, 1), 0.5, 1e-12);
}

TEST(MedianTest, BranchesAndTable) {
  struct Case {
    std::vector<double> x, y;
    double chi, p;
    const char* why;
  };
  // x = 1 … 16, y = −8 … −1 and 101 … 109: N = 33, the middle value 9 is in
  // x, so x keeps 15 values and the exact branch serves the table (7, 9, 8, 8).
  std::vector<double> oddY = Range(-8, -1);
  for (double v : Range(101, 109)) oddY.push_back(v);
  // x = 1 … 8 and 101 … 109, y = 9 … 24: N = 33, the middle value 17 is in
  // y, which is judged by the 16 values it was passed with: the chi-square
  // branch serves the table (9, 7, 8, 8), whose Yates terms all vanish.
  std::vector<double> oddX = Range(1, 8);
  for (double v : Range(101, 109)) oddX.push_back(v);
  const Case cases[] = {
      {{1, 2, 3}, {4, 5, 6}, 8.0 / 3, 0.05, "N = 6 even, exact branch"},
      {{1, 2, 3, 4, 5, 6, 20, 21},
       {0, 30, 31, 32, 33, 34},
       2.625,
       0.0512820512820513,
       "M = 13, table (2, 5, 6, 1), exact"},
      {Range(1, 16), Range(11, 26), 10.125, 0.00146271658668115,
       "16 and 16: chi-square tail, Yates statistic of (3, 13, 13, 3)"},
      {Range(1, 16), oddY, 0, 0.5, "middle observation dropped from x: 15 left, exact branch"},
      {oddX, Range(9, 24), 0, 1, "middle observation dropped from y of 16: chi-square branch"},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_NEAR(MedianTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                           static_cast<short>(c.y.size()), &p),
                c.chi, 1e-12)
        << c.why;
    EXPECT_NEAR(p, c.p, 1e-9) << c.why;
  }
}

TEST(MedianTest, UndefinedTableGivesNaN) {
  const struct {
    std::vector<double> x, y;
    const char* why;
  } cases[] = {
      {{3, 3, 3}, {3, 3}, "all values equal: nothing above the median"},
      {{5}, {1, 9}, "x's only value is the dropped middle one"},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_TRUE(std::isnan(MedianTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                                      static_cast<short>(c.y.size()), &p)))
        << c.why;
    EXPECT_TRUE(std::isnan(p)) << c.why;
  }
}

}  // namespace
