// Symmetric eigen-decomposition by the classical Jacobi method, and the
// decreasing sort of eigenvalues with their eigenvector columns.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>

#include "numcore/double_pair.hpp"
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

// Σ of the squared off-diagonal elements in the order OffDiagonalNorm visits
// them: its square root is OffDiagonalNorm's value, bit for bit.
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

// The pivot search of JacobiEigen, kept between rotations.  The literal
// search scans the lower triangle column by column (i = 0 … n−2, rows
// j = i+1 … n−1) from |A(1, 0)|, moving on a strictly greater magnitude: it
// picks the first maximum of the non-NaN magnitudes in that order, or (0, 1)
// when |A(1, 0)| is NaN.  Each column caches the row of its first maximum
// and that magnitude (NaN skipped; row and magnitude −1 when there is none),
// so a search
// reads one value per column.  A rotation of (p, q) changes columns p and q
// and rows p and q: those two columns take the largest magnitudes gathered
// while they were rotated, and every column before q offers its changed
// entries below its diagonal to its cached maximum (an earlier row wins
// ties), rescanning only when its cached row was p or q and that entry
// shrank.
class ColumnMaxima {
 public:
  ColumnMaxima(const double* A, std::ptrdiff_t n, double* rows, double* mags)
      : A_(A), n_(n), row_(rows), mag_(mags) {
    for (std::ptrdiff_t i = 0; i + 1 < n; ++i) Rescan(i);
  }

  // The pivot (p, q), p < q, as the literal scan finds it: the first column
  // whose cached maximum is the largest (a column without one holds −1).
  void Pivot(std::ptrdiff_t* p, std::ptrdiff_t* q) const {
    *p = 0;
    *q = 1;
    if (std::isnan(A_[At(1, 0, n_)])) return;
    const double largest = Largest(mag_, 0, n_ - 1);
    if (!(largest >= 0)) return;
    std::ptrdiff_t i = 0;
    while (mag_[i] != largest) ++i;
    *p = i;
    *q = static_cast<std::ptrdiff_t>(row_[i]);
  }

  // Column k (k ≠ p, q) after its entries in rows p and q became vp and vq.
  // A cached maximum at row p or q that did not shrink stays the first
  // maximum (earlier rows were smaller, later ones no larger); one that
  // shrank makes the column rescan.
  void Offer(std::ptrdiff_t k, std::ptrdiff_t p, double vp, std::ptrdiff_t q, double vq) {
    if (k + 1 >= n_) return;
    double at = row_[k];
    double m = mag_[k];
    if (at == p || at == q) {
      const double mag = std::fabs(at == p ? vp : vq);
      if (!(mag >= m)) {
        Rescan(k);
        return;
      }
      m = mag;
    }
    if (p > k) Take(std::fabs(vp), static_cast<double>(p), &m, &at);
    if (q > k) Take(std::fabs(vq), static_cast<double>(q), &m, &at);
    row_[k] = at;
    mag_[k] = m;
  }

  // Offer for a column k < p (both rows below its diagonal).
  void OfferBoth(std::ptrdiff_t k, std::ptrdiff_t p, double vp, std::ptrdiff_t q, double vq) {
    double at = row_[k];
    double m = mag_[k];
    if (at == p || at == q) {
      Offer(k, p, vp, q, vq);
      return;
    }
    Take(std::fabs(vp), static_cast<double>(p), &m, &at);
    Take(std::fabs(vq), static_cast<double>(q), &m, &at);
    row_[k] = at;
    mag_[k] = m;
  }

