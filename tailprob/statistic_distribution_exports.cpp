// Exported shims of the distributions of test statistics: Pagurova's
// approximation and the Kolmogorov distribution from the numerical core, and
// the routines of statistic_distributions.hpp.  The shims turn arguments without meaning into NaN (or the
// documented value) before they reach the mathematics.
#include <cmath>
#include <limits>

#include "numcore/ecdf.hpp"
#include "numcore/pagurova.hpp"
#include "statsuite/tailprob.h"
#include "tailprob/statistic_distributions.hpp"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Degrees of freedom that are positive and finite, and a variance share in
// [0, 1]; NaN fails both.
bool GoodPagurova(double f1, double f2, double w) {
  return f1 > 0 && std::isfinite(f1) && f2 > 0 && std::isfinite(f2) && w >= 0 && w <= 1;
}

bool GoodLevel(double alpha) { return alpha > 0 && alpha < 1; }

}  // namespace

extern "C" {

double PagurovaDistribution(double f1, double f2, double w, double t) {
  if (!GoodPagurova(f1, f2, w) || std::isnan(t)) return kNaN;
  return numcore::PagurovaDistribution(f1, f2, w, t);
}

double InversePagurovaDistribution(double f1, double f2, double w, double p) {
  if (!GoodPagurova(f1, f2, w) || !(p >= 0 && p <= 1)) return kNaN;
  return numcore::InversePagurovaDistribution(f1, f2, w, p);
}

double LambdaDistribution(double lambda) { return numcore::LambdaDistribution(lambda); }

double InverseSerialDistribution(short n1, short n2, short r) {
  if (n1 < 1 || n2 < 1 || n1 + n2 > 32767) return kNaN;
  return tailprob::InverseSerialDistribution(n1, n2, r);
}

double SmirnovGrubbsDistribution(short n, double alpha) {
  if (n < 3 || !GoodLevel(alpha)) return kNaN;
  return tailprob::SmirnovGrubbsDistribution(n, alpha);
}

double ThompsonDistribution(short n, double alpha) {
  if (n < 3 || !GoodLevel(alpha)) return kNaN;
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
