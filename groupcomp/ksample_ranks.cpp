// Rank tests of k independent groups: Kruskal-Wallis H, the
// Jonckheere-Terpstra score and Dunn's pairwise comparison of mean ranks.
// Ties get midranks; none of the statistics is corrected for ties.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/ranking.hpp"

namespace groupcomp {
namespace {

// Midranks of the pooled grouped sample, in the order of the data.
std::vector<double> PooledRanks(const double* x, short N) {
  std::vector<double> ranks(x, x + N);
  numcore::PooledMidranks(ranks.data(), N);
  return ranks;
}

}  // namespace

// H = A * 12 / N / (N + 1) - 3 (N + 1), A = sum R_i^2 / n_i over the rank
// sums R_i of the groups.
double KruskalWallis(const double* x, const short* sizes, short k) {
  const short N = numcore::CountSum(sizes, k);
  const std::vector<double> ranks = PooledRanks(x, N);
  double a = 0;
  const double* group = ranks.data();
  for (int i = 0; i < k; ++i) {
    const double r = numcore::VectorSum(group, sizes[i]);
    a += r * r / sizes[i];
    group += sizes[i];
  }
  return a * 12 / N / (N + 1) - 3 * (N + 1);
}

// J sums, over the pairs i < j, the larger of the two Mann-Whitney counts
// U_ij = n_i * 0.5 * (n_i + 1) - R_i + n_i n_j and U_ji (R the rank sums in
// the joint ranking of the pair).  Returns (J - E) / sqrt(V) with
// E = (N^2 - sum n_i^2) * 0.25 and V = (N^2 (2N + 3) - sum n_i^2 (2 n_i + 3))
// times the 80-bit constant 1/72.
double JonckheereTerpstra(const double* x, const short* sizes, short k) {
  constexpr long double kSeventySecond = 1.0L / 72.0L;
  const short N = numcore::CountSum(sizes, k);
  const std::vector<std::ptrdiff_t> starts = GroupStarts(sizes, k);
  std::vector<double> pool(N);
  std::vector<short> perm(N);
  std::vector<double> sorted_ranks(N);

  double J = 0;
  ForEachPair(k, [&](int i, int j, std::ptrdiff_t) {
    const short ni = sizes[i];
    const short nj = sizes[j];
    const short n = static_cast<short>(ni + nj);
    numcore::PoolSamples(x + starts[i], ni, x + starts[j], nj, pool.data());
    numcore::PooledMidranks(pool.data(), n, perm.data(), sorted_ranks.data());
    const double ri = numcore::VectorSum(pool.data(), ni);
    const double rj = numcore::VectorSum(pool.data() + ni, nj);
    const double cross = static_cast<double>(ni) * nj;
    const double u_ij = ni * 0.5 * (ni + 1) - ri + cross;
    const double u_ji = nj * 0.5 * (nj + 1) - rj + cross;
    J += u_ij >= u_ji ? u_ij : u_ji;
  });

  double squares = 0;
  double cubic = 0;
  for (int i = 0; i < k; ++i) {
    const double n = sizes[i];
    squares += n * n;
    cubic += n * n * (2 * n + 3);
  }
  const double total = N;
  const double e = (total * total - squares) * 0.25;
  const double v = static_cast<double>((total * total * (2 * total + 3) - cubic) * kSeventySecond);
  return (J - e) / std::sqrt(v);
}

// z for each pair: |Rbar_i - Rbar_j| / sqrt((1/n_i + 1/n_j) N (N + 1) / 12),
// the 1/12 an 80-bit constant applied as a multiplication.  An empty group
// has no mean rank: its pairs get NaN.
short Dunn(const double* x, const short* sizes, short k, double* out) {
  constexpr long double kTwelfth = 1.0L / 12.0L;
  const short N = numcore::CountSum(sizes, k);
  const std::vector<double> ranks = PooledRanks(x, N);
  std::vector<double> mean_ranks(k);
  const double* group = ranks.data();
  for (int i = 0; i < k; ++i) {
    mean_ranks[i] = sizes[i] > 0 ? numcore::VectorSum(group, sizes[i]) / sizes[i] : kNaN;
    group += sizes[i];
  }
  ForEachPair(k, [&](int i, int j, std::ptrdiff_t pair) {
    if (sizes[i] == 0 || sizes[j] == 0) {
      out[pair] = kNaN;
      return;
    }
    const double spread = (1.0 / sizes[i] + 1.0 / sizes[j]) * N * (N + 1);
    const double scale = std::sqrt(static_cast<double>(spread * kTwelfth));
    out[pair] = std::fabs(mean_ranks[i] - mean_ranks[j]) / scale;
  });
  return 0;
}

}  // namespace groupcomp
