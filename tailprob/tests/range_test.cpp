// The studentized range distribution and the Simpson rule behind it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "statsuite/tailprob.h"
#include "tailprob/simpson.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Simpson's error term contains the fourth derivative, which is zero for a cubic, so the cubic
// must come out right up to rounding. The exponential has a nonzero fourth derivative and so
// reveals the order of the rule.
TEST(Simpson, ExactForCubicsAndFourthOrderOtherwise) {
  const auto cubic = [](double x) { return 2 * x * x * x - x * x + 3; };
  // Integral of the cubic over [-1, 2]: 2·15/4 - 9/3 + 9 = 13.5.
  EXPECT_NEAR(tailprob::Simpson(cubic, -1.0, 2.0, 100), 13.5, 1e-12);
  // The last argument counts steps, two to a panel: 4 gives a step of 3/4 = 0.75, against 0.03
  // with 100. Agreement at both shows that the result does not rest on a fine grid.
  EXPECT_NEAR(tailprob::Simpson(cubic, -1.0, 2.0, 4), 13.5, 1e-12) << "two panels suffice for a cubic";
  // Fourth-order error: halving the panel width cuts it sixteenfold.
  const auto e = [](double x) { return std::exp(x); };
  const double exact = std::exp(1.0) - 1;
  // The error is about h^4/180 · (e - 1): 2.3e-6 at h = 1/8 and 1.5e-7 at h = 1/16. Both are far
  // above double rounding, which would spoil the ratio if the step counts were much larger.
  const double coarse = tailprob::Simpson(e, 0.0, 1.0, 8) - exact;
  const double fine = tailprob::Simpson(e, 0.0, 1.0, 16) - exact;
  // A rule of order p gives a ratio near 2^p, so a second-order rule would show about 4 here. The
  // signed errors can be divided because both are positive, the fourth derivative of exp being
  // positive.
  EXPECT_NEAR(coarse / fine, 16.0, 0.1);
}

TEST(NormalRangeDistribution, Table) {
  // P_k(w) for the range of k standard normal values (R's ptukey, df = Inf).
  const struct {
    double w;
    short k;
    double want;
    const char* why;
  } cases[] = {
      {0.0, 2, 0.0, "a zero range has probability 0"},
      {2.772, 2, 0.95, "the range of two is |Z1 - Z2|, sqrt(2)·1.96 at 95%"},
      {3.314, 3, 0.95, "three means, 95% point"},
      {5.012, 20, 0.95, "twenty means, 95% point"},
  };
  for (const auto& c : cases) EXPECT_NEAR(tailprob::NormalRangeDistribution(c.w, c.k), c.want, 2e-4) << c.why;
}

