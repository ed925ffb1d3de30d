// The exported C functions of normalize: thin shims over the internal
// estimates, log-likelihoods and transforms.  A NaN in the sample or the
// parameter, or an infinite sample value (its transform leaves the sums
// without meaning), gives NaN before any search or sum starts.  Nothing
// here allocates or throws; the guard keeps the boundary sealed all the
// same.
#include <cmath>

#include "normalize/normalize.hpp"
#include "numcore/boundary.hpp"
#include "statsuite/normalize.h"

namespace {

using Estimate = double (*)(const double*, short);
using Likelihood = double (*)(const double*, short, double);
using Transform = double (*)(double, double);

double RunEstimate(Estimate f, const double* x, short n) {
  return numcore::GuardNaN([&] { return numcore::AnyNonFinite(x, n) ? numcore::kNaN : f(x, n); });
}
double RunLikelihood(Likelihood f, const double* x, short n, double lambda) {
  return numcore::GuardNaN([&] {
    return numcore::AnyNonFinite(x, n) || std::isnan(lambda) ? numcore::kNaN : f(x, n, lambda);
  });
}
double RunTransform(Transform f, double x, double lambda) {
  return numcore::GuardNaN(
      [&] { return std::isnan(x) || std::isnan(lambda) ? numcore::kNaN : f(x, lambda); });
}

}  // namespace

extern "C" {

double BoxCox(const double* x, short n) { return RunEstimate(normalize::BoxCox, x, n); }
double BoxCoxML(const double* x, short n, double lambda) {
  return RunLikelihood(normalize::BoxCoxML, x, n, lambda);
}
double BoxCoxTransform(double x, double lambda) {
  return RunTransform(normalize::BoxCoxTransform, x, lambda);
}

double Asinh(const double* x, short n) { return RunEstimate(normalize::Asinh, x, n); }
double AsinhML(const double* x, short n, double theta) {
  return RunLikelihood(normalize::AsinhML, x, n, theta);
}
double AsinhTransform(double x, double theta) {
  return RunTransform(normalize::AsinhTransform, x, theta);
}

double ZellnerRevankar(const double* x, short n) {
  return RunEstimate(normalize::ZellnerRevankar, x, n);
}
double ZellnerRevankarML(const double* x, short n, double theta) {
  return RunLikelihood(normalize::ZellnerRevankarML, x, n, theta);
}
double ZellnerRevankarTransform(double x, double theta) {
  return RunTransform(normalize::ZellnerRevankarTransform, x, theta);
}

double YeoJohnson(const double* x, short n) { return RunEstimate(normalize::YeoJohnson, x, n); }
double YeoJohnsonML(const double* x, short n, double lambda) {
  return RunLikelihood(normalize::YeoJohnsonML, x, n, lambda);
}
double YeoJohnsonTransform(double x, double lambda) {
  return RunTransform(normalize::YeoJohnsonTransform, x, lambda);
}

double JohnDraper(const double* x, short n) { return RunEstimate(normalize::JohnDraper, x, n); }
double JohnDraperML(const double* x, short n, double lambda) {
  return RunLikelihood(normalize::JohnDraperML, x, n, lambda);
}
double JohnDraperTransform(double x, double lambda) {
  return RunTransform(normalize::JohnDraperTransform, x, lambda);
}

double Manly(const double* x, short n) { return RunEstimate(normalize::Manly, x, n); }
double ManlyML(const double* x, short n, double lambda) {
  return RunLikelihood(normalize::ManlyML, x, n, lambda);
}
double ManlyTransform(double x, double lambda) {
  return RunTransform(normalize::ManlyTransform, x, lambda);
}

}  // extern "C"
