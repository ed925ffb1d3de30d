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

double NormalDistribution(double x) { return numcore::NormalDistributionFunction(x); }

double InverseNormalDistribution(double p) {
  if (BadProbability(p)) return kNaN;
  return numcore::NormalQuantile(p);
}

double ChiSquareDistribution(double df, double x) { return numcore::ChiSquareUpperTail(df, x); }

double FDistribution(double df1, double df2, double f) { return numcore::FUpperTail(df1, df2, f); }

double TDistribution(double df, double t) { return numcore::TDistributionFunction(df, t); }

double InverseTDistribution(double df, double p) {
  // The t distribution is NaN for degrees of freedom without meaning, so the
  // bisection would return a point of its bracket.
  if (BadChiSquare(df, 0.0) || BadProbability(p)) return kNaN;
  return numcore::TQuantile(df, p);
}

double NormalIntegral(double x) { return tailprob::NormalCentralProbability(x); }

double InverseChiSquareDistribution(double df, double p) {
  if (BadChiSquare(df, 0.0) || BadProbability(p)) return kNaN;
  return tailprob::ChiSquareUpperQuantile(df, p);
}

double ChiSquareDistributionNC(double df, double nc, double x) {
  if (BadChiSquare(df, nc) || std::isnan(x)) return kNaN;
  return tailprob::NonCentralChiSquareUpperTail(df, nc, x);
}

double InverseChiSquareDistributionNC(double df, double nc, double p) {
  if (BadChiSquare(df, nc) || BadProbability(p)) return kNaN;
  return tailprob::NonCentralChiSquareUpperQuantile(df, nc, p);
}

double GammaDistribution(double x, double shape, double scale, double shift) {
  if (!(scale > 0.0)) return kNaN;
  return tailprob::GammaDistributionFunction(x, shape, scale, shift);
}

double PagurovaDistribution(double f1, double f2, double w, double t) {
  if (!GoodPagurova(f1, f2, w) || std::isnan(t)) return kNaN;
  return numcore::PagurovaDistributionFunction(f1, f2, w, t);
}

double InversePagurovaDistribution(double f1, double f2, double w, double p) {
  if (!GoodPagurova(f1, f2, w) || BadProbability(p)) return kNaN;
  return numcore::PagurovaQuantile(f1, f2, w, p);
}

double LambdaDistribution(double lambda) { return numcore::KolmogorovDistributionFunction(lambda); }

double InverseSerialDistribution(short n1, short n2, short r) {
  if (n1 < 1 || n2 < 1 || n1 + n2 > 32767) return kNaN;
  return numcore::GuardNaN([&] { return tailprob::RunsDistributionFunction(n1, n2, r); });
}

double SmirnovGrubbsDistribution(short n, double alpha) {
  if (n < 3 || !numcore::OpenUnit(alpha)) return kNaN;
  return tailprob::GrubbsCriticalValue(n, alpha);
}

double ThompsonDistribution(short n, double alpha) {
  if (n < 3 || !numcore::OpenUnit(alpha)) return kNaN;
  return tailprob::ThompsonCriticalValue(n, alpha);
}

double RangeStudentDistribution(double q, short k, short nu) {
  if (std::isnan(q) || k < 2 || nu < 1) return kNaN;
  if (q < 0) return 0.0;  // a range is never negative
  return tailprob::StudentizedRangeDistributionFunction(q, k, nu);
}

double DunnDistribution(double z, short k) {
  if (std::isnan(z) || k < 2) return kNaN;
  return tailprob::DunnFamilywiseLevel(z, k);
}

}  // extern "C"
