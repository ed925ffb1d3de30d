// Generalized symmetric eigenproblem through a Cholesky factor.
#include "assoc/generalized_eigen.hpp"

#include <cmath>
#include <cstddef>
#include <memory>
#include <new>

#include "numcore/boundary.hpp"
#include "numcore/eigen.hpp"
#include "numcore/matrix.hpp"

namespace assoc {

namespace {
// A count of zero or less still requests one element, so a null result means only that allocation
// failed. The elements start uninitialised.
std::unique_ptr<double[]> Square(short n) {
  const std::size_t count = n > 0 ? static_cast<std::size_t>(n) * static_cast<std::size_t>(n) : 1;
  return std::unique_ptr<double[]>(new (std::nothrow) double[count]);
}
}  // namespace

short Cholesky(const double* S, double* L, short n) {
  const std::ptrdiff_t rows = n;
  auto at = [rows](std::ptrdiff_t i, std::ptrdiff_t j) { return i + j * rows; };
  // The factorisation below writes only the diagonal and lower triangle, but GeneralizedEigen
  // copies and inverts the full square, so the upper part must be cleared.
  for (std::ptrdiff_t j = 1; j < rows; ++j) {
    for (std::ptrdiff_t i = 0; i < j; ++i) L[at(i, j)] = 0.0;
  }
  // Row i uses only finished rows and its own earlier entries. For S = [4 2; 2 5], L(0,0) = 2,
  // L(1,0) = 2 / 2 = 1 and L(1,1) = sqrt(5 - 1) = 2.
  for (std::ptrdiff_t i = 0; i < rows; ++i) {
    for (std::ptrdiff_t j = 0; j < i; ++j) {
      double sum = 0.0;
      for (std::ptrdiff_t k = 0; k < j; ++k) sum += L[at(i, k)] * L[at(j, k)];
      const double s = S[at(i, j)] - sum;
      // A zero radicand passes the diagonal test, so a zero pivot is caught only when a later row
      // divides by it.
      if (L[at(j, j)] == 0.0) return numcore::kDomain;
      L[at(i, j)] = s / L[at(j, j)];
    }
    double sum = 0.0;
    for (std::ptrdiff_t k = 0; k < i; ++k) sum += L[at(i, k)] * L[at(i, k)];
    const double s = S[at(i, i)] - sum;
    if (s < 0.0) return numcore::kDomain;
    L[at(i, i)] = std::sqrt(s);
  }
  return 0;
}

void MatTranspose(const double* src, double* dst, short rows, short cols) {
  const std::ptrdiff_t r = rows;
  const std::ptrdiff_t c = cols;
  for (std::ptrdiff_t k = 0; k < r; ++k) {
    for (std::ptrdiff_t j = 0; j < c; ++j) dst[j + k * c] = src[k + j * r];
  }
}

short GeneralizedEigen(double* M, double* S, short n, double tol) {
  auto L = Square(n);
  if (!L) return numcore::kNoMemory;
  short status = Cholesky(S, L.get(), n);
  if (status != 0) return status;

  // S has been consumed by the factorisation and now keeps L, because the buffer of L is about to
  // hold a product.
  numcore::VecCopy(L.get(), S, static_cast<int>(n) * n);
  auto Li = Square(n);
  if (!Li) return numcore::kNoMemory;
  status = numcore::MatInvertCopy(L.get(), Li.get(), n);
  if (status != 0) return status;

  // C = L^-1 M L^-T, formed as (L^-1 M) (L^-1)'.
  numcore::MatMul(Li.get(), M, L.get(), n, n, n);
  numcore::MatMulTransB(L.get(), Li.get(), M, n, n, n);
  L.reset();

  // With L' moved into Li, S is free to receive the eigenvectors.
  MatTranspose(S, Li.get(), n, n);
  short rotations = 0;
  status = numcore::JacobiEigen(M, n, tol, &rotations, S);
  if (status != 0) return status;
  // L' X = Y: S ends holding the generalized eigenvectors.
  return numcore::MatInvert(Li.get(), S, n, n, tol);
}

}  // namespace assoc
