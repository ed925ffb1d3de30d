// Varimax: orthogonal rotation of a loading matrix that maximises the sum
// over factors of the variance of the squared loadings, with Kaiser's row
// normalisation.  Factors are rotated two at a time by plane rotations whose
// angle has a closed form, sweeping over all pairs until the criterion
// changes by at most 1e-6.
#include <cmath>
#include <cstddef>
#include <vector>

#include "latent/factor.hpp"
#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/latent.h"

namespace latent {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTolerance = 1.0e-6;

// V = sum over factors of n·Σ f⁴ − (Σ f²)², on the current loadings.
double Criterion(const double* F, short n, short m) {
  double V = 0.0;
  for (short j = 0; j < m; ++j) {
    const double* column = F + static_cast<std::ptrdiff_t>(j) * n;
    double squares = 0.0, fourths = 0.0;
    for (short i = 0; i < n; ++i) {
      const double f2 = column[i] * column[i];
      squares += f2;
      fourths += f2 * f2;
    }
    V += n * fourths - squares * squares;
  }
  return V;
}

// The rotation angle φ for factors x (W[0..n-1]) and y (W[n..2n-1]).
double PairAngle(const double* W, short n) {
  double U = 0.0, Vs = 0.0, C = 0.0, D = 0.0;
  for (short i = 0; i < n; ++i) {
    const double x = W[i], y = W[n + i];
    const double u = x * x - y * y;
    const double v = 2.0 * x * y;
    U += u;
    Vs += v;
    C += u * u - v * v;
    D += u * v;
  }
  const double num = 2.0 * (D - U * Vs / n);
  const double den = C - (U * U - Vs * Vs) / n;
  const double q = num / den;
  double four_phi = std::atan(q);
  if (q > 0.0 && num < 0.0) {
    four_phi = four_phi - kPi;
  } else if (q < 0.0 && num > 0.0) {
    four_phi = four_phi + kPi;
  }
  return 0.25 * four_phi;
}

// One sweep over all pairs of factors a < b.
void Sweep(double* F, short n, short m, double* W, double* Z) {
  for (short a = 0; a < m - 1; ++a) {
    for (short b = a + 1; b < m; ++b) {
      double* col_a = F + static_cast<std::ptrdiff_t>(a) * n;
      double* col_b = F + static_cast<std::ptrdiff_t>(b) * n;
      numcore::VecCopy(col_a, W, n);
      numcore::VecCopy(col_b, W + n, n);
      const double phi = PairAngle(W, n);
      // A tiny angle, or none at all (num = den = 0), leaves the pair.
      if (!(std::fabs(phi) >= kTolerance)) continue;
      const double c = std::cos(phi), s = std::sin(phi);
      const double rotation[4] = {c, s, -s, c};
      numcore::MatMul(W, rotation, Z, n, 2, 2);
      numcore::VecCopy(Z, col_a, n);
      numcore::VecCopy(Z + n, col_b, n);
    }
  }
}

}  // namespace

short Varimax(double* F, short n, short m) {
  // All scratch is obtained before F is touched, so a failed allocation
  // leaves the caller's loadings as they were.
  std::vector<double> h(n);
  std::vector<double> W(2 * static_cast<std::ptrdiff_t>(n));
  std::vector<double> Z(2 * static_cast<std::ptrdiff_t>(n));

  // Row norms; a row of norm 0 (zero loadings, or loadings whose squares
  // underflow) is left unnormalised.
  for (short i = 0; i < n; ++i) {
    double sum = 0.0;
    for (short j = 0; j < m; ++j) {
      const double f = F[i + static_cast<std::ptrdiff_t>(j) * n];
      sum += f * f;
    }
    h[i] = std::sqrt(sum);
  }
  for (short j = 0; j < m; ++j) {
    for (short i = 0; i < n; ++i) {
      if (h[i] != 0.0) F[i + static_cast<std::ptrdiff_t>(j) * n] /= h[i];
    }
  }

  short status = numcore::kNoConvergence;
  double V = 0.0;
  for (int sweep = 0; sweep < kVarimaxMaxSweeps; ++sweep) {
    const double V_old = V;
    Sweep(F, n, m, W.data(), Z.data());
    V = Criterion(F, n, m);
    if (std::fabs(V_old - V) <= kTolerance) {
      status = 0;
      break;
    }
    if (std::isnan(V)) break;  // a NaN criterion never meets the test
  }

  // Rows left unnormalised (norm 0) are not scaled back either: a row whose
  // loadings are too small for their squares to register keeps them.
  for (short j = 0; j < m; ++j) {
    for (short i = 0; i < n; ++i) {
      if (h[i] != 0.0) {
        F[i + static_cast<std::ptrdiff_t>(j) * n] =
            h[i] * F[i + static_cast<std::ptrdiff_t>(j) * n];
      }
    }
  }
  return status;
}

}  // namespace latent
