// Empirical ROC curve with its area and the Hanley–McNeil standard error.
// Works in the caller's arrays only: before the curve is written, tpr and
// fpr serve as the scratch of the sort.
#include "rankscore/roc.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "numcore/ranking.hpp"

namespace rankscore {

namespace {

using Pos = std::int32_t;

// Starts n 32-bit integers in the storage of the doubles at d.
Pos* IntegersIn(double* d, int n) {
  Pos* p = reinterpret_cast<Pos*>(d);
  std::uninitialized_fill_n(p, n, Pos{0});
  return std::launder(p);
}

// The pooled scores x then y sorted descending into thresholds exactly as
// the descending selection sort arranges them (each step takes the last
// position holding the largest remaining value), for pools with zeros of
// both signs, where equal values differ in their bits.  The sort is
// followed value group by value group: during a group's turn only the
// element at the current step and the group member at the last position it
// holds are exchanged, so each turn needs the members' positions at its
// start, sorted.  Uses tpr and fpr (n doubles each) as four arrays of n
// integers; returns the element (x then y) at each sorted position, kept in
// the upper half of fpr's storage.
const Pos* SelectionArrangement(const double* x, short nx, const double* y, int n,
                                double* thresholds, double* tpr, double* fpr) {
  auto value = [&](Pos e) { return e < nx ? x[e] : y[e - nx]; };
  Pos* order = IntegersIn(tpr, 2 * n);  // elements by value, descending
  Pos* posOf = order + n;               // position of each element
  Pos* turn = IntegersIn(fpr, 2 * n);   // the current group's positions
  Pos* at = turn + n;                   // element at each position
  for (Pos e = 0; e < n; ++e) order[e] = posOf[e] = at[e] = e;
  std::sort(order, order + n, [&](Pos a, Pos b) { return value(a) > value(b); });

  int i = 0;
  for (int gs = 0; gs < n;) {
    int ge = gs + 1;
    while (ge < n && value(order[ge]) == value(order[gs])) ++ge;
    const int m = ge - gs;
    for (int k = 0; k < m; ++k) turn[k] = posOf[order[gs + k]];
    std::sort(turn, turn + m);
    int front = 0, back = m - 1;
    for (int t = 0; t < m; ++t, ++i) {
      const Pos cand = turn[back];
      if (turn[front] == i) {
        ++front;  // a member at i trades places with the last one
      } else {
        --back;  // an outsider at i takes the last member's place
      }
      const Pos a = at[i], b = at[cand];
      at[i] = b;
      at[cand] = a;
      posOf[b] = i;
      posOf[a] = cand;
    }
    gs = ge;
  }
  for (int k = 0; k < n; ++k) thresholds[k] = value(at[k]);
  return at;
}

// The thresholds are descending; a group is a run of equal ones.  Each
// routine below leaves in c[j] the whole number of scores at or above
// thresholds[j] (as a double), the quantity the curve's shares divide.

// The first index of the run of thresholds equal to thresholds[j].
int GroupStart(const double* thresholds, int j) {
  while (j > 0 && thresholds[j - 1] == thresholds[j]) --j;
  return j;
}

// From the scores themselves: each is counted at the first threshold at or
// below it, and the counts are summed along the thresholds.
void CountAtOrAbove(const double* s, short n, const double* thresholds, int count, double* c) {
  for (int j = 0; j < count; ++j) ::new (static_cast<void*>(c + j)) double(0);
  for (short i = 0; i < n; ++i) {
    const double v = s[i];
    const double* first = std::lower_bound(thresholds, thresholds + count, v,
                                           [](double t, double a) { return t > a; });
    c[first - thresholds] += 1;
  }
  for (int j = 1; j < count; ++j) c[j] += c[j - 1];
}

// From the origin of each sorted position (at[k] < nx: a score of x), as
// SelectionArrangement leaves it in the upper half of fpr's storage: the
// counts of x and y at or above each run.  fpr[j] is written only after
// at[0 … j] has been read, and its storage holds at[2j − n …], so nothing
// is overwritten before it is used.
void CountFromOrigins(const Pos* at, short nx, const double* thresholds, int n, double* cx,
                      double* cy) {
  double x = 0;
  for (int gs = 0; gs < n;) {
    int ge = gs + 1;
    while (ge < n && thresholds[ge] == thresholds[gs]) ++ge;
    for (int k = gs; k < ge; ++k)
      if (at[k] < nx) x += 1;
    for (int j = gs; j < ge; ++j) {
      ::new (static_cast<void*>(cx + j)) double(x);
      ::new (static_cast<void*>(cy + j)) double(ge - x);
    }
    gs = ge;
  }
}

// Turns counts at or above into counts at or below: #s <= t is n less the
// count at or above the previous (larger) run.
void ToAtOrBelow(double* c, short n, const double* thresholds, int count) {
  for (int j = count - 1; j >= 0;) {
    const int gs = GroupStart(thresholds, j);
    const double below = gs > 0 ? n - c[gs - 1] : n;
    for (int k = gs; k <= j; ++k) c[k] = below;
    j = gs - 1;
  }
}

// The trapezoid area over consecutive thresholds of the shares cx/nx and
// cy/ny, in the order of the direction.
double Area(const double* cx, short nx, const double* cy, short ny, int n, bool atOrBelow) {
  double area = 0;
  for (int j = 0; j + 1 < n; ++j) {
    const double t0 = cx[j] / nx, t1 = cx[j + 1] / nx;
    const double f0 = cy[j] / ny, f1 = cy[j + 1] / ny;
    const double width = atOrBelow ? f0 - f1 : f1 - f0;
    area += (t1 + t0) * width * 0.5;
  }
  return area;
}

bool ZerosOfBothSigns(const double* v, int n) {
  bool negative = false, positive = false;
  for (int i = 0; i < n; ++i)
    if (v[i] == 0) (std::signbit(v[i]) ? negative : positive) = true;
  return negative && positive;
}

}  // namespace

RocArea Roc(const double* x, short nx, const double* y, short ny, double* tpr, double* fpr,
            double* thresholds) {
  const int n = nx + ny;
  for (short i = 0; i < nx; ++i) thresholds[i] = x[i];
  for (short i = 0; i < ny; ++i) thresholds[nx + i] = y[i];
  // Without zeros of both signs equal scores are equal bit for bit and any
  // descending sort gives the selection sort's array.
  if (ZerosOfBothSigns(thresholds, n)) {
    const Pos* at = SelectionArrangement(x, nx, y, n, thresholds, tpr, fpr);
    CountFromOrigins(at, nx, thresholds, n, tpr, fpr);
  } else {
    numcore::SortDescendingValues(thresholds, n);
    CountAtOrAbove(x, nx, thresholds, n, tpr);
    CountAtOrAbove(y, ny, thresholds, n, fpr);
  }

  short reversed = 0;
  double a = Area(tpr, nx, fpr, ny, n, false);
  if (a < 0.5) {
    reversed = 1;
    ToAtOrBelow(tpr, nx, thresholds, n);
    ToAtOrBelow(fpr, ny, thresholds, n);
    a = Area(tpr, nx, fpr, ny, n, true);
  }
  for (int j = 0; j < n; ++j) {
    tpr[j] = tpr[j] / nx;
    fpr[j] = fpr[j] / ny;
  }
  const double q1 = a / (2 - a);
  const double q2 = 2 * a * a / (1 + a);
  const double se =
      std::sqrt((a * (1 - a) + (nx - 1) * (q1 - a * a) + (ny - 1) * (q2 - a * a)) / nx / ny);
  return {reversed, a, se};
}

}  // namespace rankscore
