// Limiting distributions of empirical distribution function statistics: the
// Kuiper tail series and the Kolmogorov distribution function.
#pragma once

namespace numcore {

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
