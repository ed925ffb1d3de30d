// The shifted two-pass sums of sums.hpp over values computed on the fly
// (differences of paired data, transformed samples), for callers that keep
// no array of the values, and the split mean that differences of means on a
// common baseline need.
#pragma once

#include <cstddef>

namespace numcore {

// Σ (x_i − x_0)/n: the mean is x_0 plus this.  Differences of means formed
// as (x_0 − y_0) + (MeanAboutFirst(x) − MeanAboutFirst(y)) keep their
// digits when both samples sit on a baseline far from 0.
inline double MeanAboutFirst(const double* x, std::ptrdiff_t n) {
  if (n < 1) return 0;
  const double k = x[0];
  double s = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) s += x[i] - k;
  return s / static_cast<double>(n);
}

// Σ (v_i − v̄)² for v_i = value(i), i < n, by ShiftedSumOfSquares's
// arithmetic (value is called twice per index and must give the same value
// both times); exactly 0 for constant values.  Unlike ShiftedSumOfSquares
// it keeps a NaN (from non-finite values) rather than giving 0.
template <class Value>
double ShiftedSumOfSquaresOf(std::ptrdiff_t n, Value value) {
  if (n < 2) return 0;
  const double k = value(0);
  double s = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) s += value(i) - k;
  const double m = s / static_cast<double>(n);
  double ss = 0, c = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    const double d = (value(i) - k) - m;
    ss += d * d;
    c += d;
  }
  const double v = ss - c * c / static_cast<double>(n);
  return v < 0 ? 0 : v;
}

// The sums of squares of u and v and their cross product, Σ (u_i − ū)²,
// Σ (v_i − v̄)² and Σ (u_i − ū)(v_i − v̄), for (u_i, v_i) = pair(i), by the
// arithmetic of ShiftedSumOfSquares and ShiftedCrossProducts.  pair(i)
// fills its two arguments and is called twice per index.
struct SecondMoments {
  double uu = 0, vv = 0, uv = 0;
};
template <class Pair>
SecondMoments ShiftedSecondMomentsOf(std::ptrdiff_t n, Pair pair) {
  SecondMoments r;
  if (n < 2) return r;
  double ku, kv;
  pair(0, ku, kv);
  double su = 0, sv = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    double u, v;
    pair(i, u, v);
    su += u - ku;
    sv += v - kv;
  }
  const double dn = static_cast<double>(n);
  const double mu = su / dn, mv = sv / dn;
  double uu = 0, vv = 0, uv = 0, cu = 0, cv = 0;
  for (std::ptrdiff_t i = 0; i < n; ++i) {
    double u, v;
    pair(i, u, v);
    const double du = (u - ku) - mu, dv = (v - kv) - mv;
    uu += du * du;
    vv += dv * dv;
    uv += du * dv;
    cu += du;
    cv += dv;
  }
  r.uu = uu - cu * cu / dn;
  r.vv = vv - cv * cv / dn;
  r.uv = uv - cu * cv / dn;
  if (r.uu < 0) r.uu = 0;
  if (r.vv < 0) r.vv = 0;
  return r;
}

}  // namespace numcore
