/*
 * Records the median, quartile and class-count exports on a short sample and a longer skewed one,
 * using prefixes of the short one to vary the sample size.
 */
#include "statsuite/location.h"

#include "battery.hpp"

namespace {
// Twelve values with a tie (2.4 twice) and an outlier.
const double kSample[] = {3.1, 2.4, 5.9, 2.4, 4.4, 1.7, 3.8, 9.6, 2.9, 4.1, 3.3, 0.8};
// Forty values drawn from a skewed shape, for the class-count searches.
const double kLong[] = {0.12, 0.35, 0.41, 0.58, 0.66, 0.71, 0.74, 0.89, 0.93, 1.02,
                        1.08, 1.11, 1.19, 1.25, 1.31, 1.38, 1.44, 1.52, 1.61, 1.70,
                        1.78, 1.85, 1.97, 2.06, 2.18, 2.31, 2.47, 2.62, 2.80, 3.01,
                        3.25, 3.52, 3.84, 4.21, 4.66, 5.20, 5.87, 6.71, 7.80, 9.35};

// Stores an estimate and its two companions in a fixed order, which the byte record depends on.
void AddThree(battery::Output& out, double a, double b, double c) {
  out.Add(a);
  out.Add(b);
  out.Add(c);
}
}  // namespace

BATTERY(location, Median) {
  auto f = FN(Median);
  double m, lo, hi;
  f(kSample, 12, 0.95, &m, &lo, &hi);
  AddThree(out, m, lo, hi);
  // Dropping the last value, 0.8, makes the count odd: the ordinary median moves from (3.1 + 3.3)
  // / 2 = 3.2 to the single middle value 3.3.
  f(kSample, 11, 0.90, &m, &lo, &hi);
  AddThree(out, m, lo, hi);
  f(kSample, 1, 0.95, &m, &lo, &hi);
  AddThree(out, m, lo, hi);
}
BATTERY(location, PseudoMedian) {
  auto f = FN(PseudoMedian);
  double m, lo, hi;
  f(kSample, 12, 0.95, &m, &lo, &hi);
  AddThree(out, m, lo, hi);
  f(kLong, 40, 0.99, &m, &lo, &hi);
  AddThree(out, m, lo, hi);
}
BATTERY(location, MedianVar) {
  auto f = FN(MedianVar);
  double a, b, c;
  f(kSample, 12, &a, &b, &c);
  AddThree(out, a, b, c);
  f(kSample, 7, &a, &b, &c);
  AddThree(out, a, b, c);
}
BATTERY(location, Inter) {
  auto f = FN(Inter);
  double q1, q3;
  // An even size, an odd size and a sample of just two values.
  for (short n : {12, 11, 2}) {
    f(kSample, n, &q1, &q3);
    out.Add(q1);
    out.Add(q3);
  }
}
BATTERY(location, InterRange) {
  auto f = FN(InterRange);
  out.Add(f(kSample, 12));
  out.Add(f(kLong, 40));
}
BATTERY(location, ClassesOptimal) {
  auto f = FN(ClassesOptimal);
  out.Add(f(kSample, 12));
  out.Add(f(kLong, 40));
}
BATTERY(location, ShimazakiShinomoto) {
  auto f = FN(ShimazakiShinomoto);
  // The arrays hold n - 2 entries, 38 for the forty values.
  double cost[38], width[38];
  out.Add(f(kLong, 40, cost, width));
  out.Add(cost, 38);
  out.Add(width, 38);
  out.Add(f(kSample, 12, cost, width));
  // For twelve values n - 2 is 10; the entries after that still hold the results of the longer
  // sample.
  out.Add(cost, 10);
  out.Add(width, 10);
}
