// The median with its distribution-free confidence interval, the
// Hodges-Lehmann pseudo-median with its interval, and the medoid with the
// lower and upper medians.  Each works on a sorted scratch copy; the
// caller's sample is only read.
#include <algorithm>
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
void Median(const double* x, short n, double conf, double* median, double* lower, double* upper) {
  const std::vector<double> s = SortedCopy(x, n);
  *median = numcore::IsEven(n) ? (s[n / 2 - 1] + s[n / 2]) * 0.5 : s[n / 2];
  const double z = numcore::NormalQuantile((conf + 1) * 0.5);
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
  const double z = numcore::NormalQuantile((conf + 1) * 0.5);
  const double sigma = std::sqrt(n * 0.041666666667 * (n + 1) * (2 * n + 1));
  const short k = LimitOrder(n * (n + 1) / 4 - z * sigma, m);
  *lower = w[k - 1];
  *upper = w[m - k];
}

// The element of x with the smallest sum of absolute deviations from all
// elements (the first such element on ties), and the two middle values of
// the sorted copy (equal for odd n).  No NaN in x (the shim refuses it);
// with an infinity in x the medoid is NaN.
//
// The sums are those of the serial loop sum_j |x[j] - x[i]| in the order of
// x, but only for the few values that can hold the minimum: equal values
// have equal sums, and every distinct value's exact sum follows from prefix
// sums over the sorted sample (in extended precision).  The serial sum lies
// within a relative (n + 2) 2^-52 of the exact one, the prefix form within
// an absolute 8 (n + 4) 2^-64 n (max - min) of it, so a value whose lower
// bound exceeds the least upper bound cannot be the medoid; the serial sums
// of the rest decide as in the plain loop.  Data spread so wide that the
// sums could overflow take the plain loop.
void MedianVar(const double* x, short n, double* medoid, double* lowMedian, double* highMedian) {
  std::vector<short> order(n);
  for (short i = 0; i < n; ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [x](short a, short b) { return x[a] < x[b] || (!(x[b] < x[a]) && a < b); });
  const double low = x[order[0]], high = x[order[n - 1]];
  const std::vector<double> s = SortedCopy(x, n);
  if (numcore::IsEven(n)) {
    *lowMedian = s[n / 2 - 1];
    *highMedian = s[n / 2];
  } else {
    *lowMedian = *highMedian = s[n / 2];
  }
  // An infinity makes every sum of deviations infinite (or NaN): no element
  // is nearest the others.
  if (std::isinf(low) || std::isinf(high)) {
    *medoid = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  const auto score = [x, n](short i) {
    double sum = 0;
    for (short j = 0; j < n; ++j) sum += std::fabs(x[j] - x[i]);
    return sum;
  };
  using Wide = long double;
  const Wide range = static_cast<Wide>(high) - static_cast<Wide>(low);
  if (!(range * n * 2 < 1e300L) || n < 16) {
    double best = score(0);
    *medoid = x[0];
    for (short i = 1; i < n; ++i) {
      const double sum = score(i);
      if (sum < best) {
        best = sum;
        *medoid = x[i];
      }
    }
    return;
  }
  // Groups of equal values in sorted order: first position in the sorted
  // order, size, and the earliest index in x (the group's representative).
  struct Group {
    int start, size;
    short first;
    Wide lower, upper;
  };
  std::vector<Group> groups;
  std::vector<Wide> prefix(n + 1);  // prefix[k] = sum of s_j - s_0, j < k
  prefix[0] = 0;
  for (int k = 0; k < n; ++k)
    prefix[k + 1] = prefix[k] + (static_cast<Wide>(x[order[k]]) - static_cast<Wide>(low));
  for (int k = 0; k < n;) {
    int end = k + 1;
    while (end < n && x[order[end]] == x[order[k]]) ++end;
    groups.push_back({k, end - k, order[k], 0, 0});  // order breaks ties by index
    k = end;
  }
  const Wide u = 1.0L / 18446744073709551616.0L;  // 2^-64
  const Wide gamma = (n + 2) * 2 * (u * 2048);    // (n + 2) 2^-52
  const Wide slack = 8 * (n + 4) * u * n * range;
  Wide least_upper = std::numeric_limits<Wide>::infinity();
  for (Group& g : groups) {
    const Wide d = static_cast<Wide>(x[order[g.start]]) - static_cast<Wide>(low);
    const int above = n - g.start - g.size;
    const Wide exact =
        (g.start * d - prefix[g.start]) + ((prefix[n] - prefix[g.start + g.size]) - above * d);
    g.lower = (exact - slack) * (1 - gamma);
    g.upper = (exact + slack) * (1 + gamma);
    if (g.upper < least_upper) least_upper = g.upper;
  }
  bool found = false;
  double best = 0;
  short best_index = 0;
  for (const Group& g : groups) {
    if (g.lower > least_upper) continue;
    const double sum = score(g.first);
    if (!found || sum < best || (sum == best && g.first < best_index)) {
      found = true;
      best = sum;
      best_index = g.first;
    }
  }
  *medoid = x[best_index];
}

}  // namespace location
