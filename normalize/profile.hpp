// The profile log-likelihood and the maximum-likelihood estimate shared by
// the six transformation families.  A family is a type with
//   kLow, kHigh                 the fixed bracket of its estimate;
//   Transform(x, λ)             T(x, λ) as the exported transform computes it;
//   StableTransform(x, λ)       the same value without cancellation near the
//                               family's special parameter (where it has one);
//   JacobianTerm(x, λ)          the term one value adds to the log-Jacobian;
//   FinishJacobian(sum, λ)      the log-Jacobian from the sum of the terms.
#pragma once

#include <cmath>

namespace normalize {

// Which form of the transform a log-likelihood evaluation uses.
enum class Form {
  Exported,  // the formulas of the exported transform and log-likelihood
  Stable     // cancellation-free near λ = 0, for the estimates
};

// L(λ) = J(λ) − n·(0.5·ln v), with v = (Q − S²/n)/(n − 1) the one-pass
// unbiased variance of the transformed sample (S, Q its sum and sum of
// squares) and J the log-Jacobian, all accumulated in index order.
template <class Family, Form form = Form::Exported>
double ProfileLogLikelihood(const double* x, short n, double lambda) {
  double S = 0;
  double Q = 0;
  double J = 0;
  for (int i = 0; i < n; ++i) {
    const double y = form == Form::Exported ? Family::Transform(x[i], lambda)
                                            : Family::StableTransform(x[i], lambda);
    S += y;
    Q += y * y;
    J += Family::JacobianTerm(x[i], lambda);
  }
  J = Family::FinishJacobian(J, lambda);
  const double dn = n;
  const double v = (Q - S * S / dn) / (dn - 1);
  return J - dn * (0.5 * std::log(v));
}

// Bisection on the sign of the central difference L(mid + 1e-8) −
// L(mid − 1e-8) over the family's bracket: a rise or a tie moves lo, a fall
// or a comparison with NaN moves hi.  Stops when the bracket is at most 1e-6
// wide and returns its centre, so the estimate never leaves the bracket.
template <class Family, Form form>
double EstimateParameter(const double* x, short n) {
  double lo = Family::kLow;
  double hi = Family::kHigh;
  do {
    const double mid = (lo + hi) * 0.5;
    if (ProfileLogLikelihood<Family, form>(x, n, mid + 1e-8) >=
        ProfileLogLikelihood<Family, form>(x, n, mid - 1e-8)) {
      lo = mid;
    } else {
      hi = mid;
    }
  } while (hi - lo > 1e-6);
  return (lo + hi) * 0.5;
}

}  // namespace normalize
