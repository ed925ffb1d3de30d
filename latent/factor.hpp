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

// The maximum-likelihood iteration can need tens of thousands of steps on
// inputs that do converge (seen up to 28,963 with every communality below
// 1), so small problems get up to 100,000 steps; the bound shrinks with the
// work of a step (about n²·m), but never below kMaxLikelihoodMaxIterations.
// At that floor a large problem that does not converge still runs long
// before -3: measured 18 s for 181 variables and 30 factors, over five
// minutes for 90 factors.
inline int MaxLikelihoodIterations(long n, long m) {
  const long work = n * n * (m > 0 ? m : 1);
  const long budget = 100'000'000L / (work > 0 ? work : 1);
  return static_cast<int>(budget < kMaxLikelihoodMaxIterations ? kMaxLikelihoodMaxIterations
                          : budget > 100'000                    ? 100'000
                                                                : budget);
}

short Reduction(const double* R, double* Rr, short n, short method);
short PrincipalFactor(const double* R, short n, double* F, short* nf);
void PercentOfVariance(const double* R, short n, const double* F, double* pct, short nf);
short Varimax(double* F, short n, short m);
short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf);
// The same with an explicit iteration limit (tests compare it with the dense
// reference at a limit that keeps them short).
short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf,
                        int max_iterations);

}  // namespace latent
