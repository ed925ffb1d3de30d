// The Kemeny distance between two rankings of the same objects, a template
// on the index type (short counts in consensus, int in partition).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace numcore {

// sgn(v) with sgn(0) = 0; a NaN difference also gives 0.
inline int SignOfDifference(double v) { return (v > 0) - (v < 0); }

// Σ over all ordered pairs (i, j), i, j = 0 … m−1, of
// |sgn(a[i] − a[j]) − sgn(b[i] − b[j])|: a pair ordered oppositely adds 4
// (2 for each order), a pair tied in exactly one ranking adds 2, the
// diagonal nothing.  The comparisons are exact; m < 1 gives 0.  Needs no
// storage; the sum is a whole number, exact in double.
template <class I>
double KemenyDistance(const double* a, const double* b, I m) {
  double sum = 0;
  for (I i = 0; i < m; ++i) {
    for (I j = 0; j < m; ++j) {
      const int d = SignOfDifference(a[i] - a[j]) - SignOfDifference(b[i] - b[j]);
      sum += d < 0 ? -d : d;
    }
  }
  return sum;
}

// ---- Fast forms, exactly equal to KemenyDistance --------------------------
//
// Only the sign of each difference enters the distance.  Over the unordered
// pairs i < j, |sgn a − sgn b| is 2 for a pair ordered oppositely and 1 for
// a pair tied in one ranking only, and the ordered sum counts each pair
// twice.  So with each ranking held as two bit strings over the pairs,
// "greater" and "less" (bits set by the same SignOfDifference(a[i] − a[j])
// as above, NaN included), the distance is 2·(popcount(gt_a ^ gt_b) +
// popcount(lt_a ^ lt_b)): a whole number, the same double.

namespace detail {
inline long long XorPopcountPortable(const std::uint64_t* a, const std::uint64_t* b,
                                     std::size_t words) {
  long long count = 0;
  for (std::size_t w = 0; w < words; ++w) count += std::popcount(a[w] ^ b[w]);
  return count;
}
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target("popcnt"))) inline long long XorPopcountInstruction(const std::uint64_t* a,
                                                                          const std::uint64_t* b,
                                                                          std::size_t words) {
  long long count = 0;
  for (std::size_t w = 0; w < words; ++w) count += __builtin_popcountll(a[w] ^ b[w]);
  return count;
}
#endif
// Σ popcount(a[w] ^ b[w]); the processor's popcount instruction where it
// has one (an integer count: the same result either way).
inline long long XorPopcount(const std::uint64_t* a, const std::uint64_t* b, std::size_t words) {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  static const bool instruction = __builtin_cpu_supports("popcnt");
  if (instruction) return XorPopcountInstruction(a, b, words);
#endif
  return XorPopcountPortable(a, b, words);
}
}  // namespace detail

// The pair signs of rankings of m objects as bit strings: Words(m) words
// per ranking, the "greater" bits of the m(m−1)/2 pairs i < j first (pair
// order i = 0.., j = i+1..), then the "less" bits.
class PairSignBits {
 public:
  explicit PairSignBits(std::ptrdiff_t m) : m_(m), half_((m * (m - 1) / 2 + 63) / 64) {}
  std::size_t Words() const { return static_cast<std::size_t>(2 * half_); }
  // Writes the bits of ranking x (m values) to bits[0 … Words()−1].
  void Encode(const double* x, std::uint64_t* bits) const {
    std::uint64_t* gt = bits;
    std::uint64_t* lt = bits + half_;
    for (std::ptrdiff_t w = 0; w < 2 * half_; ++w) bits[w] = 0;
    std::ptrdiff_t t = 0;
    for (std::ptrdiff_t i = 0; i < m_; ++i) {
      const double xi = x[i];
      for (std::ptrdiff_t j = i + 1; j < m_; ++j, ++t) {
        const int s = SignOfDifference(xi - x[j]);
        gt[t >> 6] |= static_cast<std::uint64_t>(s > 0) << (t & 63);
        lt[t >> 6] |= static_cast<std::uint64_t>(s < 0) << (t & 63);
      }
    }
  }
  // KemenyDistance of the two encoded rankings.
  double Distance(const std::uint64_t* a, const std::uint64_t* b) const {
    return static_cast<double>(2 * detail::XorPopcount(a, b, Words()));
  }

 private:
  std::ptrdiff_t m_, half_;
};

// KemenyDistance for rankings without NaN, in O(m log m): with each value
// replaced by its dense rank (equal values, −0 and +0 included, share one),
// the pairs tied in a, in b and in both are counted by groups, and the
// pairs ordered oppositely by a Fenwick tree over b's ranks while the
// objects are taken in groups of increasing a.  Without NaN, sgn(x − y) is
// the order of x and y (an infinite difference keeps its sign, ∞ − ∞ is
// NaN, i.e. a tie, exactly as the values compare equal).
class RankedKemeny {
 public:
  // Dense ranks of x (m values, none NaN) into rank, and the objects in
  // increasing order of value into order; returns the number of groups.
  static std::int32_t DenseRanks(const double* x, std::int32_t m, std::int32_t* rank,
                                 std::int32_t* order);
  // Pairs tied in a ranking of m objects, from its dense ranks.
  static long long TiedPairs(const std::int32_t* rank, std::int32_t m, std::int32_t groups,
                             std::vector<std::int32_t>& scratch);
  // The distance between ranking a (its dense ranks, object order, tied
  // pairs) and ranking b (dense ranks with `groups_b` groups, tied pairs).
  static double Distance(const std::int32_t* rank_a, const std::int32_t* order_a, long long tied_a,
                         const std::int32_t* rank_b, std::int32_t groups_b, long long tied_b,
                         std::int32_t m, std::vector<std::int32_t>& tree,
                         std::vector<std::int32_t>& count);
};

}  // namespace numcore
