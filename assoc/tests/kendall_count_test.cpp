// Kendall's S by the O(n log n) count against the sum over all pairs, on
// generated samples with heavy ties, up to the largest 16-bit size.
#include "numcore/kendall_count.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "numcore/correlation.hpp"
#include "numcore/tests/slow_build.hpp"

namespace {

int Sign(double d) { return (d > 0.0) - (d < 0.0); }

long long LiteralS(const std::vector<double>& a, const std::vector<double>& b) {
  long long s = 0;
  const std::size_t n = a.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) s += Sign(a[i] - a[j]) * Sign(b[i] - b[j]);
  }
  return s;
}

long long FastS(const std::vector<double>& a, const std::vector<double>& b) {
  long long s = -1;
  EXPECT_TRUE(numcore::KendallScore(a.data(), b.data(), static_cast<int>(a.size()), &s));
  return s;
}

// The same count given the indices in an order of non-decreasing a, with
// equal a in an arbitrary (here reversed) order.
long long FastSWithOrder(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<int> order(a.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int i, int j) { return a[i] < a[j]; });
  for (std::size_t k = 0; k < order.size();) {
    std::size_t e = k;
    while (e < order.size() && a[order[e]] == a[order[k]]) ++e;
    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(k),
                 order.begin() + static_cast<std::ptrdiff_t>(e));
    k = e;
  }
  long long s = -1;
  EXPECT_TRUE(
      numcore::KendallScore(a.data(), b.data(), static_cast<int>(a.size()), &s, order.data()));
  return s;
}

// Values on a grid of `levels` steps: few levels give heavy ties.  Half
// steps look like midranks (the counting tree), other steps take the merge.
std::vector<double> Sample(std::mt19937& rng, std::size_t n, int levels, double step = 0.5) {
  std::uniform_int_distribution<int> level(0, levels - 1);
  std::vector<double> x(n);
  for (auto& v : x) v = step * level(rng);
  return x;
}

TEST(KendallCount, HandPickedPairs) {
  struct Case {
    std::vector<double> a, b;
    long long s;
    const char* why;
  } cases[] = {
      {{}, {}, 0, "no pairs"},
      {{1}, {1}, 0, "one observation"},
      {{1, 2, 3}, {1, 2, 3}, 3, "all concordant"},
      {{1, 2, 3}, {3, 2, 1}, -3, "all discordant"},
      {{1, 1, 2}, {1, 2, 3}, 2, "a tie in a counts zero"},
      {{1, 1, 1}, {3, 1, 2}, 0, "a constant"},
      {{2, 2, 1, 1}, {1, 1, 2, 2}, -4, "tied in both within groups, discordant across"},
      {{1, 2, 3}, {0.25, -1, 7}, 1, "b not midranks: counted by the merge"},
      {{1, 2, 3, 4}, {4, 4, 1, 9}, 1, "b above the range of midranks"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FastS(c.a, c.b), c.s) << c.why;
    EXPECT_EQ(FastSWithOrder(c.a, c.b), c.s) << c.why;
    EXPECT_EQ(LiteralS(c.a, c.b), c.s) << c.why;
  }
}

TEST(KendallCount, GeneratedSamplesMatchThePairSum) {
  std::mt19937 rng(17);
  for (int iter = 0; iter < 3000; ++iter) {
    const std::size_t n = std::uniform_int_distribution<std::size_t>(0, 200)(rng);
    const int la = std::uniform_int_distribution<int>(1, 40)(rng);
    const int lb = std::uniform_int_distribution<int>(1, 40)(rng);
    const double step = iter % 3 == 0 ? -0.3 : 0.5;  // b not made of halves: the merge
    const auto a = Sample(rng, n, la), b = Sample(rng, n, lb, step);
    const long long literal = LiteralS(a, b);
    ASSERT_EQ(FastS(a, b), literal) << "iteration " << iter << " n=" << n;
    ASSERT_EQ(FastSWithOrder(a, b), literal) << "iteration " << iter << " n=" << n;
  }
}

TEST(KendallCount, LargestShortSizeThroughTheCoefficient) {
  // tau from the fast S equals tau from the pair sum, bit for bit, at the
  // largest 16-bit size (smaller in the sanitized build: the pair sum is
  // quadratic).
#ifdef STATSUITE_SLOW_BUILD
  const short n = 8000;
#else
  const short n = 32767;
#endif
  std::mt19937 rng(5);
  const auto x = Sample(rng, n, 300), y = Sample(rng, n, 7);
  double tau = 0;
  ASSERT_EQ(numcore::KendallTauB(x.data(), y.data(), n, &tau), 0);

  // The literal coefficient: midranks by the descending sorts, S over pairs.
  std::vector<double> rx(n), ry(n), sorted(n), work(n);
  std::vector<short> perm(n);
  numcore::correlation_detail::DataOrderRanks(x.data(), n, true, sorted.data(), perm.data(),
                                              work.data(), rx.data());
  const double tx = numcore::correlation_detail::TiedPairs(sorted.data(), n);
  numcore::correlation_detail::DataOrderRanks(y.data(), n, true, sorted.data(), perm.data(),
                                              work.data(), ry.data());
  const double ty = numcore::correlation_detail::TiedPairs(sorted.data(), n);
  const double n0 = static_cast<double>(n) * 0.5 * (n - 1);
  const double literal = static_cast<double>(LiteralS(rx, ry)) / std::sqrt((n0 - tx) * (n0 - ty));
  EXPECT_EQ(tau, literal);
}

}  // namespace
