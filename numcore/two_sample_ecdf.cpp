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

// True when a value of the ascending a also occurs in the ascending b (a NaN
// counts as shared, so the careful path takes it).
bool ShareAValue(const double* a, short na, const double* b, short nb) {
  int i = 0, j = 0;
  while (i < na && j < nb) {
    if (a[i] < b[j]) {
      ++i;
    } else if (b[j] < a[i]) {
      ++j;
    } else {
      return true;
    }
  }
  return false;
}

// The suprema of F_a − F_b and of F_b − F_a over the pooled values of the
// ascending a and b, each difference taken once every value equal to the
// current one has been consumed from both samples.
struct Excesses {
  double aOverB = 0, bOverA = 0;
};
Excesses EcdfExcesses(const double* a, short na, const double* b, short nb) {
  Excesses e;
  int i = 0, j = 0;
  while (i < na || j < nb) {
    const double v = j >= nb || (i < na && a[i] <= b[j]) ? a[i] : b[j];
    // !(· > v) is · == v on sorted data and also consumes a NaN, so every
    // pass moves on.
    while (i < na && !(a[i] > v)) ++i;
    while (j < nb && !(b[j] > v)) ++j;
    const double d = static_cast<double>(i) / na - static_cast<double>(j) / nb;
    if (d > e.aOverB) e.aOverB = d;
    if (-d > e.bOverA) e.bOverA = -d;
  }
  return e;
}

double EffectiveSize(short nx, short ny) { return static_cast<double>(nx) * ny / (nx + ny); }

}  // namespace

EcdfTestResult SmirnovTwoSample(const double* x, short nx, const double* y, short ny) {
  std::vector<double> xs(x, x + nx), ys(y, y + ny);
  SortAscending(xs.data(), nx, nullptr, 0);
  SortAscending(ys.data(), ny, nullptr, 0);

  // Without a value common to both samples the two scans find the largest
  // distance; a tie across the samples makes them compare the step
  // functions between its copies, so there the distance is taken after
  // each tied value is consumed from both.
  double dmax = 0;
  if (ShareAValue(xs.data(), nx, ys.data(), ny)) {
    const Excesses e = EcdfExcesses(xs.data(), nx, ys.data(), ny);
    dmax = e.aOverB > e.bOverA ? e.aOverB : e.bOverA;
  } else {
    SmirnovScan(xs.data(), nx, ys.data(), ny, dmax);
    SmirnovScan(ys.data(), ny, xs.data(), nx, dmax);
  }
  return {dmax, KolmogorovDistributionFunction(dmax * std::sqrt(EffectiveSize(nx, ny)))};
}

EcdfTestResult KuiperTwoSample(const double* x, short nx, const double* y, short ny) {
  std::vector<double> xs(x, x + nx), ys(y, y + ny);
  SortAscending(xs.data(), nx, nullptr, 0);
  SortAscending(ys.data(), ny, nullptr, 0);

  const Excesses e = EcdfExcesses(xs.data(), nx, ys.data(), ny);
  const double v = e.aOverB + e.bOverA;
  return {v, KuiperTailSum(std::sqrt(EffectiveSize(nx, ny)) * v)};
}

}  // namespace numcore
