/*
 * Checks the tests of spread, and one test about the median, at two levels: the score vectors
 * built from a sorted pool, then the statistics and levels of the exports. Exports without an
 * option flag go through ExpectReferences, which runs them over the four shared samples with
 * separate tolerances for statistic and level. The Ansari-Bradley test takes a tie flag that does
 * not fit the helper's function pointer, so it has loops of its own. Small hand-worked samples
 * cover ties, odd pool sizes and the choice of the counted sample.
 */
#include "rankscore/scale_tests.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "samples.hpp"
#include "statsuite/rankscore.h"

namespace {

using rankscore_test::Samples;

// sorted must be ascending, since the score functions work on a pool already in order. q is the
// sum of squared scores when the pool has a tie and 0 when it has none; the Siegel-Tukey cases do
// not read it.
struct ScoreCase {
  std::vector<double> sorted, scores;
  double q;
  const char* why;
};

// In {1, 2, 2, 3, 4} the raw scores are 1, 2, 3, 2, 1; the tied pair shares (2 + 3)/2 = 2.5, and Q
// = 1 + 6.25 + 6.25 + 4 + 1 = 18.5.
TEST(AnsariBradleyScores, RiseToTheMiddleAndAverageTies) {
  const ScoreCase cases[] = {
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 3, 2, 1}, 0, "even N, no ties: Q reported as 0"},
      {{1, 2, 3, 4, 5}, {1, 2, 3, 2, 1}, 0, "odd N: single middle score"},
      {{1, 1, 2, 3, 4, 5}, {1.5, 1.5, 3, 3, 2, 1}, 27.5, "tie at the low end"},
      {{1, 2, 3, 3, 4, 5},
       {1, 2, 3, 3, 2, 1},
       28,
       "tie across the middle keeps 3 and still counts"},
      {{1, 2, 2, 3, 4}, {1, 2.5, 2.5, 2, 1}, 18.5, "odd N, tie meeting the middle"},
  };
  for (const auto& c : cases) {
    std::vector<double> out(c.sorted.size(), -1);
    EXPECT_EQ(rankscore::AnsariBradleyScores(c.sorted.data(), out.data(),
                                             static_cast<short>(c.sorted.size())),
              c.q)
        << c.why;
    EXPECT_EQ(out, c.scores) << c.why;
  }
}

// Score 1 goes to the low end, 2 and 3 to the high end, 4 and 5 to the low end, and so on inwards.
// In the tied case the two lowest values share (1 + 4)/2 = 2.5.
TEST(SiegelTukeyScores, AlternateEndsInPairs) {
  const ScoreCase cases[] = {
      {{1, 2, 3, 4, 5, 6}, {1, 4, 5, 6, 3, 2}, 0, "N = 6"},
      {{1, 2, 3, 4, 5}, {1, 4, 5, 3, 2}, 0, "N = 5"},
      {{1, 2}, {1, 2}, 0, "N = 2"},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1, 4, 5, 8, 9, 10, 7, 6, 3, 2}, 0, "N = 10"},
      {{1, 1, 2, 3, 4, 5}, {2.5, 2.5, 5, 6, 3, 2}, 0, "tie averages its scores"},
  };
  for (const auto& c : cases) {
    std::vector<double> out(c.sorted.size(), -1);
    rankscore::SiegelTukeyScores(c.sorted.data(), out.data(), static_cast<short>(c.sorted.size()));
    EXPECT_EQ(out, c.scores) << c.why;
  }
  double one = -1;
  const double s[] = {7};
  rankscore::SiegelTukeyScores(s, &one, 1);
  EXPECT_EQ(one, 1) << "N = 1 writes only its own slot";
}

struct Reference {
  const Samples* s;
  double statistic, p;
};

void ExpectReferences(double (*test)(const double*, short, const double*, short, double*),
                      const std::vector<Reference>& refs, double statTol, double pTol) {
  for (const auto& r : refs) {
    const Samples& s = *r.s;
    double p = -1;
    EXPECT_NEAR(test(s.x.data(), s.nx(), s.y.data(), s.ny(), &p), r.statistic, statTol) << s.name;
    EXPECT_NEAR(p, r.p, pTol) << s.name;
  }
}

