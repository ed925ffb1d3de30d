// Sums of squares and cross products that survive offset data.
//
// The one-pass forms Σx² − (Σx)²/n lose about log10(Σx² / SS) digits: all
// of them when the data sit on a baseline far from 0.  The exports keep the
// one-pass arithmetic, and its digits, wherever it is reliable; where
// Cancelled() says it lost too much, they take the shifted two-pass sums
// below instead.  Shifting by the first value makes a constant sample give
// exactly 0.
#pragma once

#include <cstddef>

namespace numcore {

// The one-pass result is kept while it holds at least about 12 of its 16
// digits: the raw sum of squares is at most kCancellationLimit times it.
inline constexpr double kCancellationLimit = 4096.0;

// True when the one-pass sum of squares `ss` (or cross product, by absolute
// value of the raw sums) cannot be trusted: it is not positive, NaN, or the
// raw sum `raw` it came from is more than kCancellationLimit times larger.
inline bool Cancelled(double ss, double raw) {
  const double mag = ss < 0 ? -ss : ss;
  const double r = raw < 0 ? -raw : raw;
  return !(mag > 0) || r > kCancellationLimit * mag;
}

// Σ (x_i − x̄)(y_i − ȳ) over n values, computed on the values shifted by the
// first ones and corrected for the shifted means' rounding.
inline double ShiftedCrossProducts(const double* x, const double* y, std::ptrdiff_t n) {
  if (n < 2) return 0;
  const double kx = x[0], ky = y[0];
  double sx = 0, sy = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    sx += x[i] - kx;
    sy += y[i] - ky;
  }
  const double mx = sx / static_cast<double>(n), my = sy / static_cast<double>(n);
  double sxy = 0, cx = 0, cy = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const double dx = (x[i] - kx) - mx, dy = (y[i] - ky) - my;
    sxy += dx * dy;
    cx += dx;
    cy += dy;
  }
  return sxy - cx * cy / static_cast<double>(n);
}

// Σ (x_i − x̄)² over n values, as above; exactly 0 for a constant sample.
inline double ShiftedSumOfSquares(const double* x, std::ptrdiff_t n) {
  if (n < 2) return 0;
  const double k = x[0];
  double s = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) s += x[i] - k;
  const double m = s / static_cast<double>(n);
  double ss = 0, c = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const double d = (x[i] - k) - m;
    ss += d * d;
    c += d;
  }
  const double v = ss - c * c / static_cast<double>(n);
  return v > 0 ? v : 0;
}

// The mean of n values, formed about the first one (no overflow for large
// values of one sign, exact for a constant sample).
inline double ShiftedMean(const double* x, std::ptrdiff_t n) {
  if (n < 1) return 0;
  const double k = x[0];
  double s = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) s += x[i] - k;
  return k + s / static_cast<double>(n);
}

// s = Σx and q = Σx², accumulated together in index order: the one-pass
// sums of the sample variance.
inline void SumAndSumOfSquares(const double* x, std::ptrdiff_t n, double* s, double* q) {
  double sum = 0;
  double squares = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    sum += x[i];
    squares += x[i] * x[i];
  }
  *s = sum;
  *q = squares;
}

// The sample variance by the one-pass sums s = Σx and q = Σx², accumulated
// together in index order: (q − n m²)/(n − 1) with m = s/n.  Where
// Cancelled() says that form lost its digits (offset data, a constant
// sample) the shifted two-pass sum of squares takes its place, so a constant
// sample gives exactly 0.
inline double SampleVarianceOffsetSafe(const double* x, std::ptrdiff_t n) {
  double s = 0;
  double q = 0;
  SumAndSumOfSquares(x, n, &s, &q);
  const double dn = static_cast<double>(n);
  const double m = s / dn;
  const double ss = q - dn * m * m;
  if (!Cancelled(ss, q)) return ss / static_cast<double>(n - 1);
  return ShiftedSumOfSquares(x, n) / static_cast<double>(n - 1);
}

// True when the one-pass sum of squares of x loses its digits: the data sit
// far from 0 compared with their spread (or do not vary).
inline bool OffsetData(const double* x, std::ptrdiff_t n) {
  double s = 0;
  double q = 0;
  SumAndSumOfSquares(x, n, &s, &q);
  return Cancelled(q - s * s / static_cast<double>(n), q);
}

// The mean of x − c over n values (c the caller's common shift): means of
// several samples formed about one value keep the digits of their
// differences however far the data sit from 0.
inline double MeanAbout(const double* x, std::ptrdiff_t n, double c) {
  double s = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) s += x[i] - c;
  return s / static_cast<double>(n);
}

}  // namespace numcore
