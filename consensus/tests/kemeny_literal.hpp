// The plain Kemeny searches, the tests' references for the fast ones: every
// candidate scored by summing its Kemeny distances to the columns afresh.
#pragma once

#include <vector>

#include "consensus/column_ranks.hpp"
#include "consensus/permutation_walk.hpp"
#include "numcore/kemeny_distance.hpp"

namespace consensus_test {

using consensus::At;

inline double TotalDistanceLiteral(const double* r, const double* X, short m, short k) {
  double total = 0;
  for (short l = 0; l < k; ++l) total += numcore::KemenyDistance(r, X + At(0, l, m), m);
  return total;
}

// The Kemeny mean: every permutation in the walk's order, the first one with
// the smallest total kept.
inline short KemenyMeanLiteral(const double* X, short m, short k, double* out) {
  std::vector<double> p(m);
  for (short i = 0; i < m; ++i) out[i] = p[i] = i + 1;
  double best = TotalDistanceLiteral(p.data(), X, m, k);
  auto leaf = [&] {
    const double t = TotalDistanceLiteral(p.data(), X, m, k);
    if (t < best) {
      best = t;
      for (short i = 0; i < m; ++i) out[i] = p[i];
    }
  };
  auto exchange = [&](short a, short b) {
    const double t = p[a];
    p[a] = p[b];
    p[b] = t;
  };
  consensus::WalkPermutations(m, leaf, exchange);
  return 0;
}

// The Kemeny median: the column with the smallest total, the first on ties.
inline short KemenyMedianLiteral(const double* X, short m, short k, double* out) {
  short chosen = 0;
  double best = 0;
  for (short j = 0; j < k; ++j) {
    const double total = TotalDistanceLiteral(X + At(0, j, m), X, m, k);
    if (j == 0 || total < best) {
      chosen = j;
      best = total;
      for (short i = 0; i < m; ++i) out[i] = X[At(i, j, m)];
    }
  }
  return static_cast<short>(chosen + 1);
}

}  // namespace consensus_test
