// Kemeny rankings: the expert ranking closest to all the others (median) and
// the strict ranking of the objects closest to all the experts (mean).
#include "consensus/kemeny.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "consensus/column_ranks.hpp"
#include "consensus/permutation_walk.hpp"
#include "numcore/boundary.hpp"
#include "numcore/kemeny_distance.hpp"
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
  std::vector<std::int32_t> rank(static_cast<std::size_t>(m) * k), order(rank.size()),
      groups(k), tree, count;
  std::vector<long long> tied(k);
  for (short l = 0; l < k; ++l) {
    groups[l] = numcore::RankedKemeny::DenseRanks(X + At(0, l, m), m, &rank[At(0, l, m)],
                                                  &order[At(0, l, m)]);
    tied[l] = numcore::RankedKemeny::TiedPairs(&rank[At(0, l, m)], m, groups[l], count);
  }
  for (short j = 0; j < k; ++j)
    for (short l = static_cast<short>(j + 1); l < k; ++l)
      dist[At(j, l, k)] = dist[At(l, j, k)] = numcore::RankedKemeny::Distance(
          &rank[At(0, j, m)], &order[At(0, j, m)], tied[j], &rank[At(0, l, m)], groups[l],
          tied[l], m, tree, count);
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
namespace {

class IncrementalSearch {
 public:
  IncrementalSearch(double* p, short m, double* out, const long long* below,
                    const long long* above, short* pos)
      : p_(p), m_(m), out_(out), below_(below), above_(above), pos_(pos) {
    for (short i = 0; i < m; ++i) {
      out_[i] = p_[i] = i + 1;
      pos_[i + 1] = i;
    }
    total_ = 0;
    for (short i = 0; i < m; ++i)
      for (short j = static_cast<short>(i + 1); j < m; ++j)
        total_ += p_[i] < p_[j] ? below_[At(i, j, m)] : above_[At(i, j, m)];
    best_ = total_;
  }
  void Run() { Visit(m_); }

 private:
  // The pair of entries x, y changes its order: its cost changes from one
  // table to the other (read before the exchange).
  void Flip(short x, short y) {
    const short i = x < y ? x : y, j = x < y ? y : x;
    const long long change = above_[At(i, j, m_)] - below_[At(i, j, m_)];
    total_ += p_[i] < p_[j] ? change : -change;
  }
  // Exchanging the values va and vb of entries a and b reverses the pair
  // (a, b) and the pairs of a and of b with each entry whose value lies
  // strictly between va and vb; every other pair keeps its order.
  void Exchange(short a, short b) {
    if (a == b) return;
    const int va = static_cast<int>(p_[a]), vb = static_cast<int>(p_[b]);
    const int lo = va < vb ? va : vb, hi = va < vb ? vb : va;
    for (int v = lo + 1; v < hi; ++v) {
      Flip(a, pos_[v]);
      Flip(b, pos_[v]);
    }
    Flip(a, b);
    const double t = p_[a];
    p_[a] = p_[b];
    p_[b] = t;
    pos_[va] = b;
    pos_[vb] = a;
  }
  void Leaf() {
    if (total_ < best_) {
      best_ = total_;
      for (short i = 0; i < m_; ++i) out_[i] = p_[i];
    }
  }
  void Visit(short level) {
    auto leaf = [this] { Leaf(); };
    auto exchange = [this](short a, short b) { Exchange(a, b); };
    WalkPermutations(level, leaf, exchange);
  }

  double* p_;
  short m_;
  double* out_;
  const long long* below_;
  const long long* above_;
  short* pos_;  // pos_[v]: the entry holding value v (1 … m)
  long long total_;
  long long best_;
};

}  // namespace

short KemenyMean(const double* X, short m, short k, double* out) {
  const std::size_t cells = static_cast<std::size_t>(m) * m;
  std::unique_ptr<double[]> p(new (std::nothrow) double[m]);
  std::unique_ptr<short[]> pos(new (std::nothrow) short[m + 1]);
  std::unique_ptr<long long[]> below(new (std::nothrow) long long[cells]);
  std::unique_ptr<long long[]> above(new (std::nothrow) long long[cells]);
  if (!p || !pos || !below || !above) return numcore::kNoMemory;
  for (short i = 0; i < m; ++i) {
    for (short j = static_cast<short>(i + 1); j < m; ++j) {
      long long lo = 0, hi = 0;
      for (short l = 0; l < k; ++l) {
        const int s = numcore::SignOfDifference(X[At(i, l, m)] - X[At(j, l, m)]);
        lo += s + 1;  // |−1 − s|
        hi += 1 - s;  // | 1 − s|
      }
      below[At(i, j, m)] = lo;
      above[At(i, j, m)] = hi;
    }
  }
  IncrementalSearch search(p.get(), m, out, below.get(), above.get(), pos.get());
  search.Run();
  return 0;
}

}  // namespace consensus