  // OfferBoth for every column k < p, whose entries in rows p and q are
  // colp[k] and colq[k], two columns at a time: a cached maximum in row p or
  // q takes its new magnitude when that did not shrink (the pair goes
  // through OfferBoth, which rescans, when one did).
  void OfferBefore(std::ptrdiff_t p, const double* colp, std::ptrdiff_t q, const double* colq) {
    const double rp = static_cast<double>(p), rq = static_cast<double>(q);
    const DoublePair pp = {rp, rp}, qq = {rq, rq};
    std::ptrdiff_t k = 0;
    for (; k + 2 <= p; k += 2) {
      DoublePair at = LoadPair(row_ + k), m = LoadPair(mag_ + k);
      const DoublePair ap = AbsPair(LoadPair(colp + k)), aq = AbsPair(LoadPair(colq + k));
      const auto atp = at == pp, atq = at == qq;
      const DoublePair renewed = atp ? ap : aq;
      const auto shrunk = (atp | atq) & ~(renewed >= m);
      if (shrunk[0] | shrunk[1]) {
        OfferBoth(k, p, colp[k], q, colq[k]);
        OfferBoth(k + 1, p, colp[k + 1], q, colq[k + 1]);
        continue;
      }
      m = atp | atq ? renewed : m;
      const auto takep = (ap > m) | ((ap == m) & (pp < at));
      m = takep ? ap : m;
      at = takep ? pp : at;
      const auto takeq = (aq > m) | ((aq == m) & (qq < at));
      m = takeq ? aq : m;
      at = takeq ? qq : at;
      StorePair(row_ + k, at);
      StorePair(mag_ + k, m);
    }
    for (; k < p; ++k) OfferBoth(k, p, colp[k], q, colq[k]);
  }

  // Offer for a column p < k < q (only row q below its diagonal).
  void OfferLater(std::ptrdiff_t k, std::ptrdiff_t q, double vq) {
    double at = row_[k];
    double m = mag_[k];
    const double mag = std::fabs(vq);
    if (at == q) {
      if (!(mag >= m)) {
        Rescan(k);
        return;
      }
      mag_[k] = mag;
      return;
    }
    Take(mag, static_cast<double>(q), &m, &at);
    row_[k] = at;
    mag_[k] = m;
  }

  // The first maximum of the non-NaN magnitudes of column i below the
  // diagonal: their largest value, then the first row that holds it.
  void Rescan(std::ptrdiff_t i) {
    if (i + 1 >= n_) return;
    const double* column = A_ + At(0, i, n_);
    double best = -1;
    {
      double m0 = -1, m1 = -1, m2 = -1, m3 = -1;
      std::ptrdiff_t j = i + 1;
      for (; j + 4 <= n_; j += 4) {
        const double a0 = std::fabs(column[j]), a1 = std::fabs(column[j + 1]);
        const double a2 = std::fabs(column[j + 2]), a3 = std::fabs(column[j + 3]);
        m0 = a0 > m0 ? a0 : m0;
        m1 = a1 > m1 ? a1 : m1;
        m2 = a2 > m2 ? a2 : m2;
        m3 = a3 > m3 ? a3 : m3;
      }
      for (; j < n_; ++j) {
        const double a0 = std::fabs(column[j]);
        m0 = a0 > m0 ? a0 : m0;
      }
      m0 = m1 > m0 ? m1 : m0;
      m2 = m3 > m2 ? m3 : m2;
      best = m2 > m0 ? m2 : m0;
    }
    Found(i, best);
  }

  // Column i's cache from the largest non-NaN magnitude below its diagonal
  // (−1 when every entry is NaN): the first row that holds it.
  void Found(std::ptrdiff_t i, double best) {
    if (i + 1 >= n_) return;
    if (best < 0) {
      row_[i] = -1.0;
      mag_[i] = -1;
      return;
    }
    const double* column = A_ + At(0, i, n_);
    std::ptrdiff_t j = i + 1;
    while (std::fabs(column[j]) != best) ++j;
    row_[i] = static_cast<double>(j);
    mag_[i] = best;
  }

 private:
  // The largest of mag[from .. to−1] (comparisons skip NaN; −1 when empty).
  static double Largest(const double* mag, std::ptrdiff_t from, std::ptrdiff_t to) {
    double m0 = -1, m1 = -1;
    std::ptrdiff_t i = from;
    for (; i + 2 <= to; i += 2) {
      m0 = mag[i] > m0 ? mag[i] : m0;
      m1 = mag[i + 1] > m1 ? mag[i + 1] : m1;
    }
    if (i < to) m0 = mag[i] > m0 ? mag[i] : m0;
    return m1 > m0 ? m1 : m0;
  }

