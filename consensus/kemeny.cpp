// Kemeny rankings: the expert ranking closest to all the others (median) and
// the strict ranking of the objects closest to all the experts (mean).
#include "consensus/kemeny.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "consensus/column_ranks.hpp"
#include "consensus/permutation_walk.hpp"
#include "numcore/boundary.hpp"
#include "numcore/kemeny_distance.hpp"
#include "numcore/parallel.hpp"
#include "statsuite/consensus.h"

namespace consensus {

namespace {

// The Kemeny distances between all pairs of columns of X (m × k), into
// dist (k × k, symmetric, zero diagonal), each pair once: through the pair
// sign bits (encoding k·m²/2 pairs, then m²/64 words a pair) or, for
// columns without NaN, through dense ranks (about m·log₂m Fenwick steps a
// pair), whichever costs less by the measured rates below; the bits only
// within bits_budget bytes; with NaN beyond it, the direct double loop.
// Every route gives KemenyDistance's whole numbers exactly.
void ColumnDistances(const double* X, short m, short k, std::size_t bits_budget,
                     std::vector<double>& dist) {
  dist.assign(static_cast<std::size_t>(k) * k, 0.0);
  const numcore::PairSignBits code(m);
  const std::size_t words = code.Words();
  const bool nan = numcore::AnyNaN(X, static_cast<std::ptrdiff_t>(m) * k);
  const double pairs = 0.5 * k * (k - 1.0), mm = static_cast<double>(m) * m;
  const double bits_cost = k * mm + pairs * mm / 64;
  const double ranks_cost = 4.5 * pairs * m * std::log2(m + 1.0);
  if (words * k * sizeof(std::uint64_t) <= bits_budget && (nan || bits_cost <= ranks_cost)) {
    std::vector<std::uint64_t> bits(words * k);
    for (short l = 0; l < k; ++l) code.Encode(X + At(0, l, m), bits.data() + words * l);
    for (short j = 0; j < k; ++j)
      for (short l = static_cast<short>(j + 1); l < k; ++l)
        dist[At(j, l, k)] = dist[At(l, j, k)] =
            code.Distance(bits.data() + words * j, bits.data() + words * l);
    return;
  }
  if (nan) {
    for (short j = 0; j < k; ++j)
      for (short l = static_cast<short>(j + 1); l < k; ++l)
        dist[At(j, l, k)] = dist[At(l, j, k)] =
            numcore::KemenyDistance(X + At(0, j, m), X + At(0, l, m), m);
    return;
  }
  std::vector<std::int32_t> rank(static_cast<std::size_t>(m) * k), order(rank.size()), groups(k),
      tree, count;
  std::vector<long long> tied(k);
  for (short l = 0; l < k; ++l) {
    groups[l] = numcore::RankedKemeny::DenseRanks(X + At(0, l, m), m, &rank[At(0, l, m)],
                                                  &order[At(0, l, m)]);
    tied[l] = numcore::RankedKemeny::TiedPairs(&rank[At(0, l, m)], m, groups[l], count);
  }
  for (short j = 0; j < k; ++j)
    for (short l = static_cast<short>(j + 1); l < k; ++l)
      dist[At(j, l, k)] = dist[At(l, j, k)] =
          numcore::RankedKemeny::Distance(&rank[At(0, j, m)], &order[At(0, j, m)], tied[j],
                                          &rank[At(0, l, m)], groups[l], tied[l], m, tree, count);
}

// Chooses the column whose total over dist's row (added in column order,
// as the direct sum over the columns adds them) is the first smallest.
short ChooseMedian(const double* X, short m, short k, const std::vector<double>& dist,
                   double* out) {
  short chosen = 0;
  double best = 0;
  for (short j = 0; j < k; ++j) {
    double total = 0;
    for (short l = 0; l < k; ++l) total += dist[At(j, l, k)];
    if (j == 0 || total < best) {
      chosen = j;
      best = total;
    }
  }
  for (short i = 0; i < m; ++i) out[i] = X[At(i, chosen, m)];
  return static_cast<short>(chosen + 1);
}

// The direct form, which needs no scratch: every column's total summed
// afresh over all ordered pairs.
short DirectMedian(const double* X, short m, short k, double* out) {
  short chosen = 0;
  double best = 0;
  for (short j = 0; j < k; ++j) {
    double total = 0;
    for (short l = 0; l < k; ++l)
      total += numcore::KemenyDistance(X + At(0, j, m), X + At(0, l, m), m);
    if (j == 0 || total < best) {
      chosen = j;
      best = total;
    }
  }
  for (short i = 0; i < m; ++i) out[i] = X[At(i, chosen, m)];
  return static_cast<short>(chosen + 1);
}

}  // namespace

// Without memory for the pairwise distances the direct form gives the same
// result, more slowly, so the median never fails for want of scratch.
short KemenyMedian(const double* X, short m, short k, double* out, std::size_t bits_budget) {
  try {
    std::vector<double> dist;
    ColumnDistances(X, m, k, bits_budget, dist);
    return ChooseMedian(X, m, k, dist, out);
  } catch (const std::bad_alloc&) {
    return DirectMedian(X, m, k, out);
  }
}

// A strict candidate orders every pair, so its total is twice the sum over
// pairs i < j of the cost of the order it gives them:
//   below(i, j) = Σₗ |−1 − sgn(X[i,l] − X[j,l])|  when p[i] < p[j],
//   above(i, j) = Σₗ | 1 − sgn(X[i,l] − X[j,l])|  when p[i] > p[j].
// Every term is a small whole number, so the total (kept as an integer)
// equals the literal sum of Kemeny distances exactly.  The candidates are
// visited in the order of WalkPermutations; an exchange reverses only the
// pairs listed at Exchange, so the total is updated by their cost changes
// instead of being summed afresh, and the search picks the same first best
// ranking as scoring every candidate afresh would.
//
// The walk's branches below its top two levels are independent searches
// once their starting arrangement is known, and that arrangement follows
// from the fixed effect of a whole sub-walk on the entries' positions; so
// the branches run on several threads, each keeping its own first best,
// and the first branch (in visiting order) with the smallest best wins:
// the same ranking as the single walk.
namespace {

// The pair tables: cost[i·m + j] the cost of entry i standing before j
// (below for i < j, above for i > j), flip[i·m + j] the change of the total
// when i goes from before j to after it (flip[j·m + i] = −flip[i·m + j]).
struct PairCosts {
  short m;
  const std::int64_t* cost;
  const std::int32_t* flip;
};

class BranchSearch {
 public:
  // p and pos hold m and m + 1 entries of scratch, best_p m.
  BranchSearch(const PairCosts& t, short* p, short* pos, short* best_p)
      : t_(t), p_(p), pos_(pos), best_p_(best_p) {}

