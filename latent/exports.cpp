// The C shims of liblatent.
#include "numcore/boundary.hpp"
#include "numcore/crout_determinant.hpp"
#include "numcore/gram_matrix.hpp"
#include "statsuite/latent.h"

extern "C" {

double Krauth(double* A, short n) {
  return numcore::GuardNaN([&] { return numcore::CroutDeterminant(A, n); });
}

short Gram(const double* A, short n) {
  return numcore::GuardStatus([&] { return numcore::GramMatrixStatus(A, n); });
}

}  // extern "C"
