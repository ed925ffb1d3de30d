// Kemeny median and mean rankings as internal routines.
#pragma once

namespace consensus {

short KemenyMedian(const double* X, short m, short k, double* out);

// Exhaustive search over the m! strict rankings, scoring each candidate
// from a table of pair costs.
short KemenyMean(const double* X, short m, short k, double* out);

}  // namespace consensus
