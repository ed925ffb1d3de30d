// The equal-width histogram and the two class-count searches.  Reference
// costs, widths and class counts come from an independent R version of the
// histogram, the Kuiper distance and the Kuiper series.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

#include "location/location.hpp"
#include "numcore/two_sample_ecdf.hpp"
#include "statsuite/location.h"

namespace {

using Vec = std::vector<double>;
// The exports take a 16-bit count, hence the cast; it holds only while a sample has at most 32767
// values, and the largest one passed here has 3000.
short N(const Vec& v) { return static_cast<short>(v.size()); }

// Twelve values with four ties at 1 and a long right tail, so equal-width classes crowd the data
// into the first class until m is large.
const Vec kSkewed = {1, 1, 1, 1, 2, 2, 3, 5, 8, 13, 21, 34};
const Vec kClusters = {0,    0.1,  0.2, 0.3,  0.4,  10,   10.1, 10.2,
                       10.3, 10.4, 20,  20.1, 20.2, 20.3, 20.4};
// Eight values from 2.1 to 2.6, six from 4.9 to 5.2 and one at 8.0, a range of 5.9.
const Vec kTwoHumps = {2.1, 2.3, 2.2, 2.4, 2.6, 2.5, 2.3, 2.4, 5.0, 5.1, 5.2, 5.1, 4.9, 5.0, 8.0};

// The histogram as defined: every class scans the whole sample.
void LiteralHistogram(const double* x, short n, short* counts, double* mids, double* w, short m) {
  std::vector<double> e(m + 1);
  e[0] = x[0];
  e[m] = x[0];
  // Both ends start at x[0], so n must be at least 1. A NaN later in x fails both comparisons and
  // is passed over, while a NaN in x[0] stays in both ends and makes every edge NaN, which leaves
  // all counts at 0.
  for (short i = 1; i < n; ++i) {
    if (x[i] < e[0]) e[0] = x[i];
    if (x[i] > e[m]) e[m] = x[i];
  }
  *w = (e[m] - e[0]) / m;
  // The edges are accumulated as in the routine under test. Computing e[0] + j * w instead could
  // round differently and move a value lying on an edge into the neighbouring class.
  for (short j = 1; j < m; ++j) e[j] = e[j - 1] + *w;
  for (short j = 0; j < m; ++j) {
    counts[j] = 0;
    for (short i = 0; i < n; ++i) {
      // For 1 ... 5 and m = 2 the edges are 1, 3, 5: the value 3 fails 3 < 3 in class 0 and passes
      // 3 <= 3 in class 1, where the closed upper end also admits 5.
      if (j < m - 1 ? e[j] <= x[i] && x[i] < e[j + 1] : e[j] <= x[i] && x[i] <= e[m]) ++counts[j];
    }
    mids[j] = e[j] + *w * 0.5;
  }
}

// Expected values are compared exactly, which works because the widths 2, 1, 4.5 and 0 and their
// midpoints have exact binary forms.
TEST(EqualWidthHistogram, HalfOpenClassesAndAClosedLastClass) {
  struct Case {
    Vec x;
    short m;
    std::vector<short> counts;
    Vec mids;
    double w;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4, 5}, 2, {2, 3}, {2, 4}, 2, "3 opens the second class; 5 is in the closed last"},
      {{5, 4, 3, 2, 1}, 4, {1, 1, 1, 2}, {1.5, 2.5, 3.5, 4.5}, 1, "values on inner edges go up"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 2, {5, 5}, {3.25, 7.75}, 4.5, "edges 1, 5.5, 10"},
      {{2, 2, 2}, 3, {0, 0, 3}, {2, 2, 2}, 0, "all equal: width 0, everything in the last class"},
  };
  for (const auto& c : cases) {
    // The -1 fill is no possible count, so a class the routine leaves unwritten shows up as a
    // mismatch.
    std::vector<short> counts(c.m, -1);
    Vec mids(c.m, -1);
    double w = -1;
    location::EqualWidthHistogram(c.x.data(), N(c.x), counts.data(), mids.data(), &w, c.m);
    EXPECT_EQ(counts, c.counts) << c.why;
    EXPECT_EQ(mids, c.mids) << c.why;
    EXPECT_EQ(w, c.w) << c.why;
  }
}

