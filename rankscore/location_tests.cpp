#include "rankscore/location_tests.hpp"

#include <cmath>
#include <vector>

#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "rankscore/normal_scores.hpp"

namespace rankscore {

// Rank-sum W of the sample with the smaller sum, normal approximation with
// optional tie and continuity corrections; p = Φ(|z|).
TwoSampleResult Wilcoxon(const double* x, short nx, const double* y, short ny, short tieCorrection,
                         short continuity) {
  const short n = static_cast<short>(nx + ny);
  std::vector<double> r;
  double ties = numcore::JointMidranks(x, nx, y, ny, r);
  if (tieCorrection == 0) ties = 0;
  const double r1 = SumRange(r, 0, nx);
  const double r2 = SumRange(r, nx, n);

  double w = r1;
  short m = nx;
  short k = ny;
  if (r1 > r2) {
    w = r2;
    m = ny;
    k = nx;
  }
  const double e = m * 0.5 * (n + 1);
  const double v = m * 0.0833333333 * k * ((n + 1) - ties / n / (n - 1));
  if (!(v > 0)) return {0.5, 0, false};

  const double z =
      continuity == 1 ? std::fabs(w + 0.5 - e) / std::sqrt(v) : std::fabs(w - e) / std::sqrt(v);
  return {w, numcore::NormalDistributionFunction(z)};
}

// U, the larger of U₁ and U₂; p = Φ(|z|), no corrections.
TwoSampleResult MannWhitney(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  std::vector<double> r;
  numcore::JointMidranks(x, nx, y, ny, r);
  const double r1 = SumRange(r, 0, nx);
  const double r2 = SumRange(r, nx, n);

  const int product = nx * ny;
  const double u1 = product + nx * 0.5 * (nx + 1) - r1;
  const double u2 = product + ny * 0.5 * (ny + 1) - r2;
  const double u = u1 >= u2 ? u1 : u2;
  const double z = std::fabs(u - nx * 0.5 * ny) / std::sqrt(nx * 0.0833333333 * ny * (n + 1));
  return {u, numcore::NormalDistributionFunction(z)};
}

// S, the sum of the normal scores Φ⁻¹(R/(N + 1)) of x; p = Φ(z), signed.
TwoSampleResult VanDerWaerden(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  std::vector<double> r;
  numcore::JointMidranks(x, nx, y, ny, r);

  // The scores once per distinct rank; the sums in the order of the
  // plain loops.
  const NormalScores score(r.data(), nx, n);
  double s = 0;
  for (short i = 0; i < nx; ++i) s += score(r[i]);
  double a = 0;
  for (int j = 1; j <= n; ++j) {
    const double q = score(j);
    a += q * q;
  }
  const double v = nx * a * ny / n / (n - 1);
  const double z = s / std::sqrt(v);
  return {s, v > 0 ? numcore::NormalDistributionFunction(z) : kUndefined};
}

// S, the sum of the Savage scores a(R) = Σ 1/j, j = N + 1 − R … N, of the
// larger sample, R its position in the sorted pool (ties in sort order);
// p = Φ(z), signed.
TwoSampleResult Savage(const double* x, short nx, const double* y, short ny) {
  const short n = static_cast<short>(nx + ny);
  const bool xLarger = nx >= ny;
  const short m = xLarger ? nx : ny;
  const short k = xLarger ? ny : nx;

  std::vector<double> pool(static_cast<std::size_t>(n));
  if (xLarger) {
    numcore::PoolSamples(x, nx, y, ny, pool.data());
  } else {
    numcore::PoolSamples(y, ny, x, nx, pool.data());
  }
  std::vector<short> perm(static_cast<std::size_t>(n));
  numcore::SortAscending(pool.data(), n, perm.data(), 1);
  std::vector<double> positions(static_cast<std::size_t>(n));
  for (short i = 0; i < n; ++i) positions[i] = i + 1;
  std::vector<double> rank(static_cast<std::size_t>(n));
  numcore::ScatterByIndex(positions.data(), rank.data(), n, perm.data());

  double s = 0;
  for (short i = 0; i < m; ++i) {
    const int r = static_cast<int>(rank[i]);
    for (int j = n + 1 - r; j <= n; ++j) s += 1.0 / j;
  }
  double h = 0;
  for (int j = 1; j <= n; ++j) h += 1.0 / j;

  const double v = (1 - h / n) * m * k / (n - 1);
  const double z = (s - m) / std::sqrt(v);
  return {s, v > 0 ? numcore::NormalDistributionFunction(z) : kUndefined};
}

}  // namespace rankscore
