/*
 * Looks up three exports through a library handle and returns true only if each reproduces a known
 * value; && stops at the first that does not.
 */
#include "host.hpp"
#include "statsuite/tailprob.h"

bool host_probe(void* handle) {
  auto normal = HOST_LOOKUP(handle, NormalDistribution);
  auto inverse_t = HOST_LOOKUP(handle, InverseTDistribution);
  auto range = HOST_LOOKUP(handle, RangeStudentDistribution);
  return host::near(normal(1.96), 0.9750021, 1e-7, "NormalDistribution(1.96)") &&
         host::near(inverse_t(10, 0.975), 2.228139, 1e-6, "InverseTDistribution(10, 0.975)") &&
         host::near(range(3.877, 3, 10), 0.9500, 5e-5, "RangeStudentDistribution(3.877, 3, 10)");
}
