// Exported shims of the clustering procedures: each checks its arguments,
// calls the internal function and keeps every exception inside (an
// allocation failure anywhere inside reports kNoMemory).
#include <cstddef>

#include "numcore/boundary.hpp"
#include "partition/hierarchical.hpp"
#include "partition/kmeans.hpp"
#include "statsuite/partition.h"

namespace {
// Centres and merged clusters are averages of profiles, so a NaN or an
// infinite value makes them meaningless; such data are refused.
bool NonFiniteData(const double* data, int m, int p) {
  return m > 0 && p > 0 && numcore::AnyNonFinite(data, static_cast<std::ptrdiff_t>(m) * p);
}
}  // namespace

extern "C" {

int McQueen(const double* data, int m, int p, int K, int code, int* assignment, double* centres) {
  if (m < 1 || p < 1 || K < 1 || K > m || NonFiniteData(data, m, p)) return numcore::kDomain;
  return numcore::GuardStatus(
      [&] { return partition::McQueen(data, m, p, K, code, assignment, centres); });
}

int King(const double* data, int m, int p, int code, int* first, int* second, double* dist) {
  if (p < 0 || (m >= 2 && NonFiniteData(data, m, p))) return numcore::kDomain;
  return numcore::GuardStatus(
      [&] { return partition::King(data, m, p, code, first, second, dist); });
}

int Ward(const double* data, int m, int p, int* first, int* second, double* criterion) {
  if (p < 0 || (m >= 2 && NonFiniteData(data, m, p))) return numcore::kDomain;
  return numcore::GuardStatus(
      [&] { return partition::Ward(data, m, p, first, second, criterion); });
}

}  // extern "C"
