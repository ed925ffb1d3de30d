// Kendall's S of many pairs of columns through sets of larger ranks: for
// each column and observation i the set of observations j of strictly
// larger rank, as n bits.  The concordant pairs of columns a and b are then
// the bits the two columns' sets share, counted by a population count over
// the AND of two blocks of words; the pairs tied in b only come from one
// pass over a's sort.  S = 2 C - (n0 - n1 - (n2 - n3)) is the same exact
// integer as the Fenwick-type count of KendallScoresOfColumns gives.  The
// sets take n^2 / 8 bytes per column: they are built only where they fit
// the bound below and the processor counts bits in one instruction.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define NUMCORE_CONCORDANCE_X86 1
#endif

#include "numcore/correlation_columns.hpp"
#include "numcore/parallel.hpp"

namespace numcore {

namespace concordance_detail {
// Bits set in a_i & b_i over i < words.
inline long long CommonBitsPlain(const std::uint64_t* a, const std::uint64_t* b,
                                 std::ptrdiff_t words) {
  long long count = 0;
  for (std::ptrdiff_t i = 0; i < words; ++i) count += __builtin_popcountll(a[i] & b[i]);
  return count;
}

#ifdef NUMCORE_CONCORDANCE_X86
__attribute__((target("popcnt"))) inline long long CommonBitsPopcnt(const std::uint64_t* a,
                                                                    const std::uint64_t* b,
                                                                    std::ptrdiff_t words) {
  long long c0 = 0, c1 = 0, c2 = 0, c3 = 0;
  std::ptrdiff_t i = 0;
  for (; i + 4 <= words; i += 4) {
    c0 += __builtin_popcountll(a[i] & b[i]);
    c1 += __builtin_popcountll(a[i + 1] & b[i + 1]);
    c2 += __builtin_popcountll(a[i + 2] & b[i + 2]);
    c3 += __builtin_popcountll(a[i + 3] & b[i + 3]);
  }
  for (; i < words; ++i) c0 += __builtin_popcountll(a[i] & b[i]);
  return c0 + c1 + c2 + c3;
}

__attribute__((target("avx512f,avx512vpopcntdq,popcnt"))) inline long long CommonBitsAvx512(
    const std::uint64_t* a, const std::uint64_t* b, std::ptrdiff_t words) {
  __m512i acc0 = _mm512_set1_epi64(0), acc1 = _mm512_set1_epi64(0);
  std::ptrdiff_t i = 0;
  for (; i + 16 <= words; i += 16) {
    const __m512i x0 = _mm512_and_si512(_mm512_loadu_si512(a + i), _mm512_loadu_si512(b + i));
    const __m512i x1 =
        _mm512_and_si512(_mm512_loadu_si512(a + i + 8), _mm512_loadu_si512(b + i + 8));
    acc0 = _mm512_add_epi64(acc0, _mm512_popcnt_epi64(x0));
    acc1 = _mm512_add_epi64(acc1, _mm512_popcnt_epi64(x1));
  }
  long long lanes[8];
  _mm512_storeu_si512(lanes, _mm512_add_epi64(acc0, acc1));
  long long count = 0;
  for (long long lane : lanes) count += lane;
  for (; i < words; ++i) count += __builtin_popcountll(a[i] & b[i]);
  return count;
}
#endif

enum class BitCounter { Plain, Popcnt, Avx512 };

inline BitCounter FastestBitCounter() {
#ifdef NUMCORE_CONCORDANCE_X86
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq"))
    return BitCounter::Avx512;
  if (__builtin_cpu_supports("popcnt")) return BitCounter::Popcnt;
#endif
  return BitCounter::Plain;
}

// Largest size of the sets (bytes) built for one call.
inline constexpr double kLargestSets = 64.0 * 1024 * 1024;
}  // namespace concordance_detail

// The sets of larger ranks of the columns of a descending-ranked set
// (RankedColumns with descending ranks), or none (Built() false) when they
// exceed the bound or bits are not counted by one instruction.
template <class I>
struct LargerRankSets {
  std::ptrdiff_t n = 0;
  std::ptrdiff_t words = 0;  // per observation
  concordance_detail::BitCounter counter = concordance_detail::BitCounter::Plain;
  std::vector<std::uint64_t> bits;

