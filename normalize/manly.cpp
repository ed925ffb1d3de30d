// Manly (exponential) transformation (all x).
#include <cmath>

#include "normalize/normalize.hpp"
#include "normalize/profile.hpp"

namespace normalize {

namespace {

struct ManlyFamily {
  static constexpr double kLow = -2;
  static constexpr double kHigh = 2;
  // x at λ = 0, else (e^(λx) − 1)/λ.
  static double Transform(double x, double lambda) {
    return lambda == 0 ? x : (std::exp(lambda * x) - 1) / lambda;
  }
  // e^(λx) − 1 as expm1(λx), free of cancellation near λ = 0.
  static double StableTransform(double x, double lambda) {
    return lambda == 0 ? x : std::expm1(lambda * x) / lambda;
  }
  // ln(e^(λx)).
  static double JacobianTerm(double x, double lambda) { return std::log(std::exp(lambda * x)); }
  static double FinishJacobian(double sum, double) { return sum; }
  static void StableTransformAndSlope(double x, double lambda, double& y, double& dy) {
    y = lambda == 0 ? x : std::expm1(lambda * x) / lambda;
    dy = ExpSlope(x, lambda);
  }
  // ∂/∂λ of λx.
  static double JacobianSlopeTerm(double x, double) { return x; }
};

}  // namespace

double ManlyTransform(double x, double lambda) { return ManlyFamily::Transform(x, lambda); }

double ManlyML(const double* x, short n, double lambda) {
  return ProfileLogLikelihood<ManlyFamily>(x, n, lambda);
}

double Manly(const double* x, short n) {
  return EstimateParameter<ManlyFamily, Form::Stable>(x, n);
}

}  // namespace normalize
