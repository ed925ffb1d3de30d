// Steps shared by the groupcomp procedures: reading the grouped, balanced
// and two-way layouts, the sums of squares that several statistics start
// from, and the pair order of the pairwise outputs.
#pragma once

#include <cstddef>
#include <vector>

#include "numcore/boundary.hpp"

namespace groupcomp {

using numcore::kNaN;

// The largest number of observations a 16-bit count can address.
inline constexpr int kMaxObservations = 32767;

// Index of the first observation of each group in a grouped sample.
std::vector<std::ptrdiff_t> GroupStarts(const short* sizes, short k);

// The total N of the group sizes when a grouped sample can be read as laid
// out: k >= 2, every size >= min_size and N <= 32767.  Otherwise -1.
int UsableGroupedTotal(const short* sizes, short k, short min_size);

// True when a grouped sample suits a one-way analysis of variance: k >= 2,
// every size >= 1, N > k and N <= 32767.
bool OneWayUsable(const short* sizes, short k);

// a*b when a >= min_a, b >= min_b and a*b <= 32767 (a balanced sample or a
// two-way layout that 16-bit counts can address).  Otherwise -1.
int UsableProduct(short a, short min_a, short b, short min_b);

// Calls f(i, j, index) for every pair i < j of k items, in the order
// (0,1), (0,2), ..., (0,k-1), (1,2), ..., (k-2,k-1); index counts from 0.
template <class F>
void ForEachPair(int k, F f) {
  std::ptrdiff_t index = 0;
  for (int i = 0; i < k - 1; ++i) {
    for (int j = i + 1; j < k; ++j) f(i, j, index++);
  }
}

// The sums the one-way analysis of variance starts from, accumulated in one
// pass over the groups in storage order: Q = sum of all x^2, the group
// totals T_i, A = sum of T_i^2 / n_i and G = sum of T_i.
struct OneWaySums {
  std::vector<double> totals;
  double Q = 0;
  double A = 0;
  double G = 0;
};
OneWaySums OneWayTotals(const double* x, const short* sizes, short k);

// The one-way decomposition for data whose one-pass sums cancel (offset
// data, or groups far apart compared with their spread): every value is
// taken about the first observation c, the means are those of x - c, the
// within-groups sum of squares adds each group's ShiftedSumOfSquares and
// the between-groups one is sum n_i (m_i - m)^2 about the shifted grand
// mean m.  Differences of the shifted means keep their digits.
struct OneWayShifted {
  std::vector<double> means;  // of x - c, one per group
  double ss_within = 0;
  double ss_between = 0;
};
OneWayShifted OneWayShiftedSums(const double* x, const short* sizes, short k);

// Column totals, row totals and the sum of squares Q of a b x t two-way
// layout stored by columns.  Each total adds its cells in ascending index;
// Q adds the squares in storage order.
struct TwoWaySums {
  std::vector<double> columns;
  std::vector<double> rows;
  double Q = 0;
};
TwoWaySums TwoWayTotals(const double* x, short b, short t);

// The two-way decomposition without replication for data whose one-pass
// sums cancel: about the first observation, with row, column and grand
// means of the shifted values, the sums of squares of the columns
// b sum (C_j - G)^2, of the rows t sum (R_i - G)^2 and the residual
// sum (x_ij - R_i - C_j + G)^2, and the shifted means themselves.
struct TwoWayShifted {
  std::vector<double> column_means;
  std::vector<double> row_means;
  double ss_columns = 0;
  double ss_rows = 0;
  double ss_residual = 0;
};
TwoWayShifted TwoWayShiftedSums(const double* x, short b, short t);

}  // namespace groupcomp
