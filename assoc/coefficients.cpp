// Export shims of the pairwise coefficients (16-bit counts).
#include "assoc/coefficients.hpp"

#include "statsuite/assoc.h"

extern "C" {

// Inside each of these functions the assoc:: qualifier is essential: an unqualified call would
// find the exported function itself and recurse without end.
double Pearson(const double* x, const double* y, short n) { return assoc::Pearson(x, y, n); }

// The coefficient comes back through rho, while the return value carries only the status.
short Spearman(const double* x, const double* y, short n, double* rho) {
  return assoc::Spearman(x, y, n, rho);
}

short Kendall(const double* x, const double* y, short n, double* tau) {
  return assoc::Kendall(x, y, n, tau);
}

double Fechner(const double* x, const double* y, short n) { return assoc::Fechner(x, y, n); }

short Point(const double* b, const double* y, short n, double* r) { return assoc::Point(b, y, n, r); }

// Each sample keeps its own count, passed on unchanged.
double Bravais(const double* x, short nx, const double* y, short ny) {
  return assoc::Bravais(x, nx, y, ny);
}

double Rao(const double* x, short nx, const double* y, short ny) { return assoc::Rao(x, nx, y, ny); }

}  // extern "C"
