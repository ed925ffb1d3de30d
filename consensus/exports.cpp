// Exported shims of the consensus library: each checks its arguments, calls
// the internal function and keeps every exception inside.
#include "consensus/aggregation.hpp"
#include "consensus/kemeny.hpp"
#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/consensus.h"

extern "C" {

short MeanRank(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::MeanRank(X, m, k, out); });
}

double Concord(const double* X, short m, short k) {
  if (m < 1 || k < 1) return numcore::kNaN;
  return numcore::GuardNaN([&] { return consensus::Concord(X, m, k); });
}

short KemenyMedian(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::KemenyMedian(X, m, k, out); });
}

short KemenyMean(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::KemenyMean(X, m, k, out); });
}

short Thurstone(const double* X, short m, short n, double* u, double* v) {
  // The products are of order max(m, n).
  const long side = m > n ? m : n;
  if (m < 1 || n < 1 || !numcore::WithinMatrixLimit(side, side)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::Thurstone(X, m, n, u, v); });
}

short Thurstone27(const double* A, short n, double* x) {
  if (n < 1 || !numcore::WithinMatrixLimit(n, n)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return consensus::Thurstone27(A, n, x); });
}

}  // extern "C"