// The binary-search counting must give exactly the counts of the full scan,
// including values on edges, edges that overshoot max x through
// accumulation, and non-finite data.
TEST(EqualWidthHistogram, SameCountsAsTheFullScan) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::mt19937 gen(7);
  // Several samples defeat the edge arithmetic. Near 1e6 doubles lie about 1.16e-10 apart, so at m
  // = 60 the width is under half a step and the inner edges stay at 1e6. A range of 5e-324 divided
  // by m rounds to 0. With -inf and inf the width is inf and e_1 is NaN, which sends the routine
  // to its full scan.
  std::vector<Vec> samples = {
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
      {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0},
      {1e6, 1e6 + 1e-9, 1e6 + 2e-9, 1e6, 1e6 + 3e-9},
      {2, 2, 2, 2},
      {0, 5e-324, 0, 5e-324},
      {1, nan, 3, 2},
      {nan, 1, 2, 3},
      {-inf, 0, 1, inf},
      {1, 2, inf, 3},
  };
  Vec random(200);
  std::uniform_int_distribution<int> grid(0, 40);
  // Multiples of 0.05 repeat often in 200 draws and tend to fall on or right beside class edges,
  // where a wrong choice between two classes would show.
  for (double& v : random) v = grid(gen) * 0.05;
  samples.push_back(random);
  std::normal_distribution<double> normal(3, 2);
  for (double& v : random) v = normal(gen);
  samples.push_back(random);
  for (const Vec& x : samples) {
    const short n = N(x);
    // Going up to 60 makes m exceed n for the short samples, so many classes must come out empty.
    for (short m = 2; m <= 60; ++m) {
      std::vector<short> c1(m), c2(m);
      Vec m1(m), m2(m);
      double w1 = 0, w2 = 0;
      location::EqualWidthHistogram(x.data(), n, c1.data(), m1.data(), &w1, m);
      LiteralHistogram(x.data(), n, c2.data(), m2.data(), &w2, m);
      ASSERT_EQ(c1, c2) << "n = " << n << ", m = " << m;
      for (short j = 0; j < m; ++j) {
        // NaN compares unequal to itself, so midpoints that are NaN on both sides need their own
        // test to count as equal.
        ASSERT_TRUE(m1[j] == m2[j] || (std::isnan(m1[j]) && std::isnan(m2[j])));
      }
    }
  }
}

// The expected count is the smallest m with p above 0.05, or n when no m gets there: 15 for
// kClusters, 5 for five equal values. V is a multiple of 1/n because both samples have n values,
// as in 7/12 = 0.5833 and 8/15 = 0.5333.
TEST(ClassesOptimal, SmallestCountTheKuiperTestAccepts) {
  Vec ten(10);
  std::iota(ten.begin(), ten.end(), 1.0);
  struct Case {
    Vec x;
    short classes;
    const char* why;
  } cases[] = {
      {ten, 2, "m = 2: V = 0.6, p = 0.1694 > 0.05"},
      {kSkewed, 9, "m = 2 ... 8 rejected; m = 9: V = 0.5833, p = 0.1208"},
      {kTwoHumps, 10, "m = 2 ... 9 rejected; m = 10: V = 0.5333, p = 0.1057"},
      {kClusters, 15, "every m rejected: the midpoints stay far from the tight clusters"},
      {{4, 4, 4, 4, 4}, 5, "all equal: the reconstruction is the data, V = 0 and p = 0"},
      {{4, 4, 4}, 3, "all equal, n = 3: V = 0, p = 0"},
      {Vec(3000, 1.25), 3000, "all equal and large: answered at m = 2 (the width stays 0)"},
      {{1, 2}, 2, "n < 3: no candidate, n comes back"},
  };
  for (const auto& c : cases) {
    // A copy taken before the call shows that the search leaves the caller's sample in its order.
    const Vec before = c.x;
    EXPECT_EQ(ClassesOptimal(c.x.data(), N(c.x)), c.classes) << c.why;
    EXPECT_EQ(c.x, before) << c.why;
  }
}

// The search's comparison for 1 … 10: the midpoint reconstruction against
// the data.  A reconstruction at distance 0 would get p = 0 (not the
// series' limit 0.5), so it can never be the class count chosen.
TEST(ClassesOptimal, KuiperComparisonOfTheReconstruction) {
  Vec ten(10);
  std::iota(ten.begin(), ten.end(), 1.0);
  struct Case {
    short m;
    double v, p;
    const char* why;
  } cases[] = {
      {2, 0.6, 0.169422574626021, "five copies of 3.25 and of 7.75: 0.3 + 0.3, passes"},
      {5, 0.2, 0.499999997339104,
       "two copies of each midpoint 1.9, 3.7, … 9.1: 0.1 + 0.1, the series near its limit"},
  };
  for (const auto& c : cases) {
    std::vector<short> counts(c.m);
    Vec mids(c.m), r;
    double w = 0;
    location::EqualWidthHistogram(ten.data(), 10, counts.data(), mids.data(), &w, c.m);
    // Class j contributes counts[j] copies of its midpoint, so r comes out ascending. The size
    // check must stop the test on failure, because the Kuiper call below is told that r holds 10
    // values.
    for (short j = 0; j < c.m; ++j) r.insert(r.end(), counts[j], mids[j]);
    ASSERT_EQ(r.size(), 10u) << c.why;
    const numcore::EcdfTestResult k = numcore::KuiperTwoSample(ten.data(), 10, r.data(), 10);
    EXPECT_NEAR(k.statistic, c.v, 1e-15) << c.why;
    EXPECT_NEAR(k.p, c.p, 1e-12) << c.why;
  }
}

