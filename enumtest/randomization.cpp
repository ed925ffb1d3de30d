// Randomization tests for two independent samples and for paired data, by
// complete enumeration of the splits or sign patterns.
#include <cmath>
#include <cstdint>
#include <vector>

#include "enumtest/boundary.hpp"
#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/enumtest.h"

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
  CountSubsetSums(pool.data(), N, k, s0, &count);
  const double C = std::exp(LogFactorialReal(N) - LogFactorialReal(nx) - LogFactorialReal(ny));
  *p = count / C;
  return count;
}

// One-sided randomization test of paired data: the number of the 2^n sign
// patterns of the differences d[i] = x[i] − y[i] whose signed sum is at
// least the observed sum D0.  Pattern j reverses sign i whenever j is a
// multiple of 2^i, starting from all −1, so j = 0 is the observed pattern.
// p is the count over 2^n, or 0.5 when D0 is exactly 0.  Serves n <= 16;
// n < 1 visits nothing (count 0, p = 0.5).
double RandomTest(const double* x, short n, const double* y, double* p) {
  if (n < 1) {
    *p = 0.5;
    return 0;
  }
  std::vector<double> d(n);
  std::vector<std::uint32_t> divisor(n);
  std::vector<short> sign(n, -1);
  double d0 = 0;
  for (int i = 0; i < n; ++i) {
    d[i] = x[i] - y[i];
    d0 += d[i];
    divisor[i] = std::uint32_t{1} << i;
  }
  const std::uint32_t total = std::uint32_t{1} << n;
  double count = 0;
  for (std::uint32_t j = 0; j < total; ++j) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
      if (j % divisor[i] == 0) sign[i] = static_cast<short>(-sign[i]);
      sum += sign[i] * d[i];
    }
    if (sum >= d0) count += 1;
  }
  *p = d0 == 0 ? 0.5 : count / static_cast<double>(total);
  return count;
}

}  // namespace enumtest

extern "C" double RandomITest(const double* x, short nx, const double* y, short ny, double* p) {
  if (nx < 1 || ny < 1 || nx + ny > enumtest::kMaxTotal) return enumtest::Unavailable(p);
  return enumtest::Shielded([&] { return enumtest::RandomITest(x, nx, y, ny, p); }, p);
}

extern "C" double RandomTest(const double* x, short n, const double* y, double* p) {
  if (n > enumtest::kMaxSignedPairs) return enumtest::Unavailable(p);
  return enumtest::Shielded([&] { return enumtest::RandomTest(x, n, y, p); }, p);
}
