/*
 * Calls the library's estimators on a fixed, unsorted sample and prints a row for each. Results
 * come back through pointers, and centre, lower and upper serve two calls in turn, so each row is
 * printed before the next call.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/location.h"

// One small sample summarised: the median and pseudo-median with 95 %
// limits, the quartiles, and the two histogram class-count choices.
STATSUITE_DEMO(3, location) {
  auto median = DEMO_FN(library, Median);
  auto pseudo = DEMO_FN(library, PseudoMedian);
  auto inter = DEMO_FN(library, Inter);
  auto classes = DEMO_FN(library, ClassesOptimal);
  auto shimazaki = DEMO_FN(library, ShimazakiShinomoto);
  const double x[] = {1.5, 3, 2, 8, 4, 4, 10, 6, 7, 5};
  double centre, lower, upper;
  std::printf("  x = {1.5, 3, 2, 8, 4, 4, 10, 6, 7, 5}\n");
  median(x, 10, 0.95, &centre, &lower, &upper);
  std::printf("  %-30s %6.3f  [%.3f, %.3f]\n", "median, 95% limits", centre, lower, upper);
  pseudo(x, 10, 0.95, &centre, &lower, &upper);
  std::printf("  %-30s %6.3f  [%.3f, %.3f]\n", "pseudo-median, 95% limits", centre, lower, upper);
  double q1, q3;
  inter(x, 10, &q1, &q3);
  std::printf("  %-30s %6.3f, %.3f\n", "quartiles q1, q3", q1, q3);
  double cost[8], width[8];
  std::printf("  %-30s %6d\n", "classes (Kuiper test)", classes(x, 10));
  const short m = shimazaki(x, 10, cost, width);
  // The widths start at two classes, so the width for m classes is at m - 2: m = 5 reads width[3].
  // The eight entries cover m from 2 to 9.
  std::printf("  %-30s %6d  (width %.3f)\n", "classes (Shimazaki-Shinomoto)", m, width[m - 2]);
}
