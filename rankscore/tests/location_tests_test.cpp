/*
 * Checks four two-sample location tests against reference statistics and levels. Most cases loop
 * over shared named samples, reset p to an impossible value and call the exported function, often
 * a second time with the samples exchanged to pin down its symmetry. Small hand-worked samples
 * cover the conventions that the shared ones leave open: ties, continuity, degenerate sizes and
 * the order of equal values.
 */
#include "rankscore/location_tests.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "samples.hpp"
#include "statsuite/rankscore.h"

namespace {

using rankscore_test::Samples;

struct Reference {
  const Samples* s;
  double statistic, p;
};

// p = Φ(|z|) = 1 − (two-sided level)/2 of the large-sample Wilcoxon test.
TEST(WilcoxonTest, MatchesNormalApproximation) {
  // For kSeparated W = 6, E = 10.5 and the variance is 5.25, so |z| = 4.5/2.2913 = 1.964. The
  // continuity half is added to W, which lies below E here, and so reduces |z| to 4/2.2913 =
  // 1.746.
  const struct {
    const Samples* s;
    double w, p, pContinuity;
  } cases[] = {
      {&rankscore_test::kSeparated, 6, 0.975232693282187, 0.959572200814974},
      {&rankscore_test::kOdd, 30, 0.889664319040077, 0.877688197436508},
      {&rankscore_test::kEven, 30, 0.841344746068543, 0.824676055147771},
      {&rankscore_test::kSpread, 44, 0.551360519369958, 0.525733741574678},
  };
  for (const auto& c : cases) {
    const Samples& s = *c.s;
    double p = -1;
    // The last two arguments are the tie flag and the continuity flag. Rank sums are multiples of
    // 0.5 and exact in a double, so W is compared without a tolerance.
    EXPECT_EQ(WilcoxonTest(s.x.data(), s.nx(), s.y.data(), s.ny(), &p, 1, 0), c.w) << s.name;
    EXPECT_NEAR(p, c.p, 1e-7) << s.name;
    EXPECT_EQ(WilcoxonTest(s.x.data(), s.nx(), s.y.data(), s.ny(), &p, 1, 1), c.w) << s.name;
    EXPECT_NEAR(p, c.pContinuity, 1e-7) << s.name << " (continuity, W below E)";
  }
}

TEST(WilcoxonTest, TieAndContinuityOptions) {
  // x = {6} above y = {1 … 5}: W = 6 from x (m = 1) lies above E = 3.5, so
  // the added half enlarges |z|.
  const double x[] = {6}, y[] = {1, 2, 3, 4, 5};
  double p = -1;
  EXPECT_EQ(WilcoxonTest(x, 1, y, 5, &p, 0, 0), 6);
  EXPECT_NEAR(p, 0.928382546237665, 1e-7) << "z = 2.5/sqrt(35/12)";
  WilcoxonTest(x, 1, y, 5, &p, 0, 1);
  EXPECT_NEAR(p, 0.960508710368108, 1e-7) << "z = 3/sqrt(35/12): the half is added, not subtracted";
  WilcoxonTest(x, 1, y, 5, &p, 0, 2);
  EXPECT_NEAR(p, 0.928382546237665, 1e-7) << "only continuity exactly 1 corrects";

  // Ties: {1, 1, 2} vs {2, 3, 3}: midranks 1.5, 1.5, 3.5 | 3.5, 5.5, 5.5,
  // W = 6.5, T = 18.  The tie sum is used for any
  // non-zero flag.
  const double tx[] = {1, 1, 2}, ty[] = {2, 3, 3};
  double pTie = -1, pAny = -1, pNone = -1;
  EXPECT_EQ(WilcoxonTest(tx, 3, ty, 3, &pTie, 1, 0), 6.5);
  WilcoxonTest(tx, 3, ty, 3, &pAny, -7, 0);
  WilcoxonTest(tx, 3, ty, 3, &pNone, 0, 0);
  // Times N + 1 = 7, v is the untied variance 5.25. Each of the three tied pairs adds 2³ - 2 = 6
  // to T = 18, and the correction subtracts T/(N(N - 1)) = 18/30 from the 7, leaving a variance of
  // 4.8. The shortened 1/12 is far more accurate than the 1e-7 tolerance.
  const double e = 10.5, v = 3 * 0.0833333333 * 3;
  EXPECT_NEAR(pTie, 0.5 + 0.5 * std::erf(4 / std::sqrt(v * (7 - 18.0 / 30)) / std::sqrt(2.0)),
              1e-7);
  EXPECT_EQ(pAny, pTie);
  EXPECT_NEAR(pNone, 0.5 + 0.5 * std::erf((e - 6.5) / std::sqrt(v * 7) / std::sqrt(2.0)), 1e-7);
}

TEST(WilcoxonTest, ZeroVarianceGuardAndEqualSums) {
  const double same[] = {4, 4, 4};
  // Each case has no usable variance. Five equal values give T = 120 and N + 1 - 120/20 = 0; an
  // empty sample makes the product of the sizes 0; with N = 1 the divisor N(N - 1) is 0 as well.
  const struct {
    std::vector<double> x, y;
    short tie;
    const char* why;
  } guarded[] = {
      {{4, 4, 4}, {4, 4}, 1, "all tied with the tie correction"},
      {{}, {1, 2, 3}, 0, "empty x"},
      {{1, 2}, {}, 0, "empty y"},
      {{}, {}, 0, "both empty"},
      {{5}, {}, 1, "N = 1"},
  };
  for (const auto& g : guarded) {
    double p = -1;
    EXPECT_EQ(WilcoxonTest(g.x.data(), static_cast<short>(g.x.size()), g.y.data(),
                           static_cast<short>(g.y.size()), &p, g.tie, 0),
              0.5)
        << g.why;
    // Here -1 is the expected value: a caller must look at the returned 0.5 before using p. No
    // rank sum of a non-empty sample can be 0.5, since the smallest rank is 1.
    EXPECT_EQ(p, -1) << g.why << ": p is left unwritten";
  }
  double p = -1;
  // All five values share midrank 3, so y contributes 2 · 3 = 6 against 9 for x, and the
  // uncorrected variance stays positive.
  EXPECT_EQ(WilcoxonTest(same, 3, same, 2, &p, 0, 0), 6)
      << "without the tie correction ties are fine";

  // Equal rank sums: W comes from x (m = nx = 2, E = 5); {1, 4} vs {2, 3}.
  const double x[] = {1, 4}, y[] = {2, 3};
  EXPECT_EQ(WilcoxonTest(x, 2, y, 2, &p, 0, 1), 5);
  EXPECT_NEAR(p, 0.5 + 0.5 * std::erf(0.5 / std::sqrt(2 * 0.0833333333 * 2 * 5) / std::sqrt(2.0)),
              1e-7)
      << "continuity half added to W = E";
}

// The two U values add up to nx·ny, and the larger is returned, so exchanging the samples changes
// nothing. The levels equal those of the Wilcoxon test without continuity, because both statistics
// lead to the same |z|.
TEST(MannWhitneyTest, LargerUAndTwoSidedLevel) {
  const struct {
    const Samples* s;
    double u, p;
  } cases[] = {
      {&rankscore_test::kSeparated, 9, 0.975232693282187},
      {&rankscore_test::kOdd, 35, 0.889664319040077},
      {&rankscore_test::kEven, 30, 0.841344746068543},
      {&rankscore_test::kSpread, 25, 0.551360519369958},
  };
  for (const auto& c : cases) {
    const Samples& s = *c.s;
    double p = -1;
    EXPECT_EQ(MannWhitneyTest(s.x.data(), s.nx(), s.y.data(), s.ny(), &p), c.u) << s.name;
    EXPECT_NEAR(p, c.p, 1e-7) << s.name;
    double q = -1;
    EXPECT_EQ(MannWhitneyTest(s.y.data(), s.ny(), s.x.data(), s.nx(), &q), c.u)
        << s.name << " swapped";
    EXPECT_EQ(q, p) << s.name << " swapped";
  }
}

TEST(VanDerWaerdenTest, SignedLevel) {
  // Normal scores come from the bisection inverse (within 1e-6 of qnorm).
  const struct {
    // The statistic is the sum of the normal scores of x, negative when x lies low. For kSeparated
    // it is the sum of the quantiles at 1/7, 2/7 and 3/7: -1.0676 - 0.5659 - 0.1800 = -1.8135. The
    // level keeps that sign, so it is Φ(z) and not Φ(|z|).
    const Samples* s;
    double statistic, p;
  } cases[] = {
      {&rankscore_test::kSeparated, -1.81353171560371, 0.0276516601606094},
      {&rankscore_test::kOdd, 1.80045447084488, 0.871820854432187},
      {&rankscore_test::kEven, 1.45784718202511, 0.826984975005011},
      {&rankscore_test::kSpread, 0.177380196159658, 0.544197208038654},
  };
  for (const auto& c : cases) {
    const Samples& s = *c.s;
    double p = -1;
    // Each score carries its own bisection error and the errors add up, hence a wider tolerance
    // than for the rank sums.
    EXPECT_NEAR(VanDerWaerdenTest(s.x.data(), s.nx(), s.y.data(), s.ny(), &p), c.statistic, 1e-5)
        << s.name;
    EXPECT_NEAR(p, c.p, 2e-6) << s.name;
    double q = -1;
    EXPECT_NEAR(VanDerWaerdenTest(s.y.data(), s.ny(), s.x.data(), s.nx(), &q), -c.statistic, 1e-5)
        << s.name << " swapped: the sign turns";
    EXPECT_NEAR(q, 1 - c.p, 2e-6) << s.name << " swapped";
  }
}

TEST(SavageTest, ScoresOfTheLargerSample) {
  // The score of sorted position i is 1/N + 1/(N - 1) + … with i terms. For N = 6 the first three
  // are 0.16667, 0.36667 and 0.61667, which add up to 1.15.
  const struct {
    const Samples* s;
    double statistic, p;
  } cases[] = {
      {&rankscore_test::kSeparated, 1.15, 0.0365139844650148},
      {&rankscore_test::kOdd, 12.3897824397824, 0.924062818987437},
      {&rankscore_test::kEven, 11.1255577755578, 0.903858683313556},
      {&rankscore_test::kSpread, 9.40808635808636, 0.798512121084768},
  };
  for (const auto& c : cases) {
    const Samples& s = *c.s;
    double p = -1;
    EXPECT_NEAR(SavageTest(s.x.data(), s.nx(), s.y.data(), s.ny(), &p), c.statistic, 1e-12)
        << s.name;
    EXPECT_NEAR(p, c.p, 1e-7) << s.name;
    // With equal sizes x is the sample scored, so swapping would change the statistic; that case
    // is checked separately below.
    if (s.nx() != s.ny()) {
      double q = -1;
      EXPECT_NEAR(SavageTest(s.y.data(), s.ny(), s.x.data(), s.nx(), &q), c.statistic, 1e-12)
          << s.name << ": the larger sample is scored whichever argument it is";
      EXPECT_EQ(q, p) << s.name;
    }
  }
  // Equal sizes score x: swapping gives the scores of the other sample.
  double p = -1;
  // The scores of all N positions add up to N, so the other sample of three holds 6 - 1.15.
  EXPECT_NEAR(SavageTest(rankscore_test::kSeparated.y.data(), 3,
                         rankscore_test::kSeparated.x.data(), 3, &p),
              6 - 1.15, 1e-12);
}

// Tied values do not share an average score, so the statistic depends on the order in which the
// sort leaves them. Averaging a(2) = 7/12 and a(3) = 13/12 for the two 2s would give 35/12 instead
// of 38/12.
TEST(SavageTest, TiesTakeTheSortOrder) {
  // Pool {2, 3 | 2, 1}: the selection sort carries x's 2 behind y's 2, so x
  // holds sorted positions 3 and 4: S = a(3) + a(4) = 13/12 + 25/12.
  const double x[] = {2, 3}, y[] = {2, 1};
  double p = -1;
  EXPECT_NEAR(SavageTest(x, 2, y, 2, &p), 19.0 / 6, 1e-14);
  EXPECT_NEAR(p, 0.927800103893464, 1e-7);
}

}  // namespace
