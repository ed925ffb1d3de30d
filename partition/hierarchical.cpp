// Agglomerative clustering.  Both methods start from one cluster per object
// and in m − 1 steps merge the closest pair of current clusters into the
// plain average of their profiles.  The pair is found by scanning positions
// (j, l), j < l, in order, a later pair replacing the choice only when its
// value is strictly smaller.
//
// Only the upper triangle (j < l) of the distance matrix is ever read, and
// after a merge only the distances involving the merged cluster change, so
// the matrix is kept between steps and just that cluster's row and column
// are recomputed, each entry from the same two profiles in the same
// orientation (lower position first) as a full recomputation would use.
// Clusters keep a fixed slot; the current positions are the live slots in
// ascending order, which removing a position preserves.  Each row caches
// the column of its first minimum, so a step scans one value per row
// instead of the whole triangle; a merge rescans only the rows whose
// cached column changed or went away.  Under the rank distances each
// cluster's ranks are formed once, when its profile is made, instead of at
// every distance.
#include "partition/hierarchical.hpp"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "partition/distance.hpp"

namespace partition {
namespace {

class Agglomeration {
 public:
  // Profiles by slot, p values each; every slot starts live with size 1.
  Agglomeration(const double* data, int m, int p)
      : m_(m),
        p_(p),
        profile_(static_cast<size_t>(m) * p),
        size_(m, 1),
        value_(static_cast<size_t>(m) * m),
        live_(m),
        rowMin_(m, -1) {
    for (int e = 0; e < m; ++e) {
      live_[e] = e;
      for (int v = 0; v < p; ++v) profile_[Index(e, v)] = data[static_cast<long>(v) * m + e];
    }
  }

  // By pointer arithmetic: with p = 0 there are no profile values to index.
  double* Profile(int slot) { return profile_.data() + Index(slot, 0); }
  int Size(int slot) const { return size_[slot]; }
  double& Value(int lower, int upper) { return value_[static_cast<size_t>(lower) * m_ + upper]; }
  const std::vector<int>& Live() const { return live_; }

  // The closest pair of positions by the scan rule, as positions: the scan
  // starts from the pair (0, 1) and moves on a strictly smaller value, so
  // it picks the first minimum of the non-NaN values in scan order, or
  // (0, 1) when that pair's value is NaN.  The first minimum is found from
  // the rows' cached first minima: the first row whose minimum is strictly
  // the smallest.
  void Closest(int* jpos, int* lpos, double* best) {
    const int c = static_cast<int>(live_.size());
    *jpos = 0;
    *lpos = 1;
    *best = Value(live_[0], live_[1]);
    if (std::isnan(*best)) return;
    int bestSlot = -1;
    for (int j = 0; j < c - 1; ++j) {
      const int at = rowMin_[live_[j]];
      if (at < 0) continue;
      const double d = Value(live_[j], at);
      if (bestSlot < 0 || d < *best) {
        *best = d;
        *jpos = j;
        bestSlot = at;
      }
    }
    *lpos =
        static_cast<int>(std::lower_bound(live_.begin(), live_.end(), bestSlot) - live_.begin());
  }

  // Recomputes the cached first minimum of the row at position j over the
  // later positions, NaN values skipped (-1 when there is none).
  void ScanRow(int j) {
    const int c = static_cast<int>(live_.size());
    const int slot = live_[j];
    const size_t row = static_cast<size_t>(slot) * m_;
    int at = -1;
    double best = 0;
    for (int l = j + 1; l < c; ++l) {
      const double d = value_[row + live_[l]];
      if (std::isnan(d)) continue;
      if (at < 0 || d < best) {
        best = d;
        at = live_[l];
      }
    }
    rowMin_[slot] = at;
  }

  void ScanAllRows() {
    for (int j = 0; j + 1 < static_cast<int>(live_.size()); ++j) ScanRow(j);
  }

  // After the cluster at position j absorbed the one of slot `removed` and
  // its distances were recomputed: the rows above j see a new value in
  // column j and lose column `removed`; the rows between j and the removed
  // position lose that column; row j is new; later rows are unchanged.
  void UpdateRowMinima(int j, int removed) {
    const int merged = live_[j];
    for (int t = 0; t < j; ++t) {
      const int slot = live_[t];
      const int at = rowMin_[slot];
      if (at == merged || at == removed) {
        ScanRow(t);
        continue;
      }
      const double d = Value(slot, merged);
      if (std::isnan(d)) continue;
      // A column earlier than the cached one wins ties (first in the scan).
      if (at < 0 || d < Value(slot, at) || (d == Value(slot, at) && merged < at)) {
        rowMin_[slot] = merged;
      }
    }
    ScanRow(j);
    const int c = static_cast<int>(live_.size());
    for (int t = j + 1; t < c && live_[t] < removed; ++t) {
      if (rowMin_[live_[t]] == removed) ScanRow(t);
    }
  }

