// The median with its distribution-free confidence interval, the
// Hodges-Lehmann pseudo-median with its interval, and the medoid with the
// lower and upper medians.  Each works on a sorted scratch copy; the
// caller's sample is only read.
#include <cmath>
#include <limits>
#include <vector>

#include "location/location.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"

namespace location {
namespace {

std::vector<double> SortedCopy(const double* x, short n) {
  std::vector<double> s(x, x + n);
  numcore::SortAscending(s.data(), n, nullptr, 0);
  return s;
}

}  // namespace

// Median of the sorted copy; the limits are the k-th smallest and k-th
// largest values, k = (n - sqrt(n) z)/2 with z the normal quantile of
// (conf + 1)/2.
void Median(const double* x, short n, double conf, double* median, double* lower,
            double* upper) {
  const std::vector<double> s = SortedCopy(x, n);
  *median = numcore::IsEven(n) ? (s[n / 2 - 1] + s[n / 2]) * 0.5 : s[n / 2];
  const double z = numcore::InverseNormalDistribution((conf + 1) * 0.5);
  const short k = LimitOrder((n - std::sqrt(n) * z) * 0.5, n);
  *lower = s[k - 1];
  *upper = s[n - k];
}

// Median of the n(n + 1)/2 Walsh averages (x_i + x_j)/2, i <= j, with limits
// from the normal approximation to the signed-rank distribution.
void PseudoMedian(const double* x, short n, double conf, double* pseudoMedian, double* lower,
                  double* upper) {
  const short m = static_cast<short>(n * (n + 1) / 2);
  std::vector<double> w;
  w.reserve(m);
  for (short j = 0; j < n; ++j) {
    for (short i = 0; i <= j; ++i) w.push_back((x[i] + x[j]) * 0.5);
  }
  numcore::SortAscending(w.data(), m, nullptr, 0);
  *pseudoMedian = numcore::IsEven(m) ? (w[m / 2 - 1] + w[m / 2]) * 0.5 : w[m / 2];
  const double z = numcore::InverseNormalDistribution((conf + 1) * 0.5);
  const double sigma = std::sqrt(n * 0.041666666667 * (n + 1) * (2 * n + 1));
  const short k = LimitOrder(n * (n + 1) / 4 - z * sigma, m);
  *lower = w[k - 1];
  *upper = w[m - k];
}

// The element of x with the smallest sum of absolute deviations from all
// elements (the first such element on ties), and the two middle values of
// the sorted copy (equal for odd n).  No NaN in x (the shim refuses it);
// with an infinity in x the medoid is NaN.
void MedianVar(const double* x, short n, double* medoid, double* lowMedian,
               double* highMedian) {
  const std::vector<double> s = SortedCopy(x, n);
  if (numcore::IsEven(n)) {
    *lowMedian = s[n / 2 - 1];
    *highMedian = s[n / 2];
  } else {
    *lowMedian = *highMedian = s[n / 2];
  }
  // An infinity makes every sum of deviations infinite (or NaN): no element
  // is nearest the others.
  if (std::isinf(s[0]) || std::isinf(s[n - 1])) {
    *medoid = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const auto score = [x, n](short i) {
    double sum = 0;
    for (short j = 0; j < n; ++j) sum += std::fabs(x[j] - x[i]);
    return sum;
  };
  double best = score(0);
  *medoid = x[0];
  for (short i = 1; i < n; ++i) {
    const double sum = score(i);
    if (sum < best) {
      best = sum;
      *medoid = x[i];
    }
  }
}

}  // namespace location
