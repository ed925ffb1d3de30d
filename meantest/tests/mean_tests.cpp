// The t tests and the Behrens-Fisher variants, through their exported names.
// Reference levels come from R (pt with the stated degrees of freedom).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "numcore/gamma_beta.hpp"
#include "statsuite/meantest.h"

namespace {

using Vec = std::vector<double>;
using TwoSample = double (*)(const double*, short, const double*, short, double*);

// Checks the statistic that each exported t test returns and the level it writes through its last
// pointer. Tables of worked cases fix the values; further tests cover symmetry, vanishing variance
// and non-finite data. The four two-sample tests share one signature and are looped over through
// kMeanTests, while StudentTest and StudentPairedTest take other arguments and are called
// directly. Where a finite level is expected from a case table, the output starts at -1, which no
// level can equal, so an unwritten one is noticed.
short N(const Vec& v) { return static_cast<short>(v.size()); }

struct TwoSampleFn {
  const char* name;
  TwoSample fn;
};
// A test added here must be symmetric in its samples and return 0 with level 0.5 on vanishing
// variance, because the loops below demand both of each entry.
const TwoSampleFn kMeanTests[] = {
    {"StudentUnpairedTest", StudentUnpairedTest},
    {"WelchTest", WelchTest},
    {"CochranCoxTest", CochranCoxTest},
    {"PagurovaTest", PagurovaTest},
};

TEST(StudentTest, StatisticAndLevel) {
  struct Case {
    Vec x;
    double mu, t, level;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4, 5}, 3, 0, 0.5, "mean equals mu: t = 0 and TDistribution(4, 0) = 0.5"},
      {{1, 2, 3, 4, 5}, 1, 2.82842712474619, 0.97628967220784, "t = 2/sqrt(2.5/5) on 4 df"},
      {{1, 2, 3, 4, 5}, 5, 2.82842712474619, 0.97628967220784, "mean below mu: |t|, same level"},
  };
  for (const auto& c : cases) {
    double out = -1;
    const double t = StudentTest(c.x.data(), N(c.x), &c.mu, &out);
    // The statistic is a few arithmetic steps and is held to 1e-12; the level also passes through
    // the t distribution function and gets a wider margin.
    EXPECT_NEAR(t, c.t, 1e-12) << c.why;
    EXPECT_NEAR(out, c.level, 1e-8) << c.why;
  }
}

// The export takes a single length, so x and y of a case must be equally long. When all
// differences are equal, V is set to exactly 0 without the subtraction n*Q - S^2, and the result
// is the sentinel rather than a huge t.
TEST(StudentPairedTest, WorksFromTheSumsOfTheDifferences) {
  struct Case {
    Vec x, y;
    double t, level;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4},
       {0, 2, 1, 5},
       0.774596669241483,
       0.752487326970145,
       "d = {1, 0, 2, -1}: V = 4*6 - 2^2 = 20, t = 2/sqrt(20/3) on 3 df"},
      {{0, 2, 1, 5},
       {1, 2, 3, 4},
       0.774596669241483,
       0.752487326970145,
       "negative mean difference: |S_d| gives the same t"},
      {{3, 4, 5, 6},
       {1, 2, 3, 4},
       0,
       0.5,
       "all differences equal: V = 0 although the means differ"},
  };
  for (const auto& c : cases) {
    double out = -1;
    const double t = StudentPairedTest(c.x.data(), N(c.x), c.y.data(), &out);
    EXPECT_NEAR(t, c.t, 1e-12) << c.why;
    EXPECT_NEAR(out, c.level, 1e-8) << c.why;
  }
}

TEST(TwoSampleMeanTests, StatisticAndLevelAgainstReference) {
  // The means are 3 and 7. Welch divides by n: 2.5/5 + 14/6 = 2.8333 and t = 4/sqrt(2.8333) =
  // 2.376. Cochran-Cox divides by n - 1: 2.5/4 + 14/5 = 3.425 and t = 4/sqrt(3.425) = 2.161.
  // Pagurova's weight is 0.625/3.425.
  const Vec x = {1, 2, 3, 4, 5}, y = {2, 4, 6, 8, 10, 12};  // v1 = 2.5, v2 = 14
  struct Case {
    TwoSample fn;
    Vec a, b;
    // The tolerance applies to the level only; it is wider for Pagurova, whose level comes out of
    // a bisection.
    double t, level, tol;
    const char* why;
  } cases[] = {
      {StudentUnpairedTest,
       {1, 2, 3},
       {4, 5, 6},
       3.67423461417477,
       0.989344179435622,
       1e-8,
       "s^2 = 1, t = 3/sqrt(2/3) on 4 df"},
      {WelchTest, x, y, 2.37635410314402, 0.975357830896635, 1e-8,
       "v/n per mean, nu = 6.97225572979494 passed fractional"},
      {CochranCoxTest, x, y, 2.1613729078332, 0.968456271631631, 1e-8,
       "v/(n-1) per mean, nu with n+1 and -2 = 7.89839149160587"},
      {PagurovaTest, x, y, 2.37635410314402, 0.974100138008568, 2e-6,
       "Welch's statistic, weight g1/(g1+g2) = 0.18248 from v/(n-1)"},
  };
  for (const auto& c : cases) {
    double out = -1;
    const double t = c.fn(c.a.data(), N(c.a), c.b.data(), N(c.b), &out);
    EXPECT_NEAR(t, c.t, 1e-12) << c.why;
    EXPECT_NEAR(out, c.level, c.tol) << c.why;
  }
}

