// The plain algorithms behind the fast paths of location, as the tests'
// reference: a fresh histogram and Kuiper test for every class count, and
// the medoid's serial sums for every element.
#pragma once

#include <cmath>
#include <vector>

#include "location/location.hpp"
#include "numcore/ranking.hpp"
#include "numcore/two_sample_ecdf.hpp"

namespace plain {

inline short ClassesOptimal(const double* x, short n) {
  short result = n;
  if (n < 3) return result;
  std::vector<short> counts(n);
  std::vector<double> mids(n), r(n);
  for (short m = 2; m < n; ++m) {
    double w;
    location::EqualWidthHistogram(x, n, counts.data(), mids.data(), &w, m);
    short filled = 0;
    for (short j = 0; j < m; ++j) {
      for (short c = 0; c < counts[j] && filled < n; ++c) r[filled++] = mids[j];
    }
    if (numcore::KuiperTwoSample(x, n, r.data(), n).p > 0.05) {
      result = m;
      break;
    }
    if (w == 0) break;
  }
  return result;
}

inline short ShimazakiShinomoto(const double* x, short n, double* cost, double* width) {
  if (n < 3) return n;
  std::vector<short> counts(n);
  std::vector<double> mids(n);
  for (short m = 2; m < n; ++m) {
    double w;
    location::EqualWidthHistogram(x, n, counts.data(), mids.data(), &w, m);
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

// The medoid only (the medians come from the sorted copy as before).
inline double Medoid(const double* x, short n) {
  const auto score = [x, n](short i) {
    double sum = 0;
    for (short j = 0; j < n; ++j) sum += std::fabs(x[j] - x[i]);
    return sum;
  };
  double best = score(0);
  double medoid = x[0];
  for (short i = 1; i < n; ++i) {
    const double sum = score(i);
    if (sum < best) {
      best = sum;
      medoid = x[i];
    }
  }
  return medoid;
}

}  // namespace plain
