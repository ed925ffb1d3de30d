/*
 * Requires -1 from the decomposition and the weights routine at each failed allocation; the output
 * arrays are not inspected.
 */
#include "statsuite/trendfit.h"

#include <vector>

#include "alloc_test.hpp"

namespace {
TEST(TrendfitAllocation, FailuresReportMinusOne) {
  const double A[] = {2.0, 1.0, 0.5, 3.0, 1.5, 2.5, 1.0, 0.0, 2.0, 1.0, 3.0, 0.5};
  // U has room for the 6 by 2 input's twelve values.
  std::vector<double> U(12), S(4), V(4), G(9), W(21);
  short s;
  CheckAllocations(
      "SingularValueDecomposition", [] {},
      [&] { s = SingularValueDecomposition(A, 6, 2, U.data(), S.data(), V.data()); },
      [&] { return s == -1; });
  CheckAllocations(
      "Weights", [] {}, [&] { s = Weights(3, 2, G.data(), W.data()); }, [&] { return s == -1; });
}
}  // namespace
