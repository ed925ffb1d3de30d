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
  // For the score: the accurate asinh, and ∂T/∂θ = x²·h(θx) with
  // h(v) = (v/√(1 + v²) − asinh v)/v², by its series near 0 where the
  // direct form cancels.
  static void StableTransformAndSlope(double x, double theta, double& y, double& dy) {
    const double v = theta * x;
    y = std::asinh(v) / theta;
    double h;
    if (std::fabs(v) < 0.5) {
      // Σ_{k>=1} b_k·2k/(2k + 1)·v^(2k−1), b_k = (−1)^k·C(2k, k)/4^k.
      double b = 1, power = v, sum = 0;
      for (int k = 1; k <= 30; ++k) {
        b *= -(2.0 * k - 1) / (2.0 * k);
        sum += b * (2.0 * k) / (2.0 * k + 1) * power;
        power *= v * v;
      }
      h = sum;
    } else {
      h = (v / std::hypot(1.0, v) - std::asinh(v)) / (v * v);
    }
    dy = x * x * h;
  }
  // ∂/∂θ of −0.5·ln(1 + θ²x²).
  static double JacobianSlopeTerm(double x, double theta) {
    const double v = theta * x;
    return -x * v / (1 + v * v);
  }
};

}  // namespace

double AsinhTransform(double x, double theta) { return AsinhFamily::Transform(x, theta); }

double AsinhML(const double* x, short n, double theta) {
  return ProfileLogLikelihood<AsinhFamily>(x, n, theta);
}

double Asinh(const double* x, short n) {
  return EstimateParameter<AsinhFamily, Form::Exported>(x, n);
}

}  // namespace normalize
