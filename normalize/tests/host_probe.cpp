/*
 * Looks up two functions through the given handle and succeeds only if both reproduce known values
 * within a tolerance.
 */
#include "host.hpp"
#include "statsuite/normalize.h"

bool host_probe(void* handle) {
  auto transform = HOST_LOOKUP(handle, BoxCoxTransform);
  auto ml = HOST_LOOKUP(handle, BoxCoxML);
  const double x[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  return host::near(transform(4, 0.5), 2, 1e-12, "BoxCoxTransform(4, 0.5)") &&
         host::near(ml(x, 10, 1), -11.0778686, 1e-7, "BoxCoxML(1 … 10, 1)");
}
