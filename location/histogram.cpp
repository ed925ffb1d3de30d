// The equal-width histogram behind both class-count searches.
#include <vector>

#include "location/location.hpp"
#include "numcore/ranking.hpp"

namespace location {

// Edges e_0 = min x, e_m = max x and e_j = e_j-1 + w in between
// (accumulated, so e_m-1 + w need not equal e_m).  Each class scans the
// whole sample; the last class is closed so that max x is counted.
void EqualWidthHistogram(const double* x, short n, short* counts, double* mids, double* w,
                         short m) {
  std::vector<double> e(m + 1);
  e[0] = numcore::MinOf(x, n);
  e[m] = numcore::MaxOf(x, n);
  *w = (e[m] - e[0]) / m;
  for (short j = 1; j < m; ++j) e[j] = e[j - 1] + *w;
  for (short j = 0; j < m; ++j) {
    const bool last = j == m - 1;
    short c = 0;
    for (short i = 0; i < n; ++i) {
      const bool inside = last ? e[j] <= x[i] && x[i] <= e[m] : e[j] <= x[i] && x[i] < e[j + 1];
      if (inside) ++c;
    }
    counts[j] = c;
    mids[j] = e[j] + *w * 0.5;
  }
}

}  // namespace location
