// Two-sample Smirnov and Kuiper tests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/rankscore.h"

namespace {

// x and y may differ in length and need not be sorted. d holds the expected statistic: the
// distance D for Smirnov, the sum V for Kuiper.
struct EcdfCase {
  const char* why;
  std::vector<double> x, y;
  double d, p;
};

// The level is the Kolmogorov distribution function at D·sqrt(ne), with ne = nx·ny/(nx + ny). It
// grows with the distance, so values near 1 speak for a difference between the samples.
TEST(SmirnovExactTest, DistanceAndLevel) {
  // For x = {0, 4, 8} and y = {3, 5, 7, 9}, the scan of y meets 5 with u = 1/4 while two of the
  // three x lie at or below it, so d = |1/4 - 2/3| = 5/12. The scan in the other direction reaches
  // only 1/12.
  const EcdfCase cases[] = {
      {"y above all of x: the first scan stops at once with d = 1, ne = 1.5",
       {1, 2, 3},
       {4, 5, 6},
       1,
       0.9004381517},
      {"identical samples: no distance once each tie is consumed from both",
       {1, 2, 3},
       {1, 2, 3},
       0,
       0},
      {"nx = ny = 5: ne = 2.5", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, 1, 0.9865241101},
      {"one element inside x: |0 - 2/4| and 1 - 2/4", {1, 2, 3, 4}, {2.5}, 0.5, 0.0117389224},
      {"the interior takes the absolute value |u - (j + 1)/n|",
       {0, 4, 8},
       {3, 5, 7, 9},
       5.0 / 12,
       0.0727792182},
      {"the same samples unsorted", {8, 0, 4}, {9, 3, 7, 5}, 5.0 / 12, 0.0727792182},
      {"8 in both samples: |F_x - F_y| is 1/3 at 5 and at 8",
       {6, 8},
       {5, 8, 9},
       1.0 / 3,
       0.0006579615},
      {"ties across the samples, y = x + 1: 5/16 at 5, not 9/16 between the copies",
       {2, 2, 2, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6, 6, 6, 6},
       {3, 3, 3, 4, 4, 4, 4, 6, 6, 6, 6, 6, 7, 7, 7, 7},
       5.0 / 16,
       0.5846365717},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double d = SmirnovExactTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                                      static_cast<short>(c.y.size()), &p);
    // The distance is a difference of ratios of small counts, so only the last bits can vary with
    // the way it is computed. The level passes through a series and gets a wider tolerance.
    EXPECT_NEAR(d, c.d, 1e-15) << c.why;
    EXPECT_NEAR(p, c.p, 1e-9) << c.why;
  }
}

TEST(KuiperExactTest, StatisticAndLevel) {
  // V adds the largest excess of each distribution function over the other. In the interleaved
  // case F_x leads by 2/3 - 1/4 = 5/12 from 4 to 5, and F_y leads by 3/4 - 2/3 = 1/12 from 7 to 8,
  // so V = 1/2 where Smirnov's D is 5/12.
  const EcdfCase cases[] = {
      {"y above all of x: V = 1 + 0", {1, 2, 3}, {4, 5, 6}, 1, 0.2490766588},
      {"identical samples: V = 0 and p = 0", {1, 2, 3}, {1, 2, 3}, 0, 0},
      {"one element inside x: V = 1/2 + 1/2", {1, 2, 3, 4}, {2.5}, 1, 0.4637942112},
      {"nx = ny = 5 shifted by two, three values shared: V = 2/5 + 0",
       {1, 2, 3, 4, 5},
       {3, 4, 5, 6, 7},
       0.4,
       0.4997855252},
      {"ties across the samples, y = x + 1: V = 5/16 + 0",
       {2, 2, 2, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6, 6, 6, 6},
       {3, 3, 3, 4, 4, 4, 4, 6, 6, 6, 6, 6, 7, 7, 7, 7},
       5.0 / 16,
       0.4676456096},
      {"interleaved samples, unsorted input: V = 5/12 + 1/12",
       {8, 0, 4},
       {9, 3, 7, 5},
       0.5,
       0.4995598260},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double v = KuiperExactTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                                     static_cast<short>(c.y.size()), &p);
    EXPECT_NEAR(v, c.d, 1e-15) << c.why;
    EXPECT_NEAR(p, c.p, 1e-9) << c.why;
  }
}

