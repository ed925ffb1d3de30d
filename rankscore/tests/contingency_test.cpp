// 2×2 table tests, proportion intervals, odds ratio and relative risk.
#include <gtest/gtest.h>

#include <cmath>

#include "statsuite/rankscore.h"

namespace {

// The cells of a 2×2 table, read by rows: (a, b) is the first sample and (c, d) the second. For
// {10, 20, 30, 40} the row totals are 30 and 70, the column totals 40 and 60.
struct Table {
  double a, b, c, d;
};

// The normal quantile comes from a bisection to 1e-6, so interval limits are
// compared to that accuracy.
constexpr double kLimitTol = 2e-6;

// One row serves both the chi-square and the z test. flag is passed as their continuity argument,
// and why is printed when a check fails.
struct TestCase {
  const char* why;
  Table t;
  short flag;
  double stat, p;
};

TEST(ChiSquareTest, StatisticAndLevel) {
  // Uncorrected, every cell of the first table is 2 away from its expected count, so the statistic
  // is 4 (1/12 + 1/18 + 1/28 + 1/42) = 0.79365. With Yates' correction the deviation is 1.5 and
  // the factor 2.25, which gives 0.44643.
  const TestCase cases[] = {
      {"expected 12, 18, 28, 42", {10, 20, 30, 40}, 0, 0.7936507937, 0.3729984836},
      {"Yates' correction", {10, 20, 30, 40}, 1, 0.4464285714, 0.5040358665},
      {"any non-zero flag corrects", {10, 20, 30, 40}, -2, 0.4464285714, 0.5040358665},
      // |E - O| < 0.5 in every cell: the corrected deviations clamp at 0
      // rather than growing again when squared.
      {"|E - O| below 1/2 clamps at 0", {5, 5, 5, 6}, 1, 0, 1},
      {"no association: 1573 3 / 4 0 is not significant", {1573, 3, 4, 0}, 1, 0, 1},
      {"the same table uncorrected", {5, 5, 5, 6}, 0, 0.0433884298, 0.8349955942},
      {"an empty row makes an expected count 0", {0, 0, 5, 5}, 0, 0, 0.5},
      {"an empty column makes an expected count 0", {0, 3, 0, 4}, 1, 0, 0.5},
  };
  for (const auto& c : cases) {
    // No level can be -1, so a call that leaves p unwritten fails the comparison below.
    double p = -1;
    EXPECT_NEAR(ChiSquareTest(c.t.a, c.t.b, c.t.c, c.t.d, &p, c.flag), c.stat, 1e-9) << c.why;
    EXPECT_NEAR(p, c.p, 1e-7) << c.why;
  }
}

// With a total of 0 no expected count exists. This differs from one empty row or column, for which
// the table above expects statistic 0 and level 0.5.
TEST(ChiSquareTest, EmptyTableGivesNaN) {
  double p = 0;
  EXPECT_TRUE(std::isnan(ChiSquareTest(0, 0, 0, 0, &p, 0)));
  EXPECT_TRUE(std::isnan(p));
}

TEST(ZTest, StatisticAndLevel) {
  // For the first table z = (3/7 - 1/3) / sqrt(0.4 · 0.6 · (1/30 + 1/70)) = 0.09524 / 0.10690 =
  // 0.89087. Its square is the chi-square statistic of the same table, which is why the levels
  // here repeat those of ChiSquareTest.
  const TestCase cases[] = {
      {"p1 = 1/3, p2 = 3/7, pooled 0.4", {10, 20, 30, 40}, 0, 0.8908708064, 0.3729984836},
      {"the rows exchanged: |p2 - p1| is unchanged",
       {30, 40, 10, 20},
       0,
       0.8908708064,
       0.3729984836},
      {"continuity subtracts 0.5 (1/n1 + 1/n2)", {10, 20, 30, 40}, 1, 0.6681531048, 0.5040358665},
      {"continuity above the difference clamps z at 0", {5, 5, 5, 6}, 1, 0, 1},
      {"no association: 1573 3 / 4 0 is not significant", {1573, 3, 4, 0}, 1, 0, 1},
      {"empty first column: z = 0, p = 1", {0, 5, 0, 7}, 0, 0, 1},
      {"empty second column: z = 0, p = 1", {5, 0, 7, 0}, 1, 0, 1},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_NEAR(ZTest(c.t.a, c.t.b, c.t.c, c.t.d, &p, c.flag), c.stat, 1e-9) << c.why;
    EXPECT_NEAR(p, c.p, 1e-7) << c.why;
  }
}

// continuity is passed on only by the Proportion test; the two ratio functions take no such
// argument, so their rows hold 0.
struct IntervalCase {
  const char* why;
  Table t;
  double confidence;
  short continuity;
  double value, lower, upper;
};

TEST(Proportion, DifferenceAndLimits) {
  // The interval uses the unpooled error sqrt((1/3)(2/3)/30 + (3/7)(4/7)/70) = 0.10443, unlike the
  // pooled one of the z test. Times 1.95996 this is 0.20468 on either side of 0.09524. Continuity
  // adds a further 0.5 (1/30 + 1/70) = 0.02381 to each side.
  const IntervalCase cases[] = {
      {"|3/7 - 1/3| with the 95% quantile",
       {10, 20, 30, 40},
       0.95,
       0,
       0.0952380952,
       -0.1094439914,
       0.2999201819},
      {"continuity widens both sides",
       {10, 20, 30, 40},
       0.95,
       1,
       0.0952380952,
       -0.1332535152,
       0.3237297057},
      {"limits are not clipped to [0, 1]", {9, 1, 1, 9}, 0.95, 0, 0.8, 0.5370432378, 1.0629567622},
  };
  for (const auto& c : cases) {
    double lo = -9, hi = -9;
    EXPECT_NEAR(Proportion(c.t.a, c.t.b, c.t.c, c.t.d, &lo, &hi, c.confidence, c.continuity),
                c.value, 1e-9)
        << c.why;
    EXPECT_NEAR(lo, c.lower, kLimitTol) << c.why;
    EXPECT_NEAR(hi, c.upper, kLimitTol) << c.why;
  }
}

TEST(OddsRatio, RatioAndLimits) {
  // Limits are taken on the log scale: ln(2/3) ± 1.95996 · sqrt(1/10 + 1/20 + 1/30 + 1/40), then
  // exponentiated, so they are not symmetric about the ratio. With a zero cell, the half is added
  // to all four cells for the ratio and for the error.
  const IntervalCase cases[] = {
      {"ad/(bc) = 2/3", {10, 20, 30, 40}, 0.95, 0, 2.0 / 3, 0.2725148475, 1.6308999251},
      {"a 90% level", {10, 20, 30, 40}, 0.90, 0, 2.0 / 3, 0.3146687951, 1.4124198249},
      {"a zero cell adds 0.5 to all four",
       {0, 5, 5, 5},
       0.95,
       0,
       0.5 * 5.5 / 5.5 / 5.5,
       0.0039862034,
       2.0732667107},
      {"a zero in the last cell",
       {5, 5, 5, 0},
       0.95,
       0,
       0.5 * 5.5 / 5.5 / 5.5,
       0.0039862034,
       2.0732667107},
  };
  for (const auto& c : cases) {
    double lo = -9, hi = -9;
    EXPECT_NEAR(OddsRatio(c.t.a, c.t.b, c.t.c, c.t.d, &lo, &hi, c.confidence), c.value, 1e-12)
        << c.why;
    // The quantile's error is multiplied by the log-scale error and then exponentiated, so it
    // becomes a relative error of the limit. The tolerance is therefore scaled by the limit
    // itself; the largest log-scale error here is about 1.6.
    EXPECT_NEAR(lo, c.lower, kLimitTol * c.lower) << c.why;
    EXPECT_NEAR(hi, c.upper, kLimitTol * c.upper) << c.why;
  }
}

// The log-scale error is sqrt(1/a - 1/(a+b) + 1/c - 1/(c+d)), 0.29277 for the first table. Adding
// 0.5 to each cell raises each row total by 1, so {0, 5, 5, 5} gives (0.5/6) / (5.5/11) = 1/6.
TEST(RelativeRisk, RiskAndLimits) {
  const IntervalCase cases[] = {
      {"(1/3)/(3/7) = 7/9", {10, 20, 30, 40}, 0.95, 0, 7.0 / 9, 0.4381766555, 1.3805807864},
      {"a zero cell adds 0.5 to all four",
       {0, 5, 5, 5},
       0.95,
       0,
       1.0 / 6,
       0.0109922589,
       2.5270308934},
      {"a zero in the last cell",
       {5, 5, 5, 0},
       0.95,
       0,
       5.5 * 6 / 11 / 5.5,
       0.2881032827,
       1.0326875085},
  };
  for (const auto& c : cases) {
    double lo = -9, hi = -9;
    EXPECT_NEAR(RelativeRisk(c.t.a, c.t.b, c.t.c, c.t.d, &lo, &hi, c.confidence), c.value, 1e-12)
        << c.why;
    EXPECT_NEAR(lo, c.lower, kLimitTol * c.lower) << c.why;
    EXPECT_NEAR(hi, c.upper, kLimitTol * c.upper) << c.why;
  }
}

// An empty row has no proportion: the results are NaN, never a crash.
TEST(Proportions, EmptyRowGivesNaN) {
  // The outputs start as ordinary numbers, so the checks pass only if the calls write NaN into
  // them. The z test gets an empty first row and the interval an empty second row.
  double p = 0, lo = 0, hi = 0;
  EXPECT_TRUE(std::isnan(ZTest(0, 0, 3, 4, &p, 0)));
  EXPECT_TRUE(std::isnan(p));
  EXPECT_TRUE(std::isnan(Proportion(3, 4, 0, 0, &lo, &hi, 0.95, 1)));
  EXPECT_TRUE(std::isnan(lo));
  EXPECT_TRUE(std::isnan(hi));
}

}  // namespace
