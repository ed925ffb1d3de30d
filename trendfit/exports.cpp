// Exported shims of the trend-fitting library: each checks its arguments,
// calls the internal function and keeps every exception inside (an
// exhausted heap reports kNoMemory).
#include <cstddef>

#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/trendfit.h"
#include "trendfit/decompositions.hpp"

extern "C" {

short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                 double* V) {
  if (m < 1 || n < 1 || !numcore::WithinMatrixLimit(m, n) || !numcore::WithinMatrixLimit(n, n))
    return numcore::kDomain;
  // A NaN or an infinity makes every sum of products meaningless.
  if (numcore::AnyNonFinite(A, static_cast<std::ptrdiff_t>(m) * n)) return numcore::kDomain;
  return numcore::GuardStatus(
      [&] { return trendfit::SingularValueDecomposition(A, m, n, U, S, V); });
}

short Weights(short h, short d, double* G, double* W) {
  if (h < 0 || d < 0) return numcore::kDomain;
  const long n = 2L * h + 1, c = d + 1L;
  if (!numcore::WithinMatrixLimit(n, c) || !numcore::WithinMatrixLimit(c, c))
    return numcore::kDomain;
  return numcore::GuardStatus([&] { return trendfit::Weights(h, d, G, W); });
}

}  // extern "C"
