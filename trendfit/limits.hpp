// Checks shared by the two decompositions: matrix sizes and overflow.
#pragma once

#include <cmath>
#include <cstddef>

namespace trendfit {

// The suite's matrices hold at most 32,767 elements (16-bit element counts);
// the exported functions reject larger ones with -2.
inline bool WithinMatrixLimit(long rows, long cols) { return rows * cols <= 32767; }

// True when every one of the count elements of x is a finite double.
inline bool AllFinite(const double* x, std::ptrdiff_t count) {
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    if (!std::isfinite(x[i])) return false;
  }
  return true;
}

}  // namespace trendfit
