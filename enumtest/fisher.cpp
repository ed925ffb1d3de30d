// Fisher's exact test of a 2×2 table, conditional on both margins.
#include <algorithm>
#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"
#include "numcore/tie_tolerance.hpp"

namespace enumtest {

namespace {

// Hypergeometric probability of the table a b / c d, given M, the log of the
// product of the margins' factorials over the total's factorial.
template <class LF>
double TableProbability(const LF& lf, double M, double a, double b, double c, double d) {
  return std::exp(M - lf(a) - lf(b) - lf(c) - lf(d));
}

}  // namespace

double FisherTableProbability(double M, double a, double b, double c, double d,
                              const LogFactorialTable& lf) {
  return TableProbability(lf, M, a, b, c, d);
}

// Walks from the observed table through every table with the same margins
// (first towards larger a, then towards smaller a) and sums the
// probabilities of those no more probable than the observed one, split by
// the sign of ad − bc: tables with ad − bc < 0 go to negativePart, the rest
// to positivePart; the observed table counts on its own side.  A table
// counts when its probability is at most P0·(1 + kTieTolerance), so mirror
// tables that tie P0 exactly are not lost to rounding.  Returns the
// two-proportion z of the observed table.
double FisherTest(double a, double b, double c, double d, double* negativePart,
                  double* positivePart) {
  const double z = numcore::TwoProportionZ(a, b, c, d);
  const LogFactorialTable lf(a + b + c + d);
  const double M = lf(a + b) + lf(c + d) + lf(a + c) + lf(b + d) - lf(a + b + c + d);
  const double p0 = FisherTableProbability(M, a, b, c, d, lf);
  const double limit = p0 * (1 + numcore::kTieTolerance);
  double negative = 0;
  double positive = 0;
  (a * d - b * c < 0 ? negative : positive) = p0;

  auto add = [&](double ta, double tb, double tc, double td) {
    const double P = FisherTableProbability(M, ta, tb, tc, td, lf);
    if (P <= limit) (ta * td - tb * tc < 0 ? negative : positive) += P;
  };
  {
    double ta = a, tb = b, tc = c, td = d;
    const double steps = std::min(b, c);
    for (double s = 1; s <= steps; s += 1) {
      ta += 1;
      tb -= 1;
      tc -= 1;
      td += 1;
      add(ta, tb, tc, td);
    }
  }
  {
    double ta = a, tb = b, tc = c, td = d;
    const double steps = std::min(a, d);
    for (double s = 1; s <= steps; s += 1) {
      ta -= 1;
      tb += 1;
      tc += 1;
      td -= 1;
      add(ta, tb, tc, td);
    }
  }
  *negativePart = negative;
  *positivePart = positive;
  return z;
}

}  // namespace enumtest
