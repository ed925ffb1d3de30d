// Midranks of each expert's column of a judgement matrix.
#pragma once

#include <cstddef>

namespace consensus {

// Ranks column j of X (m objects × k experts, by columns) into column j of
// ranks (m × k): midranks within the column, rank 1 for the smallest value.
// perm (m entries) and scratch (m values) are the caller's.  Returns the sum
// over the columns of their tie terms Σ(t³ − t)/12.
double RankColumns(const double* X, short m, short k, double* ranks, short* perm,
                   double* scratch);

// Flat index of element (i, j) of a matrix with m rows.
inline std::size_t At(std::size_t i, std::size_t j, std::size_t m) { return i + j * m; }

}  // namespace consensus
