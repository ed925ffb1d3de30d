// The exported C functions of location: each checks its arguments, calls the
// internal function of location.hpp into local results and writes them
// through the caller's pointers (a null pointer is not written).  Counts
// outside a function's limits, NaN data or levels outside (0, 1), and an
// exhausted heap give the failure values the header names.
#include <limits>

#include "location/location.hpp"
#include "numcore/boundary.hpp"
#include "statsuite/location.h"

namespace {

using numcore::AnyNaN;
using numcore::OpenUnit;
using numcore::Put;
using numcore::PutNaN;

// True when x holds both +inf and -inf, whose Walsh average is NaN.
bool OppositeInfinities(const double* x, short n) {
  bool plus = false, minus = false;
  for (short i = 0; i < n; ++i) {
    plus = plus || x[i] == std::numeric_limits<double>::infinity();
    minus = minus || x[i] == -std::numeric_limits<double>::infinity();
  }
  return plus && minus;
}

// The class-count searches' result when no count can be given.
constexpr short kNoClassCount = 0;

// Runs a class-count search; an exhausted heap gives kNoClassCount.
template <class Body>
short ClassCount(Body body) {
  const short m = numcore::GuardStatus(body);
  return m == numcore::kNoMemory ? kNoClassCount : m;
}

// Runs a routine that computes three double results into locals and writes
// them through the caller's pointers; an exhausted heap writes NaN instead.
template <class Body>
void ThreeResults(Body body, double* a, double* b, double* c) {
  numcore::GuardNaN(
      [&] {
        double ra, rb, rc;
        body(&ra, &rb, &rc);
        Put(a, ra);
        Put(b, rb);
        Put(c, rc);
        return 0.0;
      },
      a, b, c);
}

}  // namespace

extern "C" {

void Median(const double* x, short n, double conf, double* median, double* lower, double* upper) {
  if (n < 1 || AnyNaN(x, n) || !OpenUnit(conf)) return PutNaN(median, lower, upper);
  ThreeResults([&](double* m, double* lo, double* hi) { location::Median(x, n, conf, m, lo, hi); },
               median, lower, upper);
}

void PseudoMedian(const double* x, short n, double conf, double* pseudoMedian, double* lower,
                  double* upper) {
  if (n < 1 || n > location::kMaxPseudoMedianSize || AnyNaN(x, n) || !OpenUnit(conf) ||
      OppositeInfinities(x, n))
    return PutNaN(pseudoMedian, lower, upper);
  ThreeResults(
      [&](double* m, double* lo, double* hi) { location::PseudoMedian(x, n, conf, m, lo, hi); },
      pseudoMedian, lower, upper);
}

void MedianVar(const double* x, short n, double* medoid, double* lowMedian, double* highMedian) {
  if (n < 1 || AnyNaN(x, n)) return PutNaN(medoid, lowMedian, highMedian);
  ThreeResults([&](double* m, double* lo, double* hi) { location::MedianVar(x, n, m, lo, hi); },
               medoid, lowMedian, highMedian);
}

void Inter(const double* x, short n, double* q1, double* q3) {
  if (n < 2 || AnyNaN(x, n)) return PutNaN(q1, q3);
  numcore::GuardNaN(
      [&] {
        double r1, r3;
        location::Inter(x, n, &r1, &r3);
        Put(q1, r1);
        Put(q3, r3);
        return 0.0;
      },
      q1, q3);
}

double InterRange(const double* x, short n) {
  if (n < 2 || AnyNaN(x, n)) return numcore::kNaN;
  return numcore::GuardNaN([&] { return location::InterRange(x, n); });
}

short ClassesOptimal(const double* x, short n) {
  if (n < 3) return n;
  if (numcore::AnyNonFinite(x, n)) return kNoClassCount;
  return ClassCount([&] { return location::ClassesOptimal(x, n); });
}

short ShimazakiShinomoto(const double* x, short n, double* cost, double* width) {
  if (n < 3) return n;
  if (numcore::AnyNonFinite(x, n)) {
    for (short j = 0; j < n - 2; ++j) cost[j] = width[j] = numcore::kNaN;
    return kNoClassCount;
  }
  return ClassCount([&] { return location::ShimazakiShinomoto(x, n, cost, width); });
}

}  // extern "C"
