// The two-sample Kuiper test as an internal routine, for the libraries that
// compile rankscore/kuiper.cpp in (location's histogram class-count search).
#pragma once

namespace rankscore {

// V = the sum of the two one-sided distances between the empirical
// distribution functions of x and y; writes KuiperTailSum(√ne · V) to p,
// ne = nx·ny/(nx + ny).  Needs nx, ny >= 1; the sorted copies are
// std::vectors, so an exhausted heap throws std::bad_alloc.
double KuiperExactTest(const double* x, short nx, const double* y, short ny, double* p);

}  // namespace rankscore
