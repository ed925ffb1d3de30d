// Calls Median through the loaded library: 1 ... 100 at 0.95 gives the
// median 50.5 with the 40th smallest and 40th largest values as limits.
#include "host.hpp"
#include "statsuite/location.h"

bool host_probe(void* handle) {
  auto f = HOST_LOOKUP(handle, Median);
  if (!f) return false;
  double x[100];
  for (int i = 0; i < 100; ++i) x[i] = 100 - i;
  double median = 0, lower = 0, upper = 0;
  f(x, 100, 0.95, &median, &lower, &upper);
  return host::near(median, 50.5, 0, "Median") && host::near(lower, 40, 0, "lower") &&
         host::near(upper, 61, 0, "upper");
}
