// The Kemeny distance between two rankings of the same objects, a template
// on the index type (short counts in consensus, int in partition).
#pragma once

namespace numcore {

// sgn(v) with sgn(0) = 0; a NaN difference also gives 0.
inline int SignOfDifference(double v) { return (v > 0) - (v < 0); }

// Σ over all ordered pairs (i, j), i, j = 0 … m−1, of
// |sgn(a[i] − a[j]) − sgn(b[i] − b[j])|: a pair ordered oppositely adds 4
// (2 for each order), a pair tied in exactly one ranking adds 2, the
// diagonal nothing.  The comparisons are exact; m < 1 gives 0.  Needs no
// storage; the sum is a whole number, exact in double.
template <class I>
double KemenyDistance(const double* a, const double* b, I m) {
  double sum = 0;
  for (I i = 0; i < m; ++i) {
    for (I j = 0; j < m; ++j) {
      const int d = SignOfDifference(a[i] - a[j]) - SignOfDifference(b[i] - b[j]);
      sum += d < 0 ? -d : d;
    }
  }
  return sum;
}

}  // namespace numcore
