#include "numcore/gamma_beta.hpp"
#include "tailprob/central.hpp"

namespace tailprob {

double NormalCentralProbability(double x) {
  return (numcore::NormalDistributionFunction(x) - 0.5) * 2.0;
}

double GammaDistributionFunction(double x, double shape, double scale, double shift) {
  // At or below the shift the argument is below the incomplete gamma cut-off
  // of 1e-6, so the result is 0.
  return numcore::IncompleteGamma(shape, (x - shift) / scale);
}

}  // namespace tailprob
