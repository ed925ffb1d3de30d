// Correlation coefficients between many columns of a data matrix, each
// column prepared once (centred, or ranked) instead of once per pair.  Every
// coefficient comes out bit for bit as PearsonCorrelation, SpearmanRho or
// KendallTauB of the two columns gives it: the prepared values are the very
// intermediates those functions form, and each pair's sums run in the same
// order.  Where a pair needs one of the rarer branches (a covariance whose
// means' rounding matters, variances whose product over- or underflows) the
// pair goes to the plain function.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "numcore/correlation.hpp"
#include "numcore/kendall_count.hpp"
#include "numcore/parallel.hpp"

namespace numcore {

// The columns of X (n rows by columns) centred at VectorSum / n, with each
// column's residual sum of deviations and its SampleCovariance with itself.
template <class I>
struct CentredColumns {
  const double* X = nullptr;
  std::ptrdiff_t n = 0;
  std::vector<double> deviations;  // n per column
  std::vector<double> residual;    // sum of the column's deviations
  std::vector<double> variance;    // SampleCovariance(x, x)

  CentredColumns(const double* data, I rows, std::ptrdiff_t columns) : X(data), n(rows) {
    deviations.resize(static_cast<std::size_t>(n * columns));
    residual.resize(static_cast<std::size_t>(columns));
    variance.resize(static_cast<std::size_t>(columns));
    ParallelFor(columns, static_cast<double>(n) * columns * 4, [&](std::ptrdiff_t c) {
      const double* x = X + c * n;
      double* d = deviations.data() + c * n;
      const double m = VectorSum(x, rows) / rows;
      double r = 0.0;
      for (std::ptrdiff_t i = 0; i < n; ++i) {
        d[i] = x[i] - m;
        r += d[i];
      }
      residual[c] = r;
      variance[c] = SampleCovariance(x, x, rows);
    });
  }
  const double* Column(std::ptrdiff_t c) const { return X + c * n; }
};

namespace correlation_detail {
// The sums of products of column a's deviations with those of columns b[0]
// .. b[m-1] (m <= 4), each accumulated in index order from 0.
inline void DeviationProducts(const double* a, const double* const* b, int m, std::ptrdiff_t n,
                              double* out) {
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
  if (m == 4) {
    const double *b0 = b[0], *b1 = b[1], *b2 = b[2], *b3 = b[3];
    for (std::ptrdiff_t i = 0; i < n; ++i) {
      s0 += a[i] * b0[i];
      s1 += a[i] * b1[i];
      s2 += a[i] * b2[i];
      s3 += a[i] * b3[i];
    }
    out[0] = s0, out[1] = s1, out[2] = s2, out[3] = s3;
    return;
  }
  for (int j = 0; j < m; ++j) {
    double s = 0.0;
    for (std::ptrdiff_t i = 0; i < n; ++i) s += a[i] * b[j][i];
    out[j] = s;
  }
}
}  // namespace correlation_detail

// PearsonCorrelation of column a of U with column b of W, given the sum s
// of the products of their deviations.
template <class I>
double PearsonOfColumns(const CentredColumns<I>& U, std::ptrdiff_t a, const CentredColumns<I>& W,
                        std::ptrdiff_t b, double s) {
  using namespace correlation_detail;
  const I n = static_cast<I>(U.n);
  const double correction = std::fabs(U.residual[a] * W.residual[b]) / static_cast<double>(U.n);
  const double p = W.variance[b] * U.variance[a];
  if (n < 2 || !(correction <= std::ldexp(std::fabs(s), -36)) || !Normal(p))
    return PearsonCorrelation(U.Column(a), W.Column(b), n);
  return (s / (n - 1)) / std::sqrt(p);
}

// out(i, j) = PearsonCorrelation(column i of U, column j of W) for i < rows
// and j < cols, written to out[i * row_step + j * col_step].  With
// symmetric set (U and W the same columns) only j >= i is computed and
// mirrored: the coefficient is symmetric in its two variables bit for bit
// (a NaN apart, whose sign follows the operands' order).
template <class I>
void PearsonMatrix(const CentredColumns<I>& U, std::ptrdiff_t rows, const CentredColumns<I>& W,
                   std::ptrdiff_t cols, bool symmetric, double* out, std::ptrdiff_t row_step,
                   std::ptrdiff_t col_step) {
  const std::ptrdiff_t n = U.n;
  ParallelFor(rows, static_cast<double>(rows) * cols * n, [&](std::ptrdiff_t i) {
    const double* a = U.deviations.data() + i * n;
    std::ptrdiff_t j = symmetric ? i : 0;
    while (j < cols) {
      const int m = static_cast<int>(std::min<std::ptrdiff_t>(4, cols - j));
      const double* b[4];
      for (int t = 0; t < m; ++t) b[t] = W.deviations.data() + (j + t) * n;
      double s[4];
      correlation_detail::DeviationProducts(a, b, m, n, s);
      for (int t = 0; t < m; ++t) {
        const double r = PearsonOfColumns(U, i, W, j + t, s[t]);
        out[i * row_step + (j + t) * col_step] = r;
        // A NaN's sign depends on the order of the operands that made it:
        // the mirrored one is formed as the plain function forms it.
        if (symmetric && i != j + t)
          out[(j + t) * row_step + i * col_step] =
              std::isnan(r) ? PearsonCorrelation(W.Column(j + t), U.Column(i), static_cast<I>(n)) : r;
      }
      j += m;
    }
  });
}

// SampleCovariance of column a of U with column b of W, given the sum s of
// the products of their deviations.
template <class I>
double CovarianceOfColumns(const CentredColumns<I>& U, std::ptrdiff_t a, const CentredColumns<I>& W,
                           std::ptrdiff_t b, double s) {
  const I n = static_cast<I>(U.n);
  const double correction = std::fabs(U.residual[a] * W.residual[b]) / static_cast<double>(U.n);
  if (n < 2 || !(correction <= std::ldexp(std::fabs(s), -36)))
    return SampleCovariance(U.Column(a), W.Column(b), n);
  return s / (n - 1);
}

// S[a * p + b] = SampleCovariance(column a, column b) of the p columns of
// U, each pair computed once and mirrored (the covariance is symmetric in
// its two variables bit for bit, a NaN apart).
template <class I>
void CovarianceMatrix(const CentredColumns<I>& U, std::ptrdiff_t p, double* S) {
  const std::ptrdiff_t n = U.n;
  ParallelFor(p, static_cast<double>(p) * p * n / 2, [&](std::ptrdiff_t i) {
    const double* a = U.deviations.data() + i * n;
    for (std::ptrdiff_t j = i; j < p;) {
      const int m = static_cast<int>(std::min<std::ptrdiff_t>(4, p - j));
      const double* b[4];
      for (int t = 0; t < m; ++t) b[t] = U.deviations.data() + (j + t) * n;
      double s[4];
      correlation_detail::DeviationProducts(a, b, m, n, s);
      for (int t = 0; t < m; ++t) {
        const double c = CovarianceOfColumns(U, i, U, j + t, s[t]);
        S[i * p + j + t] = c;
        if (i != j + t)
          S[(j + t) * p + i] = std::isnan(c) ? SampleCovariance(U.Column(j + t), U.Column(i), static_cast<I>(n)) : c;
      }
      j += m;
    }
  });
}

// Each column's midranks in data order (ascending or descending sorts, as
// SpearmanRho and KendallTauB form them), the permutation of its sort and
// its tie statistic: SpearmanRho's sum(t^3 - t)/12 for ascending ranks,
// KendallTauB's number of tied pairs for descending ones.  For the latter
// each column also keeps its ranks doubled as whole numbers (midranks are
// whole or half), the keys of Kendall's count.
template <class I>
struct RankedColumns {
  std::ptrdiff_t n = 0;
  std::vector<double> ranks;
  std::vector<I> perm;
  std::vector<double> ties;
  std::vector<std::int32_t> keys;      // 2 * rank, descending ranks only
  std::vector<long long> rank_pairs;   // pairs of equal ranks, likewise

