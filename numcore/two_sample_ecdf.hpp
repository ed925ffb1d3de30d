// Two-sample tests on the distance between empirical distribution
// functions: Smirnov's (the Kolmogorov distribution of the largest absolute
// distance) and Kuiper's (the Kuiper series of the sum of the two one-sided
// distances).  rankscore exports both; location's class-count search runs
// the Kuiper test.
#pragma once

namespace numcore {

struct EcdfTestResult {
  double statistic;
  double p;
};

// D, the largest |F_x − F_y|, and p = KolmogorovDistributionFunction(√ne · D),
// ne = nx·ny/(nx + ny).  Needs nx, ny >= 1; sorts copies of the samples
// (std::vector: an exhausted heap throws std::bad_alloc).
EcdfTestResult SmirnovTwoSample(const double* x, short nx, const double* y, short ny);

// V = sup(F_x − F_y) + sup(F_y − F_x) and p = KuiperTailSum(√ne · V).
// Needs nx, ny >= 1; allocates as SmirnovTwoSample.
EcdfTestResult KuiperTwoSample(const double* x, short nx, const double* y, short ny);

}  // namespace numcore
