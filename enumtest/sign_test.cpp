// Exact sign test for paired samples: the binomial upper tail with
// probability 1/2 over the untied pairs.
#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/gamma_beta.hpp"

namespace enumtest {

namespace {

// ln Γ(x) by numcore's six-term series with the ten-digit 2.506628275 in
// place of √(2π); the binomial probabilities of the sign test carry the
// digits of that constant.
double LogGammaTenDigit(double x) { return numcore::LogGammaSeries(x, 2.506628275); }

}  // namespace

// C(m, k) π^k (1 − π)^(m−k); 0 outside 0 <= k <= m or for m < 1, the exact
// values at π <= 0 and π >= 1, and 1 or 0 when the log lies within 0.0001 of
// 0 or beyond 100 in magnitude.
double BinomialProbability(short k, short m, double pi) {
  if (m < 1 || k < 0 || k > m) return 0;
  const double L =
      LogGammaTenDigit(m + 1.0) - LogGammaTenDigit(k + 1.0) - LogGammaTenDigit(m - k + 1.0);
  if (pi <= 0) return k == 0 ? 1 : 0;
  if (pi >= 1) return k == m ? 1 : 0;
  const double t = std::log(pi) * k + std::log(1 - pi) * (m - k) + L;
  if (std::fabs(t) < 0.0001) return 1;
  if (std::fabs(t) > 100) return 0;
  return std::exp(t);
}

// P(X >= c) as 1 − Σ_{k<c} P(X = k), summed from k = 0; 1 when c <= 0.
double BinomialUpperTail(short c, short m, double pi) {
  if (c <= 0) return 1;
  double sum = 0;
  for (int k = 0; k < c; ++k) sum += BinomialProbability(static_cast<short>(k), m, pi);
  return 1 - sum;
}

// c = the number of pairs with x < y, m = the number of untied pairs;
// p = P(X >= c) for X binomial(m, 1/2).
double SignTest(const double* x, short n, const double* y, double* p) {
  int c = 0;
  int ties = 0;
  for (int i = 0; i < n; ++i) {
    if (x[i] < y[i]) ++c;
    if (x[i] == y[i]) ++ties;
  }
  const short m = static_cast<short>(n - ties);
  *p = BinomialUpperTail(static_cast<short>(c), m, 0.5);
  return c;
}

}  // namespace enumtest
