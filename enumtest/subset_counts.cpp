// Fast counts of the k-element subsets whose sum does not exceed a bound,
// each the count CountSubsetSums gives by visiting every subset.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <new>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/parallel.hpp"

namespace enumtest {

namespace {

// CountSubsetSums adds 1 to a double per subset, so its count stops at
// 2^53 (2^53 + 1 rounds back); a count taken in integers is reported the
// same way.
constexpr std::uint64_t kDoubleCountLimit = std::uint64_t{1} << 53;
constexpr std::uint64_t kSaturated = std::uint64_t{1} << 62;

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
  return a >= kSaturated - b ? kSaturated : a + b;
}

double AsDoubleCount(std::uint64_t c) {
  return static_cast<double>(std::min(c, kDoubleCountLimit));
}

// Largest table of the dynamic programme (counts by size and sum).
constexpr std::uint64_t kMaxCells = std::uint64_t{1} << 24;

}  // namespace

// Every value is a multiple of ½ and every partial sum stays below 2^52,
// so each subset's left-to-right sum is exact and its comparison with the
// bound is a comparison of whole numbers of halves.  The subsets of each
// size and each sum are then counted by dynamic programming over the
// values; where the table would be too large the plain enumeration runs.
void CountHalfIntegerSubsets(const double* pool, short N, short k, double bound, double* count) {
  *count = 0;
  if (k < 1 || k > N) return;
  double total = 0;
  bool halves = bound >= 0;
  for (int i = 0; i < N && halves; ++i) {
    const double twice = pool[i] * 2;
    halves = pool[i] >= 1 && twice == std::floor(twice);
    total += pool[i];
  }
  const double limit = std::floor(bound * 2);
  halves = halves && total < 4e15 && limit == bound * 2;
  const std::uint64_t width = halves ? static_cast<std::uint64_t>(limit) + 1 : 0;
  if (!halves || width * (static_cast<std::uint64_t>(k) + 1) > kMaxCells) {
    CountSubsetSums(pool, N, k, bound, count);
    return;
  }
  // ways[j·width + s]: subsets of j of the values so far with 2·sum = s.
  std::vector<std::uint64_t> ways((static_cast<std::size_t>(k) + 1) * width, 0);
  ways[0] = 1;
  for (int i = 0; i < N; ++i) {
    const std::uint64_t d = static_cast<std::uint64_t>(pool[i] * 2);
    if (d >= width) continue;  // too large for any subset within the bound
    const int top = std::min<int>(k, i + 1);
    for (int j = top; j >= 1; --j) {
      std::uint64_t* to = ways.data() + static_cast<std::size_t>(j) * width;
      const std::uint64_t* from = ways.data() + static_cast<std::size_t>(j - 1) * width;
      for (std::uint64_t s = width - 1; s >= d; --s) {
        if (from[s - d] != 0) to[s] = SaturatingAdd(to[s], from[s - d]);
        if (s == 0) break;
      }
    }
  }
  std::uint64_t c = 0;
  const std::uint64_t* row = ways.data() + static_cast<std::size_t>(k) * width;
  for (std::uint64_t s = 0; s < width; ++s) c = SaturatingAdd(c, row[s]);
  *count = AsDoubleCount(c);
}

}  // namespace enumtest

namespace enumtest {

namespace {

// Largest pool served by the fast count (its tables grow as N²).
constexpr int kFastCountMaxN = 1024;

// The enumeration of CountSubsetSums, organised for speed without changing
// a single subset's verdict.  The subsets are the paths i0 < i1 < … of a
// tree whose node at depth d carries the partial sum P of the first d
// chosen values, summed left to right exactly as the plain enumeration sums
// them.  At the last choice fl(P + v) <= bound holds for a prefix of the
// remaining values in ascending order (rounding is monotone), so the count
// is one binary search.  Above that, a node whose every completion lies
// clearly below (above) the bound counts all (none) of its C(m, r)
// completions at once: the completions' sums lie within
// P + (sum of the r smallest / largest remaining values) ∓ a bound on the
// rounding error of r + 1 additions, so the decision is the one each
// completion would get.  The subtrees of the first choice run on threads.
class FastCounter {
 public:
  FastCounter(const double* pool, int n, int k, double bound)
      : pool_(pool), n_(n), k_(k), bound_(bound) {
    // For each suffix pool[i … n−1]: its values ascending, and the running
    // sums of the smallest and of the largest ones.
    ascending_.resize(static_cast<std::size_t>(n) * (n + 1) / 2 + n);
    smallest_.resize(ascending_.size());
    largest_.resize(ascending_.size());
    magnitude_.resize(ascending_.size());
    offset_.resize(n + 1);
    std::size_t at = 0;
    std::vector<double> abs;
    for (int i = 0; i < n; ++i) {
      offset_[i] = at;
      const int m = n - i;
      double* a = ascending_.data() + at;
      std::copy(pool + i, pool + n, a);
      std::sort(a, a + m);
      abs.assign(a, a + m);
      for (double& v : abs) v = std::fabs(v);
      std::sort(abs.begin(), abs.end(), std::greater<double>());
      double lo = 0, hi = 0, mag = 0;
      for (int r = 0; r < m; ++r) {
        lo += a[r];
        hi += a[m - 1 - r];
        mag += abs[r];
        smallest_[at + r] = lo;
        largest_[at + r] = hi;
        magnitude_[at + r] = mag;
      }
      at += m;
    }
    offset_[n] = at;
    // Binomial coefficients C(m, r), saturated.
    binomial_.assign(static_cast<std::size_t>(n + 1) * (k + 1), 0);
    for (int m = 0; m <= n; ++m) {
      Binomial(m, 0) = 1;
      for (int r = 1; r <= std::min(m, k); ++r)
        Binomial(m, r) = SaturatingAdd(Binomial(m - 1, r - 1), r <= m - 1 ? Binomial(m - 1, r) : 0);
    }
  }

