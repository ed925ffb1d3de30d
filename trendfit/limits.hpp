// Checks shared by the two decompositions: overflow.
#pragma once

#include <cmath>
#include <cstddef>

namespace trendfit {

// True when every one of the count elements of x is a finite double.
inline bool AllFinite(const double* x, std::ptrdiff_t count) {
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    if (!std::isfinite(x[i])) return false;
  }
  return true;
}

}  // namespace trendfit
