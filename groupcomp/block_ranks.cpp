// Tests of t treatments over b blocks (a two-way layout stored by columns,
// block i being x[i], x[i + b], ..., x[i + (t - 1) b]): Friedman's
// statistic and Page's score on ranks within blocks, and Cochran's Q for
// 0/1 responses.
#include <cmath>
#include <cstddef>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/boundary.hpp"
#include "numcore/ranking.hpp"

namespace groupcomp {
namespace {

// R_j: the sum over the blocks, in block order, of the midrank that column j
// receives when each block's t values are ranked among themselves.
std::vector<double> WithinBlockRankSums(const double* x, short b, short t) {
  std::vector<double> sums(t, 0.0);
  std::vector<double> block(t);
  std::vector<short> perm(t);
  std::vector<double> sorted_ranks(t);
  for (int i = 0; i < b; ++i) {
    for (int j = 0; j < t; ++j) block[j] = x[i + static_cast<std::ptrdiff_t>(j) * b];
    numcore::PooledMidranks(block.data(), t, perm.data(), sorted_ranks.data());
    for (int j = 0; j < t; ++j) sums[j] += block[j];
  }
  return sums;
}

}  // namespace

// S * 12 / b / t / (t + 1) - b * 3 * (t + 1), S = sum R_j^2.
double Friedman(const double* x, short b, short t) {
  const std::vector<double> sums = WithinBlockRankSums(x, b, t);
  double s = 0;
  for (int j = 0; j < t; ++j) s += sums[j] * sums[j];
  return s * 12 / b / t / (t + 1) - b * 3 * (t + 1);
}

// L = sum (t - j) R_j over zero-based columns j (the first column weighs t);
// returns (L - E) / sqrt(V) with E = b t (t + 1)^2 / 4 and
// V = b (t^3 - t)^2 / 144 / (t - 1).
double Page(const double* x, short b, short t, double* L) {
  const std::vector<double> sums = WithinBlockRankSums(x, b, t);
  double weighted = 0;
  for (int j = 0; j < t; ++j) weighted += (t - j) * sums[j];
  numcore::Put(L, weighted);
  const double blocks = b;
  const double treatments = t;
  const double e = blocks * treatments * (treatments + 1) * (treatments + 1) / 4;
  const double cubic = treatments * treatments * treatments - treatments;
  const double v = blocks * (cubic * cubic) / 144 / (treatments - 1);
  return (weighted - e) / std::sqrt(v);
}

// |(t SC - G^2) (t - 1) / (t SR - SR2)| with the column totals C_j (G their
// sum, SC the sum of their squares) and the row totals R_i (SR their sum,
// SR2 the sum of their squares).  When no block has a row total strictly
// between 0 and t the denominator is 0 and Q has no value: NaN.
double CochraneQ(const double* x, short b, short t) {
  const TwoWaySums s = TwoWayTotals(x, b, t);
  double g = 0;
  double sc = 0;
  for (int j = 0; j < t; ++j) {
    g += s.columns[j];
    sc += s.columns[j] * s.columns[j];
  }
  double sr = 0;
  double sr2 = 0;
  for (int i = 0; i < b; ++i) {
    sr += s.rows[i];
    sr2 += s.rows[i] * s.rows[i];
  }
  const double denominator = t * sr - sr2;
  if (denominator == 0) return kNaN;
  return std::fabs((t * sc - g * g) * (t - 1) / denominator);
}

}  // namespace groupcomp
