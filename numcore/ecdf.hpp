// Statistics of empirical distribution functions: the one-sided distance
// between two empirical distribution functions, the Kuiper tail series and
// the Kolmogorov limiting distribution.
#pragma once

namespace numcore {

// Largest excess of the empirical distribution function of y over that of x,
// taken at the points of y.  Both samples must be sorted ascending.  The scan
// visits y in order with u = i/m, keeps one forward-only position j into x and
// stops at the first element of y at or above x[n-1].  Ties: an element of y
// equal to x[0] counts as below all of x; equal values of x inside the range
// all count as at or below the element of y.  Result in [0, 1].
// n < 1 or m < 1 (an empty sample) gives 0 without reading either array.
double OneSidedEcdfDistance(const double* x, short n, const double* y, short m);

// Kuiper limiting series: sum over i = 1 ... 15 of (4 i^2 l^2 - 1) exp(-2 i^2 l^2),
// used as is as the significance level (it tends to 0.5 as l falls to 0).
// For 0 < l < 0.2, where fifteen terms fall away from that limit (towards
// -15), the result is the limit 0.5, within 6e-8 of the full series.
// 0 for l <= 0 and for +inf (terms whose exponential underflows add 0);
// NaN for a NaN argument.
double KuiperTailSum(double lambda);

// Kolmogorov distribution function K(l) = sum over i = -15 ... 15 of
// (-1)^i exp(-2 i^2 l^2), summed in increasing i.  0 for l <= 0; 1 for +inf;
// NaN for NaN.
// A negative sum (the truncation's error below l = 0.218, down to -1, where
// K is below 6.2e-11) gives 0.
double KolmogorovDistributionFunction(double lambda);

}  // namespace numcore
