// Inverse hyperbolic sine transformation (all x, scale θ > 0).
#include <cmath>

#include "normalize/normalize.hpp"
#include "normalize/profile.hpp"

namespace normalize {

namespace {

struct AsinhFamily {
  static constexpr double kLow = 1e-7;
  static constexpr double kHigh = 2;
  // asinh(θx)/θ with asinh(v) = ln(v + √(v² + 1)); no special case at θ = 0.
  static double Transform(double x, double theta) {
    const double v = theta * x;
    return std::log(v + std::sqrt(v * v + 1)) / theta;
  }
  // The bracket keeps θ away from 0, so the estimate uses the same form.
  static double StableTransform(double x, double theta) { return Transform(x, theta); }
  // Σ −ln(1 + θ²x²), halved at the end.
  static double JacobianTerm(double x, double theta) {
    return -std::log(1 + theta * theta * x * x);
  }
  static double FinishJacobian(double sum, double) { return 0.5 * sum; }
};

}  // namespace

double AsinhTransform(double x, double theta) { return AsinhFamily::Transform(x, theta); }

double AsinhML(const double* x, short n, double theta) {
  return ProfileLogLikelihood<AsinhFamily>(x, n, theta);
}

double Asinh(const double* x, short n) { return EstimateParameter<AsinhFamily, Form::Exported>(x, n); }

}  // namespace normalize
