// Consensus ranking by rank sums, and Kendall's coefficient of concordance.
#include <cmath>
#include <limits>
#include <memory>
#include <new>

#include "consensus/aggregation.hpp"
#include "consensus/column_ranks.hpp"
#include "numcore/boundary.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/consensus.h"

namespace consensus {

namespace {

// Scratch of both functions: a permutation, the m × k rank matrix and one
// m-vector.  ok() is false when any block could not be allocated.
struct RankScratch {
  RankScratch(short m, short k)
      : perm(new (std::nothrow) short[m]),
        ranks(new (std::nothrow) double[static_cast<std::size_t>(m) * k]),
        vec(new (std::nothrow) double[m]) {}
  bool ok() const { return perm && ranks && vec; }
  std::unique_ptr<short[]> perm;
  std::unique_ptr<double[]> ranks;
  std::unique_ptr<double[]> vec;
};

// True when every column of X holds one value only (all objects tied).
bool AllColumnsConstant(const double* X, short m, short k) {
  for (short j = 0; j < k; ++j)
    for (short i = 1; i < m; ++i)
      if (X[At(i, j, m)] != X[At(0, j, m)]) return false;
  return true;
}

}  // namespace

short MeanRank(const double* X, short m, short k, double* out) {
  RankScratch s(m, k);
  if (!s.ok()) return numcore::kNoMemory;
  RankColumns(X, m, k, s.ranks.get(), s.perm.get(), s.vec.get());
  for (short i = 0; i < m; ++i) {
    double sum = 0;
    for (short j = 0; j < k; ++j) sum += s.ranks[At(i, j, m)];
    out[i] = sum;
  }
  numcore::PooledMidranks<short>(out, m, s.perm.get(), s.vec.get(), numcore::TieSum::Twelfth);
  return 0;
}

double Concord(const double* X, short m, short k) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  // m = 1 or every column constant: the denominator is zero.
  if (m < 2 || AllColumnsConstant(X, m, k)) return nan;
  RankScratch s(m, k);
  if (!s.ok()) return nan;
  const double ties = RankColumns(X, m, k, s.ranks.get(), s.perm.get(), s.vec.get());

  const double mean = static_cast<double>(k) * (m + 1) / 2;
  double spread = 0;
  for (short i = 0; i < m; ++i) {
    double r = 0;
    for (short j = 0; j < k; ++j) r += s.ranks[At(i, j, m)];
    spread += (r - mean) * (r - mean);
  }
  const double dk = k, dm = m;
  return spread / (dk * (dk * 0.08333333333333333) * dm * (dm * dm - 1) - dk * ties);
}

}  // namespace consensus
