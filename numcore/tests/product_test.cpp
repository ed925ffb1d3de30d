// MatMulByColumns against MatMul: the same bits on generated operands full
// of ties, signed zeros, NaN, infinities and values whose products round.
#include "numcore/product.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numcore/matrix.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

TEST(MatMulByColumns, SameBitsAsMatMul) {
  std::mt19937 rng(7);
  const double specials[] = {0.0, -0.0, NAN, INFINITY, -INFINITY, 1e308, 1e-320, 0.1, -0.3};
  std::uniform_int_distribution<int> pick(0, 19);
  std::uniform_real_distribution<double> u(-2, 2);
  for (int trial = 0; trial < 600; ++trial) {
    // Row counts through every block form of both widths (16 + 4 + 3 rows
    // with four lanes, 8 + 2 + 1 with two).
    const int p = 1 + trial % 37, n = trial % 9, q = 1 + trial % 7;
    std::vector<double> A(p * n), B(n * q);
    for (auto* m : {&A, &B}) {
      for (auto& x : *m) {
        const int k = pick(rng);
        x = k < 9 && trial % 3 == 0 ? specials[k] : k < 14 ? std::round(u(rng) * 4) / 4 : u(rng);
      }
    }
    std::vector<double> Z1(p * q, -7), Z2(p * q, -7), Z3(p * q, -7), Z4(p * q, -7);
    numcore::MatMul(A.data(), B.data(), Z1.data(), p, n, q);
    numcore::MatMulByColumns(A.data(), B.data(), Z2.data(), p, n, q);
    numcore::detail::MatMulByColumnsSse2(A.data(), B.data(), Z3.data(), p, n, q);
    ASSERT_TRUE(SameBitsOrBothNaN(Z1, Z2)) << "trial " << trial;
    ASSERT_TRUE(SameBitsOrBothNaN(Z1, Z3)) << "two lanes, trial " << trial;
    if (numcore::detail::HasAvx2()) {
      numcore::detail::MatMulByColumnsAvx2(A.data(), B.data(), Z4.data(), p, n, q);
      ASSERT_TRUE(SameBitsOrBothNaN(Z1, Z4)) << "four lanes, trial " << trial;
    }
  }
}

}  // namespace

namespace {

// ScaleColumns against its scalar expression, on both widths, with signed
// zeros (0 + −0 is +0), NaN, infinities and subnormal products.
TEST(ScaleColumns, SameBitsAsTheScalarExpression) {
  const double specials[] = {0.0, -0.0, NAN, INFINITY, -INFINITY, 1e308, 1e-320, 0.1, -0.3, 3.0};
  for (int p = 1; p <= 11; ++p) {
    for (int q = 1; q <= 4; ++q) {
      std::vector<double> A(p * q), d(q), want(p * q), Z(p * q, -7), Z2(p * q, -7), Z4(p * q, -7);
      for (int i = 0; i < p * q; ++i) A[i] = specials[(i * 7 + p) % 10];
      for (int b = 0; b < q; ++b) d[b] = specials[(b * 3 + q) % 10];
      for (int b = 0; b < q; ++b) {
        for (int r = 0; r < p; ++r) want[r + b * p] = 0.0 + A[r + b * p] * d[b];
      }
      numcore::ScaleColumns(A.data(), d.data(), Z.data(), p, q);
      numcore::detail::ScaleColumnsSse2(A.data(), d.data(), Z2.data(), p, q);
      EXPECT_TRUE(SameBitsOrBothNaN(want, Z)) << p << " x " << q;
      EXPECT_TRUE(SameBitsOrBothNaN(want, Z2)) << "two lanes, " << p << " x " << q;
      if (numcore::detail::HasAvx2()) {
        numcore::detail::ScaleColumnsAvx2(A.data(), d.data(), Z4.data(), p, q);
        EXPECT_TRUE(SameBitsOrBothNaN(want, Z4)) << "four lanes, " << p << " x " << q;
      }
    }
  }
}

}  // namespace
