// Symmetric eigen-decomposition by the classical Jacobi method, and the
// decreasing sort of eigenvalues with their eigenvector columns.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "numcore/jacobi_cached.hpp"
#include "numcore/jacobi_rotation.hpp"
#include "numcore/matrix.hpp"

namespace numcore {

// Rotations allowed per matrix element before JacobiEigen gives up.  Each
// rotation of the classical method removes at least 2/(n(n-1)) of the
// off-diagonal sum of squares, and convergent matrices of any scale need
// about 2 to 5 rotations per element, so the bound never binds for them; it
// ends the loop when the tolerance cannot be met (tol <= 0, for instance).
inline constexpr long long kJacobiRotationsPerElement = 64;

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
  // Orders the column cache serves (every 16-bit order) take the cached
  // search and the bounded norm test; larger ones (only the 32-bit instance
  // can pass them) run the plain scans below, and so do the smallest, where
  // a scan costs less than the cache's upkeep.  Both give the same bits.
  if (n >= kPivotCacheMin && n <= kPivotCacheMax)
    return detail::JacobiCached<I>(A, n, tol, rotations, V, limit);
  long long applied = 0;
  for (;;) {
    // Pivot search over the flat indices p*n + q, p < q.
    I p = 0;
    I q = 1;
    double largest = std::fabs(A[At(1, 0, n)]);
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
    const double a = A[At(p, q, n)];
    const double app = A[At(p, p, n)];
    const double aqq = A[At(q, q, n)];
    const detail::JacobiRotation g(a, app, aqq);
    const double c = g.c;
    const double s = g.s;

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
    A[At(p, p, n)] = g.NewApp(a, app, aqq);
    A[At(q, q, n)] = g.NewAqq(a, app, aqq);
    const double apq = g.NewApq(a, app, aqq);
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

    if (!(OffDiagonalNorm(A, n) > tol)) return 0;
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
