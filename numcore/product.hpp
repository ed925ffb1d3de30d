// Matrix products with MatMul's bits in a cache-friendly order.
#pragma once

#include <cstddef>

#include "numcore/double_pair.hpp"
#include "numcore/matrix.hpp"

namespace numcore {

namespace detail {

// Z(r .. r+2R−1, b .. b+C−1) of A·B, R pairs of rows and C columns held in
// registers while j runs from 0 to n − 1.
template <int R, int C>
inline void ProductBlock(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                         std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b);

// The blocks written out, so that the sums stay in registers.
template <>
inline void ProductBlock<4, 2>(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                               std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b) {
  DoublePair s0 = {0.0, 0.0}, s1 = s0, s2 = s0, s3 = s0, t0 = s0, t1 = s0, t2 = s0, t3 = s0;
  const double* a = A + r;
  const double* f = B + b * N;
  const double* g = B + (b + 1) * N;
  for (std::ptrdiff_t j = 0; j < N; ++j, a += P) {
    const DoublePair a0 = LoadPair(a), a1 = LoadPair(a + 2), a2 = LoadPair(a + 4),
                     a3 = LoadPair(a + 6);
    const DoublePair ff = {f[j], f[j]}, gg = {g[j], g[j]};
    s0 += a0 * ff;
    s1 += a1 * ff;
    s2 += a2 * ff;
    s3 += a3 * ff;
    t0 += a0 * gg;
    t1 += a1 * gg;
    t2 += a2 * gg;
    t3 += a3 * gg;
  }
  double* z = Z + r + b * P;
  StorePair(z, s0);
  StorePair(z + 2, s1);
  StorePair(z + 4, s2);
  StorePair(z + 6, s3);
  z += P;
  StorePair(z, t0);
  StorePair(z + 2, t1);
  StorePair(z + 4, t2);
  StorePair(z + 6, t3);
}

template <>
inline void ProductBlock<4, 1>(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                               std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b) {
  DoublePair s0 = {0.0, 0.0}, s1 = s0, s2 = s0, s3 = s0;
  const double* a = A + r;
  const double* f = B + b * N;
  for (std::ptrdiff_t j = 0; j < N; ++j, a += P) {
    const DoublePair ff = {f[j], f[j]};
    s0 += LoadPair(a) * ff;
    s1 += LoadPair(a + 2) * ff;
    s2 += LoadPair(a + 4) * ff;
    s3 += LoadPair(a + 6) * ff;
  }
  double* z = Z + r + b * P;
  StorePair(z, s0);
  StorePair(z + 2, s1);
  StorePair(z + 4, s2);
  StorePair(z + 6, s3);
}

template <>
inline void ProductBlock<1, 2>(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                               std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b) {
  DoublePair s0 = {0.0, 0.0}, t0 = s0;
  const double* a = A + r;
  const double* f = B + b * N;
  const double* g = B + (b + 1) * N;
  for (std::ptrdiff_t j = 0; j < N; ++j, a += P) {
    const DoublePair a0 = LoadPair(a);
    const DoublePair ff = {f[j], f[j]}, gg = {g[j], g[j]};
    s0 += a0 * ff;
    t0 += a0 * gg;
  }
  StorePair(Z + r + b * P, s0);
  StorePair(Z + r + (b + 1) * P, t0);
}

template <>
inline void ProductBlock<1, 1>(const double* A, const double* B, double* Z, std::ptrdiff_t P,
                               std::ptrdiff_t N, std::ptrdiff_t r, std::ptrdiff_t b) {
  DoublePair s0 = {0.0, 0.0};
  const double* a = A + r;
  const double* f = B + b * N;
  for (std::ptrdiff_t j = 0; j < N; ++j, a += P) {
    const DoublePair ff = {f[j], f[j]};
    s0 += LoadPair(a) * ff;
  }
  StorePair(Z + r + b * P, s0);
}

}  // namespace detail

// Z (p x q) = A (p x n) * B (n x q), bit for bit as MatMul: every element
// starts at 0 and adds its n terms A(r, j)·B(j, b) in ascending j.  Blocks
// of 8 rows by 2 columns of Z are summed side by side in registers (two
// elements per vector operation), reading A a few contiguous values at a
// time instead of along its rows.  Z must not alias A or B.
template <class I>
void MatMulByColumns(const double* A, const double* B, double* Z, I p, SameIndex<I> n,
                     SameIndex<I> q) {
  const std::ptrdiff_t P = p, N = n, Q = q;
  std::ptrdiff_t b = 0;
  for (; b + 2 <= Q; b += 2) {
    std::ptrdiff_t r = 0;
    for (; r + 8 <= P; r += 8) detail::ProductBlock<4, 2>(A, B, Z, P, N, r, b);
    for (; r + 2 <= P; r += 2) detail::ProductBlock<1, 2>(A, B, Z, P, N, r, b);
    for (; r < P; ++r) {
      for (std::ptrdiff_t c = b; c < b + 2; ++c) {
        double z = 0.0;
        for (std::ptrdiff_t j = 0; j < N; ++j) z += A[r + j * P] * B[j + c * N];
        Z[r + c * P] = z;
      }
    }
  }
  for (; b < Q; ++b) {
    std::ptrdiff_t r = 0;
    for (; r + 8 <= P; r += 8) detail::ProductBlock<4, 1>(A, B, Z, P, N, r, b);
    for (; r + 2 <= P; r += 2) detail::ProductBlock<1, 1>(A, B, Z, P, N, r, b);
    for (; r < P; ++r) {
      double z = 0.0;
      for (std::ptrdiff_t j = 0; j < N; ++j) z += A[r + j * P] * B[j + b * N];
      Z[r + b * P] = z;
    }
  }
}

}  // namespace numcore
