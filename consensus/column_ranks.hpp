// Midranks of each expert's column of a judgement matrix.
#pragma once

#include "numcore/matrix.hpp"

namespace consensus {

// Ranks column j of X (m objects × k experts, by columns) into column j of
// ranks (m × k): midranks within the column, rank 1 for the smallest value.
// perm (m entries) and scratch (m values) are the caller's.  Returns the sum
// over the columns of their tie terms Σ(t³ − t)/12.
double RankColumns(const double* X, short m, short k, double* ranks, short* perm, double* scratch);

// Flat index of element (i, j) of a matrix with m rows.
using numcore::At;

}  // namespace consensus
