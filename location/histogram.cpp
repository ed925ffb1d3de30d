// The equal-width histogram behind both class-count searches.
#include <algorithm>
#include <vector>

#include "location/location.hpp"
#include "numcore/ranking.hpp"

namespace location {

// Edges e_0 = min x, e_m = max x and e_j = e_j-1 + w in between
// (accumulated, so e_m-1 + w need not equal e_m).  Class j < m - 1 holds the
// values with e_j <= x < e_j+1; the last class is closed, e_m-1 <= x <= e_m,
// so that max x is counted.
//
// The definition scans the whole sample for every class (m * n tests).  When
// e_0 ... e_m-1 do not decrease, the half-open classes are disjoint and none
// meets the last class, so each value lies in at most one class: the last
// class is tested first, otherwise the only candidate is the class of the
// last edge at or below the value, found by binary search.  The counts are
// the same; the searches then cost n log m instead of m * n per histogram.
// Edges out of order (NaN data) take the full scan.
void EqualWidthHistogram(const double* x, short n, short* counts, double* mids, double* w,
                         short m) {
  std::vector<double> e(m + 1);
  e[0] = numcore::MinOf(x, n);
  e[m] = numcore::MaxOf(x, n);
  *w = (e[m] - e[0]) / m;
  for (short j = 1; j < m; ++j) e[j] = e[j - 1] + *w;
  for (short j = 0; j < m; ++j) mids[j] = e[j] + *w * 0.5;

  const auto inClass = [&](short j, double v) {
    return j == m - 1 ? e[j] <= v && v <= e[m] : e[j] <= v && v < e[j + 1];
  };
  std::fill(counts, counts + m, static_cast<short>(0));
  bool ordered = true;
  for (short j = 0; j + 1 < m; ++j) ordered = ordered && e[j] <= e[j + 1];
  if (!ordered) {
    for (short j = 0; j < m; ++j) {
      for (short i = 0; i < n; ++i) {
        if (inClass(j, x[i])) ++counts[j];
      }
    }
    return;
  }
  for (short i = 0; i < n; ++i) {
    const double v = x[i];
    if (inClass(m - 1, v)) {
      ++counts[m - 1];
      continue;
    }
    const auto above = std::upper_bound(e.begin(), e.begin() + m, v);
    const auto j = static_cast<short>(above - e.begin() - 1);
    if (j >= 0 && j < m - 1 && inClass(j, v)) ++counts[j];
  }
}

}  // namespace location
