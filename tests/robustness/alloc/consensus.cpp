/*
 * Checks how the expert-ranking routines end when memory runs out: most must return -1 and leave
 * their output columns at the sentinel, Concord must return NaN, and KemenyMedian must still
 * deliver its normal answer.
 */
#include "statsuite/consensus.h"

#include <cmath>
#include <vector>

#include "alloc_test.hpp"

namespace {
// 5 objects by 3 experts, by columns, with a tie.
const double kX[] = {1, 2, 3, 4, 5, 2, 1, 3, 5, 4, 1, 3, 2, 4, 4};
const std::vector<double> kUntouched(5, -7);

// -1 with the outputs not written.
TEST(ConsensusAllocation, FailuresReportMinusOneUntouched) {
  std::vector<double> out, v;
  short s;
  const auto reset = [&] { out = v = kUntouched; };
  // The whole vector is compared, so for the three-element Thurstone27 the two entries past the
  // result are covered as well.
  const auto untouched = [&] { return s == -1 && out == kUntouched; };
  CheckAllocations(
      "MeanRank", reset, [&] { s = MeanRank(kX, 5, 3, out.data()); }, untouched);
  CheckAllocations(
      "KemenyMean", reset, [&] { s = KemenyMean(kX, 5, 3, out.data()); }, untouched);
  CheckAllocations(
      "Thurstone", reset, [&] { s = Thurstone(kX, 5, 3, out.data(), v.data()); },
      [&] { return s == -1 && out == kUntouched && v == kUntouched; });
  const double A[] = {2, 1, 0, 1, 3, 1, 0, 1, 4};
  CheckAllocations(
      "Thurstone27", reset, [&] { s = Thurstone27(A, 3, out.data()); }, untouched);
  double w;
  // Concord has no status, so its return value carries the failure; -7 clears the NaN of the
  // previous run.
  CheckAllocations(
      "Concord", [&] { w = -7; }, [&] { w = Concord(kX, 5, 3); }, [&] { return std::isnan(w); });
}

// Without its scratch the median takes the direct sum: never -1, the same
// expert and column.
TEST(ConsensusAllocation, KemenyMedianFallsBackToTheDirectSum) {
  std::vector<double> out;
  short s = 0;
  // Since the report is constantly false, a run with a failed allocation passes only if its column
  // and s match the undisturbed run bit for bit.
  CheckAllocations(
      "KemenyMedian", [&] { out = kUntouched; }, [&] { s = KemenyMedian(kX, 5, 3, out.data()); },
      [] { return false; },
      [&] {
        std::vector<double> r = out;
        r.push_back(s);
        return r;
      });
}
}  // namespace
