// Kemeny median and mean rankings as internal routines (the tests compare
// the fast search with the literal one).
#pragma once

namespace consensus {

short KemenyMedian(const double* X, short m, short k, double* out);

// Exhaustive search over the m! strict rankings, scoring each candidate
// from a table of pair costs.
short KemenyMean(const double* X, short m, short k, double* out);

// The same search scoring each candidate by Σₗ KemenyDistance(p, column l)
// as written; the reference for KemenyMean.
short KemenyMeanLiteral(const double* X, short m, short k, double* out);

}  // namespace consensus
