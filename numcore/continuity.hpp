// The continuity correction of a statistic built on an absolute difference.
#pragma once

namespace numcore {

// |difference| less the correction, clamped at 0: a difference smaller than
// the correction is no evidence at all, and the square of a negative
// remainder would grow again.  Exactly absDifference − correction wherever
// that is >= 0; NaN passes.
inline double ContinuityCorrected(double absDifference, double correction) {
  const double d = absDifference - correction;
  return d < 0 ? 0 : d;
}

}  // namespace numcore