// The level is the lower tail, so it is small when x holds the extreme ranks, as in the spread
// sample. For the separated samples the scores of x sum to 6, exactly the mean 3·8/4, which gives
// 0.5.
TEST(AnsariBradleyTest, SignedLevel) {
  // R's ansari.test (normal approximation) on untied data.
  const Reference refs[] = {
      {&rankscore_test::kSeparated, 6, 0.5},
      {&rankscore_test::kOdd, 36, 0.0523787449248654},
      {&rankscore_test::kEven, 30, 0.0534318574966897},
      {&rankscore_test::kSpread, 23, 0.00959358922340644},
  };
  for (const auto& r : refs) {
    const Samples& s = *r.s;
    for (short tie : {0, 1}) {
      double p = -1;
      EXPECT_EQ(AnsariBradleyTest(s.x.data(), s.nx(), s.y.data(), s.ny(), &p, tie), r.statistic)
          << s.name;
      EXPECT_NEAR(p, r.p, 1e-7) << s.name << " (no ties: the flag changes nothing)";
    }
  }
  // An odd N has its own mean, nx(N+1)²/(4N) = 2·36/20 = 3.6. x scores 1 + 2 = 3, so z =
  // -0.6/√0.84 ≈ -0.655.
  const double x[] = {1, 2}, y[] = {3, 4, 5};
  double p = -1;
  EXPECT_EQ(AnsariBradleyTest(x, 2, y, 3, &p, 0), 3);
  EXPECT_NEAR(p, 0.256345380130962, 1e-7) << "N = 5: E = 3.6, V = 0.84";
}

TEST(AnsariBradleyTest, TieCorrectedVariance) {
  // {1, 1, 5} vs {2, 3, 4}: scores 1.5, 1.5, 1 | 3, 3, 2, A = 4, E = 6,
  // Q = 27.5: V = 1.05 with the correction, 1.2 without.
  const double x[] = {1, 1, 5}, y[] = {2, 3, 4};
  // With N = 6 the corrected variance is 9(16·27.5 - 6·64)/(16·6·5) = 504/480 = 1.05, and the
  // plain one is 9·8·4/(48·5) = 1.2.
  const struct {
    short tie;
    double p;
    const char* why;
  } cases[] = {
      {1, 0.0254809684838817, "z = −2/√1.05"},
      {3, 0.0254809684838817, "any non-zero flag corrects"},
      {0, 0.0339445774309145, "z = −2/√1.2"},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_EQ(AnsariBradleyTest(x, 3, y, 3, &p, c.tie), 4) << c.why;
    EXPECT_NEAR(p, c.p, 1e-7) << c.why;
  }
}

// In the separated samples ranks 1 to 3 mirror ranks 4 to 6, so x holds half of the total score
// and the level is 0.5. The wide tolerance on the statistic allows for the inverse normal.
TEST(KlotzTest, UpperTail) {
  // Squared normal scores from the bisection inverse: within 1e-5 of qnorm.
  ExpectReferences(KlotzTest,
                   {{&rankscore_test::kSeparated, 1.49240934577903, 0.5},
                    {&rankscore_test::kOdd, 8.87946634256006, 0.104138777483124},
                    {&rankscore_test::kEven, 8.1255807529669, 0.0865386312477144},
                    {&rankscore_test::kSpread, 8.64050856610081, 0.0155590301931174}},
                   1e-5, 2e-6);
}

// Both separated samples have absolute deviations 1, 0, 1. The two zeros share rank 1.5 and the
// four ones rank 4.5, so x sums to 2.25 + 2·20.25 = 42.75.
TEST(ConoverTest, UpperTail) {
  ExpectReferences(ConoverTest,
                   {{&rankscore_test::kSeparated, 42.75, 0.5},
                    {&rankscore_test::kOdd, 1078, 0.0306871521671687},
                    {&rankscore_test::kEven, 895, 0.0180083043244599},
                    {&rankscore_test::kSpread, 876, 0.00660512146009362}},
                   1e-9, 1e-7);
}

TEST(SiegelTukeyTest, SignedLevel) {
  ExpectReferences(SiegelTukeyTest,
                   {{&rankscore_test::kSeparated, 10, 0.413629673281356},
                    {&rankscore_test::kOdd, 66, 0.04320536648685},
                    {&rankscore_test::kEven, 55, 0.0477903522728147},
                    {&rankscore_test::kSpread, 43, 0.0140929010739537}},
                   1e-12, 1e-7);
}

TEST(MoodBrownTest, CountsTheSmallerSample) {
  // The statistic is a count, so its tolerance is 0. With equal sizes x is the sample counted: the
  // separated case gives 0, where y would give 3.
  ExpectReferences(MoodBrownTest,
                   {{&rankscore_test::kSeparated, 0, 0.0126736593387341},
                    {&rankscore_test::kOdd, 1, 0.0562052923276818},
                    {&rankscore_test::kEven, 2, 0.295466718842373},
                    {&rankscore_test::kSpread, 3, 0.5}},
                   0, 1e-7);
  // nx = 4 > ny = 3: y is counted.  y = {5, 6, 7} holds the top ranks 5 … 7,
  // all above h = 4; a rank equal to h would not count.
  const double x[] = {1, 2, 3, 4}, y[] = {5, 6, 7};
  double p = -1;
  EXPECT_EQ(MoodBrownTest(x, 4, y, 3, &p), 3);
  EXPECT_EQ(MoodBrownTest(y, 3, x, 4, &p), 3) << "same sample counted when it comes first";
  const double xm[] = {4, 1, 2}, ym[] = {5, 6, 7, 3};
  EXPECT_EQ(MoodBrownTest(xm, 3, ym, 4, &p), 0) << "rank 4 = h does not count";
}

}  // namespace
