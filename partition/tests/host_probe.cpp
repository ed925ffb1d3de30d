/*
 * Looks up Ward through the host handle and checks its last criterion and tie choice on {0, 1, 5,
 * 11}.
 */
#include "host.hpp"
#include "statsuite/partition.h"

bool host_probe(void* handle) {
  auto ward = HOST_LOOKUP(handle, Ward);
  const double data[] = {0, 1, 5, 11};
  int first[3], second[3];
  double criterion[3];
  if (ward(data, 4, 1, first, second, criterion) != 0) return false;
  return host::near(criterion[2], 99.0 / 16, 1e-12, "Ward last criterion") && second[1] == 1;
}
