/*
 * Fails the allocations of the exact and randomization tests one by one and expects NaN in the
 * statistic and in the levels they write. The two-sample and paired tests may instead recover with
 * identical results, while the table tests must report each failure. The closed-form tests are
 * only checked for making no heap request.
 */
#include "statsuite/enumtest.h"

#include <cmath>
#include <vector>

#include "alloc_test.hpp"

namespace {
const double kX[] = {1.2, 2.5, 3.1, 4.0, 4.7, 5.3};
// The paired tests read just the first six values; 2.5 and 4.0 also occur in kX, so the pooled
// sample has ties.
const double kY[] = {2.5, 3.4, 4.0, 5.9, 6.1, 7.2, 7.7};

// An exhausted heap gives NaN in the result and every out-value.
TEST(EnumtestAllocation, FailuresGiveNaN) {
  double v, p;
  // Starting from a number keeps a NaN left by the previous run from passing as a fresh report.
  const auto reset = [&] { v = p = -7; };
  const auto nan_both = [&] { return std::isnan(v) && std::isnan(p); };
  // The sorts survive a failed allocation of their own by falling back.
  const auto vp = [&] { return std::vector<double>{v, p}; };
  CheckAllocations(
      "RandomITest", reset, [&] { v = RandomITest(kX, 6, kY, 7, &p); }, nan_both, vp);
  CheckAllocations(
      "RandomTest", reset, [&] { v = RandomTest(kX, 6, kY, &p); }, nan_both, vp);
  CheckAllocations(
      "WilcoxonExact", reset, [&] { v = WilcoxonExact(kX, 6, kY, 7, &p); }, nan_both, vp);
  CheckAllocations(
      "WilcoxonSignedExact", reset, [&] { v = WilcoxonSignedExact(kX, 6, kY, &p); }, nan_both, vp);
  CheckAllocations(
      "WaldWolfowitzTest", reset, [&] { v = WaldWolfowitzTest(kX, 6, kY, 7, &p); }, nan_both, vp);
}

TEST(EnumtestAllocation, TableTestsGiveNaN) {
  double v, p, q;
  const auto reset = [&] { v = p = q = -7; };
  // No result list is given, so all three values must turn NaN at each failed allocation.
  CheckAllocations(
      "FisherTest", reset, [&] { v = FisherTest(5, 2, 1, 6, &p, &q); },
      [&] { return std::isnan(v) && std::isnan(p) && std::isnan(q); });
  CheckAllocations(
      "BarnardTest", reset, [&] { v = BarnardTest(5, 2, 1, 6, &p, &q); },
      [&] { return std::isnan(v) && std::isnan(p) && std::isnan(q); });
  CheckAllocations(
      "McNemarExact", reset, [&] { v = McNemarExact(9, 3, &p); },
      [&] { return std::isnan(v) && std::isnan(p); });
}

TEST(EnumtestAllocation, ClosedFormsAllocateNothing) {
  double p;
  CheckNoAllocation("McNemarTest", [&] { McNemarTest(9, 3, &p); });
  CheckNoAllocation("McNemarYates", [&] { McNemarYates(9, 3, &p); });
  CheckNoAllocation("SignTest", [&] { SignTest(kX, 6, kY, &p); });
}
}  // namespace
