// John–Draper (modulus) transformation (all x).
#include <cmath>

#include "normalize/normalize.hpp"
#include "normalize/profile.hpp"
#include "numcore/matrix.hpp"

namespace normalize {

namespace {

struct JohnDraperFamily {
  static constexpr double kLow = -2;
  static constexpr double kHigh = 2;
  // With s the sign of x and a = |x|: s·ln(a + 1) at λ = 0, else
  // s·((a + 1)^λ − 1)/λ.
  static double Transform(double x, double lambda) {
    const double s = numcore::SignOf(x);
    const double a = std::fabs(x);
    return lambda == 0 ? s * std::log(a + 1) : s * (std::pow(a + 1, lambda) - 1) / lambda;
  }
  // The same value by expm1 and log1p, free of cancellation near λ = 0.
  static double StableTransform(double x, double lambda) {
    const double s = numcore::SignOf(x);
    const double l = std::log1p(std::fabs(x));
    return lambda == 0 ? s * l : s * std::expm1(lambda * l) / lambda;
  }
  // ln(1/(a + 1)) at λ = 0, else ln((a + 1)^(λ − 1)).
  static double JacobianTerm(double x, double lambda) {
    const double a = std::fabs(x);
    return lambda == 0 ? std::log(1 / (a + 1)) : std::log(std::pow(a + 1, lambda - 1));
  }
  static double FinishJacobian(double sum, double) { return sum; }
  static void StableTransformAndSlope(double x, double lambda, double& y, double& dy) {
    const double s = numcore::SignOf(x);
    const double l = std::log1p(std::fabs(x));
    y = lambda == 0 ? s * l : s * std::expm1(lambda * l) / lambda;
    dy = s * ExpSlope(l, lambda);
  }
  // ∂/∂λ of (λ − 1)·ln(a + 1).
  static double JacobianSlopeTerm(double x, double) { return std::log1p(std::fabs(x)); }
};

}  // namespace

double JohnDraperTransform(double x, double lambda) {
  return JohnDraperFamily::Transform(x, lambda);
}

double JohnDraperML(const double* x, short n, double lambda) {
  return ProfileLogLikelihood<JohnDraperFamily>(x, n, lambda);
}

double JohnDraper(const double* x, short n) {
  return EstimateParameter<JohnDraperFamily, Form::Stable>(x, n);
}

}  // namespace normalize
