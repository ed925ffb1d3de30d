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
// (about 90 bytes an element) with std::nothrow and fall back to the
// quadratic scan when that fails, so they never throw.  Nothing else here allocates except
// PooledMidranks without scratch arguments (std::vector; std::bad_alloc propagates to the caller).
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

#include "numcore/sums.hpp"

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

// Sorts the n pairs (keys[k], ids[k]) by key, stably, with an LSD radix
// sort of 8 bits a pass through the buffers keysTmp and idsTmp; a pass whose
// digit is the same for every key is skipped.  `count` holds 8·256
// counters.  Returns whether the result is in the tmp buffers.
inline bool RadixSortByKey(std::uint64_t* keys, std::int32_t* ids, std::uint64_t* keysTmp,
                           std::int32_t* idsTmp, Index n, Index* count) {
  std::fill(count, count + 8 * 256, Index{0});
  for (Index k = 0; k < n; ++k) {
    for (int d = 0; d < 8; ++d) ++count[d * 256 + ((keys[k] >> (8 * d)) & 0xFF)];
  }
  bool swapped = false;
  for (int d = 0; d < 8 && n > 0; ++d) {
    Index* c = count + d * 256;
    if (c[(keys[0] >> (8 * d)) & 0xFF] == n) continue;
    Index sum = 0;
    for (int b = 0; b < 256; ++b) {
      const Index t = c[b];
      c[b] = sum;
      sum += t;
    }
    for (Index k = 0; k < n; ++k) {
      const Index to = c[(keys[k] >> (8 * d)) & 0xFF]++;
      keysTmp[to] = keys[k];
      idsTmp[to] = ids[k];
    }
    std::swap(keys, keysTmp);
    std::swap(ids, idsTmp);
    swapped = !swapped;
  }
  return swapped;
}

// Scratch of the grouping, carved from one block (a single allocation
// keeps the heap from being trimmed and refilled on every call).
struct GroupScratch {
  int bits;               // hash table of 2^bits slots, at least 2n
  std::uint64_t* table;   // slot keys (2^bits), then 2n keys for the sort
  std::int32_t* tableId;  // 2^bits
  std::int32_t* ints;     // 3n
  Index* count;           // 8·256
};

