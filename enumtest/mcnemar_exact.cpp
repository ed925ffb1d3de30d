// Exact McNemar test of the two discordant counts of a paired 2×2 table.
#include <algorithm>
#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/tie_tolerance.hpp"

namespace enumtest {

namespace {

template <class LF>
double HalfProbability(const LF& lf, double k, double m) {
  return std::exp(std::log(0.5) * (k + m) - lf(k) + lf(k + m) - lf(m));
}

}  // namespace

// C(k + m, k) · 0.5^(k+m): the probability that k of k + m pairs fall on one
// side when each side has probability 1/2.
double HalfBinomialProbability(double k, double m, const LogFactorialTable& lf) {
  return HalfProbability(lf, k, m);
}

// χ² = (b − c)²/(b + c) without continuity correction; p is the two-sided
// exact level: the sum of the binomial(n, 1/2) probabilities of the splits
// k = 0 … n that are no more probable than the observed split, with the
// same tie tolerance as FisherTest, capped at 1.  b + c = 0 gives 0 and
// p = 0.5.
double McNemarExact(double b, double c, double* p) {
  const double n = b + c;
  if (n == 0) {
    *p = 0.5;
    return 0;
  }
  const double diff = std::fabs(b - c);
  const double chi2 = diff * diff / n;
  const LogFactorialTable lf(n);
  const double p0 = HalfBinomialProbability(b, c, lf);
  const double limit = p0 * (1 + numcore::kTieTolerance);
  double sum = 0;
  for (double k = 0; k <= n; k += 1) {
    const double P = HalfBinomialProbability(k, n - k, lf);
    if (P <= limit) sum += P;
  }
  *p = std::min(sum, 1.0);
  return chi2;
}

}  // namespace enumtest
