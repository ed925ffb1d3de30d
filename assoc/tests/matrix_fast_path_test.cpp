// Automat's and the canonical correlations' matrices, computed from columns
// prepared once and on several threads, against the plain pair-by-pair
// loops they replace (kept here as the reference): the same statuses and
// the same bits, on generated data full of ties, signed zeros, NaN and
// infinities, with every kind code and coefficient code.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "assoc/matrices.hpp"
#include "numcore/correlation.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

// The fixed seed makes each run draw the same data, and each call to Next moves the shared state
// on, so adding, dropping or reordering a draw changes all the data drawn after it.
struct Generator {
  std::uint64_t s;
  std::uint64_t Next() {
    // A linear congruential step modulo 2^64, where unsigned overflow is the intended reduction.
    // The low bits of such a state repeat with short periods, so the upper 31 bits are returned
    // for the callers' small remainders.
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return s >> 33;
  }
  // n values per column: small integers (ties), ±0, 0/1 columns, and now
  // and then NaN or ±inf; some columns constant or offset by 1e8.
  std::vector<double> Columns(int n, int columns) {
    std::vector<double> X(static_cast<std::size_t>(n) * columns);
    for (int c = 0; c < columns; ++c) {
      // Styles 0, 5 and 6 have no branch below and keep the small integers −2 … 3.
      const int style = static_cast<int>(Next() % 7);
      for (int i = 0; i < n; ++i) {
        double v = static_cast<double>(Next() % 6) - 2.0;
        // Next is drawn here only when v is zero, so the number of draws per element depends on
        // the data.
        if (v == 0 && Next() % 2) v = -0.0;
        if (style == 1) v = static_cast<double>(Next() % 2);  // dichotomous
        if (style == 2) v = 3.5;                              // constant
        if (style == 3) v += 1e8;
        // Drawn for each element whatever the style, though only style 4 uses it: there about 3
        // values in 61 become NaN or an infinity.
        const auto special = Next() % 61;
        if (style == 4 && special == 0) v = std::numeric_limits<double>::quiet_NaN();
        if (style == 4 && special == 1) v = std::numeric_limits<double>::infinity();
        if (style == 4 && special == 2) v = -std::numeric_limits<double>::infinity();
        X[static_cast<std::size_t>(c) * n + i] = v;
      }
    }
    return X;
  }
};

// The plain Automat: each pair's columns copied and passed to its function.
short PlainAutomat(const double* X, short k, short n, const short* kinds, double* R) {
  // At least one element each, so that data() points at real storage even for n = 0.
  std::vector<double> u(n > 0 ? n : 1), v(n > 0 ? n : 1);
  const std::ptrdiff_t rows = n, order = k;
  for (short a = 0; a < k - 1; ++a) {
    for (short b = a + 1; b < k; ++b) {
      numcore::VecCopy(X + a * rows, u.data(), n);
      numcore::VecCopy(X + b * rows, v.data(), n);
      const short ka = kinds[a], kb = kinds[b];
      double c = 0.0;
      short status = 0;
      // The branches decide by order, also for a code outside 0 … 2: kinds (5, 1) go to Kendall
      // and (5, 2) to the point-biserial, while (0, 5) and (5, 5) fall through to −3.
      if (ka == 0 && kb == 0) {
        c = numcore::PearsonCorrelation(u.data(), v.data(), n);
      } else if ((ka == 1 && kb != 2) || (ka != 2 && kb == 1)) {
        status = numcore::KendallTauB(u.data(), v.data(), n, &c);
      } else if (ka == 2 && kb != 2) {
        status = numcore::PointBiserial(u.data(), v.data(), n, &c);
      } else if (ka != 2 && kb == 2) {
        // The arguments are exchanged so that the column of kind 2 comes first, as in the branch
        // above.
        status = numcore::PointBiserial(v.data(), u.data(), n, &c);
      } else if (ka == 2 && kb == 2) {
        c = numcore::BravaisCoefficient(u.data(), n, v.data(), n);
      } else {
        return -3;
      }
      // Pairs already done stay in R and the diagonal is not yet set; the matrix comparison in the
      // test covers this partial state too.
      if (status != 0) return status;
      R[a + b * order] = c;
      R[b + a * order] = c;
    }
  }
  // A step of order + 1 runs down the diagonal. With k = 1 there are no pairs and this is the only
  // write.
  for (std::ptrdiff_t i = 0; i < order; ++i) R[i * (order + 1)] = 1.0;
  return 0;
}

