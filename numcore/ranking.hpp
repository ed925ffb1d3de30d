// Sorting, midrank ranking and one-pass vector statistics.
//
// Every routine is a template on the index type I (the type of counts,
// indices, permutation entries and integer results): the libraries use
// I = short, the clustering library I = int.  The results are identical for
// both wherever the 16-bit values do not overflow.
//
// Deduction: I is taken from the count `n` for the sorts, the rankings and
// the double-vector statistics (pass a `short` count for the 16-bit form; a
// permutation argument must then be `short*` as well), and from the count
// array for CountSum/CountMax and the permutation for ScatterByIndex.  An
// explicit argument (SortAscending<short>(…)) always works.
//
// The selection sorts' tie-breaking and their permutation are part of the
// results: the order of tied values they leave is visible in the runs tests
// and the Savage scores.  A permutation entry k holds the position, before
// the sort, of the value that now stands at position k.
//
// The sorts run in O(n log n): a tournament tree over the positions finds
// at every step the element the selection scan would pick, so the final
// array and the permutation are those of the quadratic selection sort, bit
// for bit (NaN and signed zeros included).  For more than kTreeSortMin
// elements they allocate the tree (2·2^⌈log2 n⌉ 32-bit entries) with
// std::nothrow and fall back to the quadratic scan when that fails, so they
// never throw.  Nothing else here allocates except PooledMidranks without
// scratch arguments (std::vector; std::bad_alloc propagates to the caller).
// Counts below 1 do nothing unless stated otherwise.  Loop counters are
// wider than I, so a count of 32767 with I = short is served without
// overflow.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace numcore {

namespace detail {
template <class I>
using Same = std::type_identity_t<I>;
using Index = std::ptrdiff_t;

// Which element the selection scan of positions i … n−1 picks.  The scan
// starts with the candidate at i and moves it to j when Moves(candidate
// value, x[j]); the three rules pick the first minimum, the last maximum
// and the last minimum.
enum class Pick { FirstMin, LastMax, LastMin };

template <Pick P>
constexpr bool Moves(double candidate, double xj) {
  if constexpr (P == Pick::FirstMin) return candidate > xj;
  if constexpr (P == Pick::LastMax) return candidate <= xj;
  return candidate >= xj;
}

// Quadratic selection sort: at step i the scan picks its candidate among
// positions i … n−1 and x[i] is swapped with it, also when the candidate is
// i itself; `carry(i, candidate)` repeats each swap on the partner array.
template <Pick P, class Carry>
void SelectionSortScan(double* x, Index n, Carry carry) {
  for (Index i = 0; i < n; ++i) {
    Index cand = i;
    for (Index j = i + 1; j < n; ++j) {
      if (Moves<P>(x[cand], x[j])) cand = j;
    }
    const double t = x[i];
    x[i] = x[cand];
    x[cand] = t;
    carry(i, cand);
  }
}

// Below this size the scan is cheaper than building the tree.
inline constexpr Index kTreeSortMin = 64;

// The same sort in O(n log n).  When x[i] is NaN every comparison with it is
// false, so the scan keeps i.  Otherwise the scan never moves onto a NaN and
// ends at the first minimum (last maximum, last minimum) of the non-NaN
// values of i … n−1, ties being exact equality (−0 == +0).  A tournament
// tree over the positions holds that winner: a node keeps the winner of its
// two children, where the right child wins when it is a live non-NaN
// position and the left is not, or when Moves(left value, right value).
// Sorted positions (< i) and the padding are dead (−1).  This combination is
// associative (a maximum under a total preorder with a fixed tie side), so
// the root is the winner of the whole live range.  After the swap only the
// leaves i (now dead) and candidate (new value) change.  Returns false,
// having done nothing, when the tree cannot be allocated.
template <Pick P, class Carry>
bool SelectionSortTree(double* x, Index n, Carry carry) {
  Index leaves = 1;
  while (leaves < n) leaves *= 2;
  std::unique_ptr<std::int32_t[]> tree(new (std::nothrow) std::int32_t[2 * leaves]);
  if (!tree) return false;
  auto live = [x](std::int32_t k) { return k >= 0 && x[k] == x[k]; };
  auto winner = [&](std::int32_t left, std::int32_t right) {
    if (!live(right)) return left;
    if (!live(left) || Moves<P>(x[left], x[right])) return right;
    return left;
  };
  for (Index k = 0; k < leaves; ++k) {
    tree[leaves + k] = k < n ? static_cast<std::int32_t>(k) : -1;
  }
  for (Index t = leaves - 1; t >= 1; --t) tree[t] = winner(tree[2 * t], tree[2 * t + 1]);
  auto refresh = [&](Index leaf) {
    for (Index t = (leaves + leaf) / 2; t >= 1; t /= 2) {
      tree[t] = winner(tree[2 * t], tree[2 * t + 1]);
    }
  };
  for (Index i = 0; i < n; ++i) {
    const Index cand = x[i] == x[i] ? tree[1] : i;
    const double t = x[i];
    x[i] = x[cand];
    x[cand] = t;
    carry(i, cand);
    tree[leaves + i] = -1;
    refresh(i);
    if (cand != i) refresh(cand);
  }
  return true;
}

template <Pick P, class Carry>
void SelectionSort(double* x, Index n, Carry carry) {
  if (n > kTreeSortMin && SelectionSortTree<P>(x, n, carry)) return;
  SelectionSortScan<P>(x, n, carry);
}

template <class I>
void SortWithPermutation(double* x, I n, I* perm, I flag, bool descending) {
  const bool withPerm = flag == 1;
  if (withPerm) {
    for (Index i = 0; i < n; ++i) perm[i] = static_cast<I>(i);
  }
  auto carry = [&](Index i, Index cand) {
    if (!withPerm) return;
    const I t = perm[i];
    perm[i] = perm[cand];
    perm[cand] = t;
  };
  if (descending) {
    SelectionSort<Pick::LastMax>(x, n, carry);
  } else {
    SelectionSort<Pick::FirstMin>(x, n, carry);
  }
}

// Midranks of an ascending array; returns Σ(t³ − t) over tie groups, each
// term multiplied by the 80-bit 1/12 and rounded to double when `twelfth`.
template <class I>
double RankSortedImpl(const double* sorted, double* ranks, I n, bool twelfth) {
  constexpr long double kTwelfth = 0.0833333333333333333333L;
  const Index count = n;
  double ties = 0;
  Index p = 1;  // 1-based position of the start of the current run
  while (p <= count) {
    Index last = p - 1;  // zero-based end of the run
    while (last < count - 1 && sorted[last + 1] == sorted[last]) ++last;
    const Index t = last - (p - 1) + 1;
    if (t == 1) {
      ranks[p - 1] = static_cast<double>(p);
    } else {
      const double td = static_cast<double>(t);
      const double term = td * td * td - td;
      ties += twelfth ? static_cast<double>(term * kTwelfth) : term;
      double sum = 0;
      for (Index q = p; q < p + t; ++q) sum += static_cast<double>(q);
      const double mean = sum / td;
      for (Index q = p - 1; q < p - 1 + t; ++q) ranks[q] = mean;
    }
    p += t;
  }
  return ties;
}
}  // namespace detail

