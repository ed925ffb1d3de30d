// The classical Jacobi method with a cached pivot search and a bounded norm
// test, for the orders the cache serves (numcore/eigen.hpp, JacobiEigen).
// Its rotations are the plain method's, element for element, W elements at
// a time.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

#include "numcore/column_maxima.hpp"
#include "numcore/jacobi_rotation.hpp"
#include "numcore/lanes.hpp"
#include "numcore/matrix.hpp"

namespace numcore {

// Largest order whose pivot search JacobiEigen caches (every 16-bit order
// is served: n·n elements fit 16-bit indexing up to n = 181).
inline constexpr std::ptrdiff_t kPivotCacheMax = 256;
// Smallest order whose pivot search JacobiEigen caches.
inline constexpr std::ptrdiff_t kPivotCacheMin = 8;

namespace detail {

// The sums of squares of the old and new off-diagonal values of a rotation.
struct RotatedSquares {
  double removed = 0, added = 0;
};

// Which new entries of rows from .. to−1 of columns p and q lie below the
// column's diagonal, for its cache: none (rows before p), column p's (rows
// between p and q) or both (rows after q).
enum class Below { kNone, kColumnP, kBoth };

// Rows from .. to−1 (none of them p or q) of columns p and q rotated, as
// the plain method forms them: A(k, p) ← c·A(k, p) + s·A(k, q) and
// A(k, q) ← −s·A(k, p) + c·A(k, q), written to rows p and q as well.  Adds
// the squares of the old and new entries to `squares`, offers the new ones
// below the diagonal to the first maxima of columns p and q, and the new
// entries of the columns k before q to their cache.
template <int W, Below kBelow>
NUMCORE_INLINE void RotateRows(double* colp, double* colq, double* rowp, double* rowq,
                               std::ptrdiff_t N, std::ptrdiff_t p, std::ptrdiff_t q,
                               std::ptrdiff_t from, std::ptrdiff_t to, double c, double s,
                               RotatedSquares* squares, FirstMaximum<W>* firstp,
                               FirstMaximum<W>* firstq, ColumnMaxima<W>* cache) {
  using L = Lanes<W>;
  using Vec = typename L::Vec;
  Vec cc, ss, ms, old2, new2, rows, akp, akq, mag;
  L::Splat(c, cc);
  L::Splat(s, ss);
  L::Splat(-s, ms);
  L::Splat(0.0, old2);
  L::Splat(0.0, new2);
  L::Count(static_cast<double>(from), rows);
  std::ptrdiff_t k = from;
  for (; k + W <= to; k += W) {
    L::Load(colp + k, akp);
    L::Load(colq + k, akq);
    const Vec wkp = cc * akp + ss * akq;
    const Vec wkq = ms * akp + cc * akq;
    L::Store(colp + k, wkp);
    L::Store(colq + k, wkq);
#pragma GCC unroll 4
    for (int i = 0; i < W; ++i) {
      rowp[(k + i) * N] = wkp[i];
      rowq[(k + i) * N] = wkq[i];
    }
    old2 += akp * akp + akq * akq;
    new2 += wkp * wkp + wkq * wkq;
    if constexpr (kBelow != Below::kNone) {
      L::Abs(wkp, mag);
      firstp->Offer(mag, rows);
    }
    if constexpr (kBelow == Below::kBoth) {
      L::Abs(wkq, mag);
      firstq->Offer(mag, rows);
    }
    // Columns before q: their rows p and q are written above, where a
    // rescan reads them.
    if constexpr (kBelow == Below::kNone) cache->OfferBefore(k, p, wkp, q, wkq);
    if constexpr (kBelow == Below::kColumnP) cache->OfferBetween(k, q, wkq);
    rows += static_cast<double>(W);
  }
  for (int i = 0; i < W; ++i) {
    squares->removed += old2[i];
    squares->added += new2[i];
  }
  for (; k < to; ++k) {
    const double akp = colp[k];
    const double akq = colq[k];
    const double wkp = c * akp + s * akq;
    const double wkq = -s * akp + c * akq;
    colp[k] = wkp;
    colq[k] = wkq;
    rowp[k * N] = wkp;
    rowq[k * N] = wkq;
    squares->removed += akp * akp + akq * akq;
    squares->added += wkp * wkp + wkq * wkq;
    if constexpr (kBelow != Below::kNone) firstp->OfferOne(std::fabs(wkp), static_cast<double>(k));
    if constexpr (kBelow == Below::kBoth) firstq->OfferOne(std::fabs(wkq), static_cast<double>(k));
    if constexpr (kBelow == Below::kNone) cache->OfferBoth(k, p, wkp, q, wkq);
    if constexpr (kBelow == Below::kColumnP) cache->OfferLater(k, q, wkq);
  }
}

// V ← V·G on columns p and q, as the plain method forms it: each new
// element is the sum the full product accumulates from 0, p term first.
template <int W>
NUMCORE_INLINE void RotateVectors(double* vp, double* vq, std::ptrdiff_t N, double c, double s) {
  using L = Lanes<W>;
  using Vec = typename L::Vec;
  Vec cc, ss, ms, zero, x, y;
  L::Splat(c, cc);
  L::Splat(s, ss);
  L::Splat(-s, ms);
  L::Splat(0.0, zero);
  std::ptrdiff_t r = 0;
  for (; r + W <= N; r += W) {
    L::Load(vp + r, x);
    L::Load(vq + r, y);
    L::Store(vp + r, (zero + x * cc) + y * ss);
    L::Store(vq + r, (zero + x * ms) + y * cc);
  }
  for (; r < N; ++r) {
    const double x = vp[r];
    const double y = vq[r];
    vp[r] = (0.0 + x * c) + y * s;
    vq[r] = (0.0 + x * -s) + y * c;
  }
}

// JacobiEigen for orders the column cache serves (see there), W elements at
// a time.  Besides the cache, the norm test is decided from bounds where
// they can decide it: the exact off-diagonal sum of squares T of the stored
// values is tracked from the last full sum by the change of the rotated
// rows and columns, `tracked` within `slack` (rounding of every square and
// sum bounded with a wide margin).  Where tracked − slack proves the rounded
// norm above tol, the full serial sum is skipped; otherwise it is formed
// exactly as the plain algorithm forms it, decides, and restarts the
// tracking.  A NaN or infinite element makes the tracked sum non-finite,
// which never decides.  Rows of indices not yet rotated may differ from
// their columns (unsymmetric input); their old values are read for the
// tracking until the index is rotated, after which row and column hold the
// same values.
template <class I, int W>
NUMCORE_INLINE I JacobiCachedLanes(double* A, I n, double tol, I* rotations, double* V,
                                   long long limit) {
  const std::ptrdiff_t N = n;
  double rows[kPivotCacheMax];
  double mags[kPivotCacheMax];
  bool paired[kPivotCacheMax];  // row i equals column i off the diagonal
  ColumnMaxima<W> cache(A, N, rows, mags);
  for (std::ptrdiff_t i = 0; i < N; ++i) {
    paired[i] = true;
    for (std::ptrdiff_t j = 0; j < N; ++j) {
      if (j != i && !(A[At(i, j, N)] == A[At(j, i, N)])) {
        paired[i] = false;
        break;
      }
    }
  }
  constexpr double kEps = 0x1p-53;
  const double threshold = tol * tol * (1 + 1e-9) + 1e-300;
  const double squaresSlack = (static_cast<double>(N) * N + 8) * kEps * 1.01;
  double tracked = std::numeric_limits<double>::quiet_NaN();
  double slack = tracked;
  long long applied = 0;
  for (;;) {
    std::ptrdiff_t p = 0, q = 1;
    cache.Pivot(&p, &q);
    const double a = A[At(p, q, N)];
    const double app = A[At(p, p, N)];
    const double aqq = A[At(q, q, N)];
    const JacobiRotation g(a, app, aqq);
    const double apq = g.NewApq(a, app, aqq);

    // A <- G' A G as in the plain algorithm: rows p and q of columns p and
    // q are left to the end, the other rows rotated in three passes free of
    // branches, each row also written to rows p and q.
    double* colp = A + At(0, p, N);
    double* colq = A + At(0, q, N);
    double* rowp = A + p;
    double* rowq = A + q;
    const double aqp = paired[p] || paired[q] ? a : A[At(q, p, N)];
    double removedRows = 0;
    if (!(paired[p] && paired[q])) {
      for (std::ptrdiff_t k = 0; k < N; ++k) {
        if (k == p || k == q) continue;
        const double rp = A[At(p, k, N)], rq = A[At(q, k, N)];
        removedRows += rp * rp + rq * rq;
      }
    }
    RotatedSquares squares;
    // The first maxima of columns p and q below their diagonals, for the
    // cache; the new pivot entry stands in row q of column p.
    FirstMaximum<W> firstp, firstq;
    firstp.Reset();
    firstq.Reset();
    // Columns after q hold no row p or q below their diagonal: their cache
    // stays as it is.
    RotateRows<W, Below::kNone>(colp, colq, rowp, rowq, N, p, q, 0, p, g.c, g.s, &squares, &firstp,
                                &firstq, &cache);
    RotateRows<W, Below::kColumnP>(colp, colq, rowp, rowq, N, p, q, p + 1, q, g.c, g.s, &squares,
                                   &firstp, &firstq, &cache);
    firstp.OfferOne(std::fabs(apq), static_cast<double>(q));
    RotateRows<W, Below::kBoth>(colp, colq, rowp, rowq, N, p, q, q + 1, N, g.c, g.s, &squares,
                                &firstp, &firstq, &cache);
    if (paired[p] && paired[q]) removedRows = squares.removed;  // the rows held the same values
    A[At(p, p, N)] = g.NewApp(a, app, aqq);
    A[At(q, q, N)] = g.NewAqq(a, app, aqq);
    A[At(q, p, N)] = apq;
    A[At(p, q, N)] = apq;
    paired[p] = paired[q] = true;
    {
      double row, mag;
      firstp.Result(&mag, &row);
      cache.Set(p, row, mag);
      firstq.Result(&mag, &row);
      cache.Set(q, row, mag);
    }
    const double removed = squares.removed + removedRows + a * a + aqp * aqp;
    const double added = 2.0 * (squares.added + apq * apq);

    *rotations = static_cast<I>(*rotations + 1);
    ++applied;

    RotateVectors<W>(V + At(0, p, N), V + At(0, q, N), N, g.c, g.s);

    // The norm test: the plain one unless the bounds decide it.
    tracked += added - removed;
    slack += (4.0 * N + 16) * kEps * (added + removed) + 4 * kEps * std::fabs(tracked) + 1e-300;
    bool above = false;
    if (std::isfinite(tracked) && std::isfinite(slack)) {
      // A finite tracked sum leaves no NaN among the elements, so a negative
      // tolerance is always exceeded.
      if (tol < 0)
        above = true;
      else if (tol >= 0)
        above = (tracked - slack) * (1 - 1e-9) - 1e-300 > threshold;
    }
    if (!above) {
      const double sum = OffDiagonalSquares(A, n);
      if (!(std::sqrt(sum) > tol)) return 0;
      tracked = sum;
      slack = squaresSlack * sum + 1e-300;
    }
    if (applied >= limit) return static_cast<I>(-3);
  }
}

// The two widths: four lanes where the processor has AVX2, two otherwise.
template <class I>
NUMCORE_AVX2 I JacobiCachedAvx2(double* A, I n, double tol, I* rotations, double* V,
                                long long limit) {
  return JacobiCachedLanes<I, 4>(A, n, tol, rotations, V, limit);
}

template <class I>
I JacobiCachedSse2(double* A, I n, double tol, I* rotations, double* V, long long limit) {
  return JacobiCachedLanes<I, 2>(A, n, tol, rotations, V, limit);
}

template <class I>
I JacobiCached(double* A, I n, double tol, I* rotations, double* V, long long limit) {
  return HasAvx2() ? JacobiCachedAvx2<I>(A, n, tol, rotations, V, limit)
                   : JacobiCachedSse2<I>(A, n, tol, rotations, V, limit);
}

}  // namespace detail
}  // namespace numcore
