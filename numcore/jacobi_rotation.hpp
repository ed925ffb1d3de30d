// One rotation of the classical Jacobi method: its angle, and the new
// diagonal and pivot entries of the rotated pair.
#pragma once

#include <cmath>

#include "numcore/matrix.hpp"

namespace numcore::detail {

// The rotation of the pair (p, q) that annihilates the pivot a = A(p, q) of
// a symmetric A with diagonal entries app and aqq: tan 2θ = 2a/(app − aqq),
// θ = ±π/4 for equal diagonal entries (the sign of a, +π/4 for a zero).
struct JacobiRotation {
  double c, s, c2, s2;

  JacobiRotation(double a, double app, double aqq) {
    const double theta =
        app == aqq ? SignOf(a) * 0.7853981633974483 : 0.5 * std::atan(2.0 * a / (app - aqq));
    c = std::cos(theta);
    s = std::sin(theta);
    c2 = c * c;
    s2 = s * s;
  }

  // The new A(p, p), A(q, q) and A(p, q) (= A(q, p)).
  double NewApp(double a, double app, double aqq) const {
    return c2 * app + 2.0 * a * c * s + s2 * aqq;
  }
  double NewAqq(double a, double app, double aqq) const {
    return s2 * app - 2.0 * a * c * s + c2 * aqq;
  }
  double NewApq(double a, double app, double aqq) const {
    return (c2 - s2) * a + c * s * (aqq - app);
  }
};

}  // namespace numcore::detail
