#pragma once

namespace partition {

// Agglomerative clustering with a distance code and merges by plain
// averages of the two profiles; see King in statsuite/partition.h.
int King(const double* data, int m, int p, int code, int* first, int* second, double* dist);

// Agglomerative clustering by the size-weighted Euclidean criterion; see
// Ward in statsuite/partition.h.
int Ward(const double* data, int m, int p, int* first, int* second, double* criterion);

}  // namespace partition
