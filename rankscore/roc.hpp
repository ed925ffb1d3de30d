// The empirical ROC curve behind the exported ROC.
#pragma once

namespace rankscore {

struct RocArea {
  short reversed;  // 1 when the curve was taken the other way round
  double auc, se;
};

// Fills thresholds, tpr and fpr (nx + ny entries each) as the exported ROC
// does and returns the direction, the area and its standard error.  Needs
// nx, ny >= 1; allocates nothing.
RocArea Roc(const double* x, short nx, const double* y, short ny, double* tpr, double* fpr,
            double* thresholds);

}  // namespace rankscore
