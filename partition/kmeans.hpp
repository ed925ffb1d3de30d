#pragma once

namespace partition {

// Passes after which k-means gives up with −3.  Convergent inputs settle in
// tens of passes; only assignments that cycle between states of different
// objective reach the bound.
inline constexpr long kMaxPasses = 10000;

// From this many object-centre distances (m·K·p) a pass shares its
// assignment step out to up to 8 threads.
inline constexpr long kParallelDistances = 1L << 17;

// k-means of m objects by p variables into K clusters; see McQueen in
// statsuite/partition.h.
int McQueen(const double* data, int m, int p, int K, int code, int* assignment, double* centres,
            long parallel_from = kParallelDistances);

}  // namespace partition