// Groups the non-NaN values of x[0 … n−1] by exact equality, numbered 0 …
// G−1 in increasing order of value: groupAt[k] receives the group of x[k]
// (left alone for a NaN), initial[start[g] … start[g+1]−1] the positions of
// group g in increasing order, start[G] the number of non-NaN values.  The
// values are first numbered in order of appearance through a hash table of
// their order keys, then only the G distinct keys are sorted.  Returns G.
inline Index GroupEqualKeys(const double* x, Index n, std::int32_t* groupAt, std::int32_t* start,
                            std::int32_t* initial, const GroupScratch& w) {
  using Key = std::uint64_t;
  using Pos = std::int32_t;
  const int bits = w.bits;
  const Index slots = Index{1} << bits;
  Key* table = w.table;
  Pos* tableId = w.tableId;
  for (Index k = 0; k < slots; ++k) tableId[k] = -1;
  Key* distinct = table + slots;  // keys of the groups in order of appearance
  Key* distinctTmp = distinct + n;
  Pos* count = w.ints;  // per group in order of appearance
  Pos* ids = w.ints + n;
  Pos* idsTmp = w.ints + 2 * n;

  Index groups = 0;
  for (Index k = 0; k < n; ++k) {
    if (!(x[k] == x[k])) continue;
    const Key key = OrderKey(x[k]);
    Index h = static_cast<Index>((key * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
    while (tableId[h] >= 0 && table[h] != key) h = (h + 1) & (slots - 1);
    if (tableId[h] < 0) {
      table[h] = key;
      tableId[h] = static_cast<Pos>(groups);
      distinct[groups] = key;
      count[groups] = 0;
      ++groups;
    }
    groupAt[k] = tableId[h];
    ++count[tableId[h]];
  }

  // Order of the groups by value; then renumber them in that order.
  for (Index g = 0; g < groups; ++g) ids[g] = static_cast<Pos>(g);
  const bool inTmp = RadixSortByKey(distinct, ids, distinctTmp, idsTmp, groups, w.count);
  const Pos* order = inTmp ? idsTmp : ids;
  Pos* rank = inTmp ? ids : idsTmp;  // the other buffer
  Index sum = 0;
  for (Index r = 0; r < groups; ++r) {
    rank[order[r]] = static_cast<Pos>(r);
    start[r] = static_cast<Pos>(sum);
    sum += count[order[r]];
  }
  start[groups] = static_cast<Pos>(sum);
  // Positions into their groups in increasing order (a counting sort).
  for (Index r = 0; r < groups; ++r) count[r] = start[r];
  for (Index k = 0; k < n; ++k) {
    if (!(x[k] == x[k])) continue;
    const Pos g = rank[groupAt[k]];
    groupAt[k] = g;
    initial[count[g]++] = static_cast<Pos>(k);
  }
  return groups;
}

// The same sort in O(n log n).  What the scan does, step by step:
// - When x[i] is NaN every comparison with it is false, so the scan keeps i
//   and nothing moves; a NaN is never picked either, so NaNs stay put.
// - Otherwise it picks, among the non-NaN values of i … n−1, the first
//   (last) position holding the smallest value, or the last position
//   holding the largest for the descending sort, ties being exact equality
//   (−0 == +0).  So the values are placed group by group (a group: the
//   elements of one value) in increasing (decreasing) order of value, and
//   besides the element placed only x[i] moves: to the candidate's place.
// Hence a group's elements keep their positions until the group's turn,
// except one that stands at i, which jumps to the candidate's position.
// Every position a group ever held that is still ≥ i is one it holds now
// (a position below i is done with, and a position joins a group at most
// once), so each group keeps a list of its initial positions plus those it
// was moved to, and at its turn takes those ≥ i, sorted.  During its turn
// the first-minimum rule places them in increasing order; the last rules
// take the largest, where an element of the group standing at i moves to
// the candidate's place, so that place stays the group's and only i (the
// smallest) drops out.  Returns false, having done nothing, when the
// scratch cannot be allocated.
template <Pick P, class Carry>
bool SelectionSortGroups(double* x, Index n, Carry carry) {
  using Pos = std::int32_t;
  constexpr bool kFirst = P == Pick::FirstMin;      // increasing positions in a turn
  constexpr bool kIncreasing = P != Pick::LastMax;  // order of the groups

  GroupScratch w;
  w.bits = 1;
  while ((Index{1} << w.bits) < 2 * n) ++w.bits;
  const Index slots = Index{1} << w.bits;
  // One block of bytes (its objects are created implicitly): 64-bit keys
  // first, then the counters, then the 32-bit arrays.
  const std::size_t keyBytes = static_cast<std::size_t>(slots + 2 * n) * sizeof(std::uint64_t);
  const std::size_t countBytes = 8 * 256 * sizeof(Index);
  const std::size_t posBytes = static_cast<std::size_t>(slots + 10 * n + 1) * sizeof(Pos);
  std::unique_ptr<std::byte[]> block(new (std::nothrow)
                                         std::byte[keyBytes + countBytes + posBytes]);
  if (!block) return false;
  w.table = reinterpret_cast<std::uint64_t*>(block.get());
  w.count = reinterpret_cast<Index*>(block.get() + keyBytes);
  Pos* pos = reinterpret_cast<Pos*>(block.get() + keyBytes + countBytes);
  w.tableId = pos;
  Pos* initial = pos + slots;        // positions by group, ascending within a group
  Pos* groupAt = initial + n;        // group of the element at a position
  Pos* movedHead = initial + 2 * n;  // per group: its last move, or −1
  Pos* movedNext = initial + 3 * n;  // per move: the group's previous move
  Pos* movedTo = initial + 4 * n;    // per move: the position moved to
  Pos* turn = initial + 5 * n;       // the current group's positions
  w.ints = initial + 6 * n;          // 3n: the grouping's work space
  Pos* start = initial + 9 * n;      // first index in `initial` of each group

  const Index groups = GroupEqualKeys(x, n, groupAt, start, initial, w);
  for (Index g = 0; g < groups; ++g) movedHead[g] = -1;
  Index moves = 0;

  // The positions group g holds at step i, in the order its turn takes them.
  // The initial positions come in increasing order already; only the moved
  // ones are sorted, then the two runs merged (through the grouping's work
  // space, free by now).
  Pos* merged = w.ints;
  auto beginTurn = [&](Index g, Index i) {
    Index a = 0;
    for (Index k = start[g]; k < start[g + 1]; ++k) {
      if (initial[k] >= i) turn[a++] = initial[k];
    }
    Index t = a;
    for (Pos e = movedHead[g]; e >= 0; e = movedNext[e]) {
      if (movedTo[e] >= i) turn[t++] = movedTo[e];
    }
    if (t - a > 1) std::sort(turn + a, turn + t);
    if (a > 0 && t > a && turn[a - 1] > turn[a]) {
      std::merge(turn, turn + a, turn + a, turn + t, merged);
      std::copy(merged, merged + t, turn);
    }
    if constexpr (!kFirst) std::reverse(turn, turn + t);
    return t;
  };

  Index g = kIncreasing ? 0 : groups - 1;
  Index left = groups > 0 ? beginTurn(g, 0) : 0;  // elements of g not yet placed
  Index next = 0;                                 // turn[next]: the candidate
  for (Index i = 0; i < n; ++i) {
    if (!(x[i] == x[i])) {
      carry(i, i);
      continue;
    }
    while (left == 0) {
      g += kIncreasing ? 1 : -1;
      left = beginTurn(g, i);
      next = 0;
    }
    const Index cand = turn[next];
    --left;
    if (!kFirst && groupAt[i] == g) {
      // x[i] takes the candidate's place, which stays the group's; i is
      // the smallest of the group's positions and drops out.
      if (cand == i) ++next;
    } else {
      ++next;
      if (cand != i) {
        const Pos w = groupAt[i];
        movedTo[moves] = static_cast<Pos>(cand);
        movedNext[moves] = movedHead[w];
        movedHead[w] = static_cast<Pos>(moves++);
        groupAt[cand] = w;
      }
    }
    const double v = x[i];
    x[i] = x[cand];
    x[cand] = v;
    carry(i, cand);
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

// The descending selection sort of values alone, without heap memory.
// Without NaN, and with all zeros of one sign, equal values are identical
// bit for bit, so every descending arrangement is the same array and an
// in-place sort gives exactly what the selection sort gives; otherwise the
// quadratic scan itself runs.
template <class I>
void SortDescendingValues(double* x, I n) {
  bool plain = true, negativeZero = false, positiveZero = false;
  for (detail::Index i = 0; i < n && plain; ++i) {
    if (std::isnan(x[i])) plain = false;
    if (x[i] == 0) (std::signbit(x[i]) ? negativeZero : positiveZero) = true;
  }
  if (plain && !(negativeZero && positiveZero)) {
    std::sort(x, x + (n > 0 ? n : 0), [](double a, double b) { return a > b; });
    return;
  }
  detail::SelectionSortScan<detail::Pick::LastMax>(x, n, [](detail::Index, detail::Index) {});
}

// Ascending selection sort of the key x that repeats every swap on y; on
// ties the last (highest-index) minimum is chosen.
template <class I>
void SortAscendingPaired(double* x, double* y, I n) {
  detail::SelectionSort<detail::Pick::LastMin>(x, n, [y](detail::Index i, detail::Index cand) {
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
  const double ties =
      kind == TieSum::Raw ? RankSortedRaw<I>(values, ranks, n) : RankSorted<I>(values, ranks, n);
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

// Midranks of x[0 … nx−1] followed by y[0 … ny−1], ranked jointly
// (PoolSamples, then PooledMidranks), in data order: the ranks of x, then
// those of y.  Returns Σ(t³ − t) over the pooled tie groups.  Allocates
// (std::bad_alloc propagates to the caller).
template <class I>
double JointMidranks(const double* x, I nx, const double* y, detail::Same<I> ny,
                     std::vector<double>& ranks) {
  const I n = static_cast<I>(nx + ny);
  ranks.assign(static_cast<std::size_t>(n), 0.0);
  PoolSamples<I>(x, nx, y, ny, ranks.data());
  return PooledMidranks<I>(ranks.data(), n);
}

// The same ranks as a new vector, for callers without a use for the tie sum.
template <class I>
std::vector<double> JointMidranks(const double* x, I nx, const double* y, detail::Same<I> ny) {
  std::vector<double> ranks;
  JointMidranks<I>(x, nx, y, ny, ranks);
  return ranks;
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
  SumAndSumOfSquares(x, n, &s, &q);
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
