// The pivot search of the cached Jacobi method (numcore/jacobi_cached.hpp):
// the largest magnitude of each column below its diagonal, kept between
// rotations.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>

#include "numcore/lanes.hpp"
#include "numcore/matrix.hpp"

namespace numcore::detail {

// The first maximum of magnitudes offered in increasing rows, W rows at a
// time: each lane keeps the largest non-NaN magnitude it was offered and
// the first row that held it (a comparison with NaN keeps the maximum).
// Rows offered one at a time go to lane 0 and must follow every row
// offered before them.
template <int W>
struct FirstMaximum {
  using Vec = typename Lanes<W>::Vec;
  Vec mag, row;

  NUMCORE_INLINE void Reset() {
    Lanes<W>::Splat(-1.0, mag);
    Lanes<W>::Splat(-1.0, row);
  }
  NUMCORE_INLINE void Offer(const Vec& mags, const Vec& rows) {
    const auto larger = mags > mag;
    mag = larger ? mags : mag;
    row = larger ? rows : row;
  }
  NUMCORE_INLINE void OfferOne(double m, double r) {
    if (m > mag[0]) {
      mag[0] = m;
      row[0] = r;
    }
  }
  // The largest magnitude and the first row that holds it (−1 and −1 when
  // none was offered or all were NaN).
  NUMCORE_INLINE void Result(double* m, double* r) const {
    double best = mag[0];
    for (int i = 1; i < W; ++i) best = mag[i] > best ? mag[i] : best;
    if (!(best >= 0)) {
      *m = -1;
      *r = -1;
      return;
    }
    // The smallest row among the lanes that hold it, without branches.
    Vec bests, none;
    Lanes<W>::Splat(best, bests);
    Lanes<W>::Splat(std::numeric_limits<double>::infinity(), none);
    const Vec rows = mag == bests ? row : none;
    double at = rows[0];
    for (int i = 1; i < W; ++i) at = rows[i] < at ? rows[i] : at;
    *m = best;
    *r = at;
  }
  // The first maximum of the rows offered here and to `other` (each lane
  // the larger magnitude, the earlier row of equal ones).
  NUMCORE_INLINE void Merge(const FirstMaximum& other) {
    const auto take = (other.mag > mag) | ((other.mag == mag) & (other.row < row));
    mag = take ? other.mag : mag;
    row = take ? other.row : row;
  }
};

// The pivot search of JacobiEigen, kept between rotations.  The literal
// search scans the lower triangle column by column (i = 0 … n−2, rows
// j = i+1 … n−1) from |A(1, 0)|, moving on a strictly greater magnitude: it
// picks the first maximum of the non-NaN magnitudes in that order, or (0, 1)
// when |A(1, 0)| is NaN.  Each column caches the row of its first maximum
// and that magnitude (NaN skipped; row and magnitude −1 when there is none),
// so a search reads one value per column.  A rotation of (p, q) changes
// columns p and q and rows p and q: those two columns take the first
// maxima gathered while they were rotated (Set), and every column before q
// offers its changed entries below its diagonal to its cached maximum (an
// earlier row wins ties), rescanning only when its cached row was p or q
// and that entry shrank.
template <int W>
class ColumnMaxima {
 public:
  using Vec = typename Lanes<W>::Vec;

  NUMCORE_INLINE ColumnMaxima(const double* A, std::ptrdiff_t n, double* rows, double* mags)
      : A_(A), n_(n), row_(rows), mag_(mags) {
    for (std::ptrdiff_t i = 0; i + 1 < n; ++i) Rescan(i);
  }

  // The pivot (p, q), p < q, as the literal scan finds it: the first column
  // whose cached maximum is the largest (a column without one holds −1),
  // W columns at a time.
  NUMCORE_INLINE void Pivot(std::ptrdiff_t* p, std::ptrdiff_t* q) const {
    using L = Lanes<W>;
    *p = 0;
    *q = 1;
    if (std::isnan(A_[At(1, 0, n_)])) return;
    // Two maxima over alternate blocks of W columns, merged: two chains of
    // comparisons instead of one.
    FirstMaximum<W> first, second;
    first.Reset();
    second.Reset();
    typename L::Vec columns, later, mags;
    L::Count(0.0, columns);
    L::Count(static_cast<double>(W), later);
    std::ptrdiff_t i = 0;
    for (; i + 2 * W <= n_ - 1; i += 2 * W) {
      L::Load(mag_ + i, mags);
      first.Offer(mags, columns);
      L::Load(mag_ + i + W, mags);
      second.Offer(mags, later);
      columns += static_cast<double>(2 * W);
      later += static_cast<double>(2 * W);
    }
    first.Merge(second);
    for (; i + W <= n_ - 1; i += W) {
      L::Load(mag_ + i, mags);
      first.Offer(mags, columns);
      columns += static_cast<double>(W);
    }
    for (; i < n_ - 1; ++i) first.OfferOne(mag_[i], static_cast<double>(i));
    double largest, column;
    first.Result(&largest, &column);
    if (!(largest >= 0)) return;
    *p = static_cast<std::ptrdiff_t>(column);
    *q = static_cast<std::ptrdiff_t>(row_[*p]);
  }

  // Column i's cache: the first maximum `mag` below its diagonal at `row`
  // (−1 and −1 when there is none).
  NUMCORE_INLINE void Set(std::ptrdiff_t i, double row, double mag) {
    if (i + 1 >= n_) return;
    row_[i] = row;
    mag_[i] = mag;
  }