  RankedColumns(const double* X, I rows, std::ptrdiff_t columns, bool descending) : n(rows) {
    ranks.resize(static_cast<std::size_t>(n * columns));
    perm.resize(static_cast<std::size_t>(n * columns));
    ties.resize(static_cast<std::size_t>(columns));
    if (descending) {
      keys.resize(static_cast<std::size_t>(n * columns));
      rank_pairs.resize(static_cast<std::size_t>(columns));
    }
    const double work = static_cast<double>(n) * columns * 40;
    ParallelFor(columns, work, [&](std::ptrdiff_t c) {
      std::vector<double> sorted(static_cast<std::size_t>(n)), scratch(static_cast<std::size_t>(n));
      const double t = correlation_detail::DataOrderRanks(X + c * n, rows, descending, sorted.data(),
                                                          perm.data() + c * n, scratch.data(),
                                                          ranks.data() + c * n);
      ties[c] = descending ? correlation_detail::TiedPairs(sorted.data(), rows) : t;
      if (descending) {
        const double* r = ranks.data() + c * n;
        const I* order = perm.data() + c * n;
        for (std::ptrdiff_t i = 0; i < n; ++i) keys[c * n + i] = static_cast<std::int32_t>(2 * r[i]);
        long long pairs = 0;
        for (std::ptrdiff_t start = 0, i = 1; i <= n; ++i) {
          if (i == n || r[order[i]] != r[order[start]]) {
            pairs += static_cast<long long>(i - start) * (i - start - 1) / 2;
            start = i;
          }
        }
        rank_pairs[c] = pairs;
      }
    });
  }
  const double* Ranks(std::ptrdiff_t c) const { return ranks.data() + c * n; }
};

// SpearmanRho of two ascending-ranked columns (n >= 2).
template <class I>
double SpearmanOfColumns(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                         std::ptrdiff_t b) {
  const I n = static_cast<I>(U.n);
  const double* rx = U.Ranks(a);
  const double* ry = W.Ranks(b);
  double d = 0.0;
  for (std::ptrdiff_t i = 0; i < U.n; ++i) {
    const double diff = rx[i] - ry[i];
    d += diff * diff;
  }
  return 1.0 - 6.0 * (d + U.ties[a] + W.ties[b]) / n / (static_cast<double>(n) * n - 1.0);
}

namespace correlation_detail {
// Kendall's S of column a with each of the columns b[0] .. b[m-1] (m <= 4)
// of two descending-ranked sets, the same exact integers as KendallScore
// gives: n0 - n1 - n2 + n3 - 2 D with n1, n2 the pairs of equal ranks in
// each column, n3 the pairs tied in both and D the discordant pairs.  The
// observations are visited in the order of column a's sort, run of equal
// a after run; for each column b a Fenwick tree over its doubled ranks
// counts the earlier runs' values above each one, and a tally of the run's
// own values counts n3.  The m columns go through the visit together, so
// that their counts overlap in time.  Scratch: m blocks of 2 (2n + 4)
// counters, zero on entry and on return.
template <class I>
void KendallScoresOfColumns(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                            const std::ptrdiff_t* b, int m, std::int32_t* scratch, long long* out) {
  const std::ptrdiff_t n = U.n;
  const std::ptrdiff_t size = 2 * n + 1;  // keys 2 .. 2n
  const std::ptrdiff_t stride = 2 * n + 4;  // entries 0 .. size + 1 of a tree
  const std::ptrdiff_t block = 2 * stride;
  const I* order = U.perm.data() + a * n;
  const double* ra = U.Ranks(a);
  const std::int32_t* kb[4];
  std::int32_t* tree[4];
  std::int32_t* tally[4];
  long long discordant[4] = {0, 0, 0, 0}, both[4] = {0, 0, 0, 0};
  for (int c = 0; c < m; ++c) {
    kb[c] = W.keys.data() + b[c] * n;
    tree[c] = scratch + c * block;
    tally[c] = tree[c] + stride;
  }
  int levels = 1;  // bits of the largest key, the query's number of steps
  while ((std::ptrdiff_t{1} << levels) <= size) ++levels;
  long long inserted = 0, tied_a = 0;
  std::ptrdiff_t start = 0;
  while (start < n) {
    std::ptrdiff_t end = start + 1;
    while (end < n && ra[order[end]] == ra[order[start]]) ++end;
    // Both walks take a fixed number of steps, so that they run without
    // unpredictable branches: the query ends on tree[0], which stays 0, and
    // the update's steps past the tree land on the unused entry `size + 1`.
    for (std::ptrdiff_t k = start; k < end; ++k) {
      const std::ptrdiff_t at = order[k];
      for (int c = 0; c < m; ++c) {
        std::int32_t at_most = 0;
        std::ptrdiff_t t = kb[c][at];
        for (int step = 0; step < levels; ++step) {
          at_most += tree[c][t];
          t -= t & -t;
        }
        discordant[c] += inserted - at_most;
      }
    }
    for (std::ptrdiff_t k = start; k < end; ++k) {
      const std::ptrdiff_t at = order[k];
      for (int c = 0; c < m; ++c) {
        const std::int32_t key = kb[c][at];
        both[c] += tally[c][key]++;
        std::ptrdiff_t t = key;
        for (int step = 0; step <= levels; ++step) {
          ++tree[c][t <= size ? t : size + 1];
          t += t & -t;
        }
      }
    }
    for (std::ptrdiff_t k = start; k < end; ++k) {
      for (int c = 0; c < m; ++c) tally[c][kb[c][order[k]]] = 0;
    }
    inserted += end - start;
    tied_a += static_cast<long long>(end - start) * (end - start - 1) / 2;
    start = end;
  }
  const long long n0 = static_cast<long long>(n) * (n - 1) / 2;
  for (int c = 0; c < m; ++c) {
    for (std::ptrdiff_t t = 0; t <= size + 1; ++t) tree[c][t] = 0;
    out[c] = n0 - tied_a - W.rank_pairs[b[c]] + both[c] - 2 * discordant[c];
  }
}

// tau from S as KendallTauB forms it.
template <class I>
double TauFromScore(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W, std::ptrdiff_t b,
                    long long s) {
  const I n = static_cast<I>(U.n);
  const double n0 = static_cast<double>(n) * 0.5 * (n - 1);
  const double denom = (n0 - U.ties[a]) * (n0 - W.ties[b]);
  return denom == 0.0 ? 0.0 : static_cast<double>(s) / std::sqrt(denom);
}
}  // namespace correlation_detail

// KendallTauB of column a of U with columns b[0] .. b[m-1] of W (m <= 4,
// n >= 2) into tau[0 .. m-1].  `scratch` holds KendallScratch(n) counters.
template <class I>
void KendallOfColumns(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                      const std::ptrdiff_t* b, int m, std::int32_t* scratch, double* tau) {
  long long s[4];
  correlation_detail::KendallScoresOfColumns(U, a, W, b, m, scratch, s);
  for (int c = 0; c < m; ++c) tau[c] = correlation_detail::TauFromScore(U, a, W, b[c], s[c]);
}

// KendallTauB of column a of U with column b of W (n >= 2).
template <class I>
double KendallOfColumns(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                        std::ptrdiff_t b, std::int32_t* scratch) {
  double tau = 0.0;
  KendallOfColumns(U, a, W, &b, 1, scratch, &tau);
  return tau;
}

// Zeroed counters for KendallOfColumns over columns of n values (four
// columns at a time).
inline std::vector<std::int32_t> KendallScratch(std::ptrdiff_t n) {
  return std::vector<std::int32_t>(static_cast<std::size_t>(4 * 2 * (2 * n + 4)), 0);
}

}  // namespace numcore
