/*
 * Checks the median, range and class-count routines under failing allocations: the estimates must
 * become NaN and a class count must become 0, unless the routine recovers with the same result.
 */
#include "statsuite/location.h"

#include <cmath>
#include <vector>

#include "alloc_test.hpp"

namespace {
const double kX[] = {3.1, 2.4, 5.9, 2.4, 4.4, 1.7, 3.8, 9.6, 2.9, 4.1, 3.3, 0.8};

TEST(LocationAllocation, FailuresGiveNaNOrZeroClasses) {
  double a, b, c;
  const auto reset = [&] { a = b = c = -7; };
  const auto all_nan = [&] { return std::isnan(a) && std::isnan(b) && std::isnan(c); };
  // The sorts survive a failed allocation of their own by falling back.
  const auto abc = [&] { return std::vector<double>{a, b, c}; };
  CheckAllocations(
      "Median", reset, [&] { Median(kX, 12, 0.95, &a, &b, &c); }, all_nan, abc);
  CheckAllocations(
      "PseudoMedian", reset, [&] { PseudoMedian(kX, 12, 0.95, &a, &b, &c); }, all_nan, abc);
  CheckAllocations(
      "MedianVar", reset, [&] { MedianVar(kX, 12, &a, &b, &c); }, all_nan, abc);
  CheckAllocations(
      "Inter", reset, [&] { Inter(kX, 12, &a, &b); },
      [&] { return std::isnan(a) && std::isnan(b); }, abc);
  CheckAllocations(
      "InterRange", reset, [&] { a = InterRange(kX, 12); }, [&] { return std::isnan(a); }, abc);
  short m = 0;
  // Only the count is compared, so a recovered run is not checked for its cost and width arrays.
  const auto classes = [&] { return std::vector<double>{static_cast<double>(m)}; };
  // Here 0 means failure, so the completed run has to find at least one class.
  CheckAllocations(
      "ClassesOptimal", reset, [&] { m = ClassesOptimal(kX, 12); }, [&] { return m == 0; },
      classes);
  double cost[10], width[10];
  CheckAllocations(
      "ShimazakiShinomoto", reset, [&] { m = ShimazakiShinomoto(kX, 12, cost, width); },
      [&] { return m == 0; }, classes);
}
}  // namespace
