/*
 * Checks exported test functions through a library handle: each is looked up by name, called on a
 * few fixed values and compared with a known result. host_probe evaluates the two rank tests first
 * and calls probe_tables last in the same && chain, so the first mismatch ends the probe with
 * false.
 */
#include "host.hpp"
#include "statsuite/rankscore.h"

// The paired, distribution and table tests: one call each of three of them.
static bool probe_tables(void* handle) {
  auto mcnemar = HOST_LOOKUP(handle, McNemarTest);
  auto smirnov = HOST_LOOKUP(handle, SmirnovExactTest);
  auto chi_square = HOST_LOOKUP(handle, ChiSquareTest);
  const double x[] = {1, 2, 3}, y[] = {4, 5, 6};
  double p = -1, q = -1, r = -1;
  // The statistic is (10 - 4)² / (10 + 4) = 36/14, without a continuity correction.
  const double m = mcnemar(10, 4, &p);
  const double d = smirnov(x, 3, y, 3, &q);
  const double c = chi_square(10, 20, 30, 40, &r, 0);
  return host::near(m, 36.0 / 14, 1e-12, "McNemarTest") &&
         host::near(p, 0.1088094, 1e-7, "McNemarTest p") &&
         host::near(d, 1, 0, "SmirnovExactTest D") &&
         host::near(q, 0.9004382, 1e-7, "SmirnovExactTest p") &&
         host::near(c, 0.7936508, 1e-7, "ChiSquareTest") &&
         host::near(r, 0.3729985, 1e-7, "ChiSquareTest p");
}

bool host_probe(void* handle) {
  auto mann_whitney = HOST_LOOKUP(handle, MannWhitneyTest);
  auto ansari = HOST_LOOKUP(handle, AnsariBradleyTest);
  const double x[] = {1, 2, 3}, y[] = {4, 5, 6};
  const double x5[] = {1, 2}, y5[] = {3, 4, 5};
  double p = -1, q = -1;
  const double u = mann_whitney(x, 3, y, 3, &p);
  // The pool of five has scores 1, 2, 3, 2, 1 counted from both ends, so x = {1, 2} gives A = 1 +
  // 2 = 3. U above is 3 · 3 = 9, every pair being in the same order.
  const double a = ansari(x5, 2, y5, 3, &q, 0);
  return host::near(u, 9, 0, "MannWhitneyTest U") &&
         host::near(p, 0.9752327, 1e-7, "MannWhitneyTest p") &&
         host::near(a, 3, 0, "AnsariBradleyTest A") &&
         host::near(q, 0.2563454, 1e-7, "AnsariBradleyTest p") && probe_tables(handle);
}
