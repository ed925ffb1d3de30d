#include <cmath>

#include "alloc_test.hpp"
#include "statsuite/tailprob.h"

namespace {
TEST(TailprobAllocation, RunsDistributionGivesNaN) {
  double v = 0;
  CheckAllocations("InverseSerialDistribution", [&] { v = -7; },
                   [&] { v = InverseSerialDistribution(5, 7, 4); }, [&] { return std::isnan(v); });
}
// The other distribution functions work in fixed storage.
TEST(TailprobAllocation, DistributionFunctionsAllocateNothing) {
  CheckNoAllocation("ChiSquareDistributionNC", [] { ChiSquareDistributionNC(3, 2.5, 7.8); });
  CheckNoAllocation("RangeStudentDistribution", [] { RangeStudentDistribution(3.5, 3, 10); });
  CheckNoAllocation("InversePagurovaDistribution",
                    [] { InversePagurovaDistribution(9, 14, 0.3, 0.975); });
  CheckNoAllocation("DunnDistribution", [] { DunnDistribution(2.4, 4); });
}
}  // namespace