  // Starts from the arrangement `start` (values 1 … m) and walks the
  // arrangements of its first `level` entries.
  void Run(const short* start, short level) {
    const short m = t_.m;
    for (short i = 0; i < m; ++i) {
      p_[i] = start[i];
      pos_[start[i]] = i;
    }
    total_ = 0;
    for (short i = 0; i < m; ++i)
      for (short j = static_cast<short>(i + 1); j < m; ++j)
        total_ += p_[i] < p_[j] ? t_.cost[At(j, i, m)] : t_.cost[At(i, j, m)];
    found_ = false;
    auto leaf = [this] { Leaf(); };
    auto exchange = [this](short a, short b) { Exchange(a, b); };
    WalkPermutations(level, leaf, exchange);
  }
  bool found() const { return found_; }
  std::int64_t best() const { return best_; }

 private:
  // Exchanging the values of entries a and b (a holding the smaller one)
  // reverses the pair (a, b) and the pairs of a and of b with each entry z
  // whose value lies strictly between; every other pair keeps its order.
  void Exchange(short a, short b) {
    if (a == b) return;
    if (p_[a] > p_[b]) {
      const short t = a;
      a = b;
      b = t;
    }
    const short m = t_.m;
    const int va = p_[a], vb = p_[b];
    const std::int32_t* fa = t_.flip + static_cast<std::ptrdiff_t>(a) * m;
    const std::int32_t* fb = t_.flip + static_cast<std::ptrdiff_t>(b) * m;
    std::int64_t change = fa[b];
    for (int v = va + 1; v < vb; ++v) {
      const short z = pos_[v];
      change += fa[z] - fb[z];
    }
    total_ += change;
    p_[a] = static_cast<short>(vb);
    p_[b] = static_cast<short>(va);
    pos_[va] = b;
    pos_[vb] = a;
  }
  void Leaf() {
    if (!found_ || total_ < best_) {
      found_ = true;
      best_ = total_;
      for (short i = 0; i < t_.m; ++i) best_p_[i] = p_[i];
    }
  }

