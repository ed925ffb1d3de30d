// Dense matrix kernels: products, Gaussian elimination, inversion, identity,
// copy, off-diagonal norm, column exchange and the sign function.
//
// Every matrix is stored by columns: element (i, j) of a matrix with r rows
// is at index i + j*r.  The kernels are templates on the index type I
// (short for the 16-bit libraries, int for partition).  The first count
// argument fixes I; the other counts convert to it, so a literal such as the
// 1 of SwapColumns(values, 1, i, j) does not clash with a short index.
//
// Element indices are formed in std::ptrdiff_t.  For every matrix within the
// suite's limit of 32,767 elements this gives the same elements as 16-bit
// index arithmetic; beyond it, where 16-bit indices would wrap to negative
// offsets, the wide index keeps every access inside the caller's array.
//
// Each partial sum and each updated element is stored as a double after every
// step, and the accumulation orders below are part of the results' digits.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "numcore/double_pair.hpp"

namespace numcore {

// The suite's matrices hold at most 32,767 elements (16-bit element counts);
// the exported functions reject larger ones with -2.
inline constexpr long kMaxMatrixElements = 32767;
inline bool WithinMatrixLimit(long rows, long cols) { return rows * cols <= kMaxMatrixElements; }

namespace detail {
// Flat index of element (i, j) of a matrix with `rows` rows.
inline std::ptrdiff_t At(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t rows) {
  return i + j * rows;
}
}  // namespace detail
using detail::At;

template <class I>
using SameIndex = std::type_identity_t<I>;

// Z (p x q) = A (p x n) * B (n x q).  Z must not alias A or B.  Each element
// starts at 0 and accumulates its n terms in ascending j; Z is filled in
// storage order.  With n = 0 every element of Z is 0.
template <class I>
void MatMul(const double* A, const double* B, double* Z, I p, SameIndex<I> n, SameIndex<I> q) {
  for (I b = 0; b < q; ++b) {
    for (I r = 0; r < p; ++r) {
      double& z = Z[detail::At(r, b, p)];
      z = 0.0;
      for (I j = 0; j < n; ++j) z += A[detail::At(r, j, p)] * B[detail::At(j, b, n)];
    }
  }
}

// Z (p x q) = A (p x n) * transpose(B), with B held as a q x n matrix.
template <class I>
void MatMulTransB(const double* A, const double* B, double* Z, I p, SameIndex<I> n,
                  SameIndex<I> q) {
  for (I b = 0; b < q; ++b) {
    for (I r = 0; r < p; ++r) {
      double& z = Z[detail::At(r, b, p)];
      z = 0.0;
      for (I j = 0; j < n; ++j) z += A[detail::At(r, j, p)] * B[detail::At(b, j, q)];
    }
  }
}

// Z (p x q) = transpose(A) * B, with A held as an n x p matrix: Z(r, b) is
// the dot product of column r of A with column b of B.
template <class I>
void MatMulTransA(const double* A, const double* B, double* Z, I p, SameIndex<I> n,
                  SameIndex<I> q) {
  for (I b = 0; b < q; ++b) {
    for (I r = 0; r < p; ++r) {
      double& z = Z[detail::At(r, b, p)];
      z = 0.0;
      for (I j = 0; j < n; ++j) z += A[detail::At(j, r, n)] * B[detail::At(j, b, n)];
    }
  }
}

// Largest order MatInvert eliminates by columns (its multipliers on the
// stack); larger ones go row by row.
inline constexpr std::ptrdiff_t kColumnEliminationMax = 256;

namespace detail {

// Row k and the pivot row r exchanged (columns of A from k on, all of B),
// after the pivot search of column k: a later row wins only with a strictly
// larger magnitude.  Returns the pivot, A(k, k) after the exchange.
template <class I>
double ExchangeForPivot(double* A, double* B, I n, I m, I k) {
  I r = k;
  double best = std::fabs(A[At(k, k, n)]);
  for (I i = k + 1; i < n; ++i) {
    const double mag = std::fabs(A[At(i, k, n)]);
    if (mag > best) {
      best = mag;
      r = i;
    }
  }
  if (r != k) {
    // Columns left of k are not exchanged; they are never read again.
    for (I e = k; e < n; ++e) std::swap(A[At(k, e, n)], A[At(r, e, n)]);
    for (I s = 0; s < m; ++s) std::swap(B[At(k, s, n)], B[At(r, s, n)]);
  }
  return A[At(k, k, n)];
}

// MatInvert as written: rows k+1 .. n−1 eliminated one after the other,
// each solution element formed by a serial back substitution.
template <class I>
I MatInvertByRows(double* A, double* B, I n, I m, double tol) {
  for (I k = 0; k < n - 1; ++k) {
    const double pivot = ExchangeForPivot(A, B, n, m, k);
    if (pivot == 0.0) return static_cast<I>(-2);
    for (I i = k + 1; i < n; ++i) {
      const double f = A[At(i, k, n)] / pivot;
      for (I e = k + 1; e < n; ++e) A[At(i, e, n)] = A[At(i, e, n)] - A[At(k, e, n)] * f;
      for (I s = 0; s < m; ++s) B[At(i, s, n)] = B[At(i, s, n)] - B[At(k, s, n)] * f;
    }
  }

  const double last = A[At(n - 1, n - 1, n)];
  if (std::fabs(last) < tol) return static_cast<I>(-2);

  for (I s = 0; s < m; ++s) {
    B[At(n - 1, s, n)] = B[At(n - 1, s, n)] / last;
    for (I r = n - 2; r >= 0; --r) {
      for (I e = r + 1; e < n; ++e)
        B[At(r, s, n)] = B[At(r, s, n)] - A[At(r, e, n)] * B[At(e, s, n)];
      B[At(r, s, n)] = B[At(r, s, n)] / A[At(r, r, n)];
    }
  }
  return 0;
}

// x[i] ← x[i] − a·f[i] for i in from .. to−1, two at a time.
inline void SubtractMultiple(double* x, double a, const double* f, std::ptrdiff_t from,
                             std::ptrdiff_t to) {
  const DoublePair aa = {a, a};
  std::ptrdiff_t i = from;
  for (; i + 2 <= to; i += 2) StorePair(x + i, LoadPair(x + i) - aa * LoadPair(f + i));
  for (; i < to; ++i) x[i] = x[i] - a * f[i];
}

// Row r of the back substitution in column s of B (and in s+1 .. s+3 with
// the four-column form, their serial sums side by side); row holds A(r, e)
// at index e.
inline void BackSubstituteRow(const double* row, double d, double* B, std::ptrdiff_t N,
                              std::ptrdiff_t r, std::ptrdiff_t s) {
  double* b = B + s * N;
  double sum = b[r];
  for (std::ptrdiff_t e = r + 1; e < N; ++e) sum = sum - row[e] * b[e];
  b[r] = sum / d;
}

inline void BackSubstituteRow4(const double* row, double d, double* B, std::ptrdiff_t N,
                               std::ptrdiff_t r, std::ptrdiff_t s) {
  double *b0 = B + s * N, *b1 = b0 + N, *b2 = b1 + N, *b3 = b2 + N;
  double s0 = b0[r], s1 = b1[r], s2 = b2[r], s3 = b3[r];
  for (std::ptrdiff_t e = r + 1; e < N; ++e) {
    const double a = row[e];
    s0 = s0 - a * b0[e];
    s1 = s1 - a * b1[e];
    s2 = s2 - a * b2[e];
    s3 = s3 - a * b3[e];
  }
  b0[r] = s0 / d;
  b1[r] = s1 / d;
  b2[r] = s2 / d;
  b3[r] = s3 / d;
}

}  // namespace detail

// Solves A*X = B for the m columns of B (n x m) by Gaussian elimination with
// partial pivoting; X replaces B and A is left as scratch (the eliminated
// upper triangle, stale values below it).  With B = I and m = n, B ends as
// the inverse of A.
//
// Returns 0, or -2 when the matrix is singular: the last pivot is smaller in
// magnitude than tol (a pivot equal to tol passes), or an earlier pivot
// column is exactly zero on and below the diagonal, which would otherwise
// divide by zero.  After -2, B holds partly eliminated values, not a
// solution.  An empty system (n <= 0) has nothing to solve and returns 0.
//
// Every element gets the operations of the elimination row by row, in the
// same order: up to kColumnEliminationMax the multipliers of a step are
// formed first and the columns updated one after the other, and the back
// substitution runs row by row, four columns of B side by side.
template <class I>
I MatInvert(double* A, double* B, I n, SameIndex<I> m, double tol) {
  using detail::At;
  if (n <= 0) return 0;
  if (n > kColumnEliminationMax) return detail::MatInvertByRows<I>(A, B, n, m, tol);
  const std::ptrdiff_t N = n, M = m > 0 ? m : 0;
  double f[kColumnEliminationMax];  // multipliers, then a row of A
  for (I k = 0; k < n - 1; ++k) {
    const double pivot = detail::ExchangeForPivot<I>(A, B, n, m, k);
    if (pivot == 0.0) return static_cast<I>(-2);
    for (std::ptrdiff_t i = k + 1; i < N; ++i) f[i] = A[At(i, k, N)] / pivot;
    for (std::ptrdiff_t e = k + 1; e < N; ++e)
      detail::SubtractMultiple(A + e * N, A[At(k, e, N)], f, k + 1, N);
    for (std::ptrdiff_t s = 0; s < M; ++s)
      detail::SubtractMultiple(B + s * N, B[At(k, s, N)], f, k + 1, N);
  }

  const double last = A[At(N - 1, N - 1, N)];
  if (std::fabs(last) < tol) return static_cast<I>(-2);

  // The back substitution row by row from the last, every column of B at
  // each row (its later rows are final by then), row r of A copied out once.
  for (std::ptrdiff_t s = 0; s < M; ++s) B[At(N - 1, s, N)] = B[At(N - 1, s, N)] / last;
  for (std::ptrdiff_t r = N - 2; r >= 0; --r) {
    for (std::ptrdiff_t e = r + 1; e < N; ++e) f[e] = A[At(r, e, N)];
    const double d = A[At(r, r, N)];
    std::ptrdiff_t s = 0;
    for (; s + 4 <= M; s += 4) detail::BackSubstituteRow4(f, d, B, N, r, s);
    for (; s < M; ++s) detail::BackSubstituteRow(f, d, B, N, r, s);
  }
  return 0;
}

// dst = I (n x n).
template <class I>
void MatIdentity(double* A, I n) {
  // A negative order is an empty matrix (its square would be positive).
  const std::ptrdiff_t count = n > 0 ? static_cast<std::ptrdiff_t>(n) * n : 0;
  for (std::ptrdiff_t i = 0; i < count; ++i) A[i] = 0.0;
  for (I k = 0; k < n; ++k) A[detail::At(k, k, n)] = 1.0;
}

// dst[i] = src[i] for i < count.
template <class I>
void VecCopy(const double* src, double* dst, I count) {
  for (I i = 0; i < count; ++i) dst[i] = src[i];
}

// dst = inverse of src (n x n) through MatInvert with the fixed absolute
// tolerance 1e-6; src is not modified.  Returns 0, -1 when the scratch copy
// cannot be allocated (dst untouched) or -2 when src is singular.
template <class I>
I MatInvertCopy(const double* src, double* dst, I n) {
  const std::ptrdiff_t count = n > 0 ? static_cast<std::ptrdiff_t>(n) * n : 0;
  std::unique_ptr<double[]> scratch(new (std::nothrow) double[count > 0 ? count : 1]);
  if (!scratch) return static_cast<I>(-1);
  for (std::ptrdiff_t i = 0; i < count; ++i) scratch[i] = src[i];
  MatIdentity(dst, n);
  return MatInvert(scratch.get(), dst, n, n, 1.0e-6);
}

// The relative singularity tolerance of MatInvertRelative.
inline constexpr double kRelativePivotTolerance = 1.0e-6;

// As MatInvertCopy, with the tolerance relative to the matrix's own scale:
// 1e-6 times the largest magnitude among its elements, so that a matrix and
// any multiple of it (data measured in other units) are singular or not
// alike.  For a matrix whose largest magnitude is 1 (a correlation matrix)
// the decision is MatInvertCopy's; an all-zero matrix is singular.  The
// elimination's arithmetic is MatInvertCopy's, so a matrix both accept
// gets the same inverse, bit for bit.
template <class I>
I MatInvertRelative(const double* src, double* dst, I n) {
  const std::ptrdiff_t count = n > 0 ? static_cast<std::ptrdiff_t>(n) * n : 0;
  std::unique_ptr<double[]> scratch(new (std::nothrow) double[count > 0 ? count : 1]);
  if (!scratch) return static_cast<I>(-1);
  double scale = 0.0;
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    scratch[i] = src[i];
    const double mag = std::fabs(src[i]);
    if (mag > scale) scale = mag;
  }
  MatIdentity(dst, n);
  if (count > 0 && !(scale > 0.0)) return static_cast<I>(-2);
  return MatInvert(scratch.get(), dst, n, n, kRelativePivotTolerance * scale);
}

