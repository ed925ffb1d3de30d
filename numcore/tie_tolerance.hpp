// The relative tolerance of the exact tests' comparisons with the observed
// table: a configuration that ties the observed one in exact arithmetic but
// lands one rounding step away still counts.  A probability counts when it
// is at most P0·(1 + kTieTolerance), a z statistic when it is at least
// z0·(1 − kTieTolerance).
#pragma once

namespace numcore {

inline constexpr double kTieTolerance = 1e-7;

}  // namespace numcore
