// Randomization tests for two independent samples and for paired data, by
// complete enumeration of the splits or sign patterns.
#include <cmath>
#include <cstdint>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"

namespace enumtest {

// Counts the k-element subsets of pool[0 … N−1] whose sum does not exceed
// bound.  The subsets are visited as combinations i0 < i1 < … < i(k−1) in
// lexicographic order; each subset's sum is the left-to-right sum of its
// values from 0 in increasing pool position.  The partial sum of the first d
// chosen values is kept per depth, so a subset costs one addition instead of
// k: the prefix of a left-to-right sum is the same rounded value whichever
// subset it belongs to, so every subset sum is bit-identical to summing its
// k values afresh.  Needs 1 <= k <= N; otherwise the count is 0.
void CountSubsetSums(const double* pool, short N, short k, double bound, double* count) {
  *count = 0;
  if (k < 1 || k > N) return;
  if (k == 1) {
    for (int i = 0; i < N; ++i) {
      if (pool[i] <= bound) *count += 1;
    }
    return;
  }
  std::vector<int> index(k);
  std::vector<double> partial(k + 1);  // partial[d]: sum of the first d chosen values
  partial[0] = 0;
  for (int d = 0; d < k; ++d) {
    index[d] = d;
    partial[d + 1] = partial[d] + pool[d];
  }
  for (;;) {
    if (partial[k] <= bound) *count += 1;
    // Advance the deepest index that still has room (at most N − k + d).
    int d = k - 1;
    while (d >= 0 && index[d] == N - k + d) --d;
    if (d < 0) return;
    ++index[d];
    partial[d + 1] = partial[d] + pool[index[d]];
    for (int e = d + 1; e < k; ++e) {
      index[e] = index[e - 1] + 1;
      partial[e + 1] = partial[e] + pool[index[e]];
    }
  }
}

// One-sided randomization test of two independent samples: the number of
// ways to pick, from the pooled data, as many values as the sample with the
// smaller sum (y on equal sums) whose sum does not exceed that sample's sum.
// p is that count over C(N, nx).  Needs nx, ny >= 1.
double RandomITest(const double* x, short nx, const double* y, short ny, double* p) {
  return RandomITestWith(x, nx, y, ny, p, CountSubsetSumsFast);
}

double RandomITestWith(const double* x, short nx, const double* y, short ny, double* p,
                       SubsetCounter counter) {
  const double sx = numcore::VectorSum(x, nx);
  const double sy = numcore::VectorSum(y, ny);
  short k;
  double s0;
  if (sx >= sy) {
    k = ny;
    s0 = sy;
  } else {
    k = nx;
    s0 = sx;
  }
  const short N = static_cast<short>(nx + ny);
  std::vector<double> pool(N);
  numcore::PoolSamples(x, nx, y, ny, pool.data());
  double count = 0;
  counter(pool.data(), N, k, s0, &count);
  const double C = std::exp(numcore::LogFactorialFloor(N) - numcore::LogFactorialFloor(nx) -
                            numcore::LogFactorialFloor(ny));
  *p = count / C;
  return count;
}

namespace {

// Counts the sign patterns s of slots i … n−1, below the partial sum
// `partial` of slots 0 … i−1, whose full left-to-right sum
// (…((0 + s0·d0) + s1·d1) + …) reaches d0.  Each pattern's sum takes the
// same additions in the same order as summing it afresh, the prefix shared
// by all its completions computed once.
void CountSignSums(const double* plus, const double* minus, int i, int n, double partial, double d0,
                   double* count) {
  if (i == n - 1) {
    if (partial + plus[i] >= d0) *count += 1;
    if (partial + minus[i] >= d0) *count += 1;
    return;
  }
  CountSignSums(plus, minus, i + 1, n, partial + plus[i], d0, count);
  CountSignSums(plus, minus, i + 1, n, partial + minus[i], d0, count);
}

}  // namespace

// One-sided randomization test of paired data: the number of the 2^n sign
// patterns of the differences d[i] = x[i] − y[i] whose signed sum, summed
// left to right from 0, is at least the observed sum D0 (all signs +1).
// The patterns are visited slot by slot with carried partial sums (the
// count does not depend on the visiting order); each term is the product
// (±1)·d[i].  p is the count over 2^n, or 0.5 when D0 is exactly 0.  Serves
// n <= 16; n < 1 visits nothing (count 0, p = 0.5).
double RandomTest(const double* x, short n, const double* y, double* p) {
  if (n < 1) {
    *p = 0.5;
    return 0;
  }
  std::vector<double> d(n), plus(n), minus(n);
  double d0 = 0;
  for (int i = 0; i < n; ++i) {
    d[i] = x[i] - y[i];
    d0 += d[i];
    plus[i] = 1.0 * d[i];
    minus[i] = -1.0 * d[i];
  }
  double count = 0;
  CountSignSums(plus.data(), minus.data(), 0, n, 0.0, d0, &count);
  const double total = static_cast<double>(std::uint32_t{1} << n);
  *p = d0 == 0 ? 0.5 : count / total;
  return count;
}

}  // namespace enumtest
