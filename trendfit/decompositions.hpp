// The singular value decomposition and the moving-average weights as
// internal routines behind the exported shims (trendfit/exports.cpp).
#pragma once

namespace trendfit {

short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                 double* V);
short Weights(short h, short d, double* G, double* W);

}  // namespace trendfit
