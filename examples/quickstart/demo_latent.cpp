/*
 * Feeds factor methods a correlation matrix built from known loadings, so the output can be
 * compared with the numbers that went in. F and nf are shared by the principal-factor and
 * maximum-likelihood steps, so the first results are printed before the second call overwrites
 * them.
 */
#include <cmath>
#include <cstdio>

#include "demo.hpp"
#include "statsuite/latent.h"

namespace {
// Rounding residue below the printed digits shown as 0 rather than -0.000.
double Shown(double x) { return std::fabs(x) < 5e-4 ? 0.0 : x; }
}  // namespace

STATSUITE_DEMO(10, latent) {
  auto reduction = DEMO_FN(library, Reduction);
  auto principal_factor = DEMO_FN(library, PrincipalFactor);
  auto percent = DEMO_FN(library, PercentOfVariance);
  auto varimax = DEMO_FN(library, Varimax);
  auto maximum_likelihood = DEMO_FN(library, MaximumLikelihood);

  // Four tests loading on one factor: R(i, j) = λi·λj, λ = 0.9, 0.8, 0.7, 0.6.
  const double lambda[4] = {0.9, 0.8, 0.7, 0.6};
  // Matrices are 4 by 4 by columns, so the diagonal sits at 0, 5, 10 and 15.
  double R[16], Rr[16], F[16], pct[4], h[4];
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i) R[i + 4 * j] = i == j ? 1.0 : lambda[i] * lambda[j];

  short nf = 0;
  reduction(R, Rr, 4, 2);
  principal_factor(Rr, 4, F, &nf);
  percent(R, 4, F, pct, 1);
  std::printf("  %-44s %.4f %.4f %.4f %.4f\n", "squared multiple correlations", Rr[0], Rr[5],
              Rr[10], Rr[15]);
  std::printf("  %-44s %.4f %.4f %.4f %.4f\n", "first principal factor of reduced R", F[0], F[1],
              F[2], F[3]);
  std::printf("  %-44s %.2f\n", "its % of the total variance", pct[0]);

  maximum_likelihood(R, 4, F, h, 1, &nf);
  // A factor is determined only up to sign; flipping all loadings together makes the first one
  // positive, comparable with lambda.
  const double s = F[0] < 0 ? -1.0 : 1.0;
  std::printf("  %-44s %.4f %.4f %.4f %.4f\n", "maximum-likelihood loadings (1 factor)", s * F[0],
              s * F[1], s * F[2], s * F[3]);

  // Two clusters of tests, turned 30 degrees off their axes, turned back.
  double G[8] = {0.69282, 0.60622, -0.4, -0.35, 0.4, 0.35, 0.69282, 0.60622};
  // Rotates in place. The first test has loadings 0.69282 and 0.4, which are 0.8 cos 30 and 0.8
  // sin 30, so on its own axis it loads 0.8 and 0.
  varimax(G, 4, 2);
  std::printf("  %-44s (%.3f %.3f %.3f %.3f) (%.3f %.3f %.3f %.3f)\n",
              "Varimax of a rotated simple structure", Shown(G[0]), Shown(G[1]), Shown(G[2]),
              Shown(G[3]), Shown(G[4]), Shown(G[5]), Shown(G[6]), Shown(G[7]));
}
