// McNemar's test of the two discordant counts of a paired 2×2 table, without
// and with Yates' correction.  Self-contained: enumtest compiles this file in
// and exports the same two functions.
#include <cmath>

#include "numcore/gamma_beta.hpp"
#include "rankscore/mcnemar.hpp"
#include "statsuite/rankscore.h"

namespace rankscore {

namespace {

// Shared tail of both tests: 0 with p = 0.5 when b + c is exactly 0, else the
// statistic diff²/(b + c) and its upper-tail chi-square probability on 1 df.
double McNemarChiSquare(double diff, double b, double c, double* p) {
  if (b + c == 0) {
    *p = 0.5;
    return 0;
  }
  const double chi2 = diff * diff / (b + c);
  *p = numcore::ChiSquareDistribution(1, chi2);
  return chi2;
}

}  // namespace

double McNemarTest(double b, double c, double* p) {
  return McNemarChiSquare(std::fabs(b - c), b, c, p);
}

// The corrected difference |b - c| - 1 is not clamped, so b = c gives 1/(b + c).
double McNemarYates(double b, double c, double* p) {
  return McNemarChiSquare(std::fabs(b - c) - 1, b, c, p);
}

}  // namespace rankscore

extern "C" double McNemarTest(double b, double c, double* p) {
  return rankscore::McNemarTest(b, c, p);
}

extern "C" double McNemarYates(double b, double c, double* p) {
  return rankscore::McNemarYates(b, c, p);
}
