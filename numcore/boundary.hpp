// The C boundary of every library: named statuses, the NaN policy's input
// checks and the one guard that keeps exceptions inside.
//
// Every exported shim is `extern "C"` and noexcept in effect: it checks its
// arguments, calls the internal function that computes, and passes the
// result on.  An exception (only std::bad_alloc can arise: the internal
// functions throw nothing else) becomes the failure value the header names:
// kNoMemory for a status, NaN for a double result.  Scalar output pointers
// may be null; a null one is not written (Put).
#pragma once

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <new>

namespace numcore {

// Statuses returned by the exports that return a status.
inline constexpr short kOk = 0;
inline constexpr short kNoMemory = -1;       // scratch memory could not be allocated
inline constexpr short kDomain = -2;         // invalid argument or data (NaN, sizes, layout)
inline constexpr short kNoConvergence = -3;  // an iteration reached its bound

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// True when any of the first n values is NaN (n <= 0 reads nothing).
inline bool AnyNaN(const double* x, std::ptrdiff_t n) {
  for (std::ptrdiff_t i = 0; i < n; ++i)
    if (std::isnan(x[i])) return true;
  return false;
}
inline bool AnyNaN(std::initializer_list<double> values) {
  for (double v : values)
    if (std::isnan(v)) return true;
  return false;
}
// True when any of the first n values is NaN or infinite.
inline bool AnyNonFinite(const double* x, std::ptrdiff_t n) {
  for (std::ptrdiff_t i = 0; i < n; ++i)
    if (!std::isfinite(x[i])) return true;
  return false;
}
// A probability that an inverse or a confidence level can serve: inside
// (0, 1); NaN and the ends are refused.
inline bool OpenUnit(double p) { return p > 0 && p < 1; }

// Writes v through p unless p is null.
template <class T>
inline void Put(T* p, T v) {
  if (p != nullptr) *p = v;
}
// Writes NaN through every non-null pointer given.
template <class... Out>
inline void PutNaN(Out*... out) {
  (Put(out, kNaN), ...);
}

// Runs body() and returns its double result; if it throws, writes NaN
// through the given out-pointers and returns NaN.
template <class Body, class... Out>
inline double GuardNaN(Body body, Out*... out) noexcept {
  try {
    return body();
  } catch (...) {
    PutNaN(out...);
    return kNaN;
  }
}

// Runs body() and returns its status; if it throws, returns kNoMemory.
template <class Body>
inline short GuardStatus(Body body) noexcept {
  try {
    return static_cast<short>(body());
  } catch (...) {
    return kNoMemory;
  }
}

}  // namespace numcore
