// The full distance matrix of a working matrix, as the literal clustering
// procedures of the tests use it.
#pragma once

#include <vector>

#include "partition/distance.hpp"

namespace partition_test {

// Fills the h × h matrix dist[i·h + k] = distance from profile i to
// profile k of the working matrix (h rows, p columns).  0, or the status of
// ProfileDistance.
inline int DistanceMatrix(const double* work, double* dist, const double* V, int h, int p,
                          int code) {
  std::vector<double> x(p > 0 ? p : 1), y(p > 0 ? p : 1);
  for (int i = 0; i < h; ++i) {
    for (int k = 0; k < h; ++k) {
      partition::GatherProfile(work, h, p, i, x.data());
      partition::GatherProfile(work, h, p, k, y.data());
      const int status = partition::ProfileDistance(x.data(), y.data(), V, p, code,
                                                    &dist[static_cast<long>(i) * h + k]);
      if (status != 0) return status;
    }
  }
  return 0;
}

}  // namespace partition_test
