// Export shim of the sample covariance (compiled into groupcomp as well).
#include "assoc/cov.hpp"

#include "statsuite/assoc.h"

extern "C" double Cov(const double* x, const double* y, short n) {
  return assoc::Cov(x, y, n);
}
