// Wald–Wolfowitz runs test for two independent samples, normal approximation.
#include <cmath>
#include <vector>

#include "numcore/continuity.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "rankscore/paired_runs.hpp"

namespace rankscore {

// Pools x then y, sorts the pool and counts the runs of sample labels in
// sorted order; tied values of the two samples keep the order the sort left
// them in.  The pool is indexed with int so that nx + ny may exceed 32767.
TwoSampleResult WaldWolfowitz(const double* x, short nx, const double* y, short ny,
                              short continuity) {
  const int n = nx + ny;
  std::vector<double> pool(n);
  std::vector<int> perm(n);
  numcore::PoolSamples<int>(x, nx, y, ny, pool.data());
  numcore::SortAscending(pool.data(), n, perm.data(), 1);

  std::vector<unsigned char> label(n);
  for (int i = 0; i < n; ++i) label[i] = perm[i] < nx ? 1 : 2;
  double runs = 1;
  for (int i = 1; i < n; ++i)
    if (label[i] != label[i - 1]) runs += 1;

  const double nn = n;
  const double pairs = 2.0 * nx * ny;
  const double mean = pairs / nn + 1;
  const double var = pairs * (pairs - nn) / (nn * nn * (nn - 1));
  // With one value in each sample the variance is 0 and z has no value.
  if (!(var > 0)) return {runs, kUndefined};
  const double z = continuity == 1
                       ? numcore::ContinuityCorrected(std::fabs(runs - mean), 0.5) / std::sqrt(var)
                       : std::fabs(runs - mean) / std::sqrt(var);
  return {runs, numcore::NormalDistributionFunction(z)};
}

}  // namespace rankscore
