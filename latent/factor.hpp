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
// A short step limit for runs that must stay quick (the former floor of the
// bound; the tests' dense reference runs to it).
inline constexpr int kMaxLikelihoodMaxIterations = 10000;

// The maximum-likelihood iteration can need hundreds of thousands of steps
// on inputs that do converge, so every problem gets up to 1,000,000 steps,
// whatever its size.  A problem that does not converge runs them all before
// -3: about 1 s for 4 variables, 70 to 90 s for 181 variables and 10
// factors and about 4.5 minutes for 181 variables and 30 factors.
inline constexpr int kMaxLikelihoodSteps = 1'000'000;
inline int MaxLikelihoodIterations(long, long) { return kMaxLikelihoodSteps; }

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
