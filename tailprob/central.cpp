// Exported shims over the numerical core's central distribution functions.
#include <cmath>
#include <limits>

#include "numcore/gamma_beta.hpp"
#include "statsuite/tailprob.h"
#include "tailprob/central.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Arguments the chi-square family gives no meaning: a NaN or infinity,
// degrees of freedom not above 0, a negative non-centrality.
bool BadChiSquare(double df, double nc) {
  // The comparisons are negated on purpose: NaN > 0 is false, so !(df > 0) refuses a NaN, whereas
  // df <= 0 would let it through.
  return !(df > 0.0 && std::isfinite(df)) || !(nc >= 0.0 && std::isfinite(nc));
}

// Both ends, 0 and 1, are accepted; the negated form also refuses NaN.
bool BadProbability(double p) { return !(p >= 0.0 && p <= 1.0); }

}  // namespace

extern "C" {

// The namespace qualifier is essential: the bare name would find this export itself and recurse
// without end.
double NormalDistribution(double x) { return numcore::NormalDistribution(x); }

double InverseNormalDistribution(double p) {
  return numcore::InverseNormalDistribution(p);
}

double ChiSquareDistribution(double df, double x) {
  return numcore::ChiSquareDistribution(df, x);
}

double FDistribution(double df1, double df2, double f) {
  return numcore::FDistribution(df1, df2, f);
}

double TDistribution(double df, double t) { return numcore::TDistribution(df, t); }

double InverseTDistribution(double df, double p) {
  return numcore::InverseTDistribution(df, p);
}

double NormalIntegral(double x) { return tailprob::NormalIntegral(x); }

double InverseChiSquareDistribution(double df, double p) {
  // The central case has no non-centrality, so 0.0 is passed to satisfy that half of the check.
  if (BadChiSquare(df, 0.0) || BadProbability(p)) return kNaN;
  return tailprob::InverseChiSquareDistribution(df, p);
}

double ChiSquareDistributionNC(double df, double nc, double x) {
  // Only a NaN x is refused; an infinite x goes on to the core function.
  if (BadChiSquare(df, nc) || std::isnan(x)) return kNaN;
  return tailprob::ChiSquareDistributionNC(df, nc, x);
}

double InverseChiSquareDistributionNC(double df, double nc, double p) {
  if (BadChiSquare(df, nc) || BadProbability(p)) return kNaN;
  return tailprob::InverseChiSquareDistributionNC(df, nc, p);
}

double GammaDistribution(double x, double shape, double scale, double shift) {
  // Refuses a zero, negative or NaN scale; the other three arguments are passed on unchecked here.
  if (!(scale > 0.0)) return kNaN;
  return tailprob::GammaDistribution(x, shape, scale, shift);
}

}  // extern "C"
