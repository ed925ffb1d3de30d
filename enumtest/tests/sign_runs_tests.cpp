// Exact sign and runs tests.  Reference tails are exact binomial and runs
// distributions computed in rational arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "reference.hpp"

namespace {

using Sample = std::vector<double>;

// A tolerance of 0 marks results that must be exact, mostly from guards. For k = 0, m = 1 and π =
// 1e-5 the true value is 0.99999, but its log is about -0.00001, so exactly 1 is expected. For k =
// 0, m = 200 and π = 0.9 the log is about -460, so exactly 0 is expected.
TEST(BinomialProbability, GuardsAndValues) {
  struct Case {
    short k, m;
    double pi, want, tol;
    const char* why;
  } cases[] = {
      {0, 1, 0.5, 0.5, 1e-9, "one trial"},
      {2, 1, 0.5, 0, 0, "k > m"},
      {-1, 4, 0.5, 0, 0, "k < 0"},
      {0, 0, 0.5, 0, 0, "no trials"},
      {0, 5, 0, 1, 0, "π = 0: all failures certain"},
      {1, 5, 0, 0, 0, "π = 0: a success impossible"},
      {5, 5, 1, 1, 0, "π = 1: all successes certain"},
      {4, 5, 1, 0, 0, "π = 1"},
      {3, 10, 0.5, 120.0 / 1024, 1e-9, "C(10,3)/2^10"},
      {0, 1, 1e-5, 1, 0, "log within 0.0001 of 0 gives exactly 1"},
      {0, 200, 0.9, 0, 0, "log below -100 gives exactly 0"},
  };
  for (const auto& c : cases) {
    const double got = enumtest::BinomialProbability(c.k, c.m, c.pi);
    if (c.tol == 0) {
      EXPECT_EQ(got, c.want) << c.why;
    } else {
      EXPECT_NEAR(got, c.want, c.tol) << c.why;
    }
  }
}

// The tail includes c itself: for 7 of 10 it is (120 + 45 + 10 + 1) / 1024 = 0.171875. With c at
// or below 0 the tail is the whole distribution, so 1 is expected.
TEST(BinomialUpperTail, ReferenceTails) {
  struct Case {
    short c, m;
    double want;
    const char* why;
  } cases[] = {
      {5, 5, 0.03125, "all five"},
      {7, 10, 0.171875, "P(X >= 7 of 10)"},
      {3, 10, 0.9453125, "lower half"},
      {15, 20, 0.020694732666015625, "P(X >= 15 of 20)"},
      {1, 1, 0.5, "one pair"},
      {10, 30, 0.97861302737146616, "long sum from 0"},
      {0, 8, 1, "c = 0"},
      {-2, 8, 1, "c < 0"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(enumtest::BinomialUpperTail(c.c, c.m, 0.5), c.want, 1e-8) << c.why;
  }
}

// Tied pairs leave the number of trials m. In the first case five of six pairs remain and all are
// below, so p is 1/32. In the third, m = 4 and p is (6 + 4 + 1) / 16. With all pairs tied m is 0,
// and p must still be 1.
TEST(SignTest, CountsPairsBelowAndUntiedPairs) {
  struct Case {
    Sample x, y;
    double c, p;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 6}, 5, 0.03125, "five below, one tie: m = 5"},
      {{5, 6, 7}, {1, 2, 3}, 0, 1, "no pair below: p = 1"},
      {{1, 9, 1, 9}, {2, 2, 2, 2}, 2, 0.6875, "two below, two above: P(X >= 2 of 4)"},
      {{1, 1}, {1, 1}, 0, 1, "all tied"},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_EQ(enumtest::SignTest(c.x.data(), static_cast<short>(c.x.size()), c.y.data(), &p), c.c)
        << c.why;
    EXPECT_NEAR(p, c.p, 1e-8) << c.why;
  }
}

