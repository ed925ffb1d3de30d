/*
 * Fails the allocations of the clustering routines in turn and requires -1 from each, with no
 * fallback accepted. McQueen must also leave its centres unwritten.
 */
#include "statsuite/partition.h"

#include <vector>

#include "alloc_test.hpp"

namespace {
const double kData[] = {1.0, 1.4, 0.8, 5.2, 5.9, 0.8, 6.3, 1.1,
                        2.1, 2.6, 1.7, 7.4, 6.8, 1.7, 8.0, 2.3};

// -1 with everything released; McQueen's centres are written only on
// success.
TEST(PartitionAllocation, FailuresReportMinusOne) {
  // Joining 8 objects into one tree takes 7 merges, hence the length of first, second and dist.
  std::vector<int> a(8), first(7), second(7);
  std::vector<double> centres, dist(7);
  int s;
  const std::vector<double> unset(4, -7);
  // The trace adds the code to a failure message, since the check names repeat for each one.
  for (int code : {0, 2, 5, 11}) {
    SCOPED_TRACE(code);
    CheckAllocations(
        "McQueen", [&] { centres = unset; },
        [&] { s = McQueen(kData, 8, 2, 2, code, a.data(), centres.data()); },
        [&] { return s == -1 && centres == unset; });
    CheckAllocations(
        "King", [] {},
        [&] { s = King(kData, 8, 2, code, first.data(), second.data(), dist.data()); },
        [&] { return s == -1; });
  }
  CheckAllocations(
      "Ward", [] {}, [&] { s = Ward(kData, 8, 2, first.data(), second.data(), dist.data()); },
      [&] { return s == -1; });
}
}  // namespace
