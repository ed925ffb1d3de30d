/*
 * Obtains two test functions through the opaque handle, runs each on one small table, and returns
 * true only if the three comparisons with known values hold.
 */
#include "host.hpp"
#include "statsuite/enumtest.h"

bool host_probe(void* handle) {
  auto fisher = HOST_LOOKUP(handle, FisherTest);
  auto mcnemar = HOST_LOOKUP(handle, McNemarTest);
  double negative = 0, positive = 0, p = 0;
  const double z = fisher(3, 1, 1, 3, &negative, &positive);
  const double chi2 = mcnemar(10, 4, &p);
  return host::near(z, 1.414213562, 1e-9, "FisherTest(3, 1, 1, 3) z") &&
         host::near(negative + positive, 0.4857142857, 1e-9, "FisherTest(3, 1, 1, 3) level") &&
         host::near(chi2, 36.0 / 14, 1e-12, "McNemarTest(10, 4)");
}
