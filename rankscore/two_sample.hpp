// What the two-sample rank tests share: the result an internal test routine
// hands to its exported shim, the size checks of the shims and the sums
// over one sample's block of the pooled vector.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace rankscore {

inline constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// A statistic and the significance value to write through p; writeP false
// leaves p untouched (the Wilcoxon zero-variance guard).
struct TwoSampleResult {
  double statistic;
  double p;
  bool writeP = true;
};

// The pool of nx + ny values fits a 16-bit count and each sample pointer is
// usable for its size.
inline bool PoolFits(const double* x, short nx, const double* y, short ny) {
  if (nx < 0 || ny < 0 || nx + ny > 32767) return false;
  return (nx == 0 || x != nullptr) && (ny == 0 || y != nullptr);
}

// PoolFits with both samples non-empty, as every test but Wilcoxon needs.
inline bool BothSamples(const double* x, short nx, const double* y, short ny) {
  return nx > 0 && ny > 0 && PoolFits(x, nx, y, ny);
}

// Sum of v[from … to−1] in index order, starting from 0.
inline double SumRange(const std::vector<double>& v, std::size_t from, std::size_t to) {
  double s = 0;
  for (std::size_t i = from; i < to; ++i) s += v[i];
  return s;
}

}  // namespace rankscore
