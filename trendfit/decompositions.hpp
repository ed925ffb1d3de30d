// The singular value decomposition and the moving-average weights as
// internal routines behind the exported shims (trendfit/exports.cpp).
#pragma once

namespace trendfit {

short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                 double* V);
short Weights(short h, short d, double* G, double* W);

// S (diagonal, decreasing) and V of A by one-sided Jacobi rotations of A,
// the route SingularValueDecomposition takes where the eigenvalues of AᵀA
// cannot give every singular value to 1e-12·σ₀; the tests' accurate
// reference.  0, or kNoConvergence.  The rotations run `lanes` rows at a
// time: 2, 4 (only where the processor has AVX2) or, with 0, the widest the
// processor runs; the bits are the same.
short SingularValuesByRotationsOfA(const double* A, short m, short n, double* S, double* V,
                                   int lanes = 0);

// Whether the eigenvalues on the diagonal of D (n x n, AᵀA of an m x n A
// after the rotations; trace its diagonal sum before them) give every
// singular value to 1e-12·σ₀, the test that chooses the route.
bool EigenRouteReliable(const double* D, short m, short n, double trace);

}  // namespace trendfit
