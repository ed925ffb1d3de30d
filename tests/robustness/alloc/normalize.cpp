#include "alloc_test.hpp"
#include "statsuite/normalize.h"

namespace {
// The transformation families document that they allocate nothing.
TEST(NormalizeAllocation, NothingIsAllocated) {
  const double x[] = {0.38, 0.45, 2.89, 0.45, 0.97, 2.42, 0.56, 0.89};
  CheckNoAllocation("BoxCox", [&] { BoxCox(x, 8); });
  CheckNoAllocation("Asinh", [&] { Asinh(x, 8); });
  CheckNoAllocation("ZellnerRevankar", [&] { ZellnerRevankar(x, 8); });
  CheckNoAllocation("YeoJohnson", [&] { YeoJohnson(x, 8); });
  CheckNoAllocation("JohnDraper", [&] { JohnDraper(x, 8); });
  CheckNoAllocation("Manly", [&] { Manly(x, 8); });
}
}  // namespace
