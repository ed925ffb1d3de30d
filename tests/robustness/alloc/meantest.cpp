/*
 * Calls each mean and variance test once with the hook armed so far ahead that nothing fails, and
 * requires a request count of 0. The returned statistics are ignored.
 */
#include "statsuite/meantest.h"

#include "alloc_test.hpp"

namespace {
// The mean tests document that they allocate nothing.
TEST(MeantestAllocation, NothingIsAllocated) {
  // The samples differ in length, so the paired test takes 5 pairs and leaves the last x unused.
  const double x[] = {5.1, 4.8, 6.2, 5.5, 4.8, 5.9}, y[] = {6.3, 7.1, 5.9, 6.8, 7.4};
  // The reference mean is handed over by address.
  const double mu = 5.2;
  double p;
  CheckNoAllocation("StudentTest", [&] { StudentTest(x, 6, &mu, &p); });
  CheckNoAllocation("StudentPairedTest", [&] { StudentPairedTest(x, 5, y, &p); });
  CheckNoAllocation("StudentUnpairedTest", [&] { StudentUnpairedTest(x, 6, y, 5, &p); });
  CheckNoAllocation("WelchTest", [&] { WelchTest(x, 6, y, 5, &p); });
  CheckNoAllocation("CochranCoxTest", [&] { CochranCoxTest(x, 6, y, 5, &p); });
  CheckNoAllocation("PagurovaTest", [&] { PagurovaTest(x, 6, y, 5, &p); });
  CheckNoAllocation("FTest", [&] { FTest(x, 6, y, 5, &p); });
  CheckNoAllocation("CramerTest", [&] { CramerTest(x, 6, y, 5, &p); });
  CheckNoAllocation("ChenTest", [&] { ChenTest(x, 6, &mu, &p); });
  CheckNoAllocation("Transgression", [&] { Transgression(x, 6, y, 5); });
}
}  // namespace
