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
              std::isnan(r) ? PearsonCorrelation(W.Column(j + t), U.Column(i), static_cast<I>(n))
                            : r;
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
          S[(j + t) * p + i] =
              std::isnan(c) ? SampleCovariance(U.Column(j + t), U.Column(i), static_cast<I>(n)) : c;
      }
      j += m;
    }
  });
}

// Each column's midranks in data order (ascending or descending sorts, as
// SpearmanRho and KendallTauB form them), the permutation of its sort and
// its tie statistic: SpearmanRho's sum(t^3 - t)/12 for ascending ranks,
// KendallTauB's number of tied pairs for descending ones.  For the latter
// each column also keeps its dense ranks (0 for the smallest midrank, one
// more at each larger one), the keys of Kendall's count, and its number of
// pairs of equal midranks.
template <class I>
struct RankedColumns {
  static_assert(sizeof(I) <= 2, "Kendall's counters hold at most 65535 observations");
  std::ptrdiff_t n = 0;
  std::vector<double> ranks;
  std::vector<I> perm;
  std::vector<double> ties;
  std::vector<std::uint16_t> dense;   // dense ranks, descending ranks only
  std::vector<long long> rank_pairs;  // pairs of equal ranks, likewise

  RankedColumns(const double* X, I rows, std::ptrdiff_t columns, bool descending) : n(rows) {
    ranks.resize(static_cast<std::size_t>(n * columns));
    perm.resize(static_cast<std::size_t>(n * columns));
    ties.resize(static_cast<std::size_t>(columns));
    if (descending) {
      dense.resize(static_cast<std::size_t>(n * columns));
      rank_pairs.resize(static_cast<std::size_t>(columns));
    }
    const double work = static_cast<double>(n) * columns * 40;
    ParallelFor(columns, work, [&](std::ptrdiff_t c) {
      std::vector<double> sorted(static_cast<std::size_t>(n)), scratch(static_cast<std::size_t>(n));
      const double t = correlation_detail::DataOrderRanks(X + c * n, rows, descending,
                                                          sorted.data(), perm.data() + c * n,
                                                          scratch.data(), ranks.data() + c * n);
      ties[c] = descending ? correlation_detail::TiedPairs(sorted.data(), rows) : t;
      if (descending) {
        // The sort's order lists the midranks non-decreasing, equal ones
        // side by side.
        const double* r = ranks.data() + c * n;
        const I* order = perm.data() + c * n;
        std::uint16_t* d = dense.data() + c * n;
        long long pairs = 0;
        std::uint16_t key = 0;
        for (std::ptrdiff_t start = 0, i = 1; i <= n; ++i) {
          if (i == n || r[order[i]] != r[order[start]]) {
            for (std::ptrdiff_t k = start; k < i; ++k) d[order[k]] = key;
            ++key;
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

// Counter of Kendall's count.
using KendallCounter = std::uint16_t;

namespace correlation_detail {
// Bits of the dense ranks of n observations: 2^levels >= n.
inline int KendallLevels(std::ptrdiff_t n) {
  int levels = 1;
  while ((std::ptrdiff_t{1} << levels) < n) ++levels;
  return levels;
}

// Counters of one column in Kendall's count: a level per bit of the keys.
inline std::ptrdiff_t KendallCounters(std::ptrdiff_t n) {
  return std::ptrdiff_t{2} << KendallLevels(n);
}

// For column a and each of the M columns b[c] of two descending-ranked
// sets: above[c], the pairs whose observation later in a's sort (strictly
// larger a rank) has the strictly smaller b rank, and equal[c], the pairs
// tied in b but not in a.  The observations are visited in a's sort, run of
// equal a after run; each is first set against the earlier runs, then
// entered.  Level l of a column's counters counts the entered keys by
// key >> l, so that the keys above k are the sums at the levels where bit
// l of k is 0 of the counter just right of k >> l: a fixed number of
// independent loads and increments per observation.  The counters are
// zero on entry and on return.
template <int M, class I>
void KendallPairCounts(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                       const std::ptrdiff_t* b, KendallCounter* counters, long long* above,
                       long long* equal) {
  const std::ptrdiff_t n = U.n;
  const int levels = KendallLevels(n);
  const std::ptrdiff_t stride = KendallCounters(n);
  std::ptrdiff_t offset[17];  // level l's counters from offset[l]
  for (int l = 0; l < levels; ++l) offset[l] = stride - (stride >> l);
  const I* order = U.perm.data() + a * n;
  const std::uint16_t* ka = U.dense.data() + a * n;
  const std::uint16_t* kb[M];
  KendallCounter* tree[M];
  long long up[M], same[M];
  for (int c = 0; c < M; ++c) {
    kb[c] = W.dense.data() + b[c] * n;
    tree[c] = counters + c * stride;
    up[c] = 0;
    same[c] = 0;
  }
  std::ptrdiff_t start = 0;
  while (start < n) {
    std::ptrdiff_t end = start + 1;
    while (end < n && ka[order[end]] == ka[order[start]]) ++end;
    for (std::ptrdiff_t k = start; k < end; ++k) {
      const std::ptrdiff_t at = order[k];
      for (int c = 0; c < M; ++c) {
        const unsigned key = kb[c][at];
        unsigned sum = 0;
        for (int l = 0; l < levels; ++l) {
          const unsigned j = key >> l;
          sum += tree[c][offset[l] + (j | 1u)] & ((j & 1u) - 1u);
        }
        up[c] += sum;
        same[c] += tree[c][key];
      }
    }
    for (std::ptrdiff_t k = start; k < end; ++k) {
      const std::ptrdiff_t at = order[k];
      for (int c = 0; c < M; ++c) {
        const unsigned key = kb[c][at];
        for (int l = 0; l < levels; ++l) ++tree[c][offset[l] + (key >> l)];
      }
    }
    start = end;
  }
  for (int c = 0; c < M; ++c) {
    std::fill(tree[c], tree[c] + stride, KendallCounter{0});
    above[c] = up[c];
    equal[c] = same[c];
  }
}

// Kendall's S of column a with each of the columns b[0] .. b[m-1] (m <= 4)
// of two descending-ranked sets, the same exact integers as KendallScore
// gives: n0 - n1 - n2 + n3 - 2 D with n1, n2 the pairs of equal ranks in
// each column, n3 the pairs tied in both and D the discordant pairs; the
// pairs tied in b but not in a are n2 - n3, so S = n0 - n1 - (n2 - n3) - 2 D.
template <class I>
void KendallScoresOfColumns(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                            const std::ptrdiff_t* b, int m, KendallCounter* scratch,
                            long long* out) {
  long long discordant[4], tied_b_only[4];
  switch (m) {
    case 4:
      KendallPairCounts<4>(U, a, W, b, scratch, discordant, tied_b_only);
      break;
    case 3:
      KendallPairCounts<3>(U, a, W, b, scratch, discordant, tied_b_only);
      break;
    case 2:
      KendallPairCounts<2>(U, a, W, b, scratch, discordant, tied_b_only);
      break;
    default:
      KendallPairCounts<1>(U, a, W, b, scratch, discordant, tied_b_only);
      break;
  }
  const long long n0 = static_cast<long long>(U.n) * (U.n - 1) / 2;
  for (int c = 0; c < m; ++c) out[c] = n0 - U.rank_pairs[a] - tied_b_only[c] - 2 * discordant[c];
}

// tau from S as KendallTauB forms it.
template <class I>
double TauFromScore(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                    std::ptrdiff_t b, long long s) {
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
                      const std::ptrdiff_t* b, int m, KendallCounter* scratch, double* tau) {
  long long s[4];
  correlation_detail::KendallScoresOfColumns(U, a, W, b, m, scratch, s);
  for (int c = 0; c < m; ++c) tau[c] = correlation_detail::TauFromScore(U, a, W, b[c], s[c]);
}

// KendallTauB of column a of U with column b of W (n >= 2).
template <class I>
double KendallOfColumns(const RankedColumns<I>& U, std::ptrdiff_t a, const RankedColumns<I>& W,
                        std::ptrdiff_t b, KendallCounter* scratch) {
  double tau = 0.0;
  KendallOfColumns(U, a, W, &b, 1, scratch, &tau);
  return tau;
}

// Zeroed counters for KendallOfColumns over columns of n values (four
// columns at a time).
inline std::vector<KendallCounter> KendallScratch(std::ptrdiff_t n) {
  return std::vector<KendallCounter>(
      static_cast<std::size_t>(4 * correlation_detail::KendallCounters(n)), KendallCounter{0});
}

}  // namespace numcore
