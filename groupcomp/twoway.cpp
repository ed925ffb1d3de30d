// Two-way layouts without replication (b blocks by t treatments, stored by
// columns): the two F ratios of the analysis of variance and Scheffe's
// pairwise F values of the rows and of the columns.
#include <cstddef>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/boundary.hpp"
#include "numcore/ranking.hpp"
#include "numcore/sums.hpp"

namespace groupcomp {

// SS_total = Q - G^2/N, SS_columns = sum V_j^2 / b - G^2/N (G the sum of the
// column totals), SS_rows = sum B_i^2 / t - (sum B_i)^2 / N; the residual
// mean square (SS_total - SS_columns - SS_rows) / (t - 1) / (b - 1) must be
// strictly above 1.0e-6, else -2 and nothing is written.  Where the residual
// sum of squares cancels (Q more than 4096 times it: offset data, strong
// effects) the sums of squares are those of TwoWayShiftedSums instead.
short MANOVA(const double* x, short b, short t, double* f_columns, double* f_rows) {
  const short N = static_cast<short>(b * t);
  const TwoWaySums s = TwoWayTotals(x, b, t);
  double a_columns = 0;
  for (int j = 0; j < t; ++j) a_columns += s.columns[j] * s.columns[j] / b;
  const double grand = numcore::VectorSum(s.columns.data(), t);
  const double correction = grand * grand / N;
  const double ss_total = s.Q - correction;
  const double ss_columns = a_columns - correction;

  double a_rows = 0;
  for (int i = 0; i < b; ++i) a_rows += s.rows[i] * s.rows[i] / t;
  const double row_sum = numcore::VectorSum(s.rows.data(), b);
  const double ss_rows = a_rows - row_sum * row_sum / N;

  const double ss_residual = ss_total - ss_columns - ss_rows;
  if (numcore::Cancelled(ss_residual, s.Q)) {
    const TwoWayShifted w = TwoWayShiftedSums(x, b, t);
    const double mse = w.ss_residual / (t - 1) / (b - 1);
    if (!(mse > 1.0e-6)) return numcore::kDomain;
    numcore::Put(f_columns, (w.ss_columns / (t - 1)) / mse);
    numcore::Put(f_rows, (w.ss_rows / (b - 1)) / mse);
    return numcore::kOk;
  }
  const double mse = ss_residual / (t - 1) / (b - 1);
  if (!(mse > 1.0e-6)) return numcore::kDomain;
  numcore::Put(f_columns, (ss_columns / (t - 1)) / mse);
  numcore::Put(f_rows, (ss_rows / (b - 1)) / mse);
  return numcore::kOk;
}

// The residual mean square as in MANOVA, but with G^2/N (G the sum of the
// column totals) subtracted for the rows too; -2 when it is below 1.0e-6.
// Row pair (i, j): t (B_i/t - B_j/t)^2 / (b - 1) / MSE * 0.5; column pair:
// b (V_i/b - V_j/b)^2 / (t - 1) / MSE * 0.5.  Where the residual sum of
// squares cancels, as in MANOVA, TwoWayShiftedSums gives it and the row and
// column means whose differences enter.
short ScheffePair(const double* x, short b, short t, double* row_out, double* col_out) {
  const short N = static_cast<short>(b * t);
  const TwoWaySums s = TwoWayTotals(x, b, t);
  const double grand = numcore::VectorSum(s.columns.data(), t);
  const double correction = grand * grand / N;
  double a_columns = 0;
  for (int j = 0; j < t; ++j) a_columns += s.columns[j] * s.columns[j] / b;
  double a_rows = 0;
  for (int i = 0; i < b; ++i) a_rows += s.rows[i] * s.rows[i] / t;
  const double ss_total = s.Q - correction;
  const double ss_columns = a_columns - correction;
  const double ss_rows = a_rows - correction;

  const double ss_residual = ss_total - ss_columns - ss_rows;
  if (numcore::Cancelled(ss_residual, s.Q)) {
    const TwoWayShifted w = TwoWayShiftedSums(x, b, t);
    const double mse = w.ss_residual / (t - 1) / (b - 1);
    if (mse < 1.0e-6) return numcore::kDomain;
    ForEachPair(b, [&](int i, int j, std::ptrdiff_t pair) {
      const double d = w.row_means[i] - w.row_means[j];
      row_out[pair] = t * (d * d) / (b - 1) / mse * 0.5;
    });
    ForEachPair(t, [&](int i, int j, std::ptrdiff_t pair) {
      const double d = w.column_means[i] - w.column_means[j];
      col_out[pair] = b * (d * d) / (t - 1) / mse * 0.5;
    });
    return numcore::kOk;
  }
  const double mse = ss_residual / (t - 1) / (b - 1);
  if (mse < 1.0e-6) return numcore::kDomain;

  ForEachPair(b, [&](int i, int j, std::ptrdiff_t pair) {
    const double d = s.rows[i] / t - s.rows[j] / t;
    row_out[pair] = t * (d * d) / (b - 1) / mse * 0.5;
  });
  ForEachPair(t, [&](int i, int j, std::ptrdiff_t pair) {
    const double d = s.columns[i] / b - s.columns[j] / b;
    col_out[pair] = b * (d * d) / (t - 1) / mse * 0.5;
  });
  return numcore::kOk;
}

}  // namespace groupcomp
