// The prepared-column correlation matrices against the pairwise functions
// they replace (the plain algorithm, kept here as the reference): bit for
// bit on generated data full of ties, signed zeros, NaN and infinities, and
// with constant, offset and huge columns that take the rarer branches.
#include "numcore/correlation_columns.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "numcore/correlation.hpp"
#include "numcore/correlation_concordance.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

// Columns of n values: small integers (heavy ties), ±0, and now and then
// NaN or ±inf; some columns constant, offset by 1e8, or of magnitude 1e200.
std::vector<double> Generated(std::uint64_t seed, int n, int columns) {
  std::vector<double> X(static_cast<std::size_t>(n) * columns);
  std::uint64_t s = seed;
  auto next = [&] {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return s >> 33;
  };
  for (int c = 0; c < columns; ++c) {
    const int style = static_cast<int>(next() % 8);
    for (int i = 0; i < n; ++i) {
      double v = static_cast<double>(next() % 7) - 3.0;
      if (v == 0 && next() % 2) v = -0.0;
      if (style == 1) v = -2.05;    // constant
      if (style == 2) v += 1e8;     // offset
      if (style == 3) v *= 1e200;   // overflowing products
      if (style == 4) v *= 1e-200;  // underflowing products
      const auto special = next() % 97;
      if (style == 5 && special == 0) v = std::numeric_limits<double>::quiet_NaN();
      if (style == 5 && special == 1) v = std::numeric_limits<double>::infinity();
      if (style == 5 && special == 2) v = -std::numeric_limits<double>::infinity();
      X[static_cast<std::size_t>(c) * n + i] = v;
    }
  }
  return X;
}

TEST(CorrelationColumns, PearsonAndCovarianceMatricesMatchThePairwiseFunctions) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const int n = 2 + static_cast<int>(seed % 9) * 7, p = 3 + static_cast<int>(seed % 6);
    const std::vector<double> X = Generated(seed, n, p), Y = Generated(seed + 1000, n, p + 1);
    const numcore::CentredColumns<short> cx(X.data(), static_cast<short>(n), p);
    const numcore::CentredColumns<short> cy(Y.data(), static_cast<short>(n), p + 1);
    std::vector<double> rxy(static_cast<std::size_t>(p) * (p + 1)),
        rxx(static_cast<std::size_t>(p) * p), cov(rxx.size());
    numcore::PearsonMatrix(cx, p, cy, p + 1, false, rxy.data(), 1, p);
    numcore::PearsonMatrix(cx, p, cx, p, true, rxx.data(), p, 1);
    numcore::CovarianceMatrix(cx, p, cov.data());
    for (int i = 0; i < p; ++i) {
      const double* xi = X.data() + static_cast<std::ptrdiff_t>(i) * n;
      for (int j = 0; j <= p; ++j) {
        const double* yj = Y.data() + static_cast<std::ptrdiff_t>(j) * n;
        EXPECT_TRUE(
            SameBits(rxy[i + j * p], numcore::PearsonCorrelation(xi, yj, static_cast<short>(n))))
            << "seed " << seed << " Rxy " << i << "," << j;
      }
      for (int j = 0; j < p; ++j) {
        const double* xj = X.data() + static_cast<std::ptrdiff_t>(j) * n;
        EXPECT_TRUE(
            SameBits(rxx[i * p + j], numcore::PearsonCorrelation(xi, xj, static_cast<short>(n))))
            << "seed " << seed << " Rxx " << i << "," << j;
        EXPECT_TRUE(
            SameBits(cov[i * p + j], numcore::SampleCovariance(xi, xj, static_cast<short>(n))))
            << "seed " << seed << " S " << i << "," << j;
      }
    }
  }
}

