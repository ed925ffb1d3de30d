/*
 * Checks that each transformation family, in its three forms, makes no heap request.
 */
#include "statsuite/normalize.h"

#include "alloc_test.hpp"

namespace {
// The transformation families document that they allocate nothing.
TEST(NormalizeAllocation, NothingIsAllocated) {
  const double x[] = {0.38, 0.45, 2.89, 0.45, 0.97, 2.42, 0.56, 0.89};
// FAMILY(BoxCox) checks BoxCox, BoxCoxML and BoxCoxTransform; the pasted names also label the
// messages.
#define FAMILY(Name)                                           \
  CheckNoAllocation(#Name, [&] { Name(x, 8); });               \
  CheckNoAllocation(#Name "ML", [&] { Name##ML(x, 8, 0.5); }); \
  CheckNoAllocation(#Name "Transform", [&] { Name##Transform(2.5, 0.5); });
  FAMILY(BoxCox)
  FAMILY(Asinh)
  FAMILY(ZellnerRevankar)
  FAMILY(YeoJohnson)
  FAMILY(JohnDraper)
  FAMILY(Manly)
#undef FAMILY
}
}  // namespace
