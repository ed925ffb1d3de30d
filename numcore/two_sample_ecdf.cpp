#include "numcore/two_sample_ecdf.hpp"

#include <cmath>
#include <vector>

#include "numcore/ecdf.hpp"
#include "numcore/ranking.hpp"

namespace numcore {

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

double EffectiveSize(short nx, short ny) { return static_cast<double>(nx) * ny / (nx + ny); }

}  // namespace

EcdfTestResult SmirnovTwoSample(const double* x, short nx, const double* y, short ny) {
  std::vector<double> xs(x, x + nx), ys(y, y + ny);
  SortAscending(xs.data(), nx, nullptr, 0);
  SortAscending(ys.data(), ny, nullptr, 0);

  double dmax = 0;
  SmirnovScan(xs.data(), nx, ys.data(), ny, dmax);
  SmirnovScan(ys.data(), ny, xs.data(), nx, dmax);
  return {dmax, LambdaDistribution(dmax * std::sqrt(EffectiveSize(nx, ny)))};
}

EcdfTestResult KuiperTwoSample(const double* x, short nx, const double* y, short ny) {
  std::vector<double> xs(x, x + nx), ys(y, y + ny);
  SortAscending(xs.data(), nx, nullptr, 0);
  SortAscending(ys.data(), ny, nullptr, 0);

  const double v = OneSidedEcdfDistance(xs.data(), nx, ys.data(), ny) +
                   OneSidedEcdfDistance(ys.data(), ny, xs.data(), nx);
  return {v, KuiperTailSum(std::sqrt(EffectiveSize(nx, ny)) * v)};
}

}  // namespace numcore