// The rows cover each way to a result. On one degree of freedom a large q takes a closed tail
// formula, 1 - c/q, with c from a table for k = 2 to 19 and from a log-log expression in k from 20
// on; the other positive q are integrated, and q <= 0 gives 0. For k = 2, q = 17.97 the formula
// gives 1 - 0.0497 = 0.9503.
TEST(RangeStudentDistribution, Table) {
  const struct {
    double q;
    short k, nu;
    // tol also selects the check: 0 demands the exact value, 1e-15 allows only rounding against
    // the same closed formula, and a negative tol marks a row without a reference value, whose
    // want is ignored.
    double want, tol;
    const char* why;
  } cases[] = {
      {3.877, 3, 10, 0.9500, 5e-5, "integrating branch, Tukey's 5% point for 3 means on 10 df"},
      {3.958, 4, 20, 0.9500, 5e-5, "integrating branch, 4 means on 20 df"},
      {17.97, 2, 1, 1 - 0.89326883 / 17.97, 1e-15, "one df beyond 8.929: the tail formula with its constant"},
      {29.36, 19, 1, 1 - 2.92956265 / 29.36, 1e-15, "the last row of the table"},
      {5, 2, 1, 0.8245, 5e-5, "one df below the table's start: the integral"},
      {50, 25, 1, 0.93757, 5e-6, "one df, k >= 20 beyond 39.91: the log-log formula"},
      {39.0, 25, 1, 0.0, -1, "one df, k >= 20 below 39.91: the integral (checked below)"},
      {0.0, 5, 12, 0.0, 0.0, "a range of zero"},
      {-1.0, 5, 12, 0.0, 0.0, "a negative range is impossible"},
  };
  for (const auto& c : cases) {
    const double got = RangeStudentDistribution(c.q, c.k, c.nu);
    // For k = 25, q = 39 only a plausible interval is asserted. EXPECT_NEAR could not take this
    // row, because no difference is within a negative tolerance.
    if (c.tol < 0) {
      EXPECT_GT(got, 0.5) << c.why;
      EXPECT_LT(got, 1.0) << c.why;
    } else {
      EXPECT_NEAR(got, c.want, c.tol) << c.why;
    }
  }
  // Repeats the k = 25, q = 50 row at full precision, to pin the constants. The outer logarithm is
  // natural and the inner one decimal: log10(25) = 1.39794, its natural log is 0.3350, the
  // numerator becomes 3.1216 and the result 0.93757. Swapping the two bases would change it.
  EXPECT_NEAR(RangeStudentDistribution(50, 25, 1), 1 - (2.3673883676 * std::log(std::log10(25.0)) + 2.3285514134) / 50,
              1e-15);
}

TEST(RangeStudentDistribution, IntegralAboveOneIsClampedBelowOne) {
  // Far in the upper tail on few degrees of freedom the quadrature exceeds 1.
  bool clamped = false;
  // The sweep looks for a clamped value instead of fixing one case. By the table above, nu = 1
  // cannot supply it: for k = 2 these q lie beyond 8.929, where the tail formula gives, at q = 30,
  // 1 - 0.89326883/30 = 0.9702.
  for (short nu = 1; nu <= 25; ++nu)
    for (double q : {30.0, 60.0, 200.0}) {
      const double p = RangeStudentDistribution(q, 2, nu);
      EXPECT_LE(p, 1.0) << "q = " << q << ", nu = " << nu;
      // Exact comparison is right here, because the clamp yields this very constant and not a
      // computed value near it. One hit in the whole sweep is enough.
      clamped = clamped || p == 0.99999;
    }
  // Without this check the bound p <= 1 could hold throughout with the clamp never taken, and the
  // test would say nothing about it.
  EXPECT_TRUE(clamped) << "no case reached the clamp";
}

