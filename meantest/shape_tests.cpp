// The variance-ratio F test, Cramer's large-sample comparison of two means,
// Chen's skewness-corrected one-sample t test and the transgression (overlap)
// measure of two samples.
#include <cmath>

#include "meantest/meantest.hpp"
#include "meantest/sums.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/shifted_sums_of.hpp"

namespace meantest {
namespace {

double Sentinel(double* out) {
  *out = 0.5;
  return 0;
}

}  // namespace

// The larger variance over the smaller, with the numerator degrees of
// freedom of the larger; writes the upper tail of F.  Equal variances give
// the sentinel, not F = 1.
double FTest(const double* x, short n1, const double* y, short n2, double* out) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double v1 = sx.Variance(), v2 = sy.Variance();
  if (VanishingVariance(v1, n1) || VanishingVariance(v2, n2) || v1 == v2) return Sentinel(out);
  double f;
  if (v2 >= v1) {
    f = v2 / v1;
    *out = numcore::FUpperTail(n2 - 1, n1 - 1, f);
  } else {
    f = v1 / v2;
    *out = numcore::FUpperTail(n1 - 1, n2 - 1, f);
  }
  return f;
}

// z = sqrt(n1*n2)*|m1 - m2|/sqrt(n2*v1 + n1*v2), the product n1*n2 formed as
// a whole number; writes Phi(z).
double CramerTest(const double* x, short n1, const double* y, short n2, double* out) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double v = n2 * sx.Variance() + n1 * sy.Variance();
  if (VanishingVariance(v, n1, n2)) return Sentinel(out);
  const int nn = n1 * n2;
  const double z = std::sqrt(nn) * std::fabs(MeanDifference(sx, sy)) / std::sqrt(v);
  *out = numcore::NormalDistributionFunction(z);
  return z;
}

// Chen's test of the mean against mu: the signed t statistic corrected for
// the sample skewness g through a = g/6/sqrt(n); writes Phi(t1).  Two values
// lie symmetrically about their mean, so for n = 2 the skewness (whose
// estimate divides by n - 2) is taken as 0 and t1 = t.
double ChenTest(const double* x, short n, double mu, double* out) {
  const SampleSums sx(x, n);
  const double m = sx.Mean();
  const double v = sx.Variance();
  if (VanishingVariance(v, n)) return Sentinel(out);
  double a = 0;
  if (n > 2) {
    // On offset data the deviations are taken about the first value, so
    // that they keep their digits.
    const double k = sx.offset ? x[0] : 0;
    const double c = sx.offset ? numcore::MeanAboutFirst(x, n) : m;
    double c3 = 0;
    for (short i = 0; i < n; ++i) {
      const double d = sx.offset ? (x[i] - k) - c : x[i] - m;
      c3 += d * d * d;
    }
    const double g = n * c3 / (n - 1) / (n - 2) / v / std::sqrt(v);
    a = g * (1.0 / 6.0) / std::sqrt(n);
  }
  const double t = MeanLess(sx, mu) / std::sqrt(v / n);
  const double t1 = t + (2 * t * t + 1) * a + (t + 2 * t * t * t) * (4 * a * a);
  *out = numcore::NormalDistributionFunction(t1);
  return t1;
}

// The share of the two samples that lies beyond the other sample's
// three-sigma limit (the lower limit of y, the upper limit of x) under a
// normal model.  One condition picks the form of both terms.
double Transgression(const double* x, short n1, const double* y, short n2) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double v1 = sx.Variance(), v2 = sy.Variance();
  if (VanishingVariance(v1, n1) || VanishingVariance(v2, n2)) return 0;
  const double s1 = std::sqrt(v1), s2 = std::sqrt(v2);
  // The limits' distances from the other mean: L - m1 and U - m2, formed
  // from the means' difference on offset data.
  double below, above;
  if (sx.offset || sy.offset) {
    const double d = MeanDifference(sx, sy);
    below = -d - 3 * s2;
    above = d + 3 * s1;
  } else {
    const double m1 = sx.Mean(), m2 = sy.Mean();
    const double lower = m2 - 3 * s2;
    const double upper = m1 + 3 * s1;
    below = lower - m1;
    above = upper - m2;
  }
  const double a = below / s1;
  const double b = above / s2;
  const auto h = [](double z) { return 2 * numcore::NormalDistributionFunction(std::fabs(z)) - 1; };
  if (below > 0 || above < 0) {
    return (n1 * (0.5 - 0.5 * h(a)) + n2 * (0.5 - 0.5 * h(b))) / (n1 + n2);
  }
  return (n1 * (0.5 + 0.5 * h(a)) + n2 * (0.5 + 0.5 * h(b))) / (n1 + n2);
}

}  // namespace meantest
