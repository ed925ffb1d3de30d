// The t tests and the three answers to the Behrens-Fisher problem.  Each
// forms a variance term V; when V counts as zero it writes the level 0.5 and
// returns 0, otherwise it writes the distribution-function level of the
// non-negative statistic t and returns t.
#include <cmath>
#include <cstddef>

#include "meantest/meantest.hpp"
#include "meantest/sums.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/pagurova.hpp"
#include "numcore/shifted_sums_of.hpp"
#include "numcore/sums.hpp"

namespace meantest {
namespace {

double Sentinel(double* out) {
  *out = 0.5;
  return 0;
}

}  // namespace

// One-sample t test of the mean against mu.
double StudentTest(const double* x, short n, double mu, double* out) {
  const SampleSums sx(x, n);
  const double v = sx.Variance();
  if (VanishingVariance(v, n)) return Sentinel(out);
  const double t = std::fabs(MeanLess(sx, mu)) / std::sqrt(v / n);
  *out = numcore::TDistributionFunction(n - 1, t);
  return t;
}

// Paired t test from the raw sums of the differences: sqrt(V/(n-1)) is n
// times the standard error of the mean difference, so t = |S_d|/sqrt(V/(n-1)).
double StudentPairedTest(const double* x, short n, const double* y, double* out) {
  double s = 0, q = 0;
  bool constant = true;  // all differences exactly equal: V is exactly 0
  for (short i = 0; i < n; ++i) {
    const double d = x[i] - y[i];
    s += d;
    q += d * d;
    if (d != x[0] - y[0]) constant = false;
  }
  double v = constant ? 0 : n * q - s * s;
  // Differences on a baseline of their own: n times their shifted sum of
  // squares in place of the cancelled n*Q - S^2.
  if (n >= 2 && !constant && numcore::Cancelled(v, n * q)) {
    v = n * numcore::ShiftedSumOfSquaresOf(n, [&](std::ptrdiff_t i) { return x[i] - y[i]; });
  }
  if (VanishingVariance(v, n)) return Sentinel(out);
  const double t = std::fabs(s) / std::sqrt(v / (n - 1));
  *out = numcore::TDistributionFunction(n - 1, t);
  return t;
}

// Two-sample t test with the pooled variance on n1 + n2 - 2 degrees of freedom.
double StudentUnpairedTest(const double* x, short n1, const double* y, short n2, double* out) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double s2 = ((n1 - 1) * sx.Variance() + (n2 - 1) * sy.Variance()) / (n1 + n2 - 2);
  if (VanishingVariance(s2, n1, n2)) return Sentinel(out);
  const double t = std::fabs(MeanDifference(sx, sy)) / std::sqrt(s2 / n1 + s2 / n2);
  *out = numcore::TDistributionFunction(n1 + n2 - 2, t);
  return t;
}

// Welch's test: each mean's variance is v/n, with the fractional degrees of
// freedom of the Welch-Satterthwaite formula.
double WelchTest(const double* x, short n1, const double* y, short n2, double* out) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double a = sx.Variance() / n1;
  const double b = sy.Variance() / n2;
  if (VanishingVariance(a + b, n1, n2)) return Sentinel(out);
  const double t = std::fabs(MeanDifference(sx, sy)) / std::sqrt(a + b);
  const double df = (a + b) * (a + b) / (a * a / (n1 - 1) + b * b / (n2 - 1));
  *out = numcore::TDistributionFunction(df, t);
  return t;
}

// Cochran-Cox's test: each mean's variance is the unbiased variance divided
// by n - 1 once more, and the degrees of freedom use n + 1 and subtract 2.
double CochranCoxTest(const double* x, short n1, const double* y, short n2, double* out) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double a = sx.Variance() / (n1 - 1);
  const double b = sy.Variance() / (n2 - 1);
  if (VanishingVariance(a + b, n1, n2)) return Sentinel(out);
  const double t = std::fabs(MeanDifference(sx, sy)) / std::sqrt(a + b);
  const double df = (a + b) * (a + b) / (a * a / (n1 + 1) + b * b / (n2 + 1)) - 2;
  *out = numcore::TDistributionFunction(df, t);
  return t;
}

// Pagurova's test: the statistic is Welch's (v/n), while the weight of the
// first sample and the zero test use v/(n - 1).
double PagurovaTest(const double* x, short n1, const double* y, short n2, double* out) {
  const SampleSums sx(x, n1), sy(y, n2);
  const double v1 = sx.Variance(), v2 = sy.Variance();
  const double g1 = v1 / (n1 - 1);
  const double g2 = v2 / (n2 - 1);
  if (VanishingVariance(g1 + g2, n1, n2)) return Sentinel(out);
  const double t = std::fabs(MeanDifference(sx, sy)) / std::sqrt(v1 / n1 + v2 / n2);
  // The bisection behind the level ends near 1 for a NaN target; keep NaN.
  *out =
      std::isnan(t) ? t : numcore::PagurovaDistributionFunction(n1 - 1, n2 - 1, g1 / (g1 + g2), t);
  return t;
}

}  // namespace meantest
