/*
 * Records a singular value decomposition of one fixed matrix and smoothing weights for three
 * values of d, outputs included.
 */
#include "statsuite/trendfit.h"

#include "battery.hpp"

namespace {
// 6 observations of 3 variables, by columns, full rank.
const double kA[] = {2.0, 1.0, 0.5, 3.0, 1.5, 2.5,  //
                     1.0, 0.0, 2.0, 1.0, 3.0, 0.5,  //
                     0.5, 2.5, 1.0, 0.0, 1.0, 2.0};
}  // namespace

BATTERY(trendfit, SingularValueDecomposition) {
  auto f = FN(SingularValueDecomposition);
  double U[18] = {}, S[9] = {}, V[9] = {};
  out.Add(f(kA, 6, 3, U, S, V));
  out.Add(U, 18);
  out.Add(S, 9);
  out.Add(V, 9);
}
BATTERY(trendfit, Weights) {
  auto f = FN(Weights);
  for (short d : {0, 2, 3}) {
    double G[16] = {}, W[4 * 7] = {};
    // At d = 3, c is 4, so c * c = 16 and c * 7 = 28 exactly fill G and W.
    const short h = 3, c = static_cast<short>(d + 1);
    out.Add(f(h, d, G, W));
    out.Add(G, c * c);
    out.Add(W, c * 7);
  }
}
