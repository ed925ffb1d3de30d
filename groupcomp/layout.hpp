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

// Column totals, row totals and the sum of squares Q of a b x t two-way
// layout stored by columns.  Each total adds its cells in ascending index;
// Q adds the squares in storage order.
struct TwoWaySums {
  std::vector<double> columns;
  std::vector<double> rows;
  double Q = 0;
};
TwoWaySums TwoWayTotals(const double* x, short b, short t);

}  // namespace groupcomp
