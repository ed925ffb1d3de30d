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

// Below this size one walk on the calling thread is quicker than starting
// threads.
inline constexpr short kKemenyParallelFrom = 9;

// Exhaustive search over the m! strict rankings, scoring each candidate
// from a table of pair costs; from m = parallel_from on, the branches below
// the walk's top two levels run on up to 8 threads.
short KemenyMean(const double* X, short m, short k, double* out,
                 short parallel_from = kKemenyParallelFrom);

}  // namespace consensus
