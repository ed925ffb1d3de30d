// Symmetric eigen-decomposition by the classical Jacobi method, and the
// decreasing sort of eigenvalues with their eigenvector columns.
#pragma once

#include <cmath>
#include <cstddef>
#include <optional>

#include "numcore/matrix.hpp"

namespace numcore {

// Rotations allowed per matrix element before JacobiEigen gives up.  Each
// rotation of the classical method removes at least 2/(n(n-1)) of the
// off-diagonal sum of squares, and convergent matrices of any scale need
// about 2 to 5 rotations per element, so the bound never binds for them; it
// ends the loop when the tolerance cannot be met (tol <= 0, for instance).
inline constexpr long long kJacobiRotationsPerElement = 64;

// Largest order whose pivot search JacobiEigen caches (every 16-bit order
// is served: n·n elements fit 16-bit indexing up to n = 181).
inline constexpr std::ptrdiff_t kPivotCacheMax = 256;

namespace detail {

// The pivot search of JacobiEigen, kept between rotations.  The literal
// search scans the lower triangle column by column (i = 0 … n−2, rows
// j = i+1 … n−1) from |A(1, 0)|, moving on a strictly greater magnitude: it
// picks the first maximum of the non-NaN magnitudes in that order, or (0, 1)
// when |A(1, 0)| is NaN.  Each column caches the row of its first maximum
// (NaN skipped; −1 when there is none), so a search reads one value per
// column.  A rotation of (p, q) changes columns p and q and rows p and q:
// those two columns are rescanned, and every other column compares its two
// changed entries with its cached maximum (an earlier row wins ties),
// rescanning only when its cached row was p or q.
//
// The cache also counts the NaN off-diagonal elements of both triangles, so
// that the convergence test can be skipped when it is certain to fail: with
// no NaN and a largest magnitude above 2·tol (and far from underflow), the
// norm, a rounded sum of squares that is at least the rounded square of
// that magnitude, exceeds tol.
template <class I>
class PivotCache {
 public:
  PivotCache(const double* A, std::ptrdiff_t n, std::ptrdiff_t* rows)
      : A_(A), n_(n), row_(rows) {
    for (std::ptrdiff_t i = 0; i + 1 < n; ++i) ScanColumn(i);
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      for (std::ptrdiff_t i = 0; i < n; ++i) {
        if (i != j && std::isnan(A[detail::At(i, j, n)])) ++nans_;
      }
    }
  }

  // The pivot (p, q), p < q, and its magnitude, as the literal scan finds it.
  void Pivot(std::ptrdiff_t* p, std::ptrdiff_t* q, double* largest) const {
    *p = 0;
    *q = 1;
    *largest = Mag(1, 0);
    if (std::isnan(*largest)) return;
    bool found = false;
    for (std::ptrdiff_t i = 0; i + 1 < n_; ++i) {
      const std::ptrdiff_t j = row_[i];
      if (j < 0) continue;
      const double mag = Mag(j, i);
      if (!found || mag > *largest) {
        found = true;
        *largest = mag;
        *p = i;
        *q = j;
      }
    }
  }

  // Off-diagonal NaNs in rows and columns p and q (both triangles), each
  // element counted once: called before and after a rotation.
  long long NansAcross(std::ptrdiff_t p, std::ptrdiff_t q) const {
    long long count = 0;
    for (std::ptrdiff_t k = 0; k < n_; ++k) {
      for (const std::ptrdiff_t r : {p, q}) {
        if (k != r && std::isnan(A_[detail::At(k, r, n_)])) ++count;  // column r
        if (k != r && k != p && k != q && std::isnan(A_[detail::At(r, k, n_)])) ++count;  // row r
      }
    }
    return count;
  }
  void AdjustNans(long long before, long long after) { nans_ += after - before; }

  // After the rotation of (p, q): the caches that the changed entries affect.
  void Rotated(std::ptrdiff_t p, std::ptrdiff_t q) {
    for (std::ptrdiff_t i = 0; i + 1 < n_; ++i) {
      if (i == p || i == q || row_[i] == p || row_[i] == q) {
        ScanColumn(i);
        continue;
      }
      for (const std::ptrdiff_t r : {p, q}) {
        if (r <= i) continue;
        const double mag = Mag(r, i);
        if (std::isnan(mag)) continue;
        const std::ptrdiff_t at = row_[i];
        if (at < 0 || mag > Mag(at, i) || (mag == Mag(at, i) && r < at)) row_[i] = r;
      }
    }
  }

  // True when the norm test is certain to find the norm above tol.
  bool NormSurelyAbove(double largest, double tol) const {
    return nans_ == 0 && tol == tol && largest > 1e-150 && largest > 2.0 * tol;
  }

 private:
  double Mag(std::ptrdiff_t j, std::ptrdiff_t i) const { return std::fabs(A_[detail::At(j, i, n_)]); }
  void ScanColumn(std::ptrdiff_t i) {
    std::ptrdiff_t at = -1;
    double best = 0;
    for (std::ptrdiff_t j = i + 1; j < n_; ++j) {
      const double mag = Mag(j, i);
      if (std::isnan(mag)) continue;
      if (at < 0 || mag > best) {
        best = mag;
        at = j;
      }
    }
    row_[i] = at;
  }

  const double* A_;
  std::ptrdiff_t n_;
  std::ptrdiff_t* row_;
  long long nans_ = 0;
};

}  // namespace detail