  std::uint64_t Count() {
    // The first choice i0 = 0 … n − k, dealt to threads one subtree at a
    // time; the counts are whole numbers, so their order of addition is free.
    const int first = n_ - k_ + 1;
    // Threads pay off only for a large enumeration.
    const bool large = Binomial(n_, k_) >= (std::uint64_t{1} << 22);
    const int threads = large ? std::min(numcore::WorkerThreads(8), first) : 1;
    std::vector<std::uint64_t> counts(static_cast<std::size_t>(threads), 0);
    numcore::DealOut(threads, first, [&](std::ptrdiff_t i, int worker) {
      counts[worker] = SaturatingAdd(counts[worker], Node(1, static_cast<int>(i), 0 + pool_[i]));
    });
    std::uint64_t total = 0;
    for (std::uint64_t c : counts) total = SaturatingAdd(total, c);
    return total;
  }

 private:
  std::uint64_t& Binomial(int m, int r) {
    return binomial_[static_cast<std::size_t>(m) * (k_ + 1) + r];
  }

  // Completions of a node at depth d (d values chosen, the last at index
  // i, partial sum P).
  std::uint64_t Node(int d, int i, double P) {
    if (d == k_) return P <= bound_ ? 1 : 0;
    const int from = i + 1;  // the remaining values pool[from … n−1]
    const int m = n_ - from;
    const int r = k_ - d;  // values still to choose
    if (m < r) return 0;
    const std::size_t at = offset_[from];
    const double* a = ascending_.data() + at;
    if (r == 1) {
      const double* end = std::partition_point(a, a + m, [&](double v) { return P + v <= bound_; });
      return static_cast<std::uint64_t>(end - a);
    }
    const double margin =
        (4.0 * (r + 2)) * 0x1p-52 * (std::fabs(P) + magnitude_[at + r - 1] + std::fabs(bound_));
    if (P + largest_[at + r - 1] + margin < bound_) return Binomial(m, r);
    if (P + smallest_[at + r - 1] - margin > bound_) return 0;
    std::uint64_t c = 0;
    for (int j = from; j <= n_ - r; ++j) c = SaturatingAdd(c, Node(d + 1, j, P + pool_[j]));
    return c;
  }

  const double* pool_;
  int n_, k_;
  double bound_;
  std::vector<double> ascending_, smallest_, largest_, magnitude_;
  std::vector<std::size_t> offset_;
  std::vector<std::uint64_t> binomial_;
};

// Largest pool counted by meeting in the middle (2^(N/2) partial sums).
constexpr int kMiddleMaxN = 40;

// Meets in the middle: every subset of the first half A = pool[0 … h−1]
// precedes, in the left-to-right sum, every value it takes from the second
// half B, so a subset's sum is B's values added in order to P, the partial
// sum of its part in A.  That sum is monotone in P (each rounded addition
// is), so for each part in B the parts in A of the complementary size that
// keep the sum within the bound are a prefix of their partial sums sorted,
// found by bisection.  Every verdict is the plain enumeration's.
std::uint64_t CountByHalves(const double* pool, int n, int k, double bound) {
  const int h = n / 2, m = n - h;
  // Partial sums of the subsets of A, by size, sorted.
  std::vector<std::vector<double>> bySize(static_cast<std::size_t>(h) + 1);
  for (std::uint32_t mask = 0; mask < (std::uint32_t{1} << h); ++mask) {
    double partial = 0;
    int size = 0;
    for (int i = 0; i < h; ++i) {
      if (mask >> i & 1) {
        partial = partial + pool[i];
        ++size;
      }
    }
    bySize[static_cast<std::size_t>(size)].push_back(partial);
  }
  for (auto& v : bySize) std::sort(v.begin(), v.end());
  std::uint64_t count = 0;
  double values[64];
  for (std::uint32_t mask = 0; mask < (std::uint32_t{1} << m); ++mask) {
    int size = 0;
    for (int i = 0; i < m; ++i)
      if (mask >> i & 1) values[size++] = pool[h + i];
    const int fromA = k - size;
    if (fromA < 0 || fromA > h) continue;
    const auto& sums = bySize[static_cast<std::size_t>(fromA)];
    const auto end = std::partition_point(sums.begin(), sums.end(), [&](double partial) {
      for (int t = 0; t < size; ++t) partial = partial + values[t];
      return partial <= bound;
    });
    count = SaturatingAdd(count, static_cast<std::uint64_t>(end - sums.begin()));
  }
  return count;
}

}  // namespace

void CountSubsetSumsFast(const double* pool, short N, short k, double bound, double* count) {
  *count = 0;
  if (k < 1 || k > N) return;
  bool finite = std::isfinite(bound);
  for (int i = 0; i < N && finite; ++i) finite = std::isfinite(pool[i]);
  if (!finite || N > kFastCountMaxN || k == 1) {
    CountSubsetSums(pool, N, k, bound, count);
    return;
  }
  try {
    if (N <= kMiddleMaxN) {
      *count = AsDoubleCount(CountByHalves(pool, N, k, bound));
      return;
    }
    FastCounter counter(pool, N, k, bound);
    *count = AsDoubleCount(counter.Count());
  } catch (const std::bad_alloc&) {
    CountSubsetSums(pool, N, k, bound, count);  // the tables did not fit
  }
}

}  // namespace enumtest