// The costs agree with (2 mean - variance) / w^2 over the class counts, the variance divided by m.
// First sample, m = 2: counts 7 and 3, mean 5, variance 4, w = 4, so 6/16 = 0.375. kClusters at m
// = 5: counts 5, 0, 5, 0, 5, mean 3, variance 6, cost 0.
TEST(ShimazakiShinomoto, CostsWidthsAndTheFirstMinimum) {
  struct Case {
    Vec x;
    Vec cost, width;
    short classes;
    const char* why;
  } cases[] = {
      {{1, 2, 2.5, 3, 3.2, 3.3, 4, 5, 7, 9},
       {0.375, 0.4375, 0.9375, 0.9375, 1.1875, 1.5625, 1.8125, 1.84375},
       {4, 8.0 / 3, 2, 1.6, 4.0 / 3, 8.0 / 7, 1, 8.0 / 9},
       2,
       "smallest cost at m = 2"},
      {kClusters,
       {0.1417723952326029, 0.2162629757785468, 0.2234717416378317, 0, 0.0648788927335640,
        -0.2162629757785468, -0.0937139561707036, -0.4325259515570932, -0.2523068050749711,
        -0.6487889273356403, -0.4108996539792389, -0.8650519031141863, -0.5694925028835068},
       {10.2, 6.8, 5.1, 4.08, 3.4, 2.91428571428571, 2.55, 2.26666666666667, 2.04, 1.85454545454545,
        1.7, 1.56923076923077, 1.45714285714286},
       13,
       "three tight clusters: the cost falls as the classes narrow"},
  };
  for (const auto& c : cases) {
    const short n = N(c.x);
    // Entry j belongs to m = j + 2, so n values need n - 2 entries; -99 marks an entry that was
    // not written.
    Vec cost(n - 2, -99), width(n - 2, -99);
    EXPECT_EQ(ShimazakiShinomoto(c.x.data(), n, cost.data(), width.data()), c.classes) << c.why;
    for (short j = 0; j < n - 2; ++j) {
      EXPECT_NEAR(cost[j], c.cost[j], 1e-12) << c.why << ", m = " << j + 2;
      EXPECT_NEAR(width[j], c.width[j], 1e-12) << c.why << ", m = " << j + 2;
    }
  }
}

TEST(ShimazakiShinomoto, MinimumInsideTheRange) {
  Vec cost(13), width(13);
  // At m = 11 the width 5.9/11 puts the eight low values in one class, the six middle ones in
  // another and 8.0 in the last. Mean 15/11 and a sum of squares of 101 give the large variance
  // behind the negative cost.
  EXPECT_EQ(ShimazakiShinomoto(kTwoHumps.data(), 15, cost.data(), width.data()), 11)
      << "smallest cost -15.97 at m = 11, not at either end";
  EXPECT_NEAR(cost[9], -15.972421717897147, 1e-9);
  EXPECT_NEAR(width[9], 0.536363636363637, 1e-12);
}

TEST(ShimazakiShinomoto, SmallAndConstantSamples) {
  const double three[] = {1, 2, 4};
  double cost[3] = {-99, -99, -99}, width[3] = {-99, -99, -99};
  EXPECT_EQ(ShimazakiShinomoto(three, 3, cost, width), 2) << "one candidate";
  EXPECT_EQ(width[0], 1.5);
  EXPECT_EQ(cost[1], -99) << "nothing written past n - 2 entries";

  for (short n : {2, 1, 0}) {
    // The previous call left 1.5 in width[0], so the markers are set again before each count.
    cost[0] = width[0] = -99;
    EXPECT_EQ(ShimazakiShinomoto(three, n, cost, width), n) << "no candidate for n = " << n;
    EXPECT_EQ(cost[0], -99) << "nothing is written for n = " << n;
    EXPECT_EQ(width[0], -99);
  }

  // With m = 2 the counts are 0 and 6: 2 * 3 - 9 = -3 over a zero width gives -inf. The larger m
  // are negative over zero as well, so all four tie and the first must be kept.
  const Vec same(6, 3.5);
  Vec c(4), w(4);
  EXPECT_EQ(ShimazakiShinomoto(same.data(), 6, c.data(), w.data()), 2)
      << "all equal: zero widths, costs -inf, the first wins";
  for (double v : w) EXPECT_EQ(v, 0);
}

}  // namespace
