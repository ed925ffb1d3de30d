// Kendall's S = sum over pairs i < j of sgn(a_i - a_j) sgn(b_i - b_j) in
// O(n log n) (Knight's count), for a and b without NaN (midranks): the
// count behind KendallTauB.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace numcore::kendall_detail {

// Number of pairs within the runs of equal values of the sorted sequence
// value(0) ... value(n - 1): sum of t(t - 1)/2.
template <class Equal>
long long PairsWithinRuns(std::ptrdiff_t n, Equal equal) {
  long long pairs = 0;
  std::ptrdiff_t start = 0;
  for (std::ptrdiff_t i = 1; i <= n; ++i) {
    if (i == n || !equal(start, i)) {
      const long long t = i - start;
      pairs += t * (t - 1) / 2;
      start = i;
    }
  }
  return pairs;
}

// Sorts v[0 ... n-1] ascending by a bottom-up merge, using buf (n entries)
// as the other half of a ping-pong pair, and returns the number of strict
// inversions (i < j, v_i > v_j).
inline long long MergeCountInversions(double* v, double* buf, std::ptrdiff_t n) {
  long long inversions = 0;
  double* from = v;
  double* to = buf;
  for (std::ptrdiff_t width = 1; width < n; width *= 2) {
    for (std::ptrdiff_t lo = 0; lo < n; lo += 2 * width) {
      const std::ptrdiff_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
      std::ptrdiff_t i = lo, j = mid, k = lo;
      while (i < mid && j < hi) {
        if (from[j] < from[i]) {
          inversions += mid - i;  // from[j] is below every remaining left value
          to[k++] = from[j++];
        } else {
          to[k++] = from[i++];
        }
      }
      while (i < mid) to[k++] = from[i++];
      while (j < hi) to[k++] = from[j++];
    }
    std::swap(from, to);
  }
  if (from != v) std::copy(from, from + n, v);
  return inversions;
}

// The strict inversions of v[0 ... n-1] and the pairs of equal values,
// when every 2 v_k is a whole number in 0 ... 2n + 1 (midranks, whole or
// half): a Fenwick tree over 2 v counts the earlier values above each one.
// Returns false when some value is not of that form or the counters cannot
// be allocated.
inline bool CountHalves(const double* v, std::ptrdiff_t n, long long* inversions,
                        long long* equalPairs) {
  const std::ptrdiff_t size = 2 * n + 2;
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const double twice = 2 * v[k];
    if (!(twice >= 0 && twice < static_cast<double>(size)) ||
        twice != static_cast<double>(static_cast<std::ptrdiff_t>(twice))) {
      return false;
    }
  }
  std::unique_ptr<std::int32_t[]> counters(new (std::nothrow) std::int32_t[2 * (size + 1)]());
  if (!counters) return false;
  std::int32_t* tree = counters.get();
  std::int32_t* seen = tree + size + 1;
  long long above = 0, equal = 0;
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const std::ptrdiff_t key = static_cast<std::ptrdiff_t>(2 * v[k]) + 1;  // 1-based
    long long atMost = 0;
    for (std::ptrdiff_t t = key; t > 0; t -= t & -t) atMost += tree[t];
    above += k - atMost;
    for (std::ptrdiff_t t = key; t <= size; t += t & -t) ++tree[t];
    equal += seen[key]++;
  }
  *inversions = above;
  *equalPairs = equal;
  return true;
}

}  // namespace numcore::kendall_detail

namespace numcore {

// S as the exact integer n0 - n1 - n2 + n3 - 2 D: n0 all pairs, n1 and n2
// the pairs tied in a and in b, n3 those tied in both, D the discordant
// pairs, counted as the strict inversions of b once the pairs are sorted by
// (a, b).  `order`, when given, lists the indices 0 ... n-1 by
// non-decreasing a (the permutation of a sort of a), so that only runs of
// equal a need sorting by b.  Returns false when the scratch cannot be
// allocated.
template <class I>
bool KendallScore(const double* a, const double* b, I n, long long* s, const I* order = nullptr) {
  struct Pair {
    double a, b;
  };
  const std::ptrdiff_t count = n > 0 ? n : 0;
  std::unique_ptr<Pair[]> pairs(new (std::nothrow) Pair[count > 0 ? count : 1]);
  std::unique_ptr<double[]> v(new (std::nothrow) double[count > 0 ? 2 * count : 1]);
  if (!pairs || !v) return false;
  if (order != nullptr) {
    for (std::ptrdiff_t k = 0; k < count; ++k) pairs[k] = {a[order[k]], b[order[k]]};
    auto byB = [](const Pair& l, const Pair& r) { return l.b < r.b; };
    std::ptrdiff_t run = 0;
    for (std::ptrdiff_t k = 1; k <= count; ++k) {
      if (k == count || pairs[k].a != pairs[run].a) {
        if (k - run > 1) std::sort(pairs.get() + run, pairs.get() + k, byB);
        run = k;
      }
    }
  } else {
    for (std::ptrdiff_t i = 0; i < count; ++i) pairs[i] = {a[i], b[i]};
    std::sort(pairs.get(), pairs.get() + count,
              [](const Pair& l, const Pair& r) { return l.a < r.a || (l.a == r.a && l.b < r.b); });
  }
  using namespace kendall_detail;
  const long long n1 =
      PairsWithinRuns(count, [&](auto i, auto j) { return pairs[i].a == pairs[j].a; });
  const long long n3 = PairsWithinRuns(
      count, [&](auto i, auto j) { return pairs[i].a == pairs[j].a && pairs[i].b == pairs[j].b; });
  double* bs = v.get();
  for (std::ptrdiff_t i = 0; i < count; ++i) bs[i] = pairs[i].b;
  // Midranks take the counting tree; other values the merge.
  long long discordant = 0, n2 = 0;
  if (!CountHalves(bs, count, &discordant, &n2)) {
    discordant = MergeCountInversions(bs, bs + count, count);
    n2 = PairsWithinRuns(count, [&](auto i, auto j) { return bs[i] == bs[j]; });
  }
  const long long n0 = static_cast<long long>(count) * (count - 1) / 2;
  *s = n0 - n1 - n2 + n3 - 2 * discordant;
  return true;
}

}  // namespace numcore
