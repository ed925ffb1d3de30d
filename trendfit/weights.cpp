// Weights: least-squares weights of a polynomial of degree d fitted over an
// odd window of 2h + 1 equally spaced points, W = (XᵀX)⁻¹Xᵀ, with G = (XᵀX)⁻¹
// for the Vandermonde matrix X(t, j) = (t − h)ʲ of the window.
#include <cstddef>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/trendfit.h"
#include "trendfit/decompositions.hpp"

namespace trendfit {

short Weights(short h, short d, double* G, double* W) {
  const short n = static_cast<short>(2 * h + 1);
  const short c = static_cast<short>(d + 1);
  std::vector<double> X(static_cast<std::ptrdiff_t>(n) * c);
  // Powers by repeated multiplication, so that 0⁰ = 1.
  for (short j = 0; j < c; ++j) {
    for (short t = 0; t < n; ++t) {
      const double x = t - h;
      double power = 1.0;
      for (short e = 0; e < j; ++e) power = power * x;
      X[t + static_cast<std::ptrdiff_t>(j) * n] = power;
    }
  }

  numcore::MatMulTransA(X.data(), X.data(), W, c, n, c);
  short status = numcore::MatInvertCopy(W, G, c);
  // Powers of a wide window can overflow; an inverse that is not finite is
  // no inverse.
  if (status == 0 && numcore::AnyNonFinite(G, static_cast<std::ptrdiff_t>(c) * c))
    status = numcore::kDomain;
  if (status == 0) numcore::MatMulTransB(G, X.data(), W, c, c, n);
  return status;
}

}  // namespace trendfit
