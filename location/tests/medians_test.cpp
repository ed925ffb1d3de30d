// Median, pseudo-median and medoid, through their exported names.
// Reference limits for the larger samples come from R with the same order
// formulas (qnorm for z).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "location/location.hpp"
#include "statsuite/location.h"

namespace {

using Vec = std::vector<double>;
short N(const Vec& v) { return static_cast<short>(v.size()); }

// In the sample 1 ... n the k-th smallest value is k itself, so an expected limit shows directly
// which order was picked.
Vec Iota(int n) {
  Vec v(n);
  std::iota(v.begin(), v.end(), 1.0);
  return v;
}

// Holds the three outputs of whichever function is under test; for MedianVar they are the medoid,
// the low median and the high median.
struct Summary {
  double centre, lower, upper;
};

void ExpectSummary(const Summary& got, const Summary& want, const char* why) {
  EXPECT_EQ(got.centre, want.centre) << why;
  EXPECT_EQ(got.lower, want.lower) << why;
  EXPECT_EQ(got.upper, want.upper) << why;
}

// The upper limit is s[n - k]: for n = 100 and k = 40 that is s[60], the value 61. With n = 4 the
// raw order is (4 - 2*1.96)/2 = 0.04, which truncates to 0 and is raised to 1.
TEST(Median, OrderStatisticLimits) {
  struct Case {
    Vec x;
    double conf;
    Summary want;
    const char* why;
  } cases[] = {
      {{3, 1, 2}, 0.95, {2, 1, 3}, "odd n; the raw order is negative and is raised to 1"},
      {{4, 1, 3, 2}, 0.95, {2.5, 1, 4}, "even n: mean of the two middle values"},
      {Iota(100), 0.95, {50.5, 40, 61}, "k = trunc((100 - 10*1.96)/2) = 40"},
      {Iota(100), 0.5, {50.5, 46, 55}, "k = trunc((100 - 10*0.6745)/2) = 46"},
      {{4, 4, 4, 4}, 0.95, {4, 4, 4}, "all values equal"},
      {{7}, 0.95, {7, 7, 7}, "one value"},
  };
  for (const auto& c : cases) {
    const Vec before = c.x;
    Summary got{};
    Median(c.x.data(), N(c.x), c.conf, &got.centre, &got.lower, &got.upper);
    ExpectSummary(got, c.want, c.why);
    EXPECT_EQ(c.x, before) << "the caller's sample is not modified: " << c.why;
  }
}

// For n = 10 the term n(n + 1)/4 is an integer division giving 27. Keeping 27.5 would make the
// 0.95 order trunc(8.27) = 8 instead of 7, so this case pins the division down.
TEST(PseudoMedian, WalshAveragesAndLimits) {
  const Vec ten = {1.5, 3, 2, 8, 4, 4, 10, 6, 7, 5};
  struct Case {
    Vec x;
    double conf;
    Summary want;
    const char* why;
  } cases[] = {
      {{1, 2, 3}, 0.95, {2, 1, 3}, "averages {1, 1.5, 2, 2, 2.5, 3}; k raised to 1"},
      {ten,
       0.95,
       {5, 2.75, 7.5},
       "M = 55; k = trunc(27 - 1.96*9.811) = 7 (the difference truncated)"},
      {ten, 0.80, {5, 3.5, 6.5}, "k = trunc(27 - 1.2816*9.811) = 14"},
      {{4.2, 1.1, 3.3, 9.8, 5.5, 2.7, 6.1, 7.4, 3.9, 5.0,
        8.6, 0.4, 2.2, 6.6, 4.8, 5.9, 3.1, 7.7, 1.9, 4.4},
       0.95,
       {4.675, 3.45, 5.95},
       "n = 20, M = 210 even; k = 52"},
      {{2, 2, 2}, 0.95, {2, 2, 2}, "all values equal"},
  };
  for (const auto& c : cases) {
    const Vec before = c.x;
    Summary got{};
    PseudoMedian(c.x.data(), N(c.x), c.conf, &got.centre, &got.lower, &got.upper);
    // Averages of decimal data such as 4.2 and 1.1 carry rounding, hence the tolerance.
    EXPECT_NEAR(got.centre, c.want.centre, 1e-12) << c.why;
    EXPECT_NEAR(got.lower, c.want.lower, 1e-12) << c.why;
    EXPECT_NEAR(got.upper, c.want.upper, 1e-12) << c.why;
    EXPECT_EQ(c.x, before) << c.why;
  }
}

// n = 255 is the largest sample whose M = 32640 averages fit a 16-bit count;
// from 256 on the count would wrap, so the outputs are NaN.
TEST(PseudoMedian, SizeLimitOf255) {
  // All 256 values exist although the largest accepted count is 255, so the refused call with n =
  // 256 still points at a full sample.
  const Vec x = Iota(256);
  Summary got{};
  PseudoMedian(x.data(), 255, 0.95, &got.centre, &got.lower, &got.upper);
  EXPECT_EQ(got.centre, 128) << "symmetric sample 1 ... 255";
  EXPECT_LT(got.lower, 128);
  // Each average a of 1 ... 255 has a mirror 256 - a, so the k-th smallest and the k-th largest
  // add up to 256.
  EXPECT_EQ(got.lower + got.upper, 256) << "limits symmetric about the centre";
  for (short n : {256, 0, -3}) {
    // Cleared before each call so that NaN left by the previous count cannot pass for a new
    // result.
    got = {0, 0, 0};
    PseudoMedian(x.data(), n, 0.95, &got.centre, &got.lower, &got.upper);
    EXPECT_TRUE(std::isnan(got.centre) && std::isnan(got.lower) && std::isnan(got.upper)) << n;
  }
}

// These samples have fewer than 16 values and so run the plain loop, whose strict comparison keeps
// the earlier element on a tie. In 1, 2, 10 the scores are 10, 9 and 17.
TEST(MedianVar, MedoidAndMiddleValues) {
  struct Case {
    Vec x;
    Summary want;  // medoid, lowMedian, highMedian
    const char* why;
  } cases[] = {
      {{1, 2, 10}, {2, 2, 2}, "medoid 2 with score 9; odd n: both medians s[1]"},
      {{1, 2, 3, 4}, {2, 2, 3}, "2 and 3 tie at score 4: the earlier wins"},
      {{4, 3, 2, 1}, {3, 2, 3}, "the tie is broken by position in x, not in sorted order"},
      {{10, 1, 2}, {2, 2, 2}, "the medoid need not be the first element"},
      {{6}, {6, 6, 6}, "one value"},
  };
  for (const auto& c : cases) {
    Summary got{};
    MedianVar(c.x.data(), N(c.x), &got.centre, &got.lower, &got.upper);
    ExpectSummary(got, c.want, c.why);
  }
}

// The exports refuse a level outside (0, 1); the internal routines keep the
// limits' order at the middle of the data for a negative z all the same.
TEST(Medians, InternalOrderIsCappedAtTheMiddle) {
  // The location:: calls bypass the exports' level check. Uncapped, k = 6 with n = 5 would index
  // s[5] and s[-1], both outside the sorted copy.
  const Vec five = {5, 1, 4, 2, 3}, four = {1, 2, 3, 4};
  Summary got{};
  location::Median(five.data(), 5, -0.999, &got.centre, &got.lower, &got.upper);
  ExpectSummary(got, {3, 3, 3}, "conf below 0: z = -3.29 gives k = 6, kept at the middle 3");
  location::PseudoMedian(four.data(), 4, -0.999, &got.centre, &got.lower, &got.upper);
  ExpectSummary(got, {2.5, 2.5, 2.5}, "conf below 0: k = 14 of M = 10, kept at the middle 5");
}

// Infinities are kept where order defines the result; a sum of deviations
// or a histogram over an infinite range has no meaning.
TEST(Medians, Infinities) {
  const double inf = std::numeric_limits<double>::infinity();
  // Sorted, this is -0, 1, 2, 3, inf. At 0.95 the raw order is below 1 for both intervals, so the
  // limits are the extremes.
  const Vec x = {3, inf, 1, 2, -0.0};
  Summary got{};
  Median(x.data(), N(x), 0.95, &got.centre, &got.lower, &got.upper);
  ExpectSummary(got, {2, -0.0, inf}, "order statistics of data with +inf");
  MedianVar(x.data(), N(x), &got.centre, &got.lower, &got.upper);
  EXPECT_TRUE(std::isnan(got.centre)) << "every sum of deviations is infinite or NaN";
  EXPECT_EQ(got.lower, 2);
  EXPECT_EQ(got.upper, 2);
  PseudoMedian(x.data(), N(x), 0.95, &got.centre, &got.lower, &got.upper);
  EXPECT_EQ(got.upper, inf) << "Walsh averages with +inf alone are +inf";
  // Here the export returns before any average is formed, so all three outputs are NaN and not
  // just those a NaN average would reach.
  const Vec both = {1, inf, 2, -inf};
  PseudoMedian(both.data(), N(both), 0.95, &got.centre, &got.lower, &got.upper);
  EXPECT_TRUE(std::isnan(got.centre) && std::isnan(got.lower) && std::isnan(got.upper))
      << "the Walsh average of +inf and -inf is NaN";
  double q1, q3;
  Inter(x.data(), N(x), &q1, &q3);
  // The halves are {-0, 1} and {3, inf}; the middle value 2 belongs to neither, giving 0.5 and
  // inf.
  EXPECT_EQ(q1, 0.5);
  EXPECT_EQ(q3, inf);
}

// Counts of 0 and -1 must be refused before x is read; the zeros set beforehand prove that NaN was
// written.
TEST(Medians, EmptySampleGivesNaN) {
  const double x[] = {1};
  Summary got{0, 0, 0};
  Median(x, 0, 0.95, &got.centre, &got.lower, &got.upper);
  EXPECT_TRUE(std::isnan(got.centre) && std::isnan(got.lower) && std::isnan(got.upper));
  got = {0, 0, 0};
  MedianVar(x, -1, &got.centre, &got.lower, &got.upper);
  EXPECT_TRUE(std::isnan(got.centre) && std::isnan(got.lower) && std::isnan(got.upper));
}

}  // namespace