TEST(CorrelationColumns, RankCoefficientsMatchThePairwiseFunctions) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    const int n = 2 + static_cast<int>(seed % 11) * 9, p = 2 + static_cast<int>(seed % 5);
    const std::vector<double> X = Generated(seed * 7, n, p);
    for (bool descending : {false, true}) {
      const numcore::RankedColumns<short> r(X.data(), static_cast<short>(n), p, descending);
      for (int i = 0; i < p; ++i) {
        for (int j = 0; j < p; ++j) {
          const double* xi = X.data() + static_cast<std::ptrdiff_t>(i) * n;
          const double* xj = X.data() + static_cast<std::ptrdiff_t>(j) * n;
          double want = 0, got = 0;
          if (descending) {
            ASSERT_EQ(numcore::KendallTauB(xi, xj, static_cast<short>(n), &want), 0);
            std::vector<numcore::KendallCounter> scratch = numcore::KendallScratch(n);
            got = numcore::KendallOfColumns(r, i, r, j, scratch.data());
          } else {
            ASSERT_EQ(numcore::SpearmanRho(xi, xj, static_cast<short>(n), &want), 0);
            got = numcore::SpearmanOfColumns(r, i, r, j);
          }
          EXPECT_TRUE(SameBits(got, want))
              << "seed " << seed << (descending ? " Kendall " : " Spearman ") << i << "," << j
              << ": " << got << " vs " << want;
        }
      }
    }
  }
}

// Kendall's coefficient from the sets of larger ranks, with each way of
// counting bits this processor offers, and from the level count four
// columns at a time: the pairwise function's bits.  Columns of heavy ties
// (Generated) and of many distinct values (a word boundary or two).
TEST(CorrelationColumns, KendallCountsMatchThePairwiseFunction) {
  using numcore::concordance_detail::BitCounter;
  const BitCounter fastest = numcore::concordance_detail::FastestBitCounter();
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    const int n = seed % 3 == 0 ? 2 + static_cast<int>(seed) * 23 : 63 + static_cast<int>(seed % 4);
    const int p = 5;
    std::vector<double> X = Generated(seed * 13, n, p);
    if (seed % 2) {
      std::uint64_t s = seed;
      for (double& v : X) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        v = static_cast<double>((s >> 33) % 997) - 500.0;
      }
    }
    const numcore::RankedColumns<short> r(X.data(), static_cast<short>(n), p, true);
    numcore::LargerRankSets<short> sets(r, p);
    std::vector<numcore::KendallCounter> scratch = numcore::KendallScratch(n);
    for (int i = 0; i < p; ++i) {
      std::vector<double> want(p);
      for (int j = 0; j < p; ++j)
        ASSERT_EQ(numcore::KendallTauB(X.data() + i * n, X.data() + j * n, static_cast<short>(n),
                                       &want[j]),
                  0);
      const std::ptrdiff_t others[4] = {(i + 1) % p, (i + 2) % p, (i + 3) % p, i};
      for (int m = 1; m <= 4; ++m) {
        double tau[4];
        numcore::KendallOfColumns(r, i, r, others, m, scratch.data(), tau);
        for (int c = 0; c < m; ++c)
          EXPECT_TRUE(SameBits(tau[c], want[others[c]]))
              << "seed " << seed << " levels " << i << "," << others[c];
      }
      if (!sets.Built()) continue;
      for (BitCounter counter : {BitCounter::Plain, BitCounter::Popcnt, BitCounter::Avx512}) {
        if (counter > fastest) continue;
        sets.counter = counter;
        for (int j = 0; j < p; ++j)
          EXPECT_TRUE(
              SameBits(numcore::KendallOfColumnSets(r, sets, i, j, scratch.data()), want[j]))
              << "seed " << seed << " sets " << i << "," << j << " counter "
              << static_cast<int>(counter);
      }
    }
  }
}

// Enough work to take several threads: the same bits as the pairs one by one.
TEST(CorrelationColumns, ThreadedMatricesMatchThePairwiseFunctions) {
  const int n = 1000, p = 60;  // 3.6e6 operations: above ParallelFor's threshold
  const std::vector<double> X = Generated(99, n, p);
  const numcore::CentredColumns<short> cx(X.data(), static_cast<short>(n), p);
  std::vector<double> rxx(static_cast<std::size_t>(p) * p);
  numcore::PearsonMatrix(cx, p, cx, p, true, rxx.data(), p, 1);
  for (int i = 0; i < p; ++i)
    for (int j = 0; j < p; ++j)
      EXPECT_TRUE(SameBits(
          rxx[i * p + j],
          numcore::PearsonCorrelation(X.data() + i * n, X.data() + j * n, static_cast<short>(n))));
}

}  // namespace
