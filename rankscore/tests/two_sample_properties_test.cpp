// Properties shared by the two-sample rank tests: invariance under strictly
// increasing transformations of the data, and the handling of inputs that
// have no defined result.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "samples.hpp"
#include "statsuite/rankscore.h"

namespace {

using RankTest = std::function<double(const double*, short, const double*, short, double*)>;

struct Named {
  const char* name;
  RankTest run;
};

// Every two-sample export, the flagged ones with their options on.
const std::vector<Named>& AllTests() {
  // Built on the first call and shared by the tests afterwards. The lambdas fix the option flags
  // so that every entry fits the one RankTest signature.
  static const std::vector<Named> tests = {
      {"Wilcoxon", [](auto x, short nx, auto y, short ny,
                      double* p) { return WilcoxonTest(x, nx, y, ny, p, 1, 1); }},
      {"MannWhitney", MannWhitneyTest},
      {"VanDerWaerden", VanDerWaerdenTest},
      {"Savage", SavageTest},
      {"Median", MedianTest},
      {"AnsariBradley", [](auto x, short nx, auto y, short ny,
                           double* p) { return AnsariBradleyTest(x, nx, y, ny, p, 1); }},
      {"Klotz", KlotzTest},
      {"Conover", ConoverTest},
      {"SiegelTukey", SiegelTukeyTest},
      {"MoodBrown", MoodBrownTest},
  };
  return tests;
}

// Repeats values by design: Cycle(20, 1, 7) runs 0 to 6 and starts again, and Cycle(18, 3, 11)
// begins 0, 3, 6, 9, 1. The results are small whole numbers, so ties are exact.
std::vector<double> Cycle(int count, int step, int mod) {
  std::vector<double> v;
  for (int i = 0; i < count; ++i) v.push_back((i * step) % mod);
  return v;
}

TEST(TwoSampleRankTests, StrictlyIncreasingTransformChangesNothing) {
  // Ranks, ties and the sort's tie order survive v ↦ v³ + 7 and v ↦ 3v − 100,
  // so every statistic and level must come out bit for bit the same.  Conover
  // ranks deviations from the sample means and is the exception.
  const rankscore_test::Samples tied{{3, 1, 4, 1, 5, 9, 2, 6}, {5, 3, 5, 8, 9, 7}, "tied"};
  const rankscore_test::Samples large{Cycle(20, 1, 7), Cycle(18, 3, 11), "large, tied"};
  const rankscore_test::Samples* data[] = {&rankscore_test::kOdd, &rankscore_test::kSpread, &tied,
                                           &large};
  // The cube changes the spacing between values as well as their scale, so a statistic that used
  // distances in place of ranks would come out different.
  const std::function<double(double)> transforms[] = {
      [](double v) { return v * v * v + 7; },
      [](double v) { return 3 * v - 100; },
  };
  for (const auto& t : AllTests()) {
    // The name is a C string; without the conversion == would compare pointers, not text.
    if (std::string(t.name) == "Conover") continue;
    for (const auto* s : data) {
      double p = -1;
      const double stat = t.run(s->x.data(), s->nx(), s->y.data(), s->ny(), &p);
      // The baseline has to be finite: a NaN is never equal to itself, and an infinite result
      // could match without showing anything.
      ASSERT_TRUE(std::isfinite(stat) && std::isfinite(p)) << t.name << " " << s->name;
      for (const auto& f : transforms) {
        std::vector<double> fx, fy;
        for (double v : s->x) fx.push_back(f(v));
        for (double v : s->y) fy.push_back(f(v));
        double q = -1;
        EXPECT_EQ(t.run(fx.data(), s->nx(), fy.data(), s->ny(), &q), stat)
            << t.name << " " << s->name;
        EXPECT_EQ(q, p) << t.name << " " << s->name;
      }
    }
  }
}

// The arrays hold three and two values, so the case with 20000 each relies on the size check
// coming before any read: the sum 40000 is above 32767. A level of 0.25 going in shows that NaN
// was written even on refusal.
TEST(TwoSampleRankTests, UnservableSizesGiveNaN) {
  const double a[] = {1, 2, 3}, b[] = {4, 5};
  const struct {
    const double* x;
    short nx;
    const double* y;
    short ny;
    const char* why;
  } cases[] = {
      {a, -1, b, 2, "negative nx"},
      {a, 3, b, -5, "negative ny"},
      {a, 20000, b, 20000, "pool beyond 32767 (not read)"},
      {nullptr, 3, b, 2, "null x"},
      {a, 3, nullptr, 2, "null y"},
  };
  for (const auto& t : AllTests()) {
    for (const auto& c : cases) {
      double p = 0.25;
      EXPECT_TRUE(std::isnan(t.run(c.x, c.nx, c.y, c.ny, &p))) << t.name << ": " << c.why;
      EXPECT_TRUE(std::isnan(p)) << t.name << ": " << c.why;
    }
    if (std::string(t.name) == "Wilcoxon") continue;  // keeps its 0.5 guard
    double p = 0.25;
    // PoolFits accepts a null pointer with size 0, so this case depends on the stricter rule of
    // BothSamples that neither sample is empty.
    EXPECT_TRUE(std::isnan(t.run(nullptr, 0, b, 2, &p))) << t.name << ": empty x";
    EXPECT_TRUE(std::isnan(p)) << t.name << ": empty x";
    EXPECT_TRUE(std::isnan(t.run(a, 3, b, 0, &p))) << t.name << ": empty y";
  }
}

// The level is optional. Leaving it out must not alter the statistic, hence the exact comparison
// with a full call.
TEST(TwoSampleRankTests, NullLevelPointerIsAllowed) {
  const auto& s = rankscore_test::kOdd;
  for (const auto& t : AllTests()) {
    double p = -1;
    const double stat = t.run(s.x.data(), s.nx(), s.y.data(), s.ny(), &p);
    EXPECT_EQ(t.run(s.x.data(), s.nx(), s.y.data(), s.ny(), nullptr), stat) << t.name;
  }
}

// With one value each, both Ansari-Bradley scores are 1 and the variance has the factor N - 2 = 0.
// In the Conover case the four zero deviations share rank 2.5, so x sums to 2·6.25 = 12.5 and
// every possible split gives the same sum.
TEST(TwoSampleRankTests, ZeroVarianceKeepsStatisticAndGivesNaNLevel) {
  const struct {
    std::vector<double> x, y;
    double statistic;
    RankTest run;
    const char* why;
  } cases[] = {
      {{1},
       {2},
       1,
       [](auto x, short nx, auto y, short ny, double* p) {
         return AnsariBradleyTest(x, nx, y, ny, p, 1);
       },
       "Ansari-Bradley, N = 2 without ties"},
      {{2, 2}, {5, 5}, 12.5, ConoverTest, "Conover, every deviation zero"},
  };
  for (const auto& c : cases) {
    double p = -1;
    EXPECT_EQ(c.run(c.x.data(), static_cast<short>(c.x.size()), c.y.data(),
                    static_cast<short>(c.y.size()), &p),
              c.statistic)
        << c.why;
    EXPECT_TRUE(std::isnan(p)) << c.why;
  }
}

// A NaN compares false with everything, so a sort or tie scan that waits for an ordering might not
// end. Both samples carry one, mixed with infinities, and no value is asserted.
TEST(TwoSampleRankTests, NaNDataNeverHangsOrCrashes) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const double x[] = {1, nan, 3, inf}, y[] = {nan, 2, -inf};
  for (const auto& t : AllTests()) {
    double p = -1;
    t.run(x, 4, y, 3, &p);  // any value; it must return
    SUCCEED() << t.name;
  }
}

}  // namespace
