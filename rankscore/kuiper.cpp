// Two-sample Kuiper test: the sum of the two one-sided distances between the
// empirical distribution functions, judged by the Kuiper series.
// Self-contained: location compiles this file in for its histogram search.
#include <cmath>
#include <limits>
#include <vector>

#include "numcore/ecdf.hpp"
#include "numcore/ranking.hpp"
#include "rankscore/kuiper.hpp"
#include "statsuite/rankscore.h"

namespace rankscore {

double KuiperExactTest(const double* x, short nx, const double* y, short ny, double* p) {
  std::vector<double> xs(x, x + nx), ys(y, y + ny);
  numcore::SortAscending(xs.data(), nx, nullptr, 0);
  numcore::SortAscending(ys.data(), ny, nullptr, 0);

  const double v = numcore::OneSidedEcdfDistance(xs.data(), nx, ys.data(), ny) +
                   numcore::OneSidedEcdfDistance(ys.data(), ny, xs.data(), nx);
  const double ne = static_cast<double>(nx) * ny / (nx + ny);
  *p = numcore::KuiperTailSum(std::sqrt(ne) * v);
  return v;
}

}  // namespace rankscore

extern "C" double KuiperExactTest(const double* x, short nx, const double* y, short ny,
                                  double* p) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  if (nx < 1 || ny < 1) {
    *p = nan;
    return nan;
  }
  try {
    return rankscore::KuiperExactTest(x, nx, y, ny, p);
  } catch (...) {
    *p = nan;
    return nan;
  }
}
