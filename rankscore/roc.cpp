// Empirical ROC curve with its area and the Hanley–McNeil standard error.
// Works in the caller's arrays only.
#include "rankscore/roc.hpp"

#include <cmath>

#include "numcore/ranking.hpp"

namespace rankscore {

namespace {

// Share of the n scores s at or above t (atOrBelow: at or below t).
double ShareAt(const double* s, short n, double t, bool atOrBelow) {
  int count = 0;
  for (short i = 0; i < n; ++i)
    if (atOrBelow ? s[i] <= t : s[i] >= t) ++count;
  return static_cast<double>(count) / n;
}

// Fills tpr and fpr at every threshold, counting scores at or above it (or,
// in the reversed direction, at or below it), and returns the area by the
// trapezoid rule over consecutive thresholds in the order of the direction.
double TraceCurve(const double* x, short nx, const double* y, short ny, int n, double* tpr,
                  double* fpr, const double* thresholds, bool atOrBelow) {
  for (int j = 0; j < n; ++j) {
    tpr[j] = ShareAt(x, nx, thresholds[j], atOrBelow);
    fpr[j] = ShareAt(y, ny, thresholds[j], atOrBelow);
  }
  double area = 0;
  for (int j = 0; j + 1 < n; ++j) {
    const double width = atOrBelow ? fpr[j] - fpr[j + 1] : fpr[j + 1] - fpr[j];
    area += (tpr[j + 1] + tpr[j]) * width * 0.5;
  }
  return area;
}

}  // namespace

RocArea Roc(const double* x, short nx, const double* y, short ny, double* tpr, double* fpr,
            double* thresholds) {
  const int n = nx + ny;
  for (short i = 0; i < nx; ++i) thresholds[i] = x[i];
  for (short i = 0; i < ny; ++i) thresholds[nx + i] = y[i];
  numcore::SortDescendingValues(thresholds, n);

  short reversed = 0;
  double a = TraceCurve(x, nx, y, ny, n, tpr, fpr, thresholds, false);
  if (a < 0.5) {
    reversed = 1;
    a = TraceCurve(x, nx, y, ny, n, tpr, fpr, thresholds, true);
  }
  const double q1 = a / (2 - a);
  const double q2 = 2 * a * a / (1 + a);
  const double se =
      std::sqrt((a * (1 - a) + (nx - 1) * (q1 - a * a) + (ny - 1) * (q2 - a * a)) / nx / ny);
  return {reversed, a, se};
}

}  // namespace rankscore