// Equal sizes and equal variances: Welch's nu is 2(n - 1), so Welch and the
// pooled test agree; Pagurova's weight is 0.5 and its level is the pooled one.
TEST(TwoSampleMeanTests, EqualSizesAndVariancesAgreeWithThePooledTest) {
  const Vec x = {1, 2, 4, 7}, y = {3.5, 4.5, 6.5, 9.5};  // y = x + 2.5
  double pooled = 0, welch = 0, pagurova = 0;
  const double t = StudentUnpairedTest(x.data(), 4, y.data(), 4, &pooled);
  EXPECT_NEAR(WelchTest(x.data(), 4, y.data(), 4, &welch), t, 1e-12);
  EXPECT_NEAR(welch, pooled, 1e-12);
  // Both variances are 7, so each mean contributes 7/4 and nu = 3.5^2/(2*1.75^2/3) = 6, the same
  // as the pooled 4 + 4 - 2.
  EXPECT_NEAR(welch, numcore::TDistributionFunction(6, t), 1e-12);
  EXPECT_NEAR(PagurovaTest(x.data(), 4, y.data(), 4, &pagurova), t, 1e-12);
  EXPECT_NEAR(pagurova, pooled, 1e-6);
}

TEST(TwoSampleMeanTests, SwappingTheSamplesChangesNothing) {
  // Sizes and variances both differ, so a formula that paired one sample's variance with the
  // other's size would show up.
  const Vec x = {1.5, 2, 3.25, 4, 6}, y = {2, 4.5, 6, 8, 10, 13};
  for (const auto& f : kMeanTests) {
    double o1 = -1, o2 = -1;
    const double t1 = f.fn(x.data(), N(x), y.data(), N(y), &o1);
    const double t2 = f.fn(y.data(), N(y), x.data(), N(x), &o2);
    // Rules out the sentinel, whose 0 and 0.5 would agree in either order and prove nothing.
    EXPECT_GT(t1, 0) << f.name;
    EXPECT_NEAR(t1, t2, 1e-12) << f.name;
    EXPECT_NEAR(o1, o2, 1e-9) << f.name;
  }
}

// Exact comparison is right because the sentinel writes the literals 0.5 and 0. A one-value sample
// has a NaN variance, which a test for term <= 0 lets through, so the size check must catch it. A
// positive rounding residue would pass that test too; constant samples therefore get variance 0
// without the one-pass formula.
TEST(TwoSampleMeanTests, ZeroVarianceGivesTheSentinel) {
  struct Case {
    Vec x, y;
    const char* why;
  } cases[] = {
      {{2, 2, 2}, {5, 5, 5, 5}, "both samples constant, means differ"},
      {{7}, {1, 2, 3}, "first sample of one value: its variance is 0/0"},
      {{1, 2, 3}, {7}, "second sample of one value"},
      {{0.1, 0.1, 0.1},
       {0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3},
       "constant samples whose one-pass variances round to -1.7e-18 and -1.9e-17"},
      {{0.1, 0.1, 0.1, 0.1, 0.1}, {0.7, 0.7, 0.7}, "one-pass residues +1.7e-18 and +1.1e-16"},
  };
  for (const auto& f : kMeanTests) {
    for (const auto& c : cases) {
      double out = -1;
      EXPECT_EQ(f.fn(c.x.data(), N(c.x), c.y.data(), N(c.y), &out), 0) << f.name << ": " << c.why;
      EXPECT_EQ(out, 0.5) << f.name << ": " << c.why;
    }
  }
}

TEST(OneSampleMeanTests, ZeroVarianceGivesTheSentinel) {
  struct Case {
    Vec x;
    const char* why;
  } cases[] = {
      {{5, 5, 5}, "constant sample with mu elsewhere"},
      {{9}, "one value: 0/0 variance"},
      {{0.1, 0.1, 0.1}, "one-pass variance rounds to -1.7e-18"},
      {{0.1, 0.1, 0.1, 0.1, 0.1}, "one-pass variance rounds to +1.7e-18, t would be 1.7e8"},
  };
  const double mu = 0;
  for (const auto& c : cases) {
    double out = -1;
    EXPECT_EQ(StudentTest(c.x.data(), N(c.x), &mu, &out), 0) << c.why;
    EXPECT_EQ(out, 0.5) << c.why;
    // Without this reset the 0.5 left by StudentTest would satisfy the next level check.
    out = -1;
    EXPECT_EQ(StudentPairedTest(c.x.data(), N(c.x), Vec(c.x.size(), 1.0).data(), &out), 0) << c.why;
    EXPECT_EQ(out, 0.5) << c.why;
  }
}

// The exports screen both samples before any test runs, so infinity ends in NaN just as NaN does,
// and the level is NaN along with the statistic.
TEST(TwoSampleMeanTests, NonFiniteDataGiveNaNWithoutHanging) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Vec y = {1, 2, 3};
  for (const Vec& x : {Vec{1, nan, 3}, Vec{1, inf, 3}}) {
    for (const auto& f : kMeanTests) {
      double out = 0;
      EXPECT_TRUE(std::isnan(f.fn(x.data(), 3, y.data(), 3, &out))) << f.name;
      EXPECT_TRUE(std::isnan(out)) << f.name;
    }
  }
}

}  // namespace
