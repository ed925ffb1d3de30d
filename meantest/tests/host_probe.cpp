// Calls StudentUnpairedTest through the loaded library: {1, 2, 3} against
// {4, 5, 6} gives t = 3/sqrt(2/3) and the level TDistribution(4, t).
#include "host.hpp"
#include "statsuite/meantest.h"

bool host_probe(void* handle) {
  auto f = HOST_LOOKUP(handle, StudentUnpairedTest);
  if (!f) return false;
  const double x[] = {1, 2, 3}, y[] = {4, 5, 6};
  double level = 0;
  const double t = f(x, 3, y, 3, &level);
  return host::near(t, 3.67423461417477, 1e-12, "StudentUnpairedTest t") &&
         host::near(level, 0.989344179435622, 1e-8, "StudentUnpairedTest level");
}