  // Columns k .. k+W−1, all before p, after their entries in rows p and q
  // became the lanes of vp and vq: a cached maximum in row p or q takes its
  // new magnitude when that did not shrink (the W columns go one by one
  // through OfferBoth, which rescans, when one did).
  NUMCORE_INLINE void OfferBefore(std::ptrdiff_t k, std::ptrdiff_t p, const Vec& vp,
                                  std::ptrdiff_t q, const Vec& vq) {
    using L = Lanes<W>;
    Vec pp, qq, at, m, ap, aq;
    L::Splat(static_cast<double>(p), pp);
    L::Splat(static_cast<double>(q), qq);
    L::Load(row_ + k, at);
    L::Load(mag_ + k, m);
    L::Abs(vp, ap);
    L::Abs(vq, aq);
    const auto atp = at == pp, atq = at == qq;
    const Vec renewed = atp ? ap : aq;
    const auto shrunk = (atp | atq) & ~(renewed >= m);
    if (L::Any(shrunk)) {
      for (int i = 0; i < W; ++i) OfferBoth(k + i, p, vp[i], q, vq[i]);
      return;
    }
    m = atp | atq ? renewed : m;
    const auto takep = (ap > m) | ((ap == m) & (pp < at));
    m = takep ? ap : m;
    at = takep ? pp : at;
    const auto takeq = (aq > m) | ((aq == m) & (qq < at));
    m = takeq ? aq : m;
    at = takeq ? qq : at;
    L::Store(row_ + k, at);
    L::Store(mag_ + k, m);
  }

  // Columns k .. k+W−1, all between p and q, after their entry in row q (the
  // only changed one below their diagonal) became the lanes of vq, as
  // OfferBefore.
  NUMCORE_INLINE void OfferBetween(std::ptrdiff_t k, std::ptrdiff_t q, const Vec& vq) {
    using L = Lanes<W>;
    Vec qq, at, m, aq;
    L::Splat(static_cast<double>(q), qq);
    L::Load(row_ + k, at);
    L::Load(mag_ + k, m);
    L::Abs(vq, aq);
    const auto atq = at == qq;
    if (L::Any(atq & ~(aq >= m))) {
      for (int i = 0; i < W; ++i) OfferLater(k + i, q, vq[i]);
      return;
    }
    // A cached maximum in row q that did not shrink takes the new value
    // through the comparison itself: a larger one replaces it, an equal one
    // is already in place.
    const auto takeq = (aq > m) | ((aq == m) & (qq < at));
    m = takeq ? aq : m;
    at = takeq ? qq : at;
    L::Store(row_ + k, at);
    L::Store(mag_ + k, m);
  }

  // Offer for one column k < p (both rows below its diagonal).
  NUMCORE_INLINE void OfferBoth(std::ptrdiff_t k, std::ptrdiff_t p, double vp, std::ptrdiff_t q,
                                double vq) {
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

  // Offer for one column p < k < q (only row q below its diagonal).
  NUMCORE_INLINE void OfferLater(std::ptrdiff_t k, std::ptrdiff_t q, double vq) {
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
  // diagonal, in one pass W rows at a time.
  NUMCORE_INLINE void Rescan(std::ptrdiff_t i) {
    if (i + 1 >= n_) return;
    using L = Lanes<W>;
    const double* column = A_ + At(0, i, n_);
    FirstMaximum<W> first, second;  // alternate blocks, as in Pivot
    first.Reset();
    second.Reset();
    std::ptrdiff_t j = i + 1;
    typename L::Vec rows, later, mags;
    L::Count(static_cast<double>(j), rows);
    L::Count(static_cast<double>(j + W), later);
    for (; j + 2 * W <= n_; j += 2 * W) {
      L::Load(column + j, mags);
      L::Abs(mags, mags);
      first.Offer(mags, rows);
      L::Load(column + j + W, mags);
      L::Abs(mags, mags);
      second.Offer(mags, later);
      rows += static_cast<double>(2 * W);
      later += static_cast<double>(2 * W);
    }
    first.Merge(second);
    for (; j + W <= n_; j += W) {
      L::Load(column + j, mags);
      L::Abs(mags, mags);
      first.Offer(mags, rows);
      rows += static_cast<double>(W);
    }
    for (; j < n_; ++j) first.OfferOne(std::fabs(column[j]), static_cast<double>(j));
    first.Result(mag_ + i, row_ + i);
  }

 private:
  // Column k (k ≠ p, q) after its entries in rows p and q became vp and vq.
  // A cached maximum at row p or q that did not shrink stays the first
  // maximum (earlier rows were smaller, later ones no larger); one that
  // shrank makes the column rescan.
  NUMCORE_INLINE void Offer(std::ptrdiff_t k, std::ptrdiff_t p, double vp, std::ptrdiff_t q,
                            double vq) {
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

  // The entry of row r with magnitude mag against the maximum m at row at:
  // a larger one, or an equal one from an earlier row, takes its place
  // (a NaN never does; m = −1 with at = −1 means none yet).
  static NUMCORE_INLINE void Take(double mag, double r, double* m, double* at) {
    const bool take = mag > *m || (mag == *m && r < *at);
    *at = take ? r : *at;
    *m = take ? mag : *m;
  }

  const double* A_;
  std::ptrdiff_t n_;
  double* row_;  // rows as exact doubles, for lane comparisons
  double* mag_;
};

}  // namespace numcore::detail
