// Steps shared by the multivariate two-sample tests.
#pragma once

#include <vector>

namespace groupcomp {

// S[k p + m] = SampleCovariance of variables k and m of X (n x p, by
// columns), each column centred once and each pair computed once.
std::vector<double> CovarianceMatrix(const double* X, short n, short p);

// d' V d as the row d'V (MatMulTransA) times the column d (MatMul).
double QuadraticForm(const double* d, const double* V, short p);

// True when two samples of n1 and n2 observations of p variables can be
// read: both sizes >= min_size, p >= 1, n1 + n2 and p*p within 32767.
bool TwoSamplesUsable(short n1, short n2, short p, short min_size);

}  // namespace groupcomp