// Ascending selection sort of x[0 … n−1].  With flag exactly 1, perm (n
// entries) receives the permutation; any other flag leaves perm untouched
// (it may then be null).  On ties the first (lowest-index) minimum of the
// remaining positions is chosen; the sort is not stable.
template <class I>
void SortAscending(double* x, I n, detail::Same<I>* perm, detail::Same<I> flag) {
  detail::SortWithPermutation<I>(x, n, perm, flag, false);
}

// Descending selection sort; on ties the last (highest-index) maximum of the
// remaining positions is chosen.  Permutation as in SortAscending.
template <class I>
void SortDescending(double* x, I n, detail::Same<I>* perm, detail::Same<I> flag) {
  detail::SortWithPermutation<I>(x, n, perm, flag, true);
}

// Ascending selection sort of the key x that repeats every swap on y; on
// ties the last (highest-index) minimum is chosen.
template <class I>
void SortAscendingPaired(double* x, double* y, I n) {
  detail::SelectionSort<detail::Pick::LastMin>(
      x, n, [y](detail::Index i, detail::Index cand) {
        const double t = y[i];
        y[i] = y[cand];
        y[cand] = t;
      });
}

// dst[perm[i]] = src[i] for i = 0 … n−1: returns values computed in sorted
// order to the order of the unsorted data.  perm must hold n distinct
// indices in 0 … n−1.
template <class I>
void ScatterByIndex(const double* src, double* dst, detail::Same<I> n, const I* perm) {
  for (detail::Index i = 0; i < n; ++i) dst[perm[i]] = src[i];
}

// 1-based midranks of the ascending array `sorted` into ranks[0 … n−1];
// tied (exactly equal) values share the mean of their positions.  Returns
// Σ(t³ − t)/12 over tie groups (0 without ties or for n < 1).
template <class I>
double RankSorted(const double* sorted, double* ranks, I n) {
  return detail::RankSortedImpl<I>(sorted, ranks, n, true);
}

// As RankSorted, but returns Σ(t³ − t) undivided.
template <class I>
double RankSortedRaw(const double* sorted, double* ranks, I n) {
  return detail::RankSortedImpl<I>(sorted, ranks, n, false);
}

// Which tie sum PooledMidranks returns.
enum class TieSum {
  Raw,     // Σ(t³ − t), as RankSortedRaw
  Twelfth  // Σ(t³ − t)/12, as RankSorted
};