  // Merges position l into position j: plain average of the two profiles,
  // sizes added, position l removed.
  void Merge(int jpos, int lpos) {
    const int a = live_[jpos], b = live_[lpos];
    double* pa = Profile(a);
    const double* pb = Profile(b);
    for (int v = 0; v < p_; ++v) pa[v] = (pa[v] + pb[v]) * 0.5;
    size_[a] += size_[b];
    live_.erase(live_.begin() + lpos);
  }

 private:
  size_t Index(int slot, int v) const { return static_cast<size_t>(slot) * p_ + v; }

  int m_, p_;
  std::vector<double> profile_;
  std::vector<int> size_;
  std::vector<double> value_;  // value_[lower slot · m + upper slot]
  std::vector<int> live_;
  std::vector<int> rowMin_;  // by slot: the column slot of the row's first minimum, or -1
};

// Computes the value of every live pair (lower slot, upper slot) through
// value(lower, upper, &out); with pos >= 0 only the pairs that include
// position pos.
template <class PairValue>
int Refresh(Agglomeration& g, int pos, PairValue value) {
  const std::vector<int>& live = g.Live();
  const int c = static_cast<int>(live.size());
  auto one = [&](int j, int l) { return value(live[j], live[l], &g.Value(live[j], live[l])); };
  if (pos >= 0) {
    for (int t = 0; t < c; ++t) {
      if (t == pos) continue;
      const int status = t < pos ? one(t, pos) : one(pos, t);
      if (status != 0) return status;
    }
    return 0;
  }
  for (int j = 0; j < c - 1; ++j) {
    for (int l = j + 1; l < c; ++l) {
      const int status = one(j, l);
      if (status != 0) return status;
    }
  }
  return 0;
}

// on_merge(slot) is told of each merged cluster before its distances are
// recomputed.
template <class PairValue, class OnMerge>
int Agglomerate(Agglomeration& g, int m, int* first, int* second, double* out, PairValue value,
                OnMerge on_merge) {
  int status = Refresh(g, -1, value);
  if (status != 0) return status;
  g.ScanAllRows();
  for (int i = 0; i + 1 < m; ++i) {
    int j = 0, l = 1;
    double best = 0;
    g.Closest(&j, &l, &best);
    first[i] = j;
    second[i] = l;
    out[i] = best;
    const int removed = g.Live()[l];
    g.Merge(j, l);
    if (i + 2 < m) {
      on_merge(g.Live()[j]);
      status = Refresh(g, j, value);
      if (status != 0) return status;
      g.UpdateRowMinima(j, removed);
    }
  }
  return 0;
}

}  // namespace

int King(const double* data, int m, int p, int code, int* first, int* second, double* dist) {
  if (m < 2) return numcore::kOk;
  std::vector<double> inverse(static_cast<size_t>(p) * p + 1);
  if (code == kMahalanobis) {
    std::vector<double> cov(static_cast<size_t>(p) * p + 1);
    if (CovarianceMatrix(data, cov.data(), m, p) != 0) return numcore::kNoMemory;
    const int status = numcore::MatInvertRelative(cov.data(), inverse.data(), p);
    if (status != 0) return status;
  }
  Agglomeration g(data, m, p);
  if (IsRankCode(code)) {
    // Each cluster's ranks are formed once, when its profile is made.
    std::vector<RankedProfile> ranked(m);
    for (int e = 0; e < m; ++e) RankProfile(g.Profile(e), p, code, &ranked[e]);
    auto value = [&](int lower, int upper, double* out) {
      *out = RankedDistance(ranked[lower], ranked[upper], p, code);
      return 0;
    };
    auto on_merge = [&](int slot) { RankProfile(g.Profile(slot), p, code, &ranked[slot]); };
    return Agglomerate(g, m, first, second, dist, value, on_merge);
  }
  auto value = [&](int lower, int upper, double* out) {
    return ProfileDistance(g.Profile(lower), g.Profile(upper), inverse.data(), p, code, out);
  };
  return Agglomerate(g, m, first, second, dist, value, [](int) {});
}

int Ward(const double* data, int m, int p, int* first, int* second, double* criterion) {
  if (m < 2) return numcore::kOk;
  Agglomeration g(data, m, p);
  auto value = [&](int lower, int upper, double* out) {
    const int nj = g.Size(lower), nl = g.Size(upper);
    *out = EuclideanDistance(g.Profile(lower), g.Profile(upper), p) * nj * nl / (nj + nl);
    return 0;
  };
  return Agglomerate(g, m, first, second, criterion, value, [](int) {});
}

}  // namespace partition