TEST(AutomatFastPath, SameStatusAndBitsAsThePlainLoop) {
  Generator g{12345};
  for (int trial = 0; trial < 300; ++trial) {
    // Each fifth trial takes n from 0 … 2 to reach the degenerate lengths; the others take 2 … 61.
    const short n = static_cast<short>(trial % 5 == 0 ? g.Next() % 3 : 2 + g.Next() % 60);
    const short k = static_cast<short>(1 + g.Next() % 7);
    const std::vector<double> X = g.Columns(n, k);
    std::vector<short> kinds(k);
    for (short& kind : kinds) kind = static_cast<short>(g.Next() % 10 == 0 ? 5 : g.Next() % 3);
    // Both matrices start from the same −7.0, so a cell written by only one of the two routes
    // shows up as a difference.
    std::vector<double> fast(static_cast<std::size_t>(k) * k, -7.0), plain(fast);
    const short s = assoc::Automat(X.data(), k, n, kinds.data(), fast.data());
    EXPECT_EQ(s, PlainAutomat(X.data(), k, n, kinds.data(), plain.data())) << "trial " << trial;
    EXPECT_TRUE(SameBits(fast, plain)) << "trial " << trial;
  }
  // One large call, shared among threads.
  const std::vector<double> X = g.Columns(300, 60);
  std::vector<short> kinds(60);
  // Two columns in three are of kind 0 and the rest of kind 1: of the 1770 pairs, 780 are
  // Pearson's and 990 Kendall's.
  for (int i = 0; i < 60; ++i) kinds[i] = static_cast<short>(i % 3 == 2 ? 1 : 0);
  std::vector<double> fast(3600, -7.0), plain(fast);
  EXPECT_EQ(assoc::Automat(X.data(), 60, 300, kinds.data(), fast.data()),
            PlainAutomat(X.data(), 60, 300, kinds.data(), plain.data()));
  EXPECT_TRUE(SameBits(fast, plain));
}

TEST(CanonicalMatricesFastPath, SameBitsAsThePlainLoops) {
  Generator g{777};
  for (int trial = 0; trial < 120; ++trial) {
    const short code = static_cast<short>(trial % 6);
    // The short lengths come at trials 0, 7, 14 and so on; as 7 and 6 have no common factor, each
    // of the six codes meets them.
    const short n = static_cast<short>(trial % 7 == 0 ? g.Next() % 3 : 2 + g.Next() % 50);
    const short p = static_cast<short>(1 + g.Next() % 6), q = static_cast<short>(1 + g.Next() % 5);
    const std::vector<double> X = g.Columns(n, p), Y = g.Columns(n, q);
    std::vector<double> u(n + 1), v(n + 1);
    std::vector<double> A(static_cast<std::size_t>(p) * q), Q(static_cast<std::size_t>(p) * p),
        B(static_cast<std::size_t>(q) * q);
    // Both calls write to the same buffers and the comparison follows the second, so it sees what
    // the two flag values leave together.
    ASSERT_EQ(assoc::CanonicalCorrelationMatrices(X.data(), Y.data(), p, q, n, code, false,
                                                  u.data(), v.data(), A.data(), Q.data(), B.data()),
              0);
    ASSERT_EQ(assoc::CanonicalCorrelationMatrices(X.data(), Y.data(), p, q, n, code, true, u.data(),
                                                  v.data(), A.data(), Q.data(), B.data()),
              0);
    std::vector<double> A0(A.size()), Q0(Q.size()), B0(B.size());
    for (int i = 0; i < p; ++i)
      for (int j = 0; j < q; ++j)
        assoc::PairCoefficient(code, X.data() + i * n, Y.data() + j * n, n, &A0[i + j * p]);
    // All ordered pairs are computed, the diagonal included, so the reference does not assume that
    // exchanging the arguments gives the same bits.
    for (int i = 0; i < p; ++i)
      for (int j = 0; j < p; ++j)
        assoc::PairCoefficient(code, X.data() + i * n, X.data() + j * n, n, &Q0[i * p + j]);
    for (int i = 0; i < q; ++i)
      for (int j = 0; j < q; ++j)
        assoc::PairCoefficient(code, Y.data() + i * n, Y.data() + j * n, n, &B0[i * q + j]);
    EXPECT_TRUE(SameBits(A, A0)) << "trial " << trial << " code " << code << " Rxy";
    EXPECT_TRUE(SameBits(Q, Q0)) << "trial " << trial << " code " << code << " Rxx";
    EXPECT_TRUE(SameBits(B, B0)) << "trial " << trial << " code " << code << " Ryy";
  }
}

}  // namespace