// Both tests take the scan in both directions, so exchanging the samples
// changes neither the statistic nor its level.
TEST(EcdfTests, SwappingTheSamplesChangesNothing) {
  // Unequal sizes, a single value, repeated values, a constant sample and unsorted input are all
  // paired with one another, and each sample also with itself.
  const std::vector<std::vector<double>> samples = {
      {1, 2, 3}, {4, 5, 6}, {2.5},           {0, 4, 8}, {3, 5, 7, 9},
      {6, 8},    {5, 8, 9}, {1, 1, 2, 2, 3}, {2, 2, 2}, {-1.5, 0.25, 7, 3.5, 3.5, 10}};
  using Test = double (*)(const double*, short, const double*, short, double*);
  for (Test test : {Test{&SmirnovExactTest}, Test{&KuiperExactTest}}) {
    for (const auto& a : samples) {
      for (const auto& b : samples) {
        // The two start values differ, so levels left unwritten by both calls could not compare
        // equal.
        double pab = -1, pba = -2;
        const double ab = test(a.data(), static_cast<short>(a.size()), b.data(),
                               static_cast<short>(b.size()), &pab);
        const double ba = test(b.data(), static_cast<short>(b.size()), a.data(),
                               static_cast<short>(a.size()), &pba);
        // Exact equality is justified for Smirnov: the maximum over the two scans does not depend
        // on which runs first, and nx·ny and nx + ny are unchanged by the exchange.
        EXPECT_EQ(ab, ba);
        EXPECT_EQ(pab, pba);
      }
    }
  }
}

// Two large samples a small distance apart: the scaled distance is far
// below 0.2, where the fifteen- and thirty-one-term series leave [0, 1]
// (to about -0.4 and -12 here); the levels are the series' limits instead.
TEST(EcdfTests, SmallScaledDistancesKeepTheLevelsInRange) {
  // At y = i + 1.5 there are i + 2 values of x below and i values of y before it, a gap of 2/1000.
  // With ne = 500 the scaled distance is 0.002 · sqrt(500) = 0.0447.
  std::vector<double> x(1000), y(1000);
  for (int i = 0; i < 1000; ++i) {
    x[i] = i;
    y[i] = i + 1.5;
  }
  double p = -1;
  EXPECT_NEAR(SmirnovExactTest(x.data(), 1000, y.data(), 1000, &p), 0.002, 1e-15);
  EXPECT_EQ(p, 0.0) << "K(0.045) is below 1e-50";
  EXPECT_NEAR(KuiperExactTest(x.data(), 1000, y.data(), 1000, &p), 0.002, 1e-15);
  // This limit applies to a small but positive distance; for identical samples the table above
  // expects V = 0 with level 0.
  EXPECT_EQ(p, 0.5) << "the Kuiper series tends to 0.5 for a small distance";
}

TEST(EcdfTests, EmptySampleGivesNaN) {
  const double x[] = {1, 2}, y[] = {3, 4};
  using Test = double (*)(const double*, short, const double*, short, double*);
  // The negative count must be rejected before it is used to form a range from the pointer. The
  // Smirnov entry point therefore tests both counts before it copies any data.
  const short sizes[][2] = {{0, 2}, {2, 0}, {-4, 2}};
  for (Test test : {Test{&SmirnovExactTest}, Test{&KuiperExactTest}}) {
    for (const auto& s : sizes) {
      double p = 0;
      EXPECT_TRUE(std::isnan(test(x, s[0], y, s[1], &p))) << s[0] << "," << s[1];
      EXPECT_TRUE(std::isnan(p));
    }
  }
}

}  // namespace