  LargerRankSets(const RankedColumns<I>& R, std::ptrdiff_t columns)
      : n(R.n), words((R.n + 63) / 64) {
    counter = concordance_detail::FastestBitCounter();
    const double bytes =
        static_cast<double>(n) * static_cast<double>(words) * 8.0 * static_cast<double>(columns);
    if (counter == concordance_detail::BitCounter::Plain || n < 2 || columns < 1 ||
        bytes > concordance_detail::kLargestSets)
      return;
    const std::ptrdiff_t block = n * words;
    bits.resize(static_cast<std::size_t>(block * columns));
    ParallelFor(columns, static_cast<double>(block) * columns, [&](std::ptrdiff_t c) {
      // The sort's order lists the ranks non-decreasing: from the largest
      // run down, each run's sets are the observations entered so far.
      const I* order = R.perm.data() + c * n;
      const std::uint16_t* key = R.dense.data() + c * n;
      std::uint64_t* sets = bits.data() + c * block;
      std::vector<std::uint64_t> larger(static_cast<std::size_t>(words), 0);
      std::ptrdiff_t end = n;
      while (end > 0) {
        std::ptrdiff_t start = end - 1;
        while (start > 0 && key[order[start - 1]] == key[order[end - 1]]) --start;
        for (std::ptrdiff_t k = start; k < end; ++k)
          std::copy(larger.begin(), larger.end(),
                    sets + static_cast<std::ptrdiff_t>(order[k]) * words);
        for (std::ptrdiff_t k = start; k < end; ++k) {
          const std::ptrdiff_t at = order[k];
          larger[static_cast<std::size_t>(at / 64)] |= std::uint64_t{1} << (at % 64);
        }
        end = start;
      }
    });
  }
  bool Built() const { return !bits.empty(); }
  const std::uint64_t* Sets(std::ptrdiff_t c) const { return bits.data() + c * n * words; }

  // Concordant pairs of columns a and b.
  long long Concordant(std::ptrdiff_t a, std::ptrdiff_t b) const {
    using namespace concordance_detail;
    const std::ptrdiff_t block = n * words;
#ifdef NUMCORE_CONCORDANCE_X86
    if (counter == BitCounter::Avx512) return CommonBitsAvx512(Sets(a), Sets(b), block);
    if (counter == BitCounter::Popcnt) return CommonBitsPopcnt(Sets(a), Sets(b), block);
#endif
    return CommonBitsPlain(Sets(a), Sets(b), block);
  }
};

// The pairs tied in column b but not in column a of a descending-ranked
// set: each run of equal a (in a's sort) set against the earlier runs by a
// tally of b's dense ranks.  `tally` holds n zeros, zero again on return.
template <class I>
long long TiedInSecondOnly(const RankedColumns<I>& R, std::ptrdiff_t a, std::ptrdiff_t b,
                           KendallCounter* tally) {
  const std::ptrdiff_t n = R.n;
  const I* order = R.perm.data() + a * n;
  const std::uint16_t* ka = R.dense.data() + a * n;
  const std::uint16_t* kb = R.dense.data() + b * n;
  long long tied = 0;
  std::ptrdiff_t start = 0;
  while (start < n) {
    std::ptrdiff_t end = start + 1;
    while (end < n && ka[order[end]] == ka[order[start]]) ++end;
    for (std::ptrdiff_t k = start; k < end; ++k) tied += tally[kb[order[k]]];
    for (std::ptrdiff_t k = start; k < end; ++k) ++tally[kb[order[k]]];
    start = end;
  }
  for (std::ptrdiff_t k = 0; k < n; ++k) tally[kb[k]] = 0;
  return tied;
}

// KendallTauB of columns a and b of R (n >= 2) from their sets; `tally`
// as TiedInSecondOnly.
template <class I>
double KendallOfColumnSets(const RankedColumns<I>& R, const LargerRankSets<I>& sets,
                           std::ptrdiff_t a, std::ptrdiff_t b, KendallCounter* tally) {
  const long long n0 = static_cast<long long>(R.n) * (R.n - 1) / 2;
  const long long untied = n0 - R.rank_pairs[a] - TiedInSecondOnly(R, a, b, tally);  // C + D
  const long long s = 2 * sets.Concordant(a, b) - untied;
  return correlation_detail::TauFromScore(R, a, R, b, s);
}

}  // namespace numcore
