/*
 * Exercises the association exports on small fixed samples and appends their return values and
 * output arrays to `out`. Each block registers itself during static initialisation, and the runner
 * calls it later with the loaded library, from which FN fetches the typed function. The shared
 * inputs are const and the results are locals, so calls can overlap on several threads. Changing
 * an input, or the order of the Add calls, changes the recorded bytes and with them the digest.
 */
#include "statsuite/assoc.h"

#include "battery.hpp"

namespace {
// kX and kY both contain repeated values, so the rank-based calls meet ties; kB is a 0/1 variable
// with five ones.
const double kX[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
const double kY[] = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8};
const double kB[] = {0, 1, 0, 1, 1, 0, 0, 1, 1, 0};
}  // namespace

BATTERY(assoc, Cov) {
  auto f = FN(Cov);
  out.Add(f(kX, kY, 10));
  out.Add(f(kX, kX, 10));
  // A single pair is the edge case in which n - 1 is zero.
  out.Add(f(kX, kY, 1));
}
BATTERY(assoc, Pearson) {
  auto f = FN(Pearson);
  out.Add(f(kX, kY, 10));
  out.Add(f(kB, kY, 10));
}
BATTERY(assoc, Spearman) {
  auto f = FN(Spearman);
  double rho = 0;
  out.Add(f(kX, kY, 10, &rho));
  out.Add(rho);
  // rho is not reset, so an export that left it unwritten would record the previous value again.
  out.Add(f(kY, kB, 10, &rho));
  out.Add(rho);
}
BATTERY(assoc, Kendall) {
  auto f = FN(Kendall);
  double tau = 0;
  out.Add(f(kX, kY, 10, &tau));
  out.Add(tau);
  out.Add(f(kX, kB, 7, &tau));
  out.Add(tau);
}
BATTERY(assoc, Fechner) {
  auto f = FN(Fechner);
  out.Add(f(kX, kY, 10));
  out.Add(f(kY, kB, 9));
}
BATTERY(assoc, Point) {
  auto f = FN(Point);
  // The starting value -1 is recorded if the export does not write r.
  double r = -1;
  out.Add(f(kB, kX, 10, &r));
  out.Add(r);
  out.Add(f(kX, kY, 10, &r));  // no zero in kX: one category
  out.Add(r);
}
BATTERY(assoc, Bravais) {
  auto f = FN(Bravais);
  out.Add(f(kB, 10, kB, 6));
  out.Add(f(kB, 4, kY, 10));
}
BATTERY(assoc, Rao) {
  auto f = FN(Rao);
  out.Add(f(kB, 10, kY, 7));
}
BATTERY(assoc, Automat) {
  auto f = FN(Automat);
  double X[30];
  // The variables are stored one after another, ten values each, in the order of kinds: X[13] is
  // kY[3], which is 8.
  for (int i = 0; i < 10; ++i) {
    X[i] = kX[i];
    X[10 + i] = kY[i];
    X[20 + i] = kB[i];
  }
  const short kinds[] = {0, 1, 2};
  double R[9] = {};
  out.Add(f(X, 3, 10, kinds, R));
  out.Add(R, 9);
}
BATTERY(assoc, Gower) {
  auto f = FN(Gower);
  // Three variables (quantitative, qualitative, dichotomous) of four objects.
  const double X[] = {0, 7, 0, 2, 7, 1, 4, 8, 1, 10, 8, 0};
  // X above is written object by object, unlike in Automat: 0, 7, 0 is the first object, and each
  // column of three matches one entry of kinds.
  const short kinds[] = {0, 1, 2};
  double S[16] = {};
  out.Add(f(X, 4, 3, kinds, S));
  out.Add(S, 16);
}
BATTERY(assoc, Krauth) {
  auto f = FN(Krauth);
  // A is a non-const local rebuilt on each run and recorded after the call, so changes made in
  // place cannot reach a later round.
  double A[] = {4, 1, 2, 1, 5, 3, 2, 3, 6};
  out.Add(f(A, 3));
  out.Add(A, 9);
}
BATTERY(assoc, Gram) {
  auto f = FN(Gram);
  const double A[] = {4, 1, 2, 1, 5, 3, 2, 3, 6};
  // A is positive definite, with determinant 70; B is symmetric but indefinite, with determinant 1
  // - 4 = -3.
  const double B[] = {1, 2, 2, 1};
  out.Add(f(A, 3));
  out.Add(f(B, 2));
}
BATTERY(assoc, CanonicalCorrelationAnalysis) {
  auto f = FN(CanonicalCorrelationAnalysis);
  const double X[] = {-1,   -0.3, 0.3, -1.2, 0.2, 0,    0.1, 1.1, -1.2, 1.3,  -0.7, -1.1,
                      -0.7, 0.3,  0.2, -0.3, -1,  -0.6, 1.2, 0.2, -0.6, -0.9, -0.2, -1.7};
  const double Y[] = {-1,   -0.85, 1.35, 0.4,  0,    -1.1,  0.95, 1.45,  0.1,  1.35,  -0.75, 0.15,
                      1.29, 0.15,  -1,   0.95, 0.46, -0.48, 2.04, -0.96, 0.36, -2.83, -0.12, 0.81};
  for (short code : {0, 2}) {
    // Declared inside the loop so that each code starts from zeroed arrays.
    double r[2] = {}, B[4] = {}, A[4] = {}, chi2[2] = {}, df[2] = {};
    out.Add(f(X, Y, 2, 2, 12, code, r, B, A, chi2, df));
    out.Add(r, 2);
    out.Add(B, 4);
    out.Add(A, 4);
    out.Add(chi2, 2);
    out.Add(df, 2);
  }
}
