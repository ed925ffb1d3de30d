/*
 * Runs the factor-analysis routines with failing allocations and expects -1, checking for
 * PrincipalFactor and Varimax that the loadings stay as they were. None of these checks accepts a
 * fallback. The routines in the second test must not touch the heap.
 */
#include "statsuite/latent.h"

#include <cmath>
#include <vector>

#include "alloc_test.hpp"

namespace {
// Symmetric, with two correlated pairs (0.72 and 0.64) and at most 0.30 between the pairs.
const double kR[] = {1.00, 0.72, 0.18, 0.25, 0.72, 1.00, 0.21, 0.30,
                     0.18, 0.21, 1.00, 0.64, 0.25, 0.30, 0.64, 1.00};
// Sized for four variables by up to four factors.
const std::vector<double> kUntouched(16, -7);

TEST(LatentAllocation, FailuresReportMinusOne) {
  std::vector<double> F, h;
  short s, nf;
  const auto reset = [&] {
    F = kUntouched;
    h.assign(4, -7);
  };
  CheckAllocations(
      "Reduction", reset, [&] { s = Reduction(kR, F.data(), 4, 2); }, [&] { return s == -1; });
  CheckAllocations(
      "PrincipalFactor", reset, [&] { s = PrincipalFactor(kR, 4, F.data(), &nf); },
      [&] { return s == -1 && F == kUntouched && nf == 0; });
  // Varimax rotates loadings in place: F untouched means the loadings given.
  const std::vector<double> loadings = {0.8, 0.7, 0.3, 0.2, 0.3, 0.2, 0.7, 0.8};
  // The reset shrinks F to the 8 loadings of four variables on two factors, so the comparison
  // covers the whole array.
  CheckAllocations(
      "Varimax", [&] { F = loadings; }, [&] { s = Varimax(F.data(), 4, 2); },
      [&] { return s == -1 && F == loadings; });
  // Every iteration allocates afresh.
  CheckAllocations(
      "MaximumLikelihood", reset, [&] { s = MaximumLikelihood(kR, 4, F.data(), h.data(), 2, &nf); },
      [&] { return s == -1; }, {}, 20000);
  CheckAllocations(
      "Gram", reset, [&] { s = Gram(kR, 4); }, [&] { return s == -1; });
}

TEST(LatentAllocation, PlainRoutinesAllocateNothing) {
  double A[16], pct[4];
  // Krauth works on a copy, so kR stays as given for the two calls after it.
  for (int i = 0; i < 16; ++i) A[i] = kR[i];
  CheckNoAllocation("Krauth", [&] { Krauth(A, 4); });
  CheckNoAllocation("VectorSum", [&] { VectorSum(kR, 16); });
  CheckNoAllocation("PercentOfVariance", [&] { PercentOfVariance(kR, 4, kR, pct, 2); });
}
}  // namespace
