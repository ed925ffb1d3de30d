// Exported shims of the factor-analysis library: each checks its
// arguments, calls the internal function and keeps every exception inside
// (an exhausted heap reports kNoMemory).
#include <cmath>
#include <cstddef>

#include "latent/factor.hpp"
#include "numcore/boundary.hpp"
#include "numcore/crout_determinant.hpp"
#include "numcore/gram_matrix.hpp"
#include "numcore/matrix.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/latent.h"

namespace {
bool ValidOrder(short n) { return n >= 1 && numcore::WithinMatrixLimit(n, n); }
std::ptrdiff_t Elements(short rows, short cols) { return static_cast<std::ptrdiff_t>(rows) * cols; }
// A correlation matrix or a loading with a NaN or an infinite element is
// refused before anything is written.
bool ValidMatrix(const double* A, short rows, short cols) {
  return !numcore::AnyNonFinite(A, Elements(rows, cols));
}
}  // namespace

extern "C" {

short Reduction(const double* R, double* Rr, short n, short method) {
  if (!ValidOrder(n) || !ValidMatrix(R, n, n)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return latent::Reduction(R, Rr, n, method); });
}

short PrincipalFactor(const double* R, short n, double* F, short* nf) {
  *nf = 0;
  if (!ValidOrder(n) || !ValidMatrix(R, n, n)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return latent::PrincipalFactor(R, n, F, nf); });
}

void PercentOfVariance(const double* R, short n, const double* F, double* pct, short nf) {
  // The diagonal of R and the nf columns of F are what is read.
  bool finite = n >= 1 && nf >= 1 && ValidMatrix(F, n, nf);
  for (short i = 0; finite && i < n; ++i) finite = std::isfinite(R[Elements(i, n + 1)]);
  if (n >= 1 && nf >= 1 && !finite) {
    for (short k = 0; k < nf; ++k) pct[k] = numcore::kNaN;
    return;
  }
  latent::PercentOfVariance(R, n, F, pct, nf);
}

short Varimax(double* F, short n, short m) {
  if (n < 1 || m < 1 || !numcore::WithinMatrixLimit(n, m) || !ValidMatrix(F, n, m))
    return numcore::kDomain;
  return numcore::GuardStatus([&] { return latent::Varimax(F, n, m); });
}

short MaximumLikelihood(const double* R, short n, double* F, double* h, short k, short* nf) {
  if (!ValidOrder(n) || !ValidMatrix(R, n, n)) return numcore::kDomain;
  return numcore::GuardStatus([&] { return latent::MaximumLikelihood(R, n, F, h, k, nf); });
}

double VectorSum(const double* x, short n) { return numcore::VectorSum(x, n); }

double Krauth(double* A, short n) {
  return numcore::GuardNaN([&] { return numcore::CroutDeterminant(A, n); });
}

short Gram(const double* A, short n) {
  return numcore::GuardStatus([&] { return numcore::GramMatrixStatus(A, n); });
}

}  // extern "C"
