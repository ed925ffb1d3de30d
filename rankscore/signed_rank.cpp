// Wilcoxon signed-rank test for two paired samples, normal approximation.
#include <cmath>
#include <vector>

#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "rankscore/paired_runs.hpp"

namespace rankscore {

// Ranks |x[i] - y[i]| by midranks; W+ is the rank sum of the differences
// x[i] - y[i] >= 0 (zero differences count as positive).  p = Φ(|z|), or 0.5
// when the differences y[i] - x[i] sum to exactly 0.
TwoSampleResult WilcoxonSigned(const double* x, short n, const double* y, short tieCorrection) {
  double sumYX = 0;
  for (short i = 0; i < n; ++i) sumYX += y[i] - x[i];

  std::vector<double> absDiff(n), signedDiff(n);
  for (short i = 0; i < n; ++i) {
    absDiff[i] = std::fabs(x[i] - y[i]);
    signedDiff[i] = x[i] - y[i];
  }
  // absDiff[i] becomes the midrank of |x[i] - y[i]|; zero differences are
  // ranked like any other value.
  double ties = numcore::PooledMidranks<short>(absDiff.data(), n, numcore::TieSum::Raw);
  if (tieCorrection == 0) ties = 0;

  double wPlus = 0;
  for (short i = 0; i < n; ++i)
    if (signedDiff[i] >= 0) wPlus += absDiff[i];

  if (sumYX == 0) return {wPlus, 0.5};
  const double z = std::fabs(wPlus - n * 0.25 * (n + 1)) /
                   std::sqrt(n * 0.0416666667 * (n + 1) * (2 * n + 1) - 0.0208333333 * ties);
  return {wPlus, numcore::NormalDistributionFunction(z)};
}

}  // namespace rankscore
