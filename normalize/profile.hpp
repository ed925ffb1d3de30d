// The profile log-likelihood and the maximum-likelihood estimate shared by
// the six transformation families.  A family is a type with
//   kLow, kHigh                 the fixed bracket of its estimate;
//   Transform(x, λ)             T(x, λ) as the exported transform computes it;
//   StableTransform(x, λ)       the same value without cancellation near the
//                               family's special parameter (where it has one);
//   JacobianTerm(x, λ)          the term one value adds to the log-Jacobian;
//   FinishJacobian(sum, λ)      the log-Jacobian from the sum of the terms;
//   StableTransformAndSlope(x, λ, y, dy)
//                               y = StableTransform(x, λ) and dy = ∂T/∂λ;
//   JacobianSlopeTerm(x, λ)     the term one value adds to ∂J/∂λ.
#pragma once

#include <cmath>
#include <cstddef>

#include "numcore/shifted_sums_of.hpp"
#include "numcore/sums.hpp"

namespace normalize {

// Which form of the transform a log-likelihood evaluation uses.
enum class Form {
  Exported,  // the formulas of the exported transform and log-likelihood
  Stable     // cancellation-free near λ = 0, for the estimates
};

// L(λ) = J(λ) − n·(0.5·ln v), with v = (Q − S²/n)/(n − 1) the one-pass
// unbiased variance of the transformed sample (S, Q its sum and sum of
// squares) and J the log-Jacobian, all accumulated in index order.  Where
// Q − S²/n has cancelled (numcore::Cancelled: transformed values on a
// baseline far from their spread, or a constant sample), v is the shifted
// two-pass sum of squares of the transformed values over n − 1 instead.
template <class Family, Form form = Form::Exported>
double ProfileLogLikelihood(const double* x, short n, double lambda) {
  const auto transform = [&](std::ptrdiff_t i) {
    return form == Form::Exported ? Family::Transform(x[i], lambda)
                                  : Family::StableTransform(x[i], lambda);
  };
  double S = 0;
  double Q = 0;
  double J = 0;
  for (int i = 0; i < n; ++i) {
    const double y = transform(i);
    S += y;
    Q += y * y;
    J += Family::JacobianTerm(x[i], lambda);
  }
  J = Family::FinishJacobian(J, lambda);
  const double dn = n;
  const double ss = Q - S * S / dn;
  double v = ss / (dn - 1);
  if (n >= 2 && numcore::Cancelled(ss, Q))
    v = numcore::ShiftedSumOfSquaresOf(n, transform) / (dn - 1);
  return J - dn * (0.5 * std::log(v));
}

// dL/dλ = J'(λ) − n·Σ(y − ȳ)(y' − ȳ')/Σ(y − ȳ)², with y the stable
// transform and y' its derivative in λ, the second moments formed by the
// shifted two-pass sums.  Unlike a difference of two log-likelihoods it
// keeps its digits near the maximum.
template <class Family>
double ProfileScore(const double* x, short n, double lambda) {
  double dJ = 0;
  for (int i = 0; i < n; ++i) dJ += Family::JacobianSlopeTerm(x[i], lambda);
  const numcore::SecondMoments m =
      numcore::ShiftedSecondMomentsOf(n, [&](std::ptrdiff_t i, double& y, double& dy) {
        Family::StableTransformAndSlope(x[i], lambda, y, dy);
      });
  const double dn = n;
  return dJ - dn * (m.uv / m.uu);
}

// Bisection on the sign of the score dL/dλ at the midpoint over the
// family's bracket: a rise or a zero moves lo, a fall moves hi.  Where the
// score is NaN (fewer than two values, a constant sample, values outside
// the domain, overflowing transforms) the step falls back on the sign of
// the central difference L(mid + 1e-8) − L(mid − 1e-8), with a comparison
// with NaN moving hi.  Stops when the bracket is at most 2e-7 wide and
// returns its centre: within 1e-7 of the maximiser, and never outside the
// bracket.
template <class Family, Form form>
double EstimateParameter(const double* x, short n) {
  double lo = Family::kLow;
  double hi = Family::kHigh;
  do {
    const double mid = (lo + hi) * 0.5;
    const double score = ProfileScore<Family>(x, n, mid);
    bool rises;
    if (!std::isnan(score)) {
      rises = score >= 0;
    } else {
      rises = ProfileLogLikelihood<Family, form>(x, n, mid + 1e-8) >=
              ProfileLogLikelihood<Family, form>(x, n, mid - 1e-8);
    }
    if (rises) {
      lo = mid;
    } else {
      hi = mid;
    }
  } while (hi - lo > 2e-7);
  return (lo + hi) * 0.5;
}

// (u·eᵘ − (eᵘ − 1))/u², the factor in ∂/∂λ of (e^(λl) − 1)/λ = l²·g(λl):
// its series Σ (j + 1)/(j + 2)!·uʲ near 0, where the direct form cancels.
inline double ExpSlopeFactor(double u) {
  if (std::fabs(u) < 0.5) {
    double term = 0.5, sum = 0, power = 1;
    for (int j = 0; j < 24; ++j) {
      sum += (j + 1) * term * power;
      power *= u;
      term /= j + 3;  // 1/(j + 3)!, from 1/(j + 2)!
    }
    return sum;
  }
  return (u * std::exp(u) - std::expm1(u)) / (u * u);
}

// ∂/∂λ of expm1(λ·l)/λ (l at λ = 0 is its limit): l²·g(λl).
inline double ExpSlope(double l, double lambda) { return l * l * ExpSlopeFactor(lambda * l); }

}  // namespace normalize
