// Sample covariance, shared with the libraries that compile assoc/cov.cpp
// in and with the coefficient templates of coefficients.hpp.
#pragma once

#include <limits>

#include "numcore/ranking.hpp"

namespace assoc {

// sum((x_i - mx)(y_i - my)) / (n - 1), the means formed as VectorSum / n
// and the sum taken in index order.  NaN for n < 2, where the divisor
// (or the mean) is zero.
template <class I>
double Cov(const double* x, const double* y, I n) {
  if (n < 2) return std::numeric_limits<double>::quiet_NaN();
  const double mx = numcore::VectorSum(x, n) / n;
  const double my = numcore::VectorSum(y, n) / n;
  double s = 0.0;
  for (I i = 0; i < n; ++i) s += (x[i] - mx) * (y[i] - my);
  return s / (n - 1);
}

}  // namespace assoc
