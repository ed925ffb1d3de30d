/*
 * Records the factor-analysis and matrix exports on one small correlation matrix, running the
 * factor extraction first wherever a later step needs its loadings.
 */
#include "statsuite/latent.h"

#include "battery.hpp"

namespace {
// A 4 x 4 correlation matrix with two clear factors, by columns.
const double kR[] = {1.00, 0.72, 0.18, 0.25,  //
                     0.72, 1.00, 0.21, 0.30,  //
                     0.18, 0.21, 1.00, 0.64,  //
                     0.25, 0.30, 0.64, 1.00};
constexpr short kN = 4;
}  // namespace

BATTERY(latent, Reduction) {
  auto f = FN(Reduction);
  for (short method : {0, 1, 2, 3, 4}) {
    // Zeroed anew for each method, so no result carries over to the next.
    double Rr[16] = {};
    out.Add(f(kR, Rr, kN, method));
    out.Add(Rr, 16);
  }
}
BATTERY(latent, PrincipalFactor) {
  double F[16] = {};
  short nf = -1;
  out.Add(FN(PrincipalFactor)(kR, kN, F, &nf));
  out.Add(F, 16);
  out.Add(nf);
}
BATTERY(latent, PercentOfVariance) {
  double F[16] = {};
  short nf = 0;
  // PercentOfVariance needs loadings and a factor count, so they are prepared here; only the
  // percentages are recorded.
  FN(PrincipalFactor)(kR, kN, F, &nf);
  double pct[4] = {};
  FN(PercentOfVariance)(kR, kN, F, pct, nf);
  out.Add(pct, 4);
}
BATTERY(latent, Varimax) {
  double F[16] = {};
  short nf = 0;
  FN(PrincipalFactor)(kR, kN, F, &nf);
  // F is both input and output. Two factors of four variables fill 4 * 2 = 8 entries, and just
  // those are recorded.
  out.Add(FN(Varimax)(F, kN, 2));
  out.Add(F, 8);
}
BATTERY(latent, MaximumLikelihood) {
  double F[16] = {}, h[4] = {};
  short nf = -1;
  out.Add(FN(MaximumLikelihood)(kR, kN, F, h, 2, &nf));
  out.Add(F, 16);
  out.Add(h, 4);
  out.Add(nf);
}
BATTERY(latent, Krauth) {
  double A[16];
  // kR is const and shared, so the export works on a copy.
  for (int i = 0; i < 16; ++i) A[i] = kR[i];
  out.Add(FN(Krauth)(A, kN));
  out.Add(A, 16);
}
BATTERY(latent, Gram) {
  out.Add(FN(Gram)(kR, kN));
  // The off-diagonal entries 2 and 3 differ, so this matrix is not symmetric.
  const double skew[] = {1, 2, 3, 4};
  out.Add(FN(Gram)(skew, 2));
}
BATTERY(latent, VectorSum) {
  out.Add(FN(VectorSum)(kR, 16));
  // Length zero covers the empty sum.
  out.Add(FN(VectorSum)(kR, 0));
}