// Reference values of R's ptukey (Debian's r-base-core) at q = its qtukey
// at the levels 0.05, 0.5, 0.95 and 0.99, rounded to five digits (where
// qtukey finds the lower levels).
struct Reference {
  double q;
  short k, nu;
  // Belongs to the rounded q and not to the nominal level. At q = 3.0677, k = 10, nu = 26 it is
  // 0.50002186; writing 0.5 instead would be off by 2.2e-5, more than the 1e-5 allowed for that k.
  double p;
};
// The degrees of freedom start at 26, just past the 25 up to which the fixed rule serves. 343 and
// 344 sit on either side of the point where that rule would drop to 0, and 24000 stays below R's
// switch to its infinite-df limit at 25000.
constexpr Reference kReference[] = {
    // nu = 26
    {0.089541, 2, 26, 0.05000010}, {0.96738, 2, 26, 0.49999875}, {2.907, 2, 26, 0.95000310}, {3.9297, 2, 26, 0.99000007}, 
    {0.43183, 3, 26, 0.04999967}, {1.6093, 3, 26, 0.50000477}, {3.5142, 3, 26, 0.95000223}, {4.5104, 3, 26, 0.99000080}, 
    {1.8075, 10, 26, 0.04999205}, {3.0677, 10, 26, 0.50002186}, {4.88, 10, 26, 0.94999764}, {5.8556, 10, 26, 0.98999967}, 
    {2.5017, 20, 26, 0.05000509}, {3.7427, 20, 26, 0.50001901}, {5.5478, 20, 26, 0.94999733}, {6.5328, 20, 26, 0.98999974}, 
    {4.5243, 50, 26, 0.50001471}, {6.3618, 50, 26, 0.94999790}, {7.3746, 50, 26, 0.98999933}, 
    {6.9381, 100, 26, 0.95000206}, {7.9806, 100, 26, 0.98999960}, 
    // nu = 30
    {0.089426, 2, 30, 0.05000017}, {0.96556, 2, 30, 0.49999896}, {2.8882, 2, 30, 0.94999930}, {3.8891, 2, 30, 0.99000032}, 
    {0.43177, 3, 30, 0.04999905}, {1.6064, 3, 30, 0.50000233}, {3.4864, 3, 30, 0.94999845}, {4.4549, 3, 30, 0.98999973}, 
    {1.8143, 10, 30, 0.05000171}, {3.0619, 10, 30, 0.50000165}, {4.8241, 10, 30, 0.94999664}, {5.7563, 10, 30, 0.99000082}, 
    {2.5159, 20, 30, 0.04999564}, {3.7354, 20, 30, 0.50001838}, {5.475, 20, 30, 0.95000351}, {6.4074, 20, 30, 0.99000012}, 
    {4.5153, 50, 30, 0.50001815}, {6.2668, 50, 30, 0.95000296}, {7.2149, 50, 30, 0.98999989}, 
    {6.827, 100, 30, 0.94999787}, {7.7958, 100, 30, 0.98999998}, 
    // nu = 40
    {0.089239, 2, 40, 0.05000004}, {0.96262, 2, 40, 0.50000151}, {2.8582, 2, 40, 0.94999754}, {3.8247, 2, 40, 0.99000031}, 
    {0.43168, 3, 40, 0.04999972}, {1.6017, 3, 40, 0.49999595}, {3.4421, 3, 40, 0.95000147}, {4.3672, 3, 40, 0.99000080}, 
    {1.8256, 10, 40, 0.04999639}, {3.0525, 10, 40, 0.49998579}, {4.7345, 10, 40, 0.94999888}, {5.5989, 10, 40, 0.98999948}, 
    {2.5404, 20, 40, 0.05000490}, {3.7234, 20, 40, 0.50000879}, {5.3575, 20, 40, 0.94999898}, {6.2083, 20, 40, 0.99000051}, 
    {4.5003, 50, 40, 0.49999511}, {6.1123, 50, 40, 0.94999943}, {6.9599, 50, 40, 0.99000066}, 
    {6.6454, 100, 40, 0.94999732}, {7.4992, 100, 40, 0.99000079}, 
    // nu = 60
    {0.089053, 2, 60, 0.05000028}, {0.95969, 2, 60, 0.50000163}, {2.8288, 2, 60, 0.94999621}, {3.7622, 2, 60, 0.98999984}, 
    {0.43159, 3, 60, 0.05000039}, {1.597, 3, 60, 0.49997995}, {3.3987, 3, 60, 0.95000322}, {4.2822, 3, 60, 0.99000003}, 
    {1.8375, 10, 60, 0.05000664}, {3.0431, 10, 60, 0.49998274}, {4.6463, 10, 60, 0.94999778}, {5.4466, 10, 60, 0.98999968}, 
    {3.7112, 20, 60, 0.49999736}, {5.2412, 20, 60, 0.95000002}, {6.0149, 20, 60, 0.99000037}, 
    {5.9576, 50, 60, 0.95000274}, {6.7103, 50, 60, 0.98999929}, 
    {6.4617, 100, 60, 0.94999820}, {7.2068, 100, 60, 0.99000048}, 
    // nu = 100
    {0.088904, 2, 100, 0.05000021}, {0.95735, 2, 100, 0.49999851}, {2.8058, 2, 100, 0.95000325}, {3.7136, 2, 100, 0.99000058}, 
    {0.43151, 3, 100, 0.04999912}, {1.5933, 3, 100, 0.49998593}, {3.3646, 3, 100, 0.95000239}, {4.2162, 3, 100, 0.99000035}, 
    {1.8473, 10, 100, 0.04999594}, {3.0356, 10, 100, 0.50000444}, {4.5768, 10, 100, 0.95000152}, {5.3283, 10, 100, 0.98999987}, 
    {3.7013, 20, 100, 0.50001527}, {5.1489, 20, 100, 0.94999868}, {5.8643, 20, 100, 0.99000077}, 
    {5.8334, 50, 100, 0.95000468}, {6.5147, 50, 100, 0.98999988}, 
    {4.9939, 100, 100, 0.49999203}, {6.3126, 100, 100, 0.94999519}, {6.9759, 100, 100, 0.98999954}, 
    // nu = 200
    {0.088792, 2, 200, 0.04999993}, {0.95561, 2, 200, 0.49999994}, {2.7887, 2, 200, 0.95000143}, {3.6779, 2, 200, 0.99000095}, 
    {0.43146, 3, 200, 0.05000042}, {1.5906, 3, 200, 0.50001895}, {3.3394, 3, 200, 0.95000209}, {4.1678, 3, 200, 0.99000045}, 
    {1.855, 10, 200, 0.05000487}, {3.0299, 10, 200, 0.49999587}, {4.5252, 10, 200, 0.94999905}, {5.2416, 10, 200, 0.98999980}, 
    {3.6937, 20, 200, 0.50001497}, {5.0801, 20, 200, 0.94999756}, {5.7537, 20, 200, 0.98999989}, 
    {5.7399, 50, 200, 0.95000548}, {6.3704, 50, 200, 0.98999926}, 
    {4.9816, 100, 200, 0.49999299}, {6.1993, 100, 200, 0.94999538}, {6.8047, 100, 200, 0.98999916}, 
    // nu = 343
    {0.088746, 2, 343, 0.05000017}, {0.95489, 2, 343, 0.50000222}, {2.7816, 2, 343, 0.94999814}, {3.6632, 2, 343, 0.99000099}, 
    {0.43143, 3, 343, 0.04999889}, {1.5894, 3, 343, 0.49999953}, {3.329, 3, 343, 0.95000315}, {4.1479, 3, 343, 0.99000056}, 
    {1.8582, 10, 343, 0.04999591}, {3.0275, 10, 343, 0.49998392}, {4.5039, 10, 343, 0.95000497}, {5.206, 10, 343, 0.99000067}, 
    {3.6905, 20, 343, 0.50002214}, {5.0515, 20, 343, 0.94999458}, {5.7082, 20, 343, 0.98999946}, 
    {5.7008, 50, 343, 0.95000303}, {6.3109, 50, 343, 0.98999918}, 
    {4.9761, 100, 343, 0.49998863}, {6.1517, 100, 343, 0.95000145}, {6.7339, 100, 343, 0.98999919}, 
    // nu = 344
    {0.088746, 2, 344, 0.05000028}, {0.95488, 2, 344, 0.49999906}, {2.7816, 2, 344, 0.95000048}, {3.6631, 2, 344, 0.99000018}, 
    {0.43143, 3, 344, 0.04999891}, {1.5894, 3, 344, 0.50000157}, {3.3289, 3, 344, 0.94999805}, {4.1478, 3, 344, 0.99000014}, 
    {1.8582, 10, 344, 0.04999370}, {3.0275, 10, 344, 0.49998872}, {4.5038, 10, 344, 0.95000359}, {5.2058, 10, 344, 0.98999928}, 
    {3.6904, 20, 344, 0.49997499}, {5.0514, 20, 344, 0.94999638}, {5.708, 20, 344, 0.98999904}, 
    {5.7006, 50, 344, 0.94999807}, {6.3107, 50, 344, 0.99000035}, 
    {6.1515, 100, 344, 0.95000071}, {6.7336, 100, 344, 0.98999881}, 
    // nu = 1000
    {0.088703, 2, 1000, 0.04999998}, {0.95422, 2, 1000, 0.50000017}, {2.7752, 2, 1000, 0.95000276}, {3.6497, 2, 1000, 0.98999922}, 
    {0.43141, 3, 1000, 0.04999919}, {1.5883, 3, 1000, 0.49998225}, {3.3194, 3, 1000, 0.94999600}, {4.1297, 3, 1000, 0.98999945}, 
    {1.8612, 10, 1000, 0.04999168}, {3.0253, 10, 1000, 0.49997743}, {4.4843, 10, 1000, 0.94999976}, {5.1735, 10, 1000, 0.99000020}, 
    {3.6875, 20, 1000, 0.50001067}, {5.0253, 20, 1000, 0.94999463}, {5.6667, 20, 1000, 0.98999876}, 
    {5.6648, 50, 1000, 0.94999789}, {6.2566, 50, 1000, 0.98999966}, 
    {4.9708, 100, 1000, 0.49998556}, {6.1077, 100, 1000, 0.95000143}, {6.6692, 100, 1000, 0.99000002}, 
    // nu = 5000
    {0.088685, 2, 5000, 0.04999987}, {0.95394, 2, 5000, 0.49999913}, {2.7725, 2, 5000, 0.95000176}, {3.6442, 2, 5000, 0.99000075}, 
    {0.4314, 3, 5000, 0.04999895}, {1.5879, 3, 5000, 0.50000073}, {3.3155, 3, 5000, 0.95000157}, {4.1222, 3, 5000, 0.99000034}, 
    {1.8625, 10, 5000, 0.04999605}, {3.0244, 10, 5000, 0.49998476}, {4.4762, 10, 5000, 0.95000445}, {5.16, 10, 5000, 0.98999998}, 
    {3.6862, 20, 5000, 0.49998422}, {5.0144, 20, 5000, 0.94999779}, {5.6495, 20, 5000, 0.98999962}, 
    {5.6498, 50, 5000, 0.95000187}, {6.234, 50, 5000, 0.98999916}, 
    {6.0893, 100, 5000, 0.95000639}, {6.6423, 100, 5000, 0.99000108}, 
    // nu = 24000
    {0.088682, 2, 24000, 0.05000019}, {0.95389, 2, 24000, 0.50000155}, {2.7719, 2, 24000, 0.94999647}, {3.643, 2, 24000, 0.98999913}, 
    {0.4314, 3, 24000, 0.04999937}, {1.5878, 3, 24000, 0.49999551}, {3.3147, 3, 24000, 0.95000046}, {4.1207, 3, 24000, 0.99000052}, 
    {1.8628, 10, 24000, 0.05000394}, {3.0242, 10, 24000, 0.49997547}, {4.4745, 10, 24000, 0.94999529}, {5.1573, 10, 24000, 0.98999948}, 
    {3.686, 20, 24000, 0.50001118}, {5.0123, 20, 24000, 0.95000528}, {5.6461, 20, 24000, 0.99000013}, 
    {5.6468, 50, 24000, 0.94999923}, {6.2296, 50, 24000, 0.99000141}, 
    {6.0856, 100, 24000, 0.95000052}, {6.6369, 100, 24000, 0.98999908}, 
};

