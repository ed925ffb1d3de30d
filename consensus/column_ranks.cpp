/*
 * Copies each expert's column into ranks, has PooledMidranks turn it into midranks in place, and
 * adds up the tie terms it returns.
 */
#include "consensus/column_ranks.hpp"

#include "numcore/ranking.hpp"

namespace consensus {

double RankColumns(const double* X, short m, short k, double* ranks, short* perm, double* scratch) {
  double ties = 0;
  for (short j = 0; j < k; ++j) {
    double* column = ranks + At(0, j, m);
    for (short i = 0; i < m; ++i) column[i] = X[At(i, j, m)];
    ties += numcore::PooledMidranks<short>(column, m, perm, scratch, numcore::TieSum::Twelfth);
  }
  return ties;
}

}  // namespace consensus