// The midrank ranking that every rank procedure uses.  On entry values[0 …
// n−1] holds the pooled data (for two samples: the first sample, then the
// second); the routine sorts a copy with SortAscending (permutation on),
// ranks it with RankSorted or RankSortedRaw and scatters the ranks back, so
// on return values[i] is the midrank of the value that stood at position i.
// perm and ranks are caller-owned scratch of n entries each (their contents
// on return: the permutation, and the ranks in sorted order).  Returns the
// tie sum of `kind`.
template <class I>
double PooledMidranks(double* values, I n, detail::Same<I>* perm, double* ranks,
                      TieSum kind = TieSum::Raw) {
  SortAscending<I>(values, n, perm, 1);
  const double ties = kind == TieSum::Raw ? RankSortedRaw<I>(values, ranks, n)
                                          : RankSorted<I>(values, ranks, n);
  ScatterByIndex<I>(ranks, values, n, perm);
  return ties;
}

// As above with scratch of its own (std::vector; throws std::bad_alloc when
// the heap is exhausted, so callers that report −1 catch it).
template <class I>
double PooledMidranks(double* values, I n, TieSum kind = TieSum::Raw) {
  const std::size_t size = n > 0 ? static_cast<std::size_t>(n) : 0;
  std::vector<I> perm(size);
  std::vector<double> ranks(size);
  return PooledMidranks<I>(values, n, perm.data(), ranks.data(), kind);
}

// Copies x[0 … nx−1] then y[0 … ny−1] into pool (nx + ny entries), the
// layout PooledMidranks expects for two samples.
template <class I>
void PoolSamples(const double* x, I nx, const double* y, detail::Same<I> ny, double* pool) {
  detail::Index k = 0;
  for (detail::Index i = 0; i < nx; ++i) pool[k++] = x[i];
  for (detail::Index j = 0; j < ny; ++j) pool[k++] = y[j];
}

// Sum of x[0 … n−1] in index order, starting from 0.
template <class I>
double VectorSum(const double* x, I n) {
  double s = 0;
  for (detail::Index i = 0; i < n; ++i) s += x[i];
  return s;
}

// Largest element; needs n >= 1.
template <class I>
double MaxOf(const double* x, I n) {
  double m = x[0];
  for (detail::Index i = 1; i < n; ++i) {
    if (x[i] > m) m = x[i];
  }
  return m;
}

// Smallest element; needs n >= 1.
template <class I>
double MinOf(const double* x, I n) {
  double m = x[0];
  for (detail::Index i = 1; i < n; ++i) {
    if (x[i] < m) m = x[i];
  }
  return m;
}

// Zero-based index of the first smallest element; needs n >= 1.
template <class I>
I MinIndexOf(const double* x, I n) {
  detail::Index k = 0;
  for (detail::Index i = 1; i < n; ++i) {
    if (x[i] < x[k]) k = i;
  }
  return static_cast<I>(k);
}

// Unbiased variance in one pass: (Q − n·m·m)/(n − 1) with S and Q the sum
// and sum of squares and m = S/n.  Needs n >= 2 (n = 1 divides by zero).
template <class I>
double SampleVariance(const double* x, I n) {
  double s = 0;
  double q = 0;
  for (detail::Index i = 0; i < n; ++i) {
    s += x[i];
    q += x[i] * x[i];
  }
  const double dn = static_cast<double>(n);
  const double m = s / dn;
  return (q - dn * m * m) / static_cast<double>(n - 1);
}

// Sum of the counts in the arithmetic of I, wrapping modulo 2^bits (two
// 16-bit counts of 30000 sum to −5536).
template <class I>
I CountSum(const I* c, detail::Same<I> n) {
  using U = std::make_unsigned_t<I>;
  U s = 0;
  for (detail::Index i = 0; i < n; ++i) s = static_cast<U>(s + static_cast<U>(c[i]));
  return static_cast<I>(s);
}

// Largest count; needs n >= 1.
template <class I>
I CountMax(const I* c, detail::Same<I> n) {
  I m = c[0];
  for (detail::Index i = 1; i < n; ++i) {
    if (c[i] > m) m = c[i];
  }
  return m;
}

// a[i] = b[i] + a[i].
template <class I>
void VectorAdd(double* a, const double* b, I n) {
  for (detail::Index i = 0; i < n; ++i) a[i] = b[i] + a[i];
}

// a[i] = c·a[i].
template <class I>
void VectorScale(double* a, I n, double c) {
  for (detail::Index i = 0; i < n; ++i) a[i] = c * a[i];
}

// Absolute pooled two-proportion z of a 2×2 table (a b / c d) whose columns
// are the two samples: the first column has a of a + c units with the
// property, the second b of b + d.  0 when any margin (a + c, b + d, a + b,
// c + d) is 0.
inline double TwoProportionZ(double a, double b, double c, double d) {
  if (a + c == 0 || b + d == 0 || a + b == 0 || c + d == 0) return 0;
  return std::fabs(a / (a + c) - b / (b + d)) * (a + b + c + d) /
         std::sqrt((a + b) * (c + d) * (1 / (a + c) + 1 / (b + d)));
}

}  // namespace numcore
