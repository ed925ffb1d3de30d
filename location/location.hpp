// Internal entry points of the descriptive statistics.  The exported C
// functions of statsuite/location.h (location/exports.cpp) are thin shims
// over these, with the same arguments and results; the shims add the guards
// for counts outside the caller's limits and for an exhausted heap (the
// scratch copies are std::vectors, which throw std::bad_alloc).
#pragma once

#include <cmath>

namespace location {

// The largest sample whose count of Walsh averages n(n + 1)/2 fits a
// 16-bit count.
inline constexpr short kMaxPseudoMedianSize = 255;

void Median(const double* x, short n, double conf, double* median, double* lower, double* upper);
void PseudoMedian(const double* x, short n, double conf, double* pseudoMedian, double* lower,
                  double* upper);
void MedianVar(const double* x, short n, double* medoid, double* lowMedian, double* highMedian);
void Inter(const double* x, short n, double* q1, double* q3);
double InterRange(const double* x, short n);

// Equal-width histogram of x with m classes between min x and max x: counts
// and midpoints of the m classes and the class width w.  Classes are
// half-open [e_j, e_j+1) except the last, which is closed.
void EqualWidthHistogram(const double* x, short n, short* counts, double* mids, double* w, short m);
short ClassesOptimal(const double* x, short n);
short ShimazakiShinomoto(const double* x, short n, double* cost, double* width);

// The 1-based order k of a confidence limit from its raw value: truncated
// toward zero and raised to 1 when below 1 (also for NaN).  It is capped at
// (count + 1)/2, the middle order, which binds only for a negative z (a
// confidence level below 0) and keeps both limits inside the count values.
inline short LimitOrder(double raw, int count) {
  const double k = std::trunc(raw);
  if (!(k >= 1)) return 1;
  const int middle = (count + 1) / 2;
  if (k > middle) return static_cast<short>(middle);
  return static_cast<short>(k);
}

}  // namespace location
