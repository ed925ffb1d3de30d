// The runs distribution, the outlier criteria, Dunn's level and the exported
// shims of Pagurova's approximation and the Kolmogorov distribution.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numcore/gamma_beta.hpp"
#include "numcore/pagurova.hpp"
#include "statsuite/tailprob.h"

namespace {

// Serves only as an input; results are tested with std::isnan, because NaN compares unequal to
// everything, itself included.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The runs distribution formed exactly as written, with the core's
// LogFactorial for every coefficient: the reference for the tabulated one.
double LiteralRuns(short n1, short n2, short r) {
  // Binomial coefficient a over b, taken as the exponential of a difference of log factorials. The
  // cast is needed because a - b is promoted to int.
  const auto c = [](short a, short b) {
    // Kinds that cannot be split into enough runs contribute nothing. With n1 = 1 and m = 1, c(0,
    // 1) is 0; without this line a - b would reach LogFactorial as -1.
    if (b > a) return 0.0;
    return std::exp(numcore::LogFactorial(a) - numcore::LogFactorial(b) -
                    numcore::LogFactorial(static_cast<short>(a - b)));
  };
  // For r below 2 the loop never runs and the sum stays 0, so the result is 0 as well.
  double sum = 0;
  for (short k = 2; k <= r; ++k) {
    // An even count k = 2m has m runs of each kind, and either kind may come first, hence the
    // factor 2. For n1 = n2 = 2 and k = 2 the term is 2 * 1 * 1 = 2, the arrangements AABB and
    // BBAA.
    if (k % 2 == 0) {
      const short m = k / 2;
      sum += 2 * c(n1 - 1, m - 1) * c(n2 - 1, m - 1);
    } else {
      const short m = (k - 1) / 2;
      // An odd count k = 2m + 1 gives one kind m + 1 runs and the other m, and the two products
      // cover both choices. For sizes 4 and 6 with k = 3 they are 3 * 1 + 1 * 5 = 8; with the 2
      // from k = 2 that makes the 10 of 210 in the table below.
      sum += c(n1 - 1, m) * c(n2 - 1, m - 1) + c(n1 - 1, m - 1) * c(n2 - 1, m);
    }
  }
  // Every arrangement of the n1 + n2 items is equally likely, so the count is divided by the
  // number of arrangements.
  return sum / c(n1 + n2, n1);
}

TEST(InverseSerialDistribution, Table) {
  // References: exact counts of arrangements (R, lchoose).
  const struct {
    short n1, n2, r;
    // The tolerance is an absolute error. It widens with the sample sizes, as rounding in large
    // logarithms is magnified by the exponential, and 0.0 accepts nothing but an equal value.
    double want, tol;
    const char* why;
  } cases[] = {
      {2, 2, 2, 1.0 / 3, 1e-15, "AABB, BBAA of six"},
      {2, 2, 3, 2.0 / 3, 1e-15, "adds ABBA, BAAB"},
      {2, 2, 4, 1.0, 1e-15, "every arrangement"},
      {2, 3, 5, 1.0, 1e-15, "the largest possible number of runs"},
      {4, 6, 3, 10.0 / 210, 1e-15, "10 of 210 arrangements"},
      {4, 6, 1, 0.0, 0.0, "fewer than two runs is impossible"},
      {4, 6, -7, 0.0, 0.0, "negative r"},
      {10, 12, 8, 0.067039771374, 1e-12, "lower tail of a runs test"},
      {20, 20, 21, 0.561907216359, 1e-11, "just above the mean number of runs"},
      {1, 1, 2, 1.0, 1e-15, "one of each kind"},
      {600, 600, 600, 0.488490723893, 1e-9, "C(1200, 600) overflows: terms taken in logarithms"},
      {600, 600, 580, 0.118192511124, 1e-9, "overflowing case, lower tail"},
      {2000, 1, 2, 2.0 / 2001, 1e-12, "one item of the second kind: two runs at an end"},
      {2000, 1, 2001, 1.0, 1e-11, "C(1999, 999) alone overflows; its partner factor is 0"},
      {5000, 6000, 5500, 0.806298749036, 1e-8, "large samples"},
      {16000, 16000, 32767, 1.0, 1e-8,
       "largest sizes, r beyond every run count (logs of 9600-digit counts)"},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(InverseSerialDistribution(c.n1, c.n2, c.r), c.want, c.tol) << c.why;
}

// EXPECT_EQ permits no rounding difference, so the library has to form the same terms and add them
// in the same order as LiteralRuns. Reordering a product or a sum on either side can break this
// test though the mathematics is unchanged.
TEST(InverseSerialDistribution, IdenticalToTheLiteralSumWhereThatIsFinite) {
  for (short n1 : {1, 2, 5, 13, 40, 300})
    for (short n2 : {1, 3, 8, 40, 250})
      for (short r = 0; r <= n1 + n2 + 2; r += (n1 + n2 > 50 ? 37 : 1))
        EXPECT_EQ(InverseSerialDistribution(n1, n2, r), LiteralRuns(n1, n2, r))
            << n1 << " " << n2 << " " << r;
}

TEST(InverseSerialDistribution, SizesOutsideTheLimitsGiveNaN) {
  EXPECT_TRUE(std::isnan(InverseSerialDistribution(0, 5, 3))) << "no item of the first kind";
  EXPECT_TRUE(std::isnan(InverseSerialDistribution(5, -1, 3))) << "negative size";
  // The total of 40000 does not fit in a short, although each size does. The 16000 + 16000 row of
  // the table, 32000 in all, is still inside the limit.
  EXPECT_TRUE(std::isnan(InverseSerialDistribution(20000, 20000, 3))) << "more than 32767 items";
}

TEST(OutlierCriteria, Table) {
  const struct {
    // Both criteria have the same signature, so a function pointer lets one table drive them.
    double (*fn)(short, double);
    short n;
    double alpha, want;
    const char* why;
  } cases[] = {
      {SmirnovGrubbsDistribution, 3, 0.05, 1.1531, "Grubbs, n = 3: level 1 - alpha/n on 1 df"},
      {SmirnovGrubbsDistribution, 10, 0.05, 2.1761, "Grubbs, n = 10"},
      {ThompsonDistribution, 3, 0.05, 1.4099, "Thompson, n = 3: level 1 - alpha/2"},
      {ThompsonDistribution, 10, 0.05, 1.8957, "Thompson, n = 10"},
  };
  // The two criteria scale Student's t differently. For n = 3, Grubbs has t = 19.08 and 2 /
  // sqrt(3) * sqrt(t² / (1 + t²)) = 1.1531, while Thompson has t = 12.706 and sqrt(2) * sqrt(t² /
  // (1 + t²)) = 1.4099. The tolerance is half a unit of the fourth decimal.
  for (const auto& c : cases) EXPECT_NEAR(c.fn(c.n, c.alpha), c.want, 5e-5) << c.why;
}

TEST(OutlierCriteria, GrowWithTheSampleAndShrinkWithTheLevel) {
  for (auto fn : {SmirnovGrubbsDistribution, ThompsonDistribution}) {
    double previous = 0;
    // The sizes must stay in ascending order, since each value is compared with the one before.
    // The list starts at 3, the smallest size that leaves a degree of freedom.
    for (short n : {3, 4, 5, 8, 12, 20, 50, 100, 500}) {
      const double v = fn(n, 0.05);
      EXPECT_GT(v, previous) << "n = " << n;
      EXPECT_GT(fn(n, 0.01), fn(n, 0.10)) << "a stricter level needs a larger value, n = " << n;
      previous = v;
    }
  }
}

TEST(OutlierCriteria, ArgumentsOutsideTheLimitsGiveNaN) {
  for (auto fn : {SmirnovGrubbsDistribution, ThompsonDistribution}) {
    EXPECT_TRUE(std::isnan(fn(2, 0.05))) << "n = 2 leaves no degrees of freedom";
    EXPECT_TRUE(std::isnan(fn(-4, 0.05))) << "negative n";
    EXPECT_TRUE(std::isnan(fn(10, 0.0))) << "alpha = 0";
    EXPECT_TRUE(std::isnan(fn(10, 1.0))) << "alpha = 1";
    // NaN needs its own case: every ordered comparison with it is false, so a range test written
    // as alpha <= 0 || alpha >= 1 would let it through.
    EXPECT_TRUE(std::isnan(fn(10, kNaN))) << "NaN alpha";
  }
}

TEST(DunnDistribution, Table) {
  // References: k (k - 1) Φ(-z), the level whose split quantile is z (R).
  const struct {
    double z;
    short k;
    // Inside the bracket the level comes from a search, so a small error is allowed. At the lower
    // end the tolerance is 0.0 and exactly 1e-6 is required: for z = 6 and k = 3 the formula gives
    // about 6e-9, far below it.
    double want, tol;
    const char* why;
  } cases[] = {
      {2.394, 3, 0.049997246, 2e-7, "three groups, the usual 5% point"},
      {1.96, 2, 0.049995790, 2e-7, "two groups: twice the one-sided tail"},
      {2.5, 4, 0.074515984, 5e-7, "four groups"},
      {3.0, 10, 0.121490823, 2e-6, "ten groups"},
      {1.0, 2, 0.317310508, 2e-6, "a large level"},
      {4.5, 2, 0.000006795, 2e-8, "a small level near the lower end"},
      {6.0, 3, 1e-6, 0.0,
       "beyond the smallest level: the lower end, not the plain search's 0.999999"},
      {kInf, 3, 1e-6, 0.0, "infinite z"},
  };
  // As a check of the formula, z = 3 and k = 10 give 90 * 0.0013499 = 0.12149.
  for (const auto& c : cases) EXPECT_NEAR(DunnDistribution(c.z, c.k), c.want, c.tol) << c.why;
}

TEST(DunnDistribution, FallsAsZGrowsAcrossTheWholeBracket) {
  // Below the critical value of level 0.999999 (2.59 for 15 groups) the
  // level stays at the top of the bracket; above that of 1e-6 at the bottom.
  for (short k : {2, 3, 15}) {
    // Starts above the top of the bracket, so the first comparison cannot fail for a level within
    // bounds.
    double previous = 1.0;
    // The step 0.25 is exact in binary, so z reaches 7.0 without drift and the last point is
    // included.
    for (double z = 0.0; z <= 7.0; z += 0.25) {
      const double a = DunnDistribution(z, k);
      // Equality has to be allowed because the level is flat at both ends of the bracket.
      EXPECT_LE(a, previous) << "k = " << k << ", z = " << z;
      EXPECT_GE(a, 1e-6) << "k = " << k << ", z = " << z;
      EXPECT_LE(a, 0.999999) << "k = " << k << ", z = " << z;
      previous = a;
    }
  }
  // Here k (k - 1) Φ(-z) is 210 * 0.3085, about 65, so the level is held at the top. The tolerance
  // leaves room for a search that stops just short of the bound.
  EXPECT_NEAR(DunnDistribution(0.5, 15), 0.999999, 1e-9);
}

TEST(DunnDistribution, ArgumentsOutsideTheLimitsGiveNaN) {
  EXPECT_TRUE(std::isnan(DunnDistribution(2.0, 1))) << "one group has no pairs";
  EXPECT_TRUE(std::isnan(DunnDistribution(2.0, 0))) << "no groups";
  // A NaN z must come back as NaN, unlike the infinite z in the table, which has a meaningful
  // limit at the lower end.
  EXPECT_TRUE(std::isnan(DunnDistribution(kNaN, 3))) << "NaN z";
}

TEST(CoreExports, SameAsTheCoreRoutines) {
  // Exact equality requires the exports to hand on the core's result bit for bit.
  EXPECT_EQ(PagurovaDistribution(5, 20, 0.8, 2.0),
            numcore::PagurovaDistributionFunction(5, 20, 0.8, 2.0));
  EXPECT_EQ(InversePagurovaDistribution(5, 20, 0.8, 0.975),
            numcore::PagurovaQuantile(5, 20, 0.8, 0.975));
  // Comparing with the core would also succeed if both were wrong together, so this line pins the
  // value itself.
  EXPECT_NEAR(InversePagurovaDistribution(5, 20, 0.8, 0.975), 2.386032, 5e-7);
  // The leading term of the Kolmogorov series suffices here: 1 - 2 exp(-2 * 1.36²) = 1 - 2 *
  // 0.02474 = 0.9505.
  EXPECT_NEAR(LambdaDistribution(1.36), 0.9505, 5e-5);
  EXPECT_EQ(LambdaDistribution(0.0), 0.0);
  EXPECT_EQ(LambdaDistribution(kInf), 1.0) << "the limit, not the NaN of 0 * inf";
}

TEST(CoreExports, PagurovaArgumentsWithoutMeaningGiveNaN) {
  const struct {
    // The calls run while the table is being initialised; the loop below looks only at their
    // stored results.
    double value;
    const char* why;
  } cases[] = {
      {PagurovaDistribution(0, 10, 0.5, 2), "zero degrees of freedom"},
      {PagurovaDistribution(5, -1, 0.5, 2), "negative degrees of freedom"},
      {PagurovaDistribution(5, kInf, 0.5, 2), "infinite degrees of freedom"},
      {PagurovaDistribution(5, 10, 1.5, 2), "share above 1"},
      {PagurovaDistribution(5, 10, -0.1, 2), "negative share"},
      {PagurovaDistribution(5, 10, 0.5, kNaN), "NaN statistic"},
      {InversePagurovaDistribution(kNaN, 10, 0.5, 0.9), "NaN degrees of freedom"},
      {InversePagurovaDistribution(5, 10, kNaN, 0.9), "NaN share"},
      {InversePagurovaDistribution(5, 10, 0.5, 1.2), "level above 1"},
  };
  for (const auto& c : cases) EXPECT_TRUE(std::isnan(c.value)) << c.why << ": " << c.value;
  // A share of exactly 0 must be accepted, whereas -0.1 above is refused. EXPECT_DOUBLE_EQ fails
  // on NaN, so this also shows that a number is returned.
  EXPECT_DOUBLE_EQ(PagurovaDistribution(5, 10, 0.0, 2),
                   numcore::PagurovaDistributionFunction(5, 10, 0.0, 2))
      << "the ends of the share are inside";
}

}  // namespace
