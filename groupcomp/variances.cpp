// Tests of the equality of k variances: Bartlett's statistic and Cochran's
// ratio of the largest variance to their sum.
#include <cmath>
#include <cstddef>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/ranking.hpp"
#include "numcore/sums.hpp"

namespace groupcomp {

// M / h with M = (N - k) ln S^2 - sum (n_i - 1) ln s_i^2, S^2 the pooled
// variance, and the correction h = 1 + (sum 1/(n_i - 1) - 1/(N - k)) / 3 /
// (k - 1), the 1/3 an 80-bit constant applied as a multiplication.  The
// group variances are the one-pass ones except where those cancel
// (SampleVarianceOffsetSafe), so offset data keep their digits and a
// constant group's variance is exactly 0.  A group
// variance that is not positive has no logarithm: NaN.
double Bartlett(const double* x, const short* sizes, short k) {
  constexpr long double kThird = 1.0L / 3.0L;
  const short N = numcore::CountSum(sizes, k);
  double log_sum = 0;      // L = sum (n_i - 1) ln s_i^2
  double within = 0;       // W = sum (n_i - 1) s_i^2
  double reciprocals = 0;  // R = sum 1 / (n_i - 1)
  const double* group = x;
  for (int i = 0; i < k; ++i) {
    const double variance = numcore::SampleVarianceOffsetSafe(group, sizes[i]);
    if (!(variance > 0)) return kNaN;
    const double df = sizes[i] - 1;
    log_sum += df * std::log(variance);
    within += df * variance;
    reciprocals += 1.0 / df;
    group += sizes[i];
  }
  const double pooled_df = N - k;
  const double pooled = within / pooled_df;
  const double m = pooled_df * std::log(pooled) - log_sum;
  const double scaled = static_cast<double>((reciprocals - 1.0 / pooled_df) * kThird);
  const double h = 1 + scaled / (k - 1);
  return m / h;
}

// max s_j^2 / sum s_j^2 over k groups of n observations, the variances as
// in Bartlett.  When every group is
// constant the sum is 0 and the ratio has no value: NaN.
double CochraneG(const double* x, short n, short k) {
  std::vector<double> variances(k);
  for (int j = 0; j < k; ++j) {
    variances[j] = numcore::SampleVarianceOffsetSafe(x + static_cast<std::ptrdiff_t>(j) * n, n);
  }
  const double sum = numcore::VectorSum(variances.data(), k);
  if (!(sum > 0)) return kNaN;
  return numcore::MaxOf(variances.data(), k) / sum;
}

}  // namespace groupcomp
