// Two-sample Smirnov test: the largest absolute distance between the two
// empirical distribution functions, judged by the Kolmogorov distribution.
#include <cmath>
#include <limits>
#include <vector>

#include "numcore/ecdf.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/rankscore.h"

namespace rankscore {

namespace {

// One scan of b (size nb) against a (size na), both ascending, raising dmax.
// As the one-sided scan, but the interior takes |u - (j + 1)/na| and the
// upper boundary contributes 1 - u before the scan stops.
void SmirnovScan(const double* a, short na, const double* b, short nb, double& dmax) {
  short j = 0;
  double d = 0;
  for (short i = 0; i < nb; ++i) {
    const double v = b[i];
    const double u = static_cast<double>(i) / nb;
    if (v <= a[0]) {
      d = u;
      if (d > dmax) dmax = d;
    } else if (v >= a[na - 1]) {
      d = 1 - u;
      if (d > dmax) dmax = d;
      return;
    } else {
      while (j < na - 1 && !(a[j] <= v && v < a[j + 1])) ++j;
      d = std::fabs(u - static_cast<double>(j + 1) / na);
      if (d > dmax) dmax = d;
    }
  }
}

}  // namespace

double SmirnovExactTest(const double* x, short nx, const double* y, short ny, double* p) {
  std::vector<double> xs(x, x + nx), ys(y, y + ny);
  numcore::SortAscending(xs.data(), nx, nullptr, 0);
  numcore::SortAscending(ys.data(), ny, nullptr, 0);

  double dmax = 0;
  SmirnovScan(xs.data(), nx, ys.data(), ny, dmax);
  SmirnovScan(ys.data(), ny, xs.data(), nx, dmax);

  const double ne = static_cast<double>(nx) * ny / (nx + ny);
  *p = numcore::LambdaDistribution(dmax * std::sqrt(ne));
  return dmax;
}

}  // namespace rankscore

extern "C" double SmirnovExactTest(const double* x, short nx, const double* y, short ny,
                                   double* p) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (nx < 1 || ny < 1) {
    *p = nan;
    return nan;
  }
  try {
    return rankscore::SmirnovExactTest(x, nx, y, ny, p);
  } catch (...) {
    *p = nan;
    return nan;
  }
}
