// Zellner–Revankar transformation (x > 0, θ > 0).
#include <cmath>

#include "normalize/normalize.hpp"
#include "normalize/profile.hpp"

namespace normalize {

namespace {

struct ZellnerRevankarFamily {
  static constexpr double kLow = 1e-7;
  static constexpr double kHigh = 1;
  // ln x + θx².
  static double Transform(double x, double theta) { return std::log(x) + theta * (x * x); }
  // No cancellation to avoid: the estimate uses the same form.
  static double StableTransform(double x, double theta) { return Transform(x, theta); }
  // ln(1/x + 2θx).
  static double JacobianTerm(double x, double theta) { return std::log(1 / x + 2 * theta * x); }
  static double FinishJacobian(double sum, double) { return sum; }
  static void StableTransformAndSlope(double x, double theta, double& y, double& dy) {
    y = Transform(x, theta);
    dy = x * x;
  }
  // ∂/∂θ of ln(1/x + 2θx).
  static double JacobianSlopeTerm(double x, double theta) {
    return 2 * x * x / (1 + 2 * theta * x * x);
  }
};

}  // namespace

double ZellnerRevankarTransform(double x, double theta) {
  return ZellnerRevankarFamily::Transform(x, theta);
}

double ZellnerRevankarML(const double* x, short n, double theta) {
  return ProfileLogLikelihood<ZellnerRevankarFamily>(x, n, theta);
}

double ZellnerRevankar(const double* x, short n) {
  return EstimateParameter<ZellnerRevankarFamily, Form::Exported>(x, n);
}

}  // namespace normalize
