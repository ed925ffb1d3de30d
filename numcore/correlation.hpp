// Pairwise correlation and association coefficients, as templates on the
// index type I: assoc instantiates them for short (its exports and its
// correlation matrices), groupcomp for its covariance matrices and
// partition for int (its distances).
//
// Means are VectorSum / n; sums over observations run in index order.  A
// null result pointer is not written (Put).  Ties
// are exact equality of doubles; a dichotomous value is 0 against non-zero.
#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <new>

#include "numcore/boundary.hpp"
#include "numcore/kendall_count.hpp"
#include "numcore/matrix.hpp"
#include "numcore/ranking.hpp"
#include "numcore/sums.hpp"

namespace numcore {

namespace correlation_detail {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A scratch array of n elements, or null when the heap is exhausted.
template <class T, class I>
std::unique_ptr<T[]> Scratch(I n) {
  return std::unique_ptr<T[]>(new (std::nothrow) T[n > 0 ? static_cast<std::size_t>(n) : 1]);
}

// The scratch of a two-variable rank coefficient, allocated in this order:
// a sort buffer, a rank buffer, both variables' midranks and permutations.
template <class I>
struct PairRanks {
  explicit PairRanks(I n)
      : sorted(Scratch<double>(n)),
        work(Scratch<double>(n)),
        rx(Scratch<double>(n)),
        ry(Scratch<double>(n)),
        px(Scratch<I>(n)),
        py(Scratch<I>(n)) {}
  bool Allocated() const { return sorted && work && rx && ry && px && py; }
  std::unique_ptr<double[]> sorted, work, rx, ry;
  std::unique_ptr<I[]> px, py;
};

// Midranks of x in data order: copy into `sorted`, sort it (ascending, or
// descending for rank 1 at the largest value) carrying the permutation,
// rank it into `work` and scatter the ranks into `ranks`.  Returns the tie
// term sum(t^3 - t)/12 of RankSorted.
template <class I>
double DataOrderRanks(const double* x, I n, bool descending, double* sorted, I* perm, double* work,
                      double* ranks) {
  VecCopy(x, sorted, n);
  if (descending) {
    SortDescending(sorted, n, perm, static_cast<I>(1));
  } else {
    SortAscending(sorted, n, perm, static_cast<I>(1));
  }
  const double ties = RankSorted(sorted, work, n);
  ScatterByIndex(work, ranks, n, perm);
  return ties;
}

// Number of tied pairs sum(t(t - 1)/2) over the runs of equal values of a
// sorted array.
template <class I>
double TiedPairs(const double* sorted, I n) {
  double pairs = 0.0;
  std::ptrdiff_t start = 0;
  for (std::ptrdiff_t i = 1; i <= n; ++i) {
    if (i == n || sorted[i] != sorted[start]) {
      const long long t = i - start;
      pairs += static_cast<double>(t * (t - 1) / 2);
      start = i;
    }
  }
  return pairs;
}

}  // namespace correlation_detail

// sum((x_i - mx)(y_i - my)) / (n - 1), the means formed as VectorSum / n
// and the sum taken in index order.  NaN for n < 2, where the divisor
// (or the mean) is zero.
//
// The rounding of the means leaves the residual sums cx = sum(x_i - mx)
// and cy = sum(y_i - my), exactly 0 in exact arithmetic; the two-pass sum is
// kept while their correction cx cy / n is negligible beside it (below
// 2^-36 of it).  Otherwise, notably for a constant variable, whose
// deviations are then all the mean's rounding error, the sum is
// ShiftedCrossProducts: a constant variable gives exactly 0.
template <class I>
double SampleCovariance(const double* x, const double* y, I n) {
  if (n < 2) return std::numeric_limits<double>::quiet_NaN();
  const double mx = VectorSum(x, n) / n;
  const double my = VectorSum(y, n) / n;
  double s = 0.0, cx = 0.0, cy = 0.0;
  for (I i = 0; i < n; ++i) {
    const double dx = x[i] - mx, dy = y[i] - my;
    s += dx * dy;
    cx += dx;
    cy += dy;
  }
  const double correction = std::fabs(cx * cy) / static_cast<double>(n);
  if (!(correction <= std::ldexp(std::fabs(s), -36))) s = ShiftedCrossProducts(x, y, n);
  return s / (n - 1);
}

namespace correlation_detail {
// 2^-e for the exponent e of the largest magnitude among x (1 when it is 0
// or not finite), held within the range of normal doubles: multiplying by
// it is exact and brings the values near 1.
template <class I>
double UnitScale(const double* x, I n) {
  double big = 0.0;
  for (I i = 0; i < n; ++i) big = std::fmax(big, std::fabs(x[i]));
  if (!(big > 0.0) || !std::isfinite(big)) return 1.0;
  int e = -std::ilogb(big);
  if (e > 1023) e = 1023;
  return std::ldexp(1.0, e);
}
// x[i] * scale into out.
template <class I>
void ScaledCopy(const double* x, I n, double scale, double* out) {
  for (I i = 0; i < n; ++i) out[i] = x[i] * scale;
}
// True when v is a finite normal double (not 0, not subnormal).
inline bool Normal(double v) {
  return std::fabs(v) >= std::numeric_limits<double>::min() && std::isfinite(v);
}

// Cov(x, y) / sqrt(Cov(y, y) Cov(x, x)), 0 when the product is 0.
template <class I>
double PearsonFormula(const double* x, const double* y, I n, double* product) {
  const double vx = SampleCovariance(x, x, n);
  const double vy = SampleCovariance(y, y, n);
  const double p = vy * vx;
  *product = p;
  if (p == 0.0) return 0.0;
  return SampleCovariance(x, y, n) / std::sqrt(p);
}
}  // namespace correlation_detail

// Product-moment correlation Cov(x, y) / sqrt(Cov(y, y) Cov(x, x)), Cov the
// SampleCovariance; 0 when that product is exactly 0 (a constant variable).
// NaN for n < 2.
//
// The product of the variances overflows for data of magnitude about 1e77
// and above and underflows below about 1e-77 (the variances themselves
// past 1e154 and 1e-154).  When it is not a normal double the coefficient
// is formed again from x and y each scaled by a power of two that brings
// its largest magnitude near 1: exact scalings, so the result is the one
// the formula gives for well-scaled data, and it no longer depends on the
// unit.  A variable that is constant gives 0 either way.
template <class I>
double PearsonCorrelation(const double* x, const double* y, I n) {
  using namespace correlation_detail;
  double p = 0.0;
  const double r = PearsonFormula(x, y, n, &p);
  if (n < 2 || Normal(p) || std::isnan(p)) return r;
  const double sx = UnitScale(x, n), sy = UnitScale(y, n);
  if (sx == 1.0 && sy == 1.0) return r;
  const std::size_t count = static_cast<std::size_t>(n);
  std::unique_ptr<double[]> scaled(new double[2 * count]);
  ScaledCopy(x, n, sx, scaled.get());
  ScaledCopy(y, n, sy, scaled.get() + count);
  return PearsonFormula(scaled.get(), scaled.get() + count, n, &p);
}

// Spearman's rho with the tie terms added to the squared rank differences:
// 1 - 6 (D + Tx + Ty) / n / (n^2 - 1).  Returns 0 with *rho written, or -1
// when scratch cannot be allocated.  rho is NaN for n < 2 (no scratch is
// needed then).
template <class I>
I SpearmanRho(const double* x, const double* y, I n, double* rho) {
  if (n < 2) {
    Put(rho, correlation_detail::kNaN);
    return 0;
  }
  correlation_detail::PairRanks<I> r(n);
  if (!r.Allocated()) return static_cast<I>(-1);

  const double tx = correlation_detail::DataOrderRanks(x, n, false, r.sorted.get(), r.px.get(),
                                                       r.work.get(), r.rx.get());
  const double ty = correlation_detail::DataOrderRanks(y, n, false, r.sorted.get(), r.py.get(),
                                                       r.work.get(), r.ry.get());
  double d = 0.0;
  for (I i = 0; i < n; ++i) {
    const double diff = r.rx[i] - r.ry[i];
    d += diff * diff;
  }
  Put(rho, 1.0 - 6.0 * (d + tx + ty) / n / (static_cast<double>(n) * n - 1.0));
  return 0;
}

// Kendall's tau-b: S / sqrt((n0 - Tx)(n0 - Ty)) with S the sum over pairs
// i < j of sgn(x_i - x_j) sgn(y_i - y_j), n0 = n * 0.5 * (n - 1) and T the
// number of pairs tied in each variable.  The midranks come from descending
// sorts (rank 1 at the largest value), which leaves every sign product as
// it is; S is counted in O(n log n) on the midranks.  Returns 0 with *tau
// written, or -1 when scratch cannot be allocated.  tau is NaN for n < 2 and 0 when a variable is
// constant (S is then 0 as well).
template <class I>
I KendallTauB(const double* x, const double* y, I n, double* tau) {
  if (n < 2) {
    Put(tau, correlation_detail::kNaN);
    return 0;
  }
  correlation_detail::PairRanks<I> r(n);
  if (!r.Allocated()) return static_cast<I>(-1);

  correlation_detail::DataOrderRanks(x, n, true, r.sorted.get(), r.px.get(), r.work.get(),
                                     r.rx.get());
  const double tx = correlation_detail::TiedPairs(r.sorted.get(), n);
  correlation_detail::DataOrderRanks(y, n, true, r.sorted.get(), r.py.get(), r.work.get(),
                                     r.ry.get());
  const double ty = correlation_detail::TiedPairs(r.sorted.get(), n);

  long long s = 0;
  if (!KendallScore(r.rx.get(), r.ry.get(), n, &s, r.px.get())) return static_cast<I>(-1);
  const double n0 = static_cast<double>(n) * 0.5 * (n - 1);
  const double denom = (n0 - tx) * (n0 - ty);
  Put(tau, denom == 0.0 ? 0.0 : static_cast<double>(s) / std::sqrt(denom));
  return 0;
}

namespace correlation_detail {
// The mean whose deviations give Fechner's signs: VectorSum / n, unless a
// value lies within that mean's bound of rounding error of it, so that its
// deviation's sign is not certain (data on a baseline far from 0 beside
// their spread, where the serial sum loses digits).  ShiftedMean, formed
// about the first value, takes its place there.  The bound, n u / (1 - n u)
// times the mean magnitude plus u |mean| (u = 2^-53), covers the serial
// sum and the division; a bound that is not finite (infinite data) keeps
// the serial mean.
template <class I>
double SignMean(const double* x, I n) {
  const double m = VectorSum(x, n) / n;
  double magnitude = 0.0;
  for (I i = 0; i < n; ++i) magnitude += std::fabs(x[i]);
  const double u = std::ldexp(1.0, -53), nu = static_cast<double>(n) * u;
  const double bound = nu / (1.0 - nu) * (magnitude / n) * (1.0 + 4.0 * u) + u * std::fabs(m);
  if (!std::isfinite(bound)) return m;
  for (I i = 0; i < n; ++i) {
    if (std::fabs(x[i] - m) <= bound) return ShiftedMean(x, n);
  }
  return m;
}
}  // namespace correlation_detail

// Fechner's coefficient 2P/n - 1, P the number of observations whose
// deviations from the two means (SignMean) have the same SignOf (0 counts
// as positive).  NaN for n < 1.
template <class I>
double FechnerCoefficient(const double* x, const double* y, I n) {
  if (n < 1) return correlation_detail::kNaN;
  const double mx = correlation_detail::SignMean(x, n);
  const double my = correlation_detail::SignMean(y, n);
  long long agree = 0;
  for (I i = 0; i < n; ++i) {
    if (SignOf(x[i] - mx) == SignOf(y[i] - my)) ++agree;
  }
  return 2.0 * static_cast<double>(agree) / n - 1.0;
}

// Point-biserial coefficient of the dichotomous b against y:
// (S1/k - S/n) / sqrt(Cov(y, y)/k * (n - k)).  Returns -2 (r untouched)
// when b holds one category only (k = 0 or k = n), else 0 with *r written;
// r is 0 when y is constant (the denominator is 0).  Cov is the sample
// covariance with divisor n - 1, so r is Pearson's r of b and y times
// sqrt((n - 1)/n), a textbook variant of the coefficient.
//
// When Cov(y, y) overflows or underflows (y of magnitude past about 1e154
// or below 1e-154) r is formed again from y scaled by a power of two that
// brings its largest magnitude near 1, which leaves r as it is.
template <class I>
I PointBiserial(const double* b, const double* y, I n, double* r) {
  using namespace correlation_detail;
  long long k = 0;
  double s1 = 0.0;
  double s = 0.0;
  for (I i = 0; i < n; ++i) {
    if (b[i] != 0.0) {
      ++k;
      s1 += y[i];
    }
    s += y[i];
  }
  if (k == 0 || k == n) return static_cast<I>(-2);
  const double kd = static_cast<double>(k);
  const double vy = SampleCovariance(y, y, n);
  if (vy != 0.0 && !Normal(vy) && !std::isnan(vy)) {
    const double sy = UnitScale(y, n);
    if (sy != 1.0) {
      std::unique_ptr<double[]> scaled(new double[static_cast<std::size_t>(n)]);
      ScaledCopy(y, n, sy, scaled.get());
      return PointBiserial(b, scaled.get(), n, r);
    }
  }
  const double v = std::sqrt(vy / kd * (n - kd));
  Put(r, v == 0.0 ? 0.0 : (s1 / kd - s / n) / v);
  return 0;
}

namespace correlation_detail {
// Number of elements of x equal to 0.
template <class I>
long long Zeros(const double* x, I n) {
  long long zeros = 0;
  for (I i = 0; i < n; ++i) {
    if (x[i] == 0.0) ++zeros;
  }
  return zeros;
}
}  // namespace correlation_detail

// (a d - c b - 2 (nx + ny)) / sqrt((a + c)(b + d)(a + b)(c + d)) with a, b
// the numbers of zero and non-zero x and c, d those of y.  0 when the
// denominator is 0 (no zeros, no non-zeros or an empty vector).
template <class I>
double BravaisCoefficient(const double* x, I nx, const double* y, SameIndex<I> ny) {
  const double a = static_cast<double>(correlation_detail::Zeros(x, nx));
  const double b = (nx > 0 ? static_cast<double>(nx) : 0.0) - a;
  const double c = static_cast<double>(correlation_detail::Zeros(y, ny));
  const double d = (ny > 0 ? static_cast<double>(ny) : 0.0) - c;
  const double total = static_cast<double>(nx) + static_cast<double>(ny);
  const double denom = (a + c) * (b + d) * (a + b) * (c + d);
  if (denom == 0.0) return 0.0;
  return (a * d - c * b - 2.0 * total) / std::sqrt(denom);
}

// The number of zero elements of x divided by nx + ny.  NaN when nx + ny is
// 0.
template <class I>
double ZeroShare(const double* x, I nx, const double* /*y*/, SameIndex<I> ny) {
  return static_cast<double>(correlation_detail::Zeros(x, nx)) /
         (static_cast<double>(nx) + static_cast<double>(ny));
}

}  // namespace numcore