  PairCosts t_;
  short* p_;
  short* pos_;  // pos_[v]: the entry holding value v (1 … m)
  short* best_p_;
  std::int64_t total_ = 0, best_ = 0;
  bool found_ = false;
};

// The effect of a whole walk of the first `level` entries on their
// positions: entry t of the final arrangement comes from entry
// effect[t] of the starting one.
std::vector<short> WalkEffect(short level) {
  std::vector<short> e(level);
  for (short t = 0; t < level; ++t) e[t] = t;
  if (level <= 1) return e;
  const std::vector<short> inner = WalkEffect(static_cast<short>(level - 1));
  std::vector<short> tmp(level);
  for (short i = 0; i < level; ++i) {
    for (short t = 0; t < level - 1; ++t) tmp[t] = e[inner[t]];
    for (short t = 0; t < level - 1; ++t) e[t] = tmp[t];
    if (i < level - 1) {
      std::swap(e[i], e[level - 1]);
      for (short a = 0, b = static_cast<short>(level - 2); a < b; ++a, --b) std::swap(e[a], e[b]);
    }
  }
  return e;
}

}  // namespace

short KemenyMean(const double* X, short m, short k, double* out, short parallel_from) {
  const std::size_t cells = static_cast<std::size_t>(m) * m;
  // Branches: the m·(m − 1) sub-walks below the top two levels, or one
  // walk of everything.
  const bool split = m >= parallel_from && m >= 3;
  const std::size_t branches = split ? static_cast<std::size_t>(m) * (m - 1) : 1;
  // Each thread walks in its own block of p and pos, apart from the other
  // threads' by whole cache lines; each branch keeps its best arrangement.
  const int threads = split ? numcore::WorkerThreads(static_cast<int>(numcore::kMaxThreads)) : 1;
  const std::size_t stride = (2 * static_cast<std::size_t>(m) + 1 + 63) / 32 * 32;
  std::unique_ptr<std::int64_t[]> cost(new (std::nothrow) std::int64_t[cells]);
  std::unique_ptr<std::int32_t[]> flip(new (std::nothrow) std::int32_t[cells]);
  std::unique_ptr<short[]> starts(new (std::nothrow) short[branches * m]);
  std::unique_ptr<short[]> walk(new (std::nothrow) short[(threads + 1) * stride]);
  std::unique_ptr<short[]> winners(new (std::nothrow) short[branches * m]);
  std::unique_ptr<std::int64_t[]> best(new (std::nothrow) std::int64_t[branches]);
  if (!cost || !flip || !starts || !walk || !winners || !best) return numcore::kNoMemory;
  for (short i = 0; i < m; ++i) {
    cost[At(i, i, m)] = 0;
    flip[At(i, i, m)] = 0;
    for (short j = static_cast<short>(i + 1); j < m; ++j) {
      std::int64_t lo = 0, hi = 0;
      for (short l = 0; l < k; ++l) {
        const int s = numcore::SignOfDifference(X[At(i, l, m)] - X[At(j, l, m)]);
        lo += s + 1;  // |−1 − s|
        hi += 1 - s;  // | 1 − s|
      }
      cost[At(j, i, m)] = lo;  // i before j
      cost[At(i, j, m)] = hi;  // j before i
      flip[static_cast<std::size_t>(i) * m + j] = static_cast<std::int32_t>(hi - lo);
      flip[static_cast<std::size_t>(j) * m + i] = static_cast<std::int32_t>(lo - hi);
    }
  }
  const PairCosts table{m, cost.get(), flip.get()};

  // Starting arrangements, in visiting order: branch (i, i2) starts where
  // the walk enters its i-th pass at level m and then its i2-th pass at
  // level m − 1.
  short level = m;
  {
    std::vector<short> top(m);
    for (short t = 0; t < m; ++t) top[t] = static_cast<short>(t + 1);
    if (!split) {
      for (short t = 0; t < m; ++t) starts[t] = top[t];
    } else {
      level = static_cast<short>(m - 2);
      const std::vector<short> e1 = WalkEffect(static_cast<short>(m - 1));
      const std::vector<short> e2 = WalkEffect(level);
      std::vector<short> a = top, tmp(m);
      auto apply = [&tmp](std::vector<short>& v, const std::vector<short>& e) {
        const short n = static_cast<short>(e.size());
        for (short t = 0; t < n; ++t) tmp[t] = v[e[t]];
        for (short t = 0; t < n; ++t) v[t] = tmp[t];
      };
      auto pass_end = [](std::vector<short>& v, short i, short L) {
        std::swap(v[i], v[L - 1]);
        for (short x = 0, y = static_cast<short>(L - 2); x < y; ++x, --y) std::swap(v[x], v[y]);
      };
      std::size_t b = 0;
      for (short i = 0; i < m; ++i) {
        std::vector<short> a2 = a;
        for (short i2 = 0; i2 < m - 1; ++i2, ++b) {
          for (short t = 0; t < m; ++t) starts[b * m + t] = a2[t];
          apply(a2, e2);
          if (i2 < m - 2) pass_end(a2, i2, static_cast<short>(m - 1));
        }
        apply(a, e1);
        if (i < m - 1) pass_end(a, i, m);
      }
    }
  }

  const auto branch_count = static_cast<std::ptrdiff_t>(branches);
  numcore::DealOut(threads, branch_count, [&](std::ptrdiff_t b, int worker) {
    short* s = walk.get() + (worker + 1) * stride;
    BranchSearch search(table, s, s + m, winners.get() + b * m);
    search.Run(starts.get() + b * m, level);
    best[b] = search.best();
  });

  std::size_t chosen = 0;
  for (std::size_t b = 1; b < branches; ++b)
    if (best[b] < best[chosen]) chosen = b;
  const short* winner = winners.get() + chosen * m;
  for (short i = 0; i < m; ++i) out[i] = winner[i];
  return numcore::kOk;
}

}  // namespace consensus
