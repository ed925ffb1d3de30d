// Reduction: replaces the diagonal of a correlation matrix by communality
// estimates (the reduced correlation matrix of principal factor analysis).
#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

#include "latent/factor.hpp"
#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/latent.h"

namespace latent {
namespace {

// Index of the largest element of v (n >= 1); a later element replaces the
// current maximum only when strictly greater, so the first maximum wins.
short FirstMaxIndex(const double* v, short n) {
  short best = 0;
  for (short j = 1; j < n; ++j) {
    if (v[j] > v[best]) best = j;
  }
  return best;
}

// Method 1: the largest absolute correlation with another variable.
void LargestCorrelation(const double* R, double* Rr, short n, double* v) {
  for (short i = 0; i < n; ++i) {
    const double* column = R + static_cast<std::ptrdiff_t>(i) * n;
    for (short j = 0; j < n; ++j) v[j] = std::fabs(column[j]);
    v[i] = 0.0;
    Rr[static_cast<std::ptrdiff_t>(i) * (n + 1)] = numcore::MaxOf(v, n);
  }
}

// Method 2: the squared multiple correlation 1 - 1/r^ii from the diagonal
// of the inverse.  A singular R leaves Rr equal to R; so does an inversion
// whose scratch cannot be allocated, which returns -1 (to be reported).
short SquaredMultipleCorrelation(double* Rr, short n, double* inverse) {
  const short status = numcore::MatInvertCopy(Rr, inverse, n);
  if (status == numcore::kNoMemory) return numcore::kNoMemory;
  if (status != 0) return 0;
  for (short i = 0; i < n; ++i) {
    const std::ptrdiff_t d = static_cast<std::ptrdiff_t>(i) * (n + 1);
    const double b = inverse[d];
    if (b != 0.0) Rr[d] = 1.0 - 1.0 / b;
  }
  return 0;
}

// Method 3: the mean absolute correlation with the other n - 1 variables.
// With a single variable there are none, and the estimate is 0 (as the
// empty maximum of method 1 is).
void MeanCorrelation(const double* R, double* Rr, short n) {
  for (short i = 0; i < n; ++i) {
    const double* column = R + static_cast<std::ptrdiff_t>(i) * n;
    double sum = 0.0;
    for (short j = 0; j < n; ++j) {
      if (j != i) sum += std::fabs(column[j]);
    }
    Rr[static_cast<std::ptrdiff_t>(i) * (n + 1)] = n > 1 ? sum / (n - 1) : 0.0;
  }
}

// Triad method: |r_ik|·|r_il| / |r_kl| with k and l the two variables most
// strongly correlated with i; a zero |r_kl| keeps the diagonal of R.
void Triads(const double* R, double* Rr, short n, double* v) {
  for (short i = 0; i < n; ++i) {
    const double* column = R + static_cast<std::ptrdiff_t>(i) * n;
    for (short j = 0; j < n; ++j) v[j] = std::fabs(column[j]);
    v[i] = 0.0;
    const short k = FirstMaxIndex(v, n);
    const double m1 = v[k];
    v[k] = 0.0;
    const short l = FirstMaxIndex(v, n);
    const double m2 = v[l];
    const double e = std::fabs(R[static_cast<std::ptrdiff_t>(l) * n + k]);
    if (e != 0.0) Rr[static_cast<std::ptrdiff_t>(i) * (n + 1)] = m1 * m2 / e;
  }
}

}  // namespace

short Reduction(const double* R, double* Rr, short n, short method) {
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(n) * n;
  // One n x n scratch: the work vector v, and the inverse for method 2.
  std::vector<double> scratch(count);
  numcore::VecCopy(R, Rr, count);
  switch (method) {
    case 0:
      break;
    case 1:
      LargestCorrelation(R, Rr, n, scratch.data());
      break;
    case 2:
      if (SquaredMultipleCorrelation(Rr, n, scratch.data()) == numcore::kNoMemory)
        return numcore::kNoMemory;
      break;
    case 3:
      MeanCorrelation(R, Rr, n);
      break;
    default:
      if (n < 3) return numcore::kDomain;
      Triads(R, Rr, n, scratch.data());
      break;
  }
  return 0;
}

}  // namespace latent