// Diagonalises the symmetric matrix A (n x n, column-major, overwritten) by
// Jacobi rotations: each step annihilates the off-diagonal element of largest
// magnitude (first in the scan order p = 0.., q = p+1.. on ties), until the
// off-diagonal norm (both triangles) is <= tol.  At least one rotation is
// applied when n >= 2, even to a diagonal matrix.
//
// On return the diagonal of A holds the eigenvalues, unsorted; column j of V
// (n x n) is the unit eigenvector of A(j, j), with the sign the rotations
// produce.  *rotations counts the rotations (a counter of type I, wrapping
// like one); it is 1 for n = 1.
//
// Status: 0 converged; -3 the tolerance was not reached within
// kJacobiRotationsPerElement * n * n rotations (A, V and *rotations then hold
// the state reached).  The rotations are applied to the affected rows and
// columns in place and the pivot cache lives on the stack, so no scratch is
// allocated and -1 does not occur.
// n < 1: nothing is written except *rotations = 0; status 0.
template <class I>
I JacobiEigen(double* A, SameIndex<I> n, double tol, I* rotations, double* V) {
  using detail::At;
  if (n < 1) {
    *rotations = 0;
    return 0;
  }
  if (n == 1) {
    V[0] = 1.0;
    *rotations = 1;
    return 0;
  }

  MatIdentity(V, n);
  *rotations = 0;
  const long long limit = kJacobiRotationsPerElement * n * n;
  long long applied = 0;
  // The pivot search and the convergence test are served by a cache of
  // column maxima (see PivotCache), held on the stack; larger matrices than
  // it serves (only the 32-bit instance can pass them) run the plain scans.
  std::ptrdiff_t rows[kPivotCacheMax];
  std::optional<detail::PivotCache<I>> cache;
  if (n <= kPivotCacheMax) cache.emplace(A, static_cast<std::ptrdiff_t>(n), rows);
  for (;;) {
    // Pivot search over the flat indices p*n + q, p < q.
    I p = 0;
    I q = 1;
    double largest = std::fabs(A[At(1, 0, n)]);
    if (cache) {
      std::ptrdiff_t cp = 0, cq = 1;
      cache->Pivot(&cp, &cq, &largest);
      p = static_cast<I>(cp);
      q = static_cast<I>(cq);
    } else {
      for (I i = 0; i < n - 1; ++i) {
        for (I j = i + 1; j < n; ++j) {
          const double mag = std::fabs(A[At(j, i, n)]);
          if (mag > largest) {
            largest = mag;
            p = i;
            q = j;
          }
        }
      }
    }
    const long long nansBefore = cache ? cache->NansAcross(p, q) : 0;
    const double a = A[At(p, q, n)];
    const double app = A[At(p, p, n)];
    const double aqq = A[At(q, q, n)];

    const double theta =
        app == aqq ? SignOf(a) * 0.7853981633974483 : 0.5 * std::atan(2.0 * a / (app - aqq));
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double c2 = c * c;
    const double s2 = s * s;

    // A <- G' A G, every new element computed from the old values.
    for (I k = 0; k < n; ++k) {
      if (k == p || k == q) continue;
      const double akp = A[At(k, p, n)];
      const double akq = A[At(k, q, n)];
      const double wkp = c * akp + s * akq;
      const double wkq = -s * akp + c * akq;
      A[At(k, p, n)] = wkp;
      A[At(p, k, n)] = wkp;
      A[At(k, q, n)] = wkq;
      A[At(q, k, n)] = wkq;
    }
    A[At(p, p, n)] = c2 * app + 2.0 * a * c * s + s2 * aqq;
    A[At(q, q, n)] = s2 * app - 2.0 * a * c * s + c2 * aqq;
    const double apq = (c2 - s2) * a + c * s * (aqq - app);
    A[At(q, p, n)] = apq;
    A[At(p, q, n)] = apq;

    *rotations = static_cast<I>(*rotations + 1);
    ++applied;

    // V <- V G on columns p and q.  Each new element is the sum the full
    // product V*G accumulates from 0, p term first (0.0 + x keeps the same
    // signed zero as that product).
    for (I r = 0; r < n; ++r) {
      const double vp = V[At(r, p, n)];
      const double vq = V[At(r, q, n)];
      V[At(r, p, n)] = (0.0 + vp * c) + vq * s;
      V[At(r, q, n)] = (0.0 + vp * -s) + vq * c;
    }

    // The norm test, unless the largest element after the rotation shows
    // that the norm exceeds tol.
    bool surelyAbove = false;
    if (cache) {
      cache->AdjustNans(nansBefore, cache->NansAcross(p, q));
      cache->Rotated(p, q);
      std::ptrdiff_t np = 0, nq = 1;
      double next = 0;
      cache->Pivot(&np, &nq, &next);
      surelyAbove = cache->NormSurelyAbove(next, tol);
    }
    if (!surelyAbove && !(OffDiagonalNorm(A, n) > tol)) return 0;
    if (applied >= limit) return static_cast<I>(-3);
  }
}

// Sorts the n eigenvalues into decreasing order by selection, moving the
// eigenvector columns of `vectors` (n x n) with them: for i = 0 .. n-1 the
// largest of values[i..n-1] is chosen, a later element replacing the best
// only when strictly greater, and exchanged with position i (also when it
// is position i itself).
template <class I>
void SortEigenDescending(double* values, double* vectors, I n) {
  for (I i = 0; i < n; ++i) {
    I best = i;
    for (I j = i + 1; j < n; ++j) {
      if (values[j] > values[best]) best = j;
    }
    SwapColumns(values, static_cast<I>(1), i, best);
    SwapColumns(vectors, n, i, best);
  }
}

}  // namespace numcore