// Checks the literal reference against known values, not the library routine. For m = n = 3 there
// are 20 arrangements: 2 have two runs, 4 have three and 8 have four, so R = 4 gives 14/20.
TEST(RunsLowerTail, ExactDistribution) {
  struct Case {
    short m, n, R;
    double want;
    const char* why;
  } cases[] = {
      {3, 3, 2, 0.1, "two runs: 2/20"},
      {3, 3, 4, 0.7, "even and odd terms"},
      {3, 3, 6, 1, "the largest number of runs, m = n"},
      {1, 3, 3, 1, "largest with m != n: impossible split contributes 0"},
      {4, 6, 9, 1, "largest with m != n, larger samples"},
      {5, 7, 4, 0.07575757575757576, "lower tail"},
      {5, 7, 11, 1, "2·5 + 1 runs"},
      {2, 2, 3, 2.0 / 3, "small"},
      {6, 6, 7, 0.60822510822510822, "middle of the distribution"},
      {10, 12, 8, 0.067039771374136706, "larger samples"},
      {20, 15, 12, 0.02370427689381116, "larger samples"},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(reference::RunsLowerTail(c.m, c.n, c.R), c.want, 1e-10) << c.why;
  }
}

// The result is the number of runs and p is the chance of that many or fewer, so few runs give a
// small p. For {2} and {1, 3, 4} the sorted labels are 2 1 2 2, three runs, the most a single x
// value allows.
TEST(WaldWolfowitzTest, RunsOfSortedLabels) {
  struct Case {
    Sample x, y;
    double R, p;
    const char* why;
  } cases[] = {
      {{1, 2, 3}, {4, 5, 6}, 2, 0.1, "labels 111222"},
      {{1, 3, 5}, {2, 4, 6}, 6, 1, "perfectly alternating"},
      {{2}, {1, 3, 4}, 3, 1, "the largest possible number of runs"},
      {{3, 1, 2}, {6, 4, 5}, 2, 0.1, "unsorted input"},
      // Pool {3, 1, 3, 0}: the first swap carries x's 3 behind y's 3, so the
      // sorted labels are 2 1 2 1 (a stable sort would give 2 1 1 2, R = 3).
      {{3, 1}, {3, 0}, 4, 1, "a tie across the samples in the sort's order"},
  };
  for (const auto& c : cases) {
    double p = -1;
    const double R = enumtest::WaldWolfowitzTest(c.x.data(), static_cast<short>(c.x.size()),
                                                 c.y.data(), static_cast<short>(c.y.size()), &p);
    EXPECT_EQ(R, c.R) << c.why;
    EXPECT_NEAR(p, c.p, 1e-10) << c.why;
  }
}

}  // namespace

namespace {

// The runs count 32767 is also the largest value of a 16-bit short. A counter of that type could
// never exceed R, so a loop running while r <= R would not end.
TEST(WaldWolfowitzTest, LargestPoolEndsAtTheTopRunsCount) {
  // 16383 values of x between 16384 of y, perfectly alternating: R = 32767,
  // the largest runs count of a 32767-value pool, whose lower tail is 1
  // (to the rounding of the log-factorial sums).  The tail's loop over the
  // runs counts must pass 32767 and stop.
  std::vector<double> x(16383), y(16384);
  for (int i = 0; i < 16384; ++i) y[i] = 2 * i;
  // The odd values 1 to 32765 fall between the even values 0 to 32766, so there are no ties and
  // the labels begin and end with y.
  for (int i = 0; i < 16383; ++i) x[i] = 2 * i + 1;
  double p = -1;
  EXPECT_EQ(enumtest::WaldWolfowitzTest(x.data(), 16383, y.data(), 16384, &p), 32767);
  EXPECT_NEAR(p, 1, 1e-8);
  // The table reaches 32767, the sum of both sizes and the largest factorial argument in the runs
  // formula. Exchanging the sizes must leave the tail unchanged.
  EXPECT_NEAR(enumtest::RunsLowerTail(16384, 16383, 32767, enumtest::LogFactorialTable(32767)), 1,
              1e-8)
      << "sizes exchanged";
}

}  // namespace