namespace detail {
// Σ of the squared off-diagonal elements of A (n x n), visited in storage
// order: OffDiagonalNorm's sum.
template <class I>
double OffDiagonalSquares(const double* A, I n) {
  double sum = 0.0;
  for (I j = 0; j < n; ++j) {
    for (I i = 0; i < n; ++i) {
      if (i == j) continue;
      const double v = A[At(i, j, n)];
      sum += v * v;
    }
  }
  return sum;
}
}  // namespace detail

// Square root of the sum of squares of the off-diagonal elements of A
// (n x n), visited in storage order.  Counts each symmetric pair twice.
template <class I>
double OffDiagonalNorm(const double* A, I n) {
  return std::sqrt(detail::OffDiagonalSquares(A, n));
}

// Exchanges columns b and c of a matrix with `rows` rows; with rows = 1 it
// exchanges the vector elements A[b] and A[c].
template <class I>
void SwapColumns(double* A, I rows, SameIndex<I> b, SameIndex<I> c) {
  for (I j = 0; j < rows; ++j) {
    std::swap(A[detail::At(j, b, rows)], A[detail::At(j, c, rows)]);
  }
}

// +1.0 when x >= 0 (negative zero included), otherwise -1.0.
inline double SignOf(double x) { return x >= 0.0 ? 1.0 : -1.0; }

}  // namespace numcore
