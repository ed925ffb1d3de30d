// Kemeny rankings: the expert ranking closest to all the others (median) and
// the strict ranking of the objects closest to all the experts (mean).
#include "consensus/kemeny.hpp"

#include <cstddef>
#include <memory>
#include <new>

#include "consensus/column_ranks.hpp"
#include "consensus/kemeny_distance.hpp"
#include "statsuite/consensus.h"

namespace consensus {

namespace {

// Total Kemeny distance of the ranking r to the k columns of X, l in order.
double TotalDistance(const double* r, const double* X, short m, short k) {
  double total = 0;
  for (short l = 0; l < k; ++l) total += KemenyDistance(r, X + At(0, l, m), m);
  return total;
}

// Visits every permutation of p[0 … m−1] in place, the identity first: at
// level L each of L passes descends to level L − 1 and then (except after
// the last) exchanges p[i] with p[L−1] and reverses p[0 … L−2].  At each
// leaf score(p) is compared with the best total so far; a strictly smaller
// total replaces it and the candidate is copied into out.  All of the
// search state lives in this object, one per call.
template <class Score>
class PermutationSearch {
 public:
  PermutationSearch(double* p, short m, double* out, Score score)
      : p_(p), m_(m), out_(out), score_(score) {
    for (short i = 0; i < m; ++i) out_[i] = p_[i] = i + 1;
    best_ = score_(p_);
  }
  void Run() { Visit(m_); }

 private:
  void Visit(short level) {
    if (level <= 1) {
      const double t = score_(p_);
      if (t < best_) {
        best_ = t;
        for (short i = 0; i < m_; ++i) out_[i] = p_[i];
      }
      return;
    }
    for (short i = 0; i < level; ++i) {
      Visit(static_cast<short>(level - 1));
      if (i < level - 1) {
        const double t = p_[i];
        p_[i] = p_[level - 1];
        p_[level - 1] = t;
        for (short a = 0, b = static_cast<short>(level - 2); a < b; ++a, --b) {
          const double u = p_[a];
          p_[a] = p_[b];
          p_[b] = u;
        }
      }
    }
  }

  double* p_;
  short m_;
  double* out_;
  Score score_;
  double best_;
};

}  // namespace

short KemenyMedian(const double* X, short m, short k, double* out) {
  short chosen = 0;
  double best = 0;
  for (short j = 0; j < k; ++j) {
    const double total = TotalDistance(X + At(0, j, m), X, m, k);
    if (j == 0 || total < best) {
      chosen = j;
      best = total;
      for (short i = 0; i < m; ++i) out[i] = X[At(i, j, m)];
    }
  }
  return static_cast<short>(chosen + 1);
}

short KemenyMeanLiteral(const double* X, short m, short k, double* out) {
  std::unique_ptr<double[]> p(new (std::nothrow) double[m]);
  if (!p) return -1;
  auto score = [X, m, k](const double* r) { return TotalDistance(r, X, m, k); };
  PermutationSearch<decltype(score)> search(p.get(), m, out, score);
  search.Run();
  return 0;
}

// A strict candidate orders every pair, so its total is twice the sum over
// pairs i < j of the cost of the order it gives them:
//   below(i, j) = Σₗ |−1 − sgn(X[i,l] − X[j,l])|  when p[i] < p[j],
//   above(i, j) = Σₗ | 1 − sgn(X[i,l] − X[j,l])|  when p[i] > p[j].
// Every term is a small whole number, so the total equals the literal sum
// of Kemeny distances exactly, and the search picks the same ranking.
short KemenyMean(const double* X, short m, short k, double* out) {
  const std::size_t cells = static_cast<std::size_t>(m) * m;
  std::unique_ptr<double[]> p(new (std::nothrow) double[m]);
  std::unique_ptr<double[]> below(new (std::nothrow) double[cells]);
  std::unique_ptr<double[]> above(new (std::nothrow) double[cells]);
  if (!p || !below || !above) return -1;
  for (short i = 0; i < m; ++i) {
    for (short j = static_cast<short>(i + 1); j < m; ++j) {
      double lo = 0, hi = 0;
      for (short l = 0; l < k; ++l) {
        const int s = detail::Sign(X[At(i, l, m)] - X[At(j, l, m)]);
        lo += s + 1;  // |−1 − s|
        hi += 1 - s;  // | 1 − s|
      }
      below[At(i, j, m)] = lo;
      above[At(i, j, m)] = hi;
    }
  }
  const double* lo = below.get();
  const double* hi = above.get();
  auto score = [lo, hi, m](const double* r) {
    double sum = 0;
    for (short i = 0; i < m; ++i)
      for (short j = static_cast<short>(i + 1); j < m; ++j)
        sum += r[i] < r[j] ? lo[At(i, j, m)] : hi[At(i, j, m)];
    return 2 * sum;
  };
  PermutationSearch<decltype(score)> search(p.get(), m, out, score);
  search.Run();
  return 0;
}

}  // namespace consensus

extern "C" short KemenyMedian(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1) return -2;
  return consensus::KemenyMedian(X, m, k, out);
}

extern "C" short KemenyMean(const double* X, short m, short k, double* out) {
  if (m < 1 || k < 1) return -2;
  return consensus::KemenyMean(X, m, k, out);
}
