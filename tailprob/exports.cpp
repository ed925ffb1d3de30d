// The exported C functions of tailprob: each checks its arguments, calls the
// internal function that computes (numcore's distributions, or those of
// central.hpp and statistic_distributions.hpp) and returns its result.
// Arguments without meaning give NaN (or the documented value) before they
// reach the mathematics; an exhausted heap gives NaN.
#include <cmath>

#include "numcore/boundary.hpp"
#include "numcore/ecdf.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/pagurova.hpp"
#include "statsuite/tailprob.h"
#include "tailprob/central.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace {

using numcore::kNaN;

// Arguments the chi-square and t families give no meaning: a NaN or
// infinity, degrees of freedom not above 0, a negative non-centrality.
bool BadChiSquare(double df, double nc) {
  return !(df > 0.0 && std::isfinite(df)) || !(nc >= 0.0 && std::isfinite(nc));
}

bool BadProbability(double p) { return !(p >= 0.0 && p <= 1.0); }

// Degrees of freedom that are positive and finite, and a variance share in
// [0, 1]; NaN fails both.
bool GoodPagurova(double f1, double f2, double w) {
  return f1 > 0 && std::isfinite(f1) && f2 > 0 && std::isfinite(f2) && w >= 0 && w <= 1;
}

}  // namespace

extern "C" {

double NormalDistribution(double x) { return numcore::NormalDistribution(x); }

double InverseNormalDistribution(double p) {
  if (BadProbability(p)) return kNaN;
  return numcore::InverseNormalDistribution(p);
}

double ChiSquareDistribution(double df, double x) { return numcore::ChiSquareDistribution(df, x); }

double FDistribution(double df1, double df2, double f) {
  return numcore::FDistribution(df1, df2, f);
}

double TDistribution(double df, double t) { return numcore::TDistribution(df, t); }

double InverseTDistribution(double df, double p) {
  // The t distribution is NaN for degrees of freedom without meaning, so the
  // bisection would return a point of its bracket.
  if (BadChiSquare(df, 0.0) || BadProbability(p)) return kNaN;
  return numcore::InverseTDistribution(df, p);
}

double NormalIntegral(double x) { return tailprob::NormalIntegral(x); }

double InverseChiSquareDistribution(double df, double p) {
  if (BadChiSquare(df, 0.0) || BadProbability(p)) return kNaN;
  return tailprob::InverseChiSquareDistribution(df, p);
}

double ChiSquareDistributionNC(double df, double nc, double x) {
  if (BadChiSquare(df, nc) || std::isnan(x)) return kNaN;
  return tailprob::ChiSquareDistributionNC(df, nc, x);
}

double InverseChiSquareDistributionNC(double df, double nc, double p) {
  if (BadChiSquare(df, nc) || BadProbability(p)) return kNaN;
  return tailprob::InverseChiSquareDistributionNC(df, nc, p);
}

double GammaDistribution(double x, double shape, double scale, double shift) {
  if (!(scale > 0.0)) return kNaN;
  return tailprob::GammaDistribution(x, shape, scale, shift);
}

double PagurovaDistribution(double f1, double f2, double w, double t) {
  if (!GoodPagurova(f1, f2, w) || std::isnan(t)) return kNaN;
  return numcore::PagurovaDistribution(f1, f2, w, t);
}

double InversePagurovaDistribution(double f1, double f2, double w, double p) {
  if (!GoodPagurova(f1, f2, w) || BadProbability(p)) return kNaN;
  return numcore::InversePagurovaDistribution(f1, f2, w, p);
}

double LambdaDistribution(double lambda) { return numcore::LambdaDistribution(lambda); }

double InverseSerialDistribution(short n1, short n2, short r) {
  if (n1 < 1 || n2 < 1 || n1 + n2 > 32767) return kNaN;
  return numcore::GuardNaN([&] { return tailprob::InverseSerialDistribution(n1, n2, r); });
}

double SmirnovGrubbsDistribution(short n, double alpha) {
  if (n < 3 || !numcore::OpenUnit(alpha)) return kNaN;
  return tailprob::SmirnovGrubbsDistribution(n, alpha);
}

double ThompsonDistribution(short n, double alpha) {
  if (n < 3 || !numcore::OpenUnit(alpha)) return kNaN;
  return tailprob::ThompsonDistribution(n, alpha);
}

double RangeStudentDistribution(double q, short k, short nu) {
  if (std::isnan(q) || k < 2 || nu < 1) return kNaN;
  if (q < 0) return 0.0;  // a range is never negative
  return tailprob::RangeStudentDistribution(q, k, nu);
}

double DunnDistribution(double z, short k) {
  if (std::isnan(z) || k < 2) return kNaN;
  return tailprob::DunnDistribution(z, k);
}

}  // extern "C"
