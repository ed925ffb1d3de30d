/*
 * Checks the heap use of the distribution functions. InverseSerialDistribution is the one expected
 * to allocate, and it must return NaN whenever a request fails. The others are called once each
 * with the hook counting, and a single request is enough to fail the check.
 */
#include "statsuite/tailprob.h"

#include <cmath>

#include "alloc_test.hpp"

namespace {
TEST(TailprobAllocation, RunsDistributionGivesNaN) {
  double v = 0;
  // The function has no status or out-parameter, so NaN in the return value is the only sign of
  // failure. The completed run must give a number, and it must have allocated at least once.
  CheckAllocations(
      "InverseSerialDistribution", [&] { v = -7; }, [&] { v = InverseSerialDistribution(5, 7, 4); },
      [&] { return std::isnan(v); });
}
// The other distribution functions work in fixed storage.
TEST(TailprobAllocation, DistributionFunctionsAllocateNothing) {
  // The results are discarded, because only the request count matters; it covers just the path
  // taken for these arguments.
  CheckNoAllocation("NormalDistribution", [] { NormalDistribution(1.96); });
  CheckNoAllocation("InverseNormalDistribution", [] { InverseNormalDistribution(0.975); });
  CheckNoAllocation("ChiSquareDistribution", [] { ChiSquareDistribution(3, 3.8); });
  CheckNoAllocation("FDistribution", [] { FDistribution(3, 10, 3.7); });
  CheckNoAllocation("TDistribution", [] { TDistribution(10, 2.2); });
  CheckNoAllocation("InverseTDistribution", [] { InverseTDistribution(10, 0.975); });
  CheckNoAllocation("NormalIntegral", [] { NormalIntegral(1.96); });
  CheckNoAllocation("InverseChiSquareDistribution", [] { InverseChiSquareDistribution(3, 0.05); });
  CheckNoAllocation("ChiSquareDistributionNC", [] { ChiSquareDistributionNC(3, 2.5, 7.8); });
  CheckNoAllocation("InverseChiSquareDistributionNC",
                    [] { InverseChiSquareDistributionNC(3, 2.5, 0.05); });
  CheckNoAllocation("GammaDistribution", [] { GammaDistribution(2.5, 2, 1.5, 0); });
  CheckNoAllocation("PagurovaDistribution", [] { PagurovaDistribution(9, 14, 0.3, 2.1); });
  CheckNoAllocation("InversePagurovaDistribution",
                    [] { InversePagurovaDistribution(9, 14, 0.3, 0.975); });
  CheckNoAllocation("LambdaDistribution", [] { LambdaDistribution(1.36); });
  CheckNoAllocation("SmirnovGrubbsDistribution", [] { SmirnovGrubbsDistribution(10, 0.05); });
  CheckNoAllocation("ThompsonDistribution", [] { ThompsonDistribution(10, 0.05); });
  CheckNoAllocation("RangeStudentDistribution", [] { RangeStudentDistribution(3.5, 3, 10); });
  CheckNoAllocation("DunnDistribution", [] { DunnDistribution(2.4, 4); });
}
}  // namespace
