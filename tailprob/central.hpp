// The central distributions that tailprob builds on top of the numerical
// core: the chi-square inverse, the non-central chi-square by a three-moment
// approximation, the central normal probability and the gamma distribution.
// Each computes exactly as the exported function documents; the exported
// shims add the guards against arguments without meaning.
#pragma once

namespace tailprob {

// x whose chi-square upper tail on df degrees of freedom is p, by bisection
// on [0, 100000] (37 steps).  p = 1 gives 0 (the search has no sign change
// there and would otherwise stop at once on 50000).
double ChiSquareUpperQuantile(double df, double p);

// Pearson's three-moment approximation: the central chi-square quantile on
// s1^3/s2^2 degrees of freedom (s1 = df + 2 nc, s2 = df + 3 nc), scaled by
// s2/s1 and shifted by -nc^2/s2.  nc = 0 gives the central quantile.
double NonCentralChiSquareUpperQuantile(double df, double nc, double p);

// Upper tail at x of the approximation above, found by bisection over the
// probability in [0, 1] (20 steps).  x at or beyond the approximation's value
// at probability 0 (tens of thousands) gives 0.
double NonCentralChiSquareUpperTail(double df, double nc, double x);

// P(|Z| <= x) = 2 Φ(x) - 1.
double NormalCentralProbability(double x);

// P(X <= x) for the gamma distribution with the given shape, scale and shift.
double GammaDistributionFunction(double x, double shape, double scale, double shift);

}  // namespace tailprob
