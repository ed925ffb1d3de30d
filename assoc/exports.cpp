// The C shims of libassoc: each checks its arguments, calls the routine
// that computes (numcore's coefficients, Crout determinant and Gram test, or
// assoc's matrices) and passes its result or status on, inside the one
// boundary guard.
#include <cmath>
#include <cstddef>

#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"
#include "numcore/crout_determinant.hpp"
#include "numcore/gram_matrix.hpp"
#include "statsuite/assoc.h"

using numcore::AnyNaN;
using numcore::GuardNaN;
using numcore::GuardStatus;
using numcore::kDomain;
using numcore::kNaN;

namespace {
// True when none of the n values is NaN or infinite.
bool Finite(const double* x, std::ptrdiff_t n) { return !numcore::AnyNonFinite(x, n); }
}  // namespace

extern "C" {

double Cov(const double* x, const double* y, short n) {
  if (!Finite(x, n) || !Finite(y, n)) return kNaN;
  return GuardNaN([&] { return numcore::SampleCovariance(x, y, n); });
}

double Pearson(const double* x, const double* y, short n) {
  if (!Finite(x, n) || !Finite(y, n)) return kNaN;
  return GuardNaN([&] { return numcore::PearsonCorrelation(x, y, n); });
}

short Spearman(const double* x, const double* y, short n, double* rho) {
  if (AnyNaN(x, n) || AnyNaN(y, n)) return kDomain;
  return GuardStatus([&] { return numcore::SpearmanRho(x, y, n, rho); });
}

short Kendall(const double* x, const double* y, short n, double* tau) {
  if (AnyNaN(x, n) || AnyNaN(y, n)) return kDomain;
  return GuardStatus([&] { return numcore::KendallTauB(x, y, n, tau); });
}

double Fechner(const double* x, const double* y, short n) {
  if (!Finite(x, n) || !Finite(y, n)) return kNaN;
  return GuardNaN([&] { return numcore::FechnerCoefficient(x, y, n); });
}

short Point(const double* b, const double* y, short n, double* r) {
  // b is read as 0 against non-zero, so only NaN is refused there.
  if (AnyNaN(b, n) || !Finite(y, n)) return kDomain;
  return GuardStatus([&] { return numcore::PointBiserial(b, y, n, r); });
}

double Bravais(const double* x, short nx, const double* y, short ny) {
  if (AnyNaN(x, nx) || AnyNaN(y, ny)) return kNaN;
  return GuardNaN([&] { return numcore::BravaisCoefficient(x, nx, y, ny); });
}

double Rao(const double* x, short nx, const double* y, short ny) {
  // y enters through ny only; its elements are not read.
  if (AnyNaN(x, nx)) return kNaN;
  return GuardNaN([&] { return numcore::ZeroShare(x, nx, y, ny); });
}

short Automat(const double* X, short k, short n, const short* kinds, double* R) {
  // A negative count would address columns before X.
  if (n < 0) return kDomain;
  if (k > 0 && AnyNaN(X, static_cast<std::ptrdiff_t>(n) * k)) return kDomain;
  return GuardStatus([&] { return assoc::Automat(X, k, n, kinds, R); });
}

short Gower(const double* X, short n, short p, const short* kinds, double* S) {
  if (n > 0 && p > 0) {
    // Every value is read; a quantitative variable's range needs finite ones.
    if (AnyNaN(X, static_cast<std::ptrdiff_t>(n) * p)) return kDomain;
    for (short l = 0; l < p; ++l) {
      if (kinds[l] != assoc::kQuantitative) continue;
      for (std::ptrdiff_t j = 0; j < n; ++j) {
        if (!std::isfinite(X[l + j * p])) return kDomain;
      }
    }
  }
  return GuardStatus([&] { return assoc::Gower(X, n, p, kinds, S); });
}

double Krauth(double* A, short n) {
  const std::ptrdiff_t count = n > 0 ? static_cast<std::ptrdiff_t>(n) * n : 0;
  if (!Finite(A, count)) {
    for (std::ptrdiff_t i = 0; i < count; ++i) A[i] = kNaN;
    return kNaN;
  }
  return GuardNaN([&] { return numcore::CroutDeterminant(A, n); });
}

short Gram(const double* A, short n) {
  if (n > 0 && !Finite(A, static_cast<std::ptrdiff_t>(n) * n)) return kDomain;
  return GuardStatus([&] { return numcore::GramMatrixStatus(A, n); });
}

short CanonicalCorrelationAnalysis(const double* X, const double* Y, short p, short q, short n,
                                   short coefficient, double* r, double* B, double* A, double* chi2,
                                   double* df) {
  // Negative counts would address columns before X and Y.
  if (p < 1 || q < 1 || n < 0) return kDomain;
  // Pearson's and Fechner's sums have no value with an infinity; the ranks
  // and the zero counts of the other coefficients take it as it is.
  const bool sums = coefficient == 0 || coefficient == 1;
  const std::ptrdiff_t nx = static_cast<std::ptrdiff_t>(n) * p,
                       ny = static_cast<std::ptrdiff_t>(n) * q;
  if (AnyNaN(X, nx) || AnyNaN(Y, ny)) return kDomain;
  if (sums && (!Finite(X, nx) || !Finite(Y, ny))) return kDomain;
  return GuardStatus([&] {
    return assoc::CanonicalCorrelationAnalysis(X, Y, p, q, n, coefficient, r, B, A, chi2, df);
  });
}

}  // extern "C"
