// The equal-width histogram of a sorted sample, for the class-count
// searches, which build one for every class count m = 2 ... n - 1.
#pragma once

namespace location {

// The counts (and, if mids is not null, the midpoints) of the m classes of
// EqualWidthHistogram, for finite data: s[0..n-1] sorted ascending, lo and hi
// the minimum and the maximum as EqualWidthHistogram finds them, e[0..m] the
// caller's scratch for the edges.  The edges are accumulated as there;
// class j < m - 1 holds the values in [e_j, e_j+1), the last one those in
// [e_m-1, e_m], so one sweep over s counts them.  Returns the width.
inline double SortedClassCounts(const double* s, short n, double lo, double hi, short m, double* e,
                                short* counts, double* mids) {
  const double w = (hi - lo) / m;
  e[0] = lo;
  e[m] = hi;
  for (short j = 1; j < m; ++j) e[j] = e[j - 1] + w;
  // Finite data put every edge at or above e_0 = min s in order (adding
  // w >= 0 never lowers an edge), so the values below e_j, j = 1 ... m - 1,
  // form a prefix of s that grows with j.
  int below = 0, previous = 0;
  for (short j = 1; j < m; ++j) {
    while (below < n && s[below] < e[j]) ++below;
    counts[j - 1] = static_cast<short>(below - previous);
    previous = below;
  }
  counts[m - 1] = static_cast<short>(n - previous);
  if (mids != nullptr)
    for (short j = 0; j < m; ++j) mids[j] = e[j] + w * 0.5;
  return w;
}

}  // namespace location
