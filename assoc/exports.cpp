// The C shims of libassoc: each checks its arguments, calls the routine
// that computes (numcore's coefficients, Crout determinant and Gram test, or
// assoc's matrices) and passes its result or status on, inside the one
// boundary guard.
#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"
#include "numcore/crout_determinant.hpp"
#include "numcore/gram_matrix.hpp"
#include "statsuite/assoc.h"

using numcore::GuardNaN;
using numcore::GuardStatus;
using numcore::kDomain;

extern "C" {

double Cov(const double* x, const double* y, short n) {
  return GuardNaN([&] { return numcore::SampleCovariance(x, y, n); });
}

double Pearson(const double* x, const double* y, short n) {
  return GuardNaN([&] { return numcore::PearsonCorrelation(x, y, n); });
}

short Spearman(const double* x, const double* y, short n, double* rho) {
  return GuardStatus([&] { return numcore::SpearmanRho(x, y, n, rho); });
}

short Kendall(const double* x, const double* y, short n, double* tau) {
  return GuardStatus([&] { return numcore::KendallTauB(x, y, n, tau); });
}

double Fechner(const double* x, const double* y, short n) {
  return GuardNaN([&] { return numcore::FechnerCoefficient(x, y, n); });
}

short Point(const double* b, const double* y, short n, double* r) {
  return GuardStatus([&] { return numcore::PointBiserial(b, y, n, r); });
}

double Bravais(const double* x, short nx, const double* y, short ny) {
  return GuardNaN([&] { return numcore::BravaisCoefficient(x, nx, y, ny); });
}

double Rao(const double* x, short nx, const double* y, short ny) {
  return GuardNaN([&] { return numcore::ZeroShare(x, nx, y, ny); });
}

short Automat(const double* X, short k, short n, const short* kinds, double* R) {
  // A negative count would address columns before X.
  if (n < 0) return kDomain;
  return GuardStatus([&] { return assoc::Automat(X, k, n, kinds, R); });
}

short Gower(const double* X, short n, short p, const short* kinds, double* S) {
  return GuardStatus([&] { return assoc::Gower(X, n, p, kinds, S); });
}

double Krauth(double* A, short n) {
  return GuardNaN([&] { return numcore::CroutDeterminant(A, n); });
}

short Gram(const double* A, short n) {
  return GuardStatus([&] { return numcore::GramMatrixStatus(A, n); });
}

short CanonicalCorrelationAnalysis(const double* X, const double* Y, short p, short q, short n,
                                   short coefficient, double* r, double* B, double* A,
                                   double* chi2, double* df) {
  // Negative counts would address columns before X and Y.
  if (p < 1 || q < 1 || n < 0) return kDomain;
  return GuardStatus([&] {
    return assoc::CanonicalCorrelationAnalysis(X, Y, p, q, n, coefficient, r, B, A, chi2, df);
  });
}

}  // extern "C"
