// Kemeny median and mean rankings as internal routines.
#pragma once

#include <cstddef>

namespace consensus {

// Memory for the pair sign bits of all k columns beyond which the median
// compares columns through their dense ranks instead.
inline constexpr std::size_t kKemenyBitsBudget = std::size_t{32} << 20;

// The column distances are computed once per pair, through pair sign bits
// or (beyond bits_budget bytes, columns without NaN) dense ranks.
short KemenyMedian(const double* X, short m, short k, double* out,
                   std::size_t bits_budget = kKemenyBitsBudget);

// Exhaustive search over the m! strict rankings, scoring each candidate
// from a table of pair costs.
short KemenyMean(const double* X, short m, short k, double* out);

}  // namespace consensus
