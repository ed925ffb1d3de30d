#include "host.hpp"
#include "statsuite/rankscore.h"

bool host_probe(void* handle) {
  auto mann_whitney = HOST_LOOKUP(handle, MannWhitneyTest);
  auto ansari = HOST_LOOKUP(handle, AnsariBradleyTest);
  const double x[] = {1, 2, 3}, y[] = {4, 5, 6};
  const double x5[] = {1, 2}, y5[] = {3, 4, 5};
  double p = -1, q = -1;
  const double u = mann_whitney(x, 3, y, 3, &p);
  const double a = ansari(x5, 2, y5, 3, &q, 0);
  return host::near(u, 9, 0, "MannWhitneyTest U") &&
         host::near(p, 0.9752327, 1e-7, "MannWhitneyTest p") &&
         host::near(a, 3, 0, "AnsariBradleyTest A") &&
         host::near(q, 0.2563454, 1e-7, "AnsariBradleyTest p");
}
