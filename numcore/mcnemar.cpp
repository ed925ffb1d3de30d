/*
 * Divides the squared difference of two counts by their sum and takes its chi-square tail.
 */
#include "numcore/mcnemar.hpp"

#include <cmath>

#include "numcore/continuity.hpp"
#include "numcore/gamma_beta.hpp"

namespace numcore {

McNemarResult McNemarChiSquare(double b, double c, bool yates) {
  // Two zero counts would otherwise divide 0 by 0 below.
  if (b + c == 0) return {0, 0.5};
  const double diff = yates ? ContinuityCorrected(std::fabs(b - c), 1) : std::fabs(b - c);
  const double chi2 = diff * diff / (b + c);
  return {chi2, ChiSquareUpperTail(1, chi2)};
}

}  // namespace numcore
