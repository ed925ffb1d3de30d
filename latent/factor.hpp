// Internal entry points of the factor-analysis library.  The exported C
// functions of the same names are thin shims over these; MaximumLikelihood
// starts from PrincipalFactor.  Scratch comes from std::vector, so an
// exhausted heap surfaces as std::bad_alloc, which the shims turn into -1.
#pragma once

namespace latent {

// Iteration bounds for the two loops that otherwise end only through their
// convergence tests.  Unstructured loadings of a few dozen variables can
// take over 1000 Varimax sweeps to converge; the sweep bound leaves a wide
// margin above that.
inline constexpr int kVarimaxMaxSweeps = 10000;
inline constexpr int kMaxLikelihoodMaxIterations = 10000;

// The suite's matrices hold at most 32,767 elements (16-bit element counts);
// the exported functions reject larger orders with -2.
inline constexpr long kMaxMatrixElements = 32767;
inline bool WithinMatrixLimit(long rows, long cols) { return rows * cols <= kMaxMatrixElements; }

short Reduction(const double* R, double* Rr, short n, short method);
short PrincipalFactor(const double* R, short n, double* F, short* nf);
void PercentOfVariance(const double* R, short n, const double* F, double* pct, short nf);
short Varimax(double* F, short n, short m);
short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf);

}  // namespace latent
