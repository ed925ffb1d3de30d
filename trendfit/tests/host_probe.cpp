/*
 * Calls Weights through the handle and compares two five-point quadratic weights with exact
 * fractions; W is 3 x 5 by columns.
 */
#include "host.hpp"
#include "statsuite/trendfit.h"

bool host_probe(void* handle) {
  auto weights = HOST_LOOKUP(handle, Weights);
  double G[9], W[15];
  if (weights(2, 2, G, W) != 0) return false;
  return host::near(W[0], -3.0 / 35, 1e-12, "Weights(2, 2) first smoothing weight") &&
         host::near(W[6], 17.0 / 35, 1e-12, "Weights(2, 2) centre smoothing weight");
}
