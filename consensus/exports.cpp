// Exported shims of the consensus library: each checks its arguments, calls
// the internal function and keeps every exception inside.
#include <cstddef>

#include "consensus/aggregation.hpp"
#include "consensus/kemeny.hpp"
#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/consensus.h"

namespace {
// Scores are compared by order, so infinities are kept; a NaN has no place
// in an order and is refused.
bool HasNaN(const double* X, short m, short k) {
  return numcore::AnyNaN(X, static_cast<std::ptrdiff_t>(m) * k);
}
// The Thurstone products are sums: an infinity makes them meaningless.
bool HasNonFinite(const double* X, short m, short n) {
  return numcore::AnyNonFinite(X, static_cast<std::ptrdiff_t>(m) * n);
}
}  // namespace

extern "C" {

short MeanRank(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1 || HasNaN(X, m, k)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::MeanRank(X, m, k, out); });
}

double Concord(const double* X, short m, short k) {
  if (m < 1 || k < 1 || HasNaN(X, m, k)) return numcore::kNaN;
  return numcore::GuardNaN([&] { return consensus::Concord(X, m, k); });
}

short KemenyMedian(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1 || HasNaN(X, m, k)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::KemenyMedian(X, m, k, out); });
}

short KemenyMean(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1 || HasNaN(X, m, k)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::KemenyMean(X, m, k, out); });
}

short Thurstone(const double* X, short m, short n, double* u, double* v) {
  // The products are of order max(m, n).
  const long side = m > n ? m : n;
  if (m < 1 || n < 1 || !numcore::WithinMatrixLimit(side, side) || HasNonFinite(X, m, n))
    return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::Thurstone(X, m, n, u, v); });
}

short Thurstone27(const double* A, short n, double* x) {
  if (n < 1 || !numcore::WithinMatrixLimit(n, n) || HasNonFinite(A, n, n)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::Thurstone27(A, n, x); });
}

}  // extern "C"
