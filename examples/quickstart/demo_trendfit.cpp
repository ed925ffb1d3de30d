/*
 * Prints the singular values of a small matrix, then two sets of moving-window polynomial weights
 * scaled to whole numbers.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/trendfit.h"

STATSUITE_DEMO(13, trendfit) {
  auto svd = DEMO_FN(library, SingularValueDecomposition);
  auto weights = DEMO_FN(library, Weights);

  // Four observations of three variables, by columns.
  const double A[12] = {2.0, 1.0, 0.5, -1.0, 0.0, 3.0, 1.0, 2.0, 1.0, -1.0, 4.0, 0.5};
  double U[12], S[9], V[9];
  const short status = svd(A, 4, 3, U, S, V);
  // S is a full 3 x 3 matrix, so the singular values sit on its diagonal at 0, 4 and 8.
  std::printf("  %-44s %.6f %.6f %.6f (status %d)\n", "singular values of a 4 x 3 matrix", S[0],
              S[4], S[8], status);

  // Both calls share these buffers: W needs 5 x 3 = 15 elements first, then 7 x 2 = 14.
  double G[9], W[15];
  weights(2, 2, G, W);
  std::printf("  %-44s", "5-point quadratic smoothing weights x 35");
  for (int t = 0; t < 5; ++t) std::printf(" %.1f", 35.0 * W[3 * t]);
  std::printf("\n");
  weights(3, 1, G, W);
  std::printf("  %-44s", "7-point slope weights x 28");
  for (int t = 0; t < 7; ++t) std::printf(" %.1f", 28.0 * W[1 + 2 * t]);
  std::printf("\n");
}
