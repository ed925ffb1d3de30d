// Two choices of a histogram's class count: the smallest count whose
// histogram the Kuiper test cannot tell from the data, and the minimum of
// the Shimazaki-Shinomoto cost.
#include <vector>

#include "location/location.hpp"
#include "numcore/ranking.hpp"
#include "numcore/two_sample_ecdf.hpp"
#include "statsuite/location.h"

namespace location {

// For m = 2, 3, ... n - 1: replace each value by its class midpoint (counts[j]
// copies of mids[j], class after class) and compare that reconstruction with
// the data by the two-sample Kuiper test; the first m with p > 0.05 wins.
// A reconstruction at distance 0 has p = 0, so it does not pass.  Returns n
// when no class count passes.
short ClassesOptimal(const double* x, short n) {
  short result = n;
  if (n < 3) return result;
  std::vector<short> counts(n);
  std::vector<double> mids(n), r(n);
  for (short m = 2; m < n; ++m) {
    double w;
    EqualWidthHistogram(x, n, counts.data(), mids.data(), &w, m);
    // The classes tile [min x, max x], so the counts add up to n; the bound
    // keeps the writes inside r even for non-finite data, where they need not.
    short filled = 0;
    for (short j = 0; j < m; ++j) {
      for (short c = 0; c < counts[j] && filled < n; ++c) r[filled++] = mids[j];
    }
    if (numcore::KuiperTwoSample(x, n, r.data(), n).p > 0.05) {
      result = m;
      break;
    }
    // A width of 0 (all values equal) stays 0 for every larger m, and so
    // does the reconstruction (n copies of min x) and its p: none passes.
    if (w == 0) break;
  }
  return result;
}

// For m = 2, 3, ... n - 1 (entry m - 2): the mean k and the variance v
// (divisor m) of the class counts, the width as the difference of the first
// two midpoints, and the cost (2k - v)/width^2.  Returns the first m of
// smallest cost.
short ShimazakiShinomoto(const double* x, short n, double* cost, double* width) {
  if (n < 3) return n;
  std::vector<short> counts(n);
  std::vector<double> mids(n);
  for (short m = 2; m < n; ++m) {
    double w;
    EqualWidthHistogram(x, n, counts.data(), mids.data(), &w, m);
    double sum = 0;
    for (short i = 0; i < m; ++i) sum += counts[i];
    const double mean = sum / m;
    double squares = 0;
    for (short i = 0; i < m; ++i) squares += (counts[i] - mean) * (counts[i] - mean);
    const double v = squares / m;
    const double delta = mids[1] - mids[0];
    width[m - 2] = delta;
    cost[m - 2] = (2 * mean - v) / delta / delta;
  }
  return static_cast<short>(numcore::MinIndexOf(cost, static_cast<short>(n - 2)) + 2);
}

}  // namespace location

extern "C" {

short ClassesOptimal(const double* x, short n) {
  try {
    return location::ClassesOptimal(x, n);
  } catch (...) {
    return 0;
  }
}

short ShimazakiShinomoto(const double* x, short n, double* cost, double* width) {
  try {
    return location::ShimazakiShinomoto(x, n, cost, width);
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
