// Pagurova's approximation to the distribution of the Welch-type statistic of
// the Behrens-Fisher problem: an interpolation between three Student t
// quantiles, and its inverse.
#pragma once

namespace numcore {

// Approximate quantile at the distribution-function level p (0.5 < p < 1)
// for degrees of freedom f1, f2 > 0 and variance share w of the first sample
// (0 <= w <= 1).  With f1 = f2 and w = 0.5 it is exactly the t quantile on
// f1 + f2 degrees of freedom.
double PagurovaQuantile(double f1, double f2, double w, double p);

// Approximate distribution-function value at the statistic t >= 0, in
// [0.5, 1]: the inverse of PagurovaQuantile, found by bisection
// on the two-sided level q in [0, 1] (20 steps) and returned as 1 - q/2.
// A statistic at or above the largest quantile G(0) (thousands) gets 1;
// just below it the search gives 1 - 2^-21, within 1e-6 of 1.
double PagurovaDistributionFunction(double f1, double f2, double w, double t);

}  // namespace numcore