// The distribution averages the normal range probability at q·s over the density of s, which
// narrows around 1 as nu grows. A panel of the fixed rule is 10/50 = 0.2 wide, while the spread is
// 0.13 at nu = 30 and 0.038 at nu = 344, so there the whole peak can fall between nodes.
TEST(RangeStudentDistribution, AgreesWithTheExactDistributionForManyDegreesOfFreedom) {
  // 50 panels over [0, 10] cannot resolve the density of s, whose spread is
  // about 1/sqrt(2 nu), beyond 25 df (off by 1e-4 at 30 df, 0.2 at 343, and
  // 0 beyond it); the outer rule then follows the density.
  for (const auto& r : kReference) {
    // The table has no k between 20 and 50, so the looser bound applies to the rows with 50 and
    // 100 means. Rounding of q plays no part in either tolerance, as p was taken at the rounded q.
    const double tol = r.k <= 20 ? 1e-5 : 1e-4;
    EXPECT_NEAR(RangeStudentDistribution(r.q, r.k, r.nu), r.p, tol) << "q = " << r.q << ", k = " << r.k << ", nu = " << r.nu;
  }
}

TEST(RangeStudentDistribution, LargestDegreesOfFreedom) {
  // R switches to the infinite-df limit from 25000 df on; the exact value
  // at 32767 df follows from its value at 24000 df and that limit by the
  // 1/nu approach to it: p = p_inf - (p_inf - p_24000) · 24000/32767.
  const struct {
    double q;
    short k;
    double p_inf, p_24000;
  } cases[] = {
      {3.3145, 3, 0.95000061, 0.94998257},
      {5.0117, 20, 0.95000129, 0.94993604},
  };
  for (const auto& c : cases) {
    // If the distance to the limit shrinks as 1/nu, the distance at 24000 df is scaled by
    // 24000/32767 = 0.7324. For k = 3 it goes from 1.804e-5 to 1.321e-5, so want is 0.9499874. The
    // tolerance of 1e-6 is tight enough to reject both p_inf and p_24000 themselves.
    const double want = c.p_inf - (c.p_inf - c.p_24000) * 24000.0 / 32767.0;
    // 32767 is the largest value a 16-bit short can hold, hence the upper end of nu.
    EXPECT_NEAR(RangeStudentDistribution(c.q, c.k, 32767), want, 1e-6) << "k = " << c.k;
  }
}

