// Helpers shared by the exported shims of enumtest: the result written for
// input outside the caller's limits, and the guard that keeps exceptions
// (an exhausted heap) from crossing the C boundary.
#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace enumtest {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// True when every count is finite and non-negative and they total at most
// total (the counts of a table, or the discordant pair counts).
inline bool CountsServed(std::initializer_list<double> counts, double total) {
  double sum = 0;
  for (double v : counts) {
    if (!(v >= 0) || !std::isfinite(v)) return false;
    sum += v;
  }
  return sum <= total;
}

// Writes NaN through every given out-pointer and returns NaN.
template <class... Out>
double Unavailable(Out*... out) {
  ((*out = kNaN), ...);
  return kNaN;
}

// Runs body(); if it throws, writes NaN through the out-pointers and returns
// NaN instead.
template <class Body, class... Out>
double Shielded(Body body, Out*... out) noexcept {
  try {
    return body();
  } catch (...) {
    return Unavailable(out...);
  }
}

}  // namespace enumtest
