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
// The sorts run in O(n log n): they follow the selection scan group of
// equal values by group, so the final array and the permutation are those
// of the quadratic selection sort, bit for bit (NaN and signed zeros
// included).  For more than kGroupSortMin elements they allocate scratch
// (about 40 bytes an element) with std::nothrow and fall back to the
// quadratic scan when that fails, so they never throw.  Nothing else here allocates except PooledMidranks without
// scratch arguments (std::vector; std::bad_alloc propagates to the caller).
// Counts below 1 do nothing unless stated otherwise.  Loop counters are
// wider than I, so a count of 32767 with I = short is served without
// overflow.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Below this size the scan is cheaper than the grouped sort.
inline constexpr Index kGroupSortMin = 64;

// Order key of a non-NaN double: equal values (−0 and +0 included) get
// equal keys, and a < b exactly when Key(a) < Key(b).
inline std::uint64_t OrderKey(double v) {
  if (v == 0) v = 0.0;
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return (bits >> 63) != 0 ? ~bits : bits | (std::uint64_t{1} << 63);
}

// The same sort in O(n log n).  What the scan does, step by step:
// - When x[i] is NaN every comparison with it is false, so the scan keeps i
//   and nothing moves; a NaN is never picked either, so NaNs stay where
//   they are.
// - Otherwise the scan picks, among the non-NaN values of i … n−1, the
//   first (last) position holding the smallest value, or the last position
//   holding the largest for the descending sort, ties being exact equality
//   (−0 == +0).  So the values are placed group by group (a group: all
//   elements of one value), in increasing (decreasing) order of value, and
//   the only element that moves besides the one placed is x[i], which goes
//   to the candidate's position.
// Each group therefore keeps the set of positions its elements occupy in a
// heap (smallest position on top for the first minimum, largest for the
// two "last" rules).  A step takes the top of the current group's heap as
// the candidate and, when x[i] belongs to another group (or the same one,
// for the last rules), replaces position i by the candidate's position in
// that group's heap.  The groups come from a stable radix sort of the order
// keys of the non-NaN values.  Returns false, having done nothing, when
// the scratch cannot be allocated.
template <Pick P, class Carry>
bool SelectionSortGroups(double* x, Index n, Carry carry) {
  using Key = std::uint64_t;
  using Pos = std::int32_t;
  constexpr bool kSmallestTop = P == Pick::FirstMin;  // heap order of positions
  constexpr bool kIncreasing = P != Pick::LastMax;    // order of the groups

  std::unique_ptr<Key[]> keyBuf(new (std::nothrow) Key[2 * n]);
  std::unique_ptr<Pos[]> posBuf(new (std::nothrow) Pos[5 * n + 1]);
  if (!keyBuf || !posBuf) return false;
  Key* keys = keyBuf.get();
  Key* keysTmp = keys + n;
  Pos* heap = posBuf.get();    // positions by group: the groups' heaps
  Pos* heapTmp = heap + n;
  Pos* groupAt = heap + 2 * n; // group of the element at a position
  Pos* slotOf = heap + 3 * n;  // index in `heap` of a position
  Pos* start = heap + 4 * n;   // first heap index of each group, and the end

  // Stable LSD radix sort of the non-NaN positions by key, 8 bits a pass;
  // a pass whose digit is the same for every key is skipped.
  Index m = 0;
  for (Index k = 0; k < n; ++k) {
    if (x[k] == x[k]) {
      keys[m] = OrderKey(x[k]);
      heap[m++] = static_cast<Pos>(k);
    }
  }
  {
    std::unique_ptr<Index[]> countBuf(new (std::nothrow) Index[8 * 256]());
    if (!countBuf) return false;
    Index* count = countBuf.get();
    for (Index k = 0; k < m; ++k) {
      for (int d = 0; d < 8; ++d) ++count[d * 256 + ((keys[k] >> (8 * d)) & 0xFF)];
    }
    for (int d = 0; d < 8 && m > 0; ++d) {
      Index* c = count + d * 256;
      if (c[(keys[0] >> (8 * d)) & 0xFF] == m) continue;
      Index sum = 0;
      for (int b = 0; b < 256; ++b) {
        const Index t = c[b];
        c[b] = sum;
        sum += t;
      }
      for (Index k = 0; k < m; ++k) {
        const Index to = c[(keys[k] >> (8 * d)) & 0xFF]++;
        keysTmp[to] = keys[k];
        heapTmp[to] = heap[k];
      }
      std::swap(keys, keysTmp);
      std::swap(heap, heapTmp);
    }
  }

  // Groups of equal keys; positions ascend within each (the sort is
  // stable), which is a valid heap with the smallest on top; reversed, one
  // with the largest on top.
  Index groups = 0;
  for (Index k = 0; k < m; ++k) {
    if (k == 0 || keys[k] != keys[k - 1]) start[groups++] = static_cast<Pos>(k);
  }
  start[groups] = static_cast<Pos>(m);
  for (Index g = 0; g < groups; ++g) {
    if constexpr (!kSmallestTop) std::reverse(heap + start[g], heap + start[g + 1]);
    for (Index k = start[g]; k < start[g + 1]; ++k) {
      groupAt[heap[k]] = static_cast<Pos>(g);
      slotOf[heap[k]] = static_cast<Pos>(k);
    }
  }

  auto above = [](Pos a, Pos b) { return kSmallestTop ? a < b : a > b; };
  auto place = [&](Index slot, Pos p) {
    heap[slot] = p;
    slotOf[p] = static_cast<Pos>(slot);
  };
  auto siftDown = [&](Index base, Index size, Index rel) {
    const Pos item = heap[base + rel];
    for (;;) {
      Index child = 2 * rel + 1;
      if (child >= size) break;
      if (child + 1 < size && above(heap[base + child + 1], heap[base + child])) ++child;
      if (!above(heap[base + child], item)) break;
      place(base + rel, heap[base + child]);
      rel = child;
    }
    place(base + rel, item);
  };
  auto siftUp = [&](Index base, Index rel) {
    const Pos item = heap[base + rel];
    while (rel > 0) {
      const Index parent = (rel - 1) / 2;
      if (!above(item, heap[base + parent])) break;
      place(base + rel, heap[base + parent]);
      rel = parent;
    }
    place(base + rel, item);
  };

  Index g = kIncreasing ? 0 : groups - 1;
  Index size = groups > 0 ? start[g + 1] - start[g] : 0;  // current group's heap
  for (Index i = 0; i < n; ++i) {
    if (!(x[i] == x[i])) {
      carry(i, i);
      continue;
    }
    while (size == 0) {
      g += kIncreasing ? 1 : -1;
      size = start[g + 1] - start[g];
    }
    const Index base = start[g];
    const Pos cand = heap[base];
    --size;
    if (size > 0) {
      place(base, heap[base + size]);
      siftDown(base, size, 0);
    }
    if (cand != i) {
      // x[i] moves to the candidate's position: in its group's heap the
      // (later) position cand replaces i.
      const Pos w = groupAt[i];
      const Index wbase = start[w];
      const Index slot = slotOf[i];
      place(slot, cand);
      if constexpr (kSmallestTop) {
        siftDown(wbase, w == g ? size : start[w + 1] - wbase, slot - wbase);
      } else {
        siftUp(wbase, slot - wbase);
      }
      groupAt[cand] = w;
    }
    const double v = x[i];
    x[i] = x[cand];
    x[cand] = v;
    carry(i, static_cast<Index>(cand));
  }
  return true;
}

template <Pick P, class Carry>
void SelectionSort(double* x, Index n, Carry carry) {
  if (n > kGroupSortMin && SelectionSortGroups<P>(x, n, carry)) return;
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
