// Yeo–Johnson transformation (all x).
#include <cmath>

#include "normalize/normalize.hpp"
#include "normalize/profile.hpp"

namespace normalize {

namespace {

struct YeoJohnsonFamily {
  static constexpr double kLow = -2;
  static constexpr double kHigh = 2;
  // x >= 0: ln(x + 1) at λ = 0, else ((x + 1)^λ − 1)/λ;
  // x < 0: −ln(1 − x) at λ = 2, else −((1 − x)^(2 − λ) − 1)/(2 − λ).
  static double Transform(double x, double lambda) {
    if (x >= 0) return lambda == 0 ? std::log(x + 1) : (std::pow(x + 1, lambda) - 1) / lambda;
    return lambda == 2 ? -std::log(1 - x) : -(std::pow(1 - x, 2 - lambda) - 1) / (2 - lambda);
  }
  // The same values by expm1 and log1p, free of cancellation near λ = 0
  // (and λ = 2 for negative x).
  static double StableTransform(double x, double lambda) {
    if (x >= 0) {
      const double l = std::log1p(x);
      return lambda == 0 ? l : std::expm1(lambda * l) / lambda;
    }
    const double l = std::log1p(-x);
    return lambda == 2 ? -l : -std::expm1((2 - lambda) * l) / (2 - lambda);
  }
  // x >= 0: ln((x + 1)^(λ − 1)); x < 0: ln((1 − x)^(1 − λ)).
  static double JacobianTerm(double x, double lambda) {
    return x >= 0 ? std::log(std::pow(x + 1, lambda - 1)) : std::log(std::pow(1 - x, 1 - lambda));
  }
  static double FinishJacobian(double sum, double) { return sum; }
  // For x < 0, T = −B(2 − λ) with B(μ) = expm1(μl)/μ, so ∂T/∂λ = B'(2 − λ).
  static void StableTransformAndSlope(double x, double lambda, double& y, double& dy) {
    if (x >= 0) {
      const double l = std::log1p(x);
      y = lambda == 0 ? l : std::expm1(lambda * l) / lambda;
      dy = ExpSlope(l, lambda);
      return;
    }
    const double l = std::log1p(-x);
    y = lambda == 2 ? -l : -std::expm1((2 - lambda) * l) / (2 - lambda);
    dy = ExpSlope(l, 2 - lambda);
  }
  // ∂/∂λ of (λ − 1)·ln(x + 1) and of (1 − λ)·ln(1 − x).
  static double JacobianSlopeTerm(double x, double) {
    return x >= 0 ? std::log1p(x) : -std::log1p(-x);
  }
};

}  // namespace

double YeoJohnsonTransform(double x, double lambda) {
  return YeoJohnsonFamily::Transform(x, lambda);
}

double YeoJohnsonML(const double* x, short n, double lambda) {
  return ProfileLogLikelihood<YeoJohnsonFamily>(x, n, lambda);
}

double YeoJohnson(const double* x, short n) {
  return EstimateParameter<YeoJohnsonFamily, Form::Stable>(x, n);
}

}  // namespace normalize
