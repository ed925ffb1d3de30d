// Matrix products with MatMul's bits in a cache-friendly order.
#pragma once

#include <cstddef>

#include "numcore/lanes.hpp"
#include "numcore/matrix.hpp"

namespace numcore {

namespace detail {

// Z(r .. r+R·W−1, b .. b+C−1) of A·B: R vectors of W rows by C columns
// (R = 4 or 1, C = 2 or 1) held in registers while j runs from 0 to N − 1,
// each lane summing its element's terms in ascending j.  Written out by
// hand so that the sums stay in registers.
template <int W, int R, int C>
NUMCORE_INLINE void ProductBlock(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                                 std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b) {
  static_assert((R == 4 || R == 1) && (C == 2 || C == 1));
  using L = Lanes<W>;
  typename L::Vec s0, s1, s2, s3, t0, t1, t2, t3, a0, a1, a2, a3, f, g;
  L::Splat(0.0, s0);
  s1 = s2 = s3 = t0 = t1 = t2 = t3 = s0;
  const double* column = A + r;
  const double* first = B + b * N;
  const double* second = first + N;
  for (std::ptrdiff_t j = 0; j < N; ++j, column += P) {
    L::Load(column, a0);
    if constexpr (R == 4) {
      L::Load(column + W, a1);
      L::Load(column + 2 * W, a2);
      L::Load(column + 3 * W, a3);
    }
    L::Splat(first[j], f);
    s0 += a0 * f;
    if constexpr (R == 4) {
      s1 += a1 * f;
      s2 += a2 * f;
      s3 += a3 * f;
    }
    if constexpr (C == 2) {
      L::Splat(second[j], g);
      t0 += a0 * g;
      if constexpr (R == 4) {
        t1 += a1 * g;
        t2 += a2 * g;
        t3 += a3 * g;
      }
    }
  }
  double* z = Z + r + b * P;
  L::Store(z, s0);
  if constexpr (R == 4) {
    L::Store(z + W, s1);
    L::Store(z + 2 * W, s2);
    L::Store(z + 3 * W, s3);
  }
  if constexpr (C == 2) {
    z += P;
    L::Store(z, t0);
    if constexpr (R == 4) {
      L::Store(z + W, t1);
      L::Store(z + 2 * W, t2);
      L::Store(z + 3 * W, t3);
    }
  }
}

// Z(r, b .. b+C−1) of A·B, one row at a time.
template <int C>
NUMCORE_INLINE void ProductRow(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                               std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b) {
  for (std::ptrdiff_t c = b; c < b + C; ++c) {
    double z = 0.0;
    for (std::ptrdiff_t j = 0; j < N; ++j) z += A[r + j * P] * B[j + c * N];
    Z[r + c * P] = z;
  }
}

// Columns b .. b+C−1 of Z: blocks of 4 vectors of rows, then single
// vectors, then single rows.
template <int W, int C>
NUMCORE_INLINE void ProductColumns(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                                   std::ptrdiff_t N, std::ptrdiff_t b) {
  std::ptrdiff_t r = 0;
  for (; r + 4 * W <= P; r += 4 * W) ProductBlock<W, 4, C>(A, B, Z, P, N, r, b);
  for (; r + W <= P; r += W) ProductBlock<W, 1, C>(A, B, Z, P, N, r, b);
  for (; r < P; ++r) ProductRow<C>(A, B, Z, P, N, r, b);
}

template <int W>
NUMCORE_INLINE void MatMulByColumnsLanes(const double* A, const double* B, double* Z,
                                         std::ptrdiff_t P, std::ptrdiff_t N, std::ptrdiff_t Q) {
  std::ptrdiff_t b = 0;
  for (; b + 2 <= Q; b += 2) ProductColumns<W, 2>(A, B, Z, P, N, b);
  for (; b < Q; ++b) ProductColumns<W, 1>(A, B, Z, P, N, b);
}

// Z(:, b) = 0 + A(:, b)·d[b] for the q columns of p elements, W rows at a
// time.
template <int W>
NUMCORE_INLINE void ScaleColumnsLanes(const double* A, const double* d, double* Z, std::ptrdiff_t P,
                                      std::ptrdiff_t Q) {
  using L = Lanes<W>;
  typename L::Vec zero, by, x;
  L::Splat(0.0, zero);
  for (std::ptrdiff_t b = 0; b < Q; ++b) {
    const double scale = d[b];
    const double* a = A + b * P;
    double* z = Z + b * P;
    L::Splat(scale, by);
    std::ptrdiff_t r = 0;
    for (; r + W <= P; r += W) {
      L::Load(a + r, x);
      x = zero + x * by;
      L::Store(z + r, x);
    }
    for (; r < P; ++r) z[r] = 0.0 + a[r] * scale;
  }
}

inline void ScaleColumnsSse2(const double* A, const double* d, double* Z, std::ptrdiff_t P,
                             std::ptrdiff_t Q) {
  ScaleColumnsLanes<2>(A, d, Z, P, Q);
}
NUMCORE_AVX2 inline void ScaleColumnsAvx2(const double* A, const double* d, double* Z,
                                          std::ptrdiff_t P, std::ptrdiff_t Q) {
  ScaleColumnsLanes<4>(A, d, Z, P, Q);
}

// The two widths, for the dispatch below and for the tests.
inline void MatMulByColumnsSse2(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                                std::ptrdiff_t N, std::ptrdiff_t Q) {
  MatMulByColumnsLanes<2>(A, B, Z, P, N, Q);
}
NUMCORE_AVX2 inline void MatMulByColumnsAvx2(const double* A, const double* B, double* Z,
                                             std::ptrdiff_t P, std::ptrdiff_t N, std::ptrdiff_t Q) {
  MatMulByColumnsLanes<4>(A, B, Z, P, N, Q);
}

}  // namespace detail

// Z (p x q) = A (p x n) * B (n x q), bit for bit as MatMul: every element
// starts at 0 and adds its n terms A(r, j)·B(j, b) in ascending j.  Blocks
// of 4 vectors of rows by 2 columns of Z are summed side by side in
// registers (two elements per vector operation, four where the processor
// has AVX2), reading A a few contiguous values at a time instead of along
// its rows.  Z must not alias A or B.
template <class I>
void MatMulByColumns(const double* A, const double* B, double* Z, I p, SameIndex<I> n,
                     SameIndex<I> q) {
  if (detail::HasAvx2()) {
    detail::MatMulByColumnsAvx2(A, B, Z, p, n, q);
  } else {
    detail::MatMulByColumnsSse2(A, B, Z, p, n, q);
  }
}

// Z (p x q) with Z(r, b) = 0 + A(r, b)·d[b], each element rounded as that
// scalar expression (the 0 turns a product of −0 into +0).  Z may be A.
template <class I>
void ScaleColumns(const double* A, const double* d, double* Z, I p, SameIndex<I> q) {
  if (detail::HasAvx2()) {
    detail::ScaleColumnsAvx2(A, d, Z, p, q);
  } else {
    detail::ScaleColumnsSse2(A, d, Z, p, q);
  }
}

}  // namespace numcore