TEST(RangeStudentDistribution, RisesToOneForManyDegreesOfFreedom) {
  // Beyond 25 df an integral above 1 is rounding on 1: no clamp to 0.99999,
  // which would fall below the values just short of it.
  for (short nu : {26, 100, 1000, 32767}) {
    // Starts again for each nu, since the values are compared only along q within one nu.
    double previous = 0;
    // The q must stay in ascending order for the comparison with previous to mean anything, and
    // the largest must come last because its value is checked after the loop.
    for (double q : {2.0, 4.0, 6.0, 8.0, 12.0, 20.0, 1e6}) {
      const double p = RangeStudentDistribution(q, 5, nu);
      // Not a strict inequality: far in the tail neighbouring q may round to the same double.
      EXPECT_GE(p, previous) << "nu = " << nu << ", q = " << q;
      EXPECT_LE(p, 1.0) << "nu = " << nu << ", q = " << q;
      previous = p;
    }
    // previous now holds the value at q = 1e6. A clamp to 0.99999 would miss 1 by 1e-5 and fail
    // here.
    EXPECT_NEAR(previous, 1.0, 1e-12) << "nu = " << nu;
  }
}

// Counts outside the limits must give NaN on every path. The rows with q = 30 on one degree of
// freedom aim at the tail formula, whose constant is chosen by k, so k has to be checked before
// that choice.
TEST(RangeStudentDistribution, ArgumentsOutsideTheLimitsGiveNaN) {
  const struct {
    // Filled while the array is built, so all the calls have run before the first check.
    double value;
    const char* why;
  } cases[] = {
      {RangeStudentDistribution(3, 1, 10), "one mean has no range (and no table row)"},
      {RangeStudentDistribution(30, 0, 1), "no means, on the tail-shortcut path"},
      {RangeStudentDistribution(30, -5, 1), "negative k would index the table"},
      {RangeStudentDistribution(3, 3, 0), "zero degrees of freedom"},
      {RangeStudentDistribution(3, 3, -2), "negative degrees of freedom"},
      {RangeStudentDistribution(kNaN, 3, 10), "NaN q"},
  };
  for (const auto& c : cases) EXPECT_TRUE(std::isnan(c.value)) << c.why << ": " << c.value;
}

}  // namespace
