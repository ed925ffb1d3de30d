// Box–Cox transformation (x > 0).
#include <cmath>

#include "normalize/normalize.hpp"
#include "normalize/profile.hpp"

namespace normalize {

namespace {

struct BoxCoxFamily {
  static constexpr double kLow = -2;
  static constexpr double kHigh = 2;
  // ln x at λ = 0, else (x^λ − 1)/λ.
  static double Transform(double x, double lambda) {
    return lambda == 0 ? std::log(x) : (std::pow(x, lambda) - 1) / lambda;
  }
  // x^λ − 1 as expm1(λ ln x), exact to rounding however small λ is.
  static double StableTransform(double x, double lambda) {
    return lambda == 0 ? std::log(x) : std::expm1(lambda * std::log(x)) / lambda;
  }
  // The Jacobian is (λ − 1)·Σ ln x, formed once for the whole sample.
  static double JacobianTerm(double x, double) { return std::log(x); }
  static double FinishJacobian(double sumLog, double lambda) { return (lambda - 1) * sumLog; }
  static void StableTransformAndSlope(double x, double lambda, double& y, double& dy) {
    const double l = std::log(x);
    y = lambda == 0 ? l : std::expm1(lambda * l) / lambda;
    dy = ExpSlope(l, lambda);
  }
  // ∂J/∂λ = Σ ln x.
  static double JacobianSlopeTerm(double x, double) { return std::log(x); }
};

}  // namespace

double BoxCoxTransform(double x, double lambda) { return BoxCoxFamily::Transform(x, lambda); }

double BoxCoxML(const double* x, short n, double lambda) {
  return ProfileLogLikelihood<BoxCoxFamily>(x, n, lambda);
}

double BoxCox(const double* x, short n) {
  return EstimateParameter<BoxCoxFamily, Form::Stable>(x, n);
}

}  // namespace normalize
