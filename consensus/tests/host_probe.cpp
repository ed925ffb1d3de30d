/*
 * Ranks a small table and computes its concordance through functions looked up in a handle,
 * packing the ranking (2, 1, 4, 3) into 2143 for one exact comparison; concordance is 37/45.
 */
#include "host.hpp"
#include "statsuite/consensus.h"

bool host_probe(void* handle) {
  auto concord = HOST_LOOKUP(handle, Concord);
  auto kemeny_mean = HOST_LOOKUP(handle, KemenyMean);
  // Four objects ranked by three experts (columns).
  const double x[] = {2, 1, 3, 4, 2, 1, 4, 3, 1, 2, 4, 3};
  double out[4] = {0, 0, 0, 0};
  const short status = kemeny_mean(x, 4, 3, out);
  return host::near(status, 0, 0, "KemenyMean status") &&
         host::near(out[0] * 1000 + out[1] * 100 + out[2] * 10 + out[3], 2143, 0,
                    "KemenyMean ranking") &&
         host::near(concord(x, 4, 3), 0.8222222222222222, 1e-15, "Concord");
}