  // The entry of row r with magnitude mag against the maximum m at row at:
  // a larger one, or an equal one from an earlier row, takes its place
  // (a NaN never does; m = −1 with at = −1 means none yet).
  static void Take(double mag, double r, double* m, double* at) {
    const bool take = mag > *m || (mag == *m && r < *at);
    *at = take ? r : *at;
    *m = take ? mag : *m;
  }

  const double* A_;
  std::ptrdiff_t n_;
  double* row_;  // rows as exact doubles, for paired comparisons
  double* mag_;
};

// JacobiEigen for orders the column cache serves (see there).  Besides the
// cache, the norm test is decided from bounds where they can decide it: the
// exact off-diagonal sum of squares T of the stored values is tracked from
// the last full sum by the change of the rotated rows and columns,
// `tracked` within `slack` (rounding of every square and sum bounded with
// a wide margin).  Where tracked − slack proves the rounded norm above tol,
// the full serial sum is skipped; otherwise it is formed exactly as the
// plain algorithm forms it, decides, and restarts the tracking.  A NaN or
// infinite element makes the tracked sum non-finite, which never decides.
// Rows of indices not yet rotated may differ from their columns
// (unsymmetric input); their old values are read for the tracking until
// the index is rotated, after which row and column hold the same values.
template <class I>
I JacobiCached(double* A, I n, double tol, I* rotations, double* V, long long limit) {
  const std::ptrdiff_t N = n;
  double rows[kPivotCacheMax];
  double mags[kPivotCacheMax];
  bool paired[kPivotCacheMax];  // row i equals column i off the diagonal
  ColumnMaxima cache(A, N, rows, mags);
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

    const double theta =
        app == aqq ? SignOf(a) * 0.7853981633974483 : 0.5 * std::atan(2.0 * a / (app - aqq));
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double c2 = c * c;
    const double s2 = s * s;

    // A <- G' A G as in the plain algorithm: columns p and q first, in
    // passes free of branches around rows p and q (the diagonal and pivot
    // entries are written below), then rows p and q, with the cache offered
    // each column's two new entries.  The squares of the old and new
    // off-diagonal values are summed for the tracking, in any order.
    double* colp = A + At(0, p, N);
    double* colq = A + At(0, q, N);
    const double aqp = paired[p] || paired[q] ? a : A[At(q, p, N)];
    double removed = 0, added = 0, removedRows = 0;
    const DoublePair cc = {c, c}, ss = {s, s}, ms = {-s, -s};
    // The largest new magnitudes of columns p and q below their diagonals
    // (rows after p, rows after q) are gathered on the way for the cache;
    // a comparison with NaN keeps the maximum, as the cache's scan does.
    DoublePair maxp = {-1.0, -1.0}, maxq = maxp;
    const auto rotate = [&](std::ptrdiff_t from, std::ptrdiff_t to, auto below_p, auto below_q) {
      std::ptrdiff_t k = from;
      DoublePair old2 = {0.0, 0.0}, new2 = old2;
      for (; k + 2 <= to; k += 2) {
        const DoublePair akp = LoadPair(colp + k), akq = LoadPair(colq + k);
        const DoublePair wkp = cc * akp + ss * akq;
        const DoublePair wkq = ms * akp + cc * akq;
        StorePair(colp + k, wkp);
        StorePair(colq + k, wkq);
        old2 += akp * akp + akq * akq;
        new2 += wkp * wkp + wkq * wkq;
        if constexpr (below_p) {
          const DoublePair mag = AbsPair(wkp);
          maxp = mag > maxp ? mag : maxp;
        }
        if constexpr (below_q) {
          const DoublePair mag = AbsPair(wkq);
          maxq = mag > maxq ? mag : maxq;
        }
      }
      removed += old2[0] + old2[1];
      added += new2[0] + new2[1];
      for (; k < to; ++k) {
        const double akp = colp[k];
        const double akq = colq[k];
        const double wkp = c * akp + s * akq;
        const double wkq = -s * akp + c * akq;
        colp[k] = wkp;
        colq[k] = wkq;
        removed += akp * akp + akq * akq;
        added += wkp * wkp + wkq * wkq;
        if constexpr (below_p) maxp[0] = std::fabs(wkp) > maxp[0] ? std::fabs(wkp) : maxp[0];
        if constexpr (below_q) maxq[0] = std::fabs(wkq) > maxq[0] ? std::fabs(wkq) : maxq[0];
      }
    };
    if (paired[p] && paired[q]) {
      rotate(0, p, std::false_type{}, std::false_type{});
      rotate(p + 1, q, std::true_type{}, std::false_type{});
      rotate(q + 1, N, std::true_type{}, std::true_type{});
      removedRows = removed;  // the rows held the same values
    } else {
      for (std::ptrdiff_t k = 0; k < N; ++k) {
        if (k == p || k == q) continue;
        const double rp = A[At(p, k, N)], rq = A[At(q, k, N)];
        removedRows += rp * rp + rq * rq;
      }
      rotate(0, p, std::false_type{}, std::false_type{});
      rotate(p + 1, q, std::true_type{}, std::false_type{});
      rotate(q + 1, N, std::true_type{}, std::true_type{});
    }
    // Columns after q hold no row p or q below their diagonal: their cache
    // stays as it is.
    double* rowp = A + p;
    double* rowq = A + q;
    for (std::ptrdiff_t k = 0; k < p; ++k) {
      rowp[k * N] = colp[k];
      rowq[k * N] = colq[k];
    }
    cache.OfferBefore(p, colp, q, colq);
    for (std::ptrdiff_t k = p + 1; k < q; ++k) {
      rowp[k * N] = colp[k];
      rowq[k * N] = colq[k];
      cache.OfferLater(k, q, colq[k]);
    }
    for (std::ptrdiff_t k = q + 1; k < N; ++k) {
      rowp[k * N] = colp[k];
      rowq[k * N] = colq[k];
    }
    A[At(p, p, N)] = c2 * app + 2.0 * a * c * s + s2 * aqq;
    A[At(q, q, N)] = s2 * app - 2.0 * a * c * s + c2 * aqq;
    const double apq = (c2 - s2) * a + c * s * (aqq - app);
    A[At(q, p, N)] = apq;
    A[At(p, q, N)] = apq;
    paired[p] = paired[q] = true;
    {
      const double mp = maxp[1] > maxp[0] ? maxp[1] : maxp[0];
      const double mq = maxq[1] > maxq[0] ? maxq[1] : maxq[0];
      const double mpq = std::fabs(apq);
      cache.Found(p, mpq > mp ? mpq : mp);
      cache.Found(q, mq);
    }
    removed += removedRows + a * a + aqp * aqp;
    added = 2.0 * (added + apq * apq);

    *rotations = static_cast<I>(*rotations + 1);
    ++applied;

    // V <- V G on columns p and q, as in the plain algorithm.
    double* vp = V + At(0, p, N);
    double* vq = V + At(0, q, N);
    std::ptrdiff_t r = 0;
    for (; r + 2 <= N; r += 2) {
      const DoublePair x = LoadPair(vp + r), y = LoadPair(vq + r);
      const DoublePair zero = {0.0, 0.0};
      StorePair(vp + r, (zero + x * cc) + y * ss);
      StorePair(vq + r, (zero + x * ms) + y * cc);
    }
    for (; r < N; ++r) {
      const double x = vp[r];
      const double y = vq[r];
      vp[r] = (0.0 + x * c) + y * s;
      vq[r] = (0.0 + x * -s) + y * c;
    }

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
  // Orders the column cache serves (every 16-bit order) take the cached
  // search and the bounded norm test; larger ones (only the 32-bit instance
  // can pass them) run the plain scans below.
  if (n <= kPivotCacheMax) return detail::JacobiCached<I>(A, n, tol, rotations, V, limit);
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
