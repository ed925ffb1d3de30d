#include "rankscore/median_test.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "numcore/continuity.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "numcore/tie_tolerance.hpp"

namespace rankscore {

namespace {

// ln v! with v truncated toward zero and reduced to its low 16 bits.
double LogFactorialOf(double v) {
  const long long whole = std::isfinite(v) && std::fabs(v) < 9e18 ? static_cast<long long>(v) : 0;
  return numcore::LogFactorial(static_cast<short>(whole));
}

}  // namespace

double TableProbability(double a, double b, double c, double d) {
  return std::exp(LogFactorialOf(a + b) + LogFactorialOf(c + d) + LogFactorialOf(a + c) +
                  LogFactorialOf(b + d) - LogFactorialOf(a + b + c + d) - LogFactorialOf(a) -
                  LogFactorialOf(b) - LogFactorialOf(c) - LogFactorialOf(d));
}

// Walks every table with the observed margins, out from the observed one in
// both directions, summing those at least as extreme in z.
double MedianExactProbability(double a, double b, double c, double d) {
  const double z0 = numcore::TwoProportionZ(a, b, c, d);
  const double threshold = z0 * (1 - numcore::kTieTolerance);
  double prob = TableProbability(a, b, c, d);

  auto walk = [&](double steps, double da) {
    double ta = a, tb = b, tc = c, td = d;
    for (double i = 0; i < steps; ++i) {
      ta += da;
      tb -= da;
      tc -= da;
      td += da;
      if (numcore::TwoProportionZ(ta, tb, tc, td) >= threshold) {
        prob += TableProbability(ta, tb, tc, td);
      }
    }
  };
  walk(std::min(b, c), 1);
  walk(std::min(a, d), -1);
  return prob * 0.5;
}

// Median of the pooled data, the middle observation dropped for odd N, the
// table of values above / not above it, its Yates chi-square, and the
// chi-square tail (both samples of 16 or more) or the exact probability.
TwoSampleResult Median(const double* x, short nx, const double* y, short ny) {
  short n = static_cast<short>(nx + ny);
  std::vector<double> sorted(static_cast<std::size_t>(n));
  numcore::PoolSamples(x, nx, y, ny, sorted.data());
  std::vector<short> perm(static_cast<std::size_t>(n));
  numcore::SortAscending(sorted.data(), n, perm.data(), 1);
  const bool even = numcore::IsEven(n) != 0;
  const double median = even ? (sorted[n / 2 - 1] + sorted[n / 2]) * 0.5 : sorted[n / 2];

  std::vector<double> data(static_cast<std::size_t>(n));
  numcore::ScatterByIndex(sorted.data(), data.data(), n, perm.data());
  short nxLeft = nx;
  if (!even) {
    const short middle = perm[n / 2];
    data.erase(data.begin() + middle);
    n = static_cast<short>(n - 1);
    if (middle < nx) nxLeft = static_cast<short>(nxLeft - 1);
  }

  double a = 0, b = 0, c = 0, d = 0;
  for (short i = 0; i < n; ++i) {
    const bool above = data[i] > median;
    if (i < nxLeft) {
      (above ? a : c) += 1;
    } else {
      (above ? b : d) += 1;
    }
  }
  // An empty margin leaves an expected count of zero: no chi-square.
  if (a + b == 0 || c + d == 0 || a + c == 0 || b + d == 0) return {kUndefined, kUndefined};

  const double observed[] = {a, b, c, d};
  const double expected[] = {(a + b) * (a + c) / n, (a + b) * (b + d) / n, (c + d) * (a + c) / n,
                             (c + d) * (b + d) / n};
  double chi = 0;
  for (int cell = 0; cell < 4; ++cell) {
    const double delta =
        numcore::ContinuityCorrected(std::fabs(expected[cell] - observed[cell]), 0.5);
    chi += delta * delta / expected[cell];
  }

  const double p = nxLeft >= 16 && ny >= 16 ? numcore::ChiSquareUpperTail(1, chi)
                                            : MedianExactProbability(a, b, c, d);
  return {chi, p};
}

}  // namespace rankscore
