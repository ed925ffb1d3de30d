/*
 * Decides whether a layout can be read and forms the sums that the test statistics start from. The
 * checking functions return -1 or false for an unusable layout. The summing functions check
 * nothing and divide by the sizes they are given, so a check has to come first. Sums come in two
 * forms, direct ones and ones taken about the first observation.
 */
#include "groupcomp/layout.hpp"

#include "numcore/sums.hpp"

namespace groupcomp {

// Sizes 3, 2, 4 give starts 0, 3, 5; a k of 0 or less gives an empty vector.
std::vector<std::ptrdiff_t> GroupStarts(const short* sizes, short k) {
  std::vector<std::ptrdiff_t> starts(k > 0 ? k : 0);
  std::ptrdiff_t at = 0;
  for (int i = 0; i < k; ++i) {
    starts[i] = at;
    at += sizes[i];
  }
  return starts;
}

int UsableGroupedTotal(const short* sizes, short k, short min_size) {
  if (k < 2) return -1;
  int total = 0;
  for (int i = 0; i < k; ++i) {
    if (sizes[i] < min_size) return -1;
    total += sizes[i];
    // Testing inside the loop stops the sum early, so the int total cannot overflow however many
    // groups there are.
    if (total > kMaxObservations) return -1;
  }
  return total;
}

bool OneWayUsable(const short* sizes, short k) {
  const int total = UsableGroupedTotal(sizes, k, 1);
  // Three groups of one fail since 3 > 3 is false; sizes 1, 1, 2 pass with one degree of freedom
  // within groups.
  return total >= 0 && total > k;
}

int UsableProduct(short a, short min_a, short b, short min_b) {
  if (a < min_a || b < min_b) return -1;
  const long product = static_cast<long>(a) * b;
  // 181 x 181 = 32761 is accepted, while 200 x 200 = 40000 gives -1.
  return product <= kMaxObservations ? static_cast<int>(product) : -1;
}

OneWaySums OneWayTotals(const double* x, const short* sizes, short k) {
  OneWaySums s;
  s.totals.resize(k);
  const double* obs = x;
  for (int i = 0; i < k; ++i) {
    double total = 0;
    for (int j = 0; j < sizes[i]; ++j) {
      total += obs[j];
      s.Q += obs[j] * obs[j];
    }
    obs += sizes[i];
    s.totals[i] = total;
    // An empty group would make this 0/0 and turn A into NaN.
    s.A += total * total / sizes[i];
    s.G += total;
  }
  return s;
}

TwoWaySums TwoWayTotals(const double* x, short b, short t) {
  TwoWaySums s;
  s.columns.assign(t, 0.0);
  s.rows.assign(b, 0.0);
  for (int j = 0; j < t; ++j) {
    const double* column = x + static_cast<std::ptrdiff_t>(j) * b;
    for (int i = 0; i < b; ++i) {
      s.columns[j] += column[i];
      s.rows[i] += column[i];
      s.Q += column[i] * column[i];
    }
  }
  return s;
}

OneWayShifted OneWayShiftedSums(const double* x, const short* sizes, short k) {
  OneWayShifted s;
  s.means.resize(k);
  // Subtracting one constant from all values leaves the sums of squares unchanged but makes the
  // numbers small. At least one observation must exist.
  const double c = x[0];
  double grand = 0;
  std::ptrdiff_t N = 0;
  const double* group = x;
  for (int i = 0; i < k; ++i) {
    double total = 0;
    for (int j = 0; j < sizes[i]; ++j) total += group[j] - c;
    s.means[i] = total / sizes[i];
    grand += total;
    N += sizes[i];
    s.ss_within += numcore::ShiftedSumOfSquares(group, sizes[i]);
    group += sizes[i];
  }
  const double m = grand / static_cast<double>(N);
  for (int i = 0; i < k; ++i) {
    const double d = s.means[i] - m;
    // For groups {10, 12} and {20}, c is 10, the shifted means are 1 and 10, m is 12/3 = 4, and
    // the sum is 2 * 9 + 1 * 36 = 54.
    s.ss_between += sizes[i] * (d * d);
  }
  return s;
}

TwoWayShifted TwoWayShiftedSums(const double* x, short b, short t) {
  TwoWayShifted s;
  s.column_means.assign(t, 0.0);
  s.row_means.assign(b, 0.0);
  const double c = x[0];
  for (int j = 0; j < t; ++j) {
    const double* column = x + static_cast<std::ptrdiff_t>(j) * b;
    for (int i = 0; i < b; ++i) {
      s.column_means[j] += column[i] - c;
      s.row_means[i] += column[i] - c;
    }
  }
  double grand = 0;
  // The column entries are still totals here, so the grand mean must be formed before they are
  // divided by b.
  for (int j = 0; j < t; ++j) grand += s.column_means[j];
  grand /= static_cast<double>(b) * t;
  for (double& m : s.column_means) m /= b;
  for (double& m : s.row_means) m /= t;
  for (int j = 0; j < t; ++j) {
    const double d = s.column_means[j] - grand;
    s.ss_columns += d * d;
  }
  s.ss_columns *= b;
  for (int i = 0; i < b; ++i) {
    const double d = s.row_means[i] - grand;
    s.ss_rows += d * d;
  }
  s.ss_rows *= t;
  for (int j = 0; j < t; ++j) {
    const double* column = x + static_cast<std::ptrdiff_t>(j) * b;
    for (int i = 0; i < b; ++i) {
      // The shift cancels: c enters twice with each sign, so e equals the residual of the original
      // values.
      const double e = (column[i] - c) - s.row_means[i] - s.column_means[j] + grand;
      s.ss_residual += e * e;
    }
  }
  return s;
}

}  // namespace groupcomp
