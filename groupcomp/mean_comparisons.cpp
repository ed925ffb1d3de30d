// Pairwise comparisons of group means after a one-way analysis of variance:
// Scheffe's statistic, Tukey's studentized range (balanced groups) and
// Duncan's studentized range with the step between the compared means.
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <utility>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/boundary.hpp"
#include "numcore/ranking.hpp"
#include "numcore/sums.hpp"

namespace groupcomp {

// m_i = T_i / n_i; SS_w = sum of (x_ij - m_i)^2 over all observations
// (-2 when below 1.0e-6); MSE = SS_w / (N - k); out = |m_i - m_j| /
// sqrt((1/n_i + 1/n_j) * MSE).  For offset data (OffsetData over the pooled
// sample: the values far from 0 beside their spread) the means and SS_w are
// those of OneWayShiftedSums, whose mean differences keep their digits.
short Scheffe(const double* x, const short* sizes, short k, double* out) {
  const short N = numcore::CountSum(sizes, k);
  if (numcore::OffsetData(x, N)) {
    const OneWayShifted w = OneWayShiftedSums(x, sizes, k);
    if (w.ss_within < 1.0e-6) return numcore::kDomain;
    const double mse = w.ss_within / (N - k);
    ForEachPair(k, [&](int i, int j, std::ptrdiff_t pair) {
      out[pair] =
          std::fabs(w.means[i] - w.means[j]) / std::sqrt((1.0 / sizes[i] + 1.0 / sizes[j]) * mse);
    });
    return numcore::kOk;
  }
  std::vector<double> means(k);
  double ss_within = 0;
  const double* group = x;
  for (int i = 0; i < k; ++i) {
    means[i] = numcore::VectorSum(group, sizes[i]) / sizes[i];
    for (int j = 0; j < sizes[i]; ++j) {
      const double d = group[j] - means[i];
      ss_within += d * d;
    }
    group += sizes[i];
  }
  if (ss_within < 1.0e-6) return numcore::kDomain;
  const double mse = ss_within / (N - k);
  ForEachPair(k, [&](int i, int j, std::ptrdiff_t pair) {
    out[pair] = std::fabs(means[i] - means[j]) / std::sqrt((1.0 / sizes[i] + 1.0 / sizes[j]) * mse);
  });
  return 0;
}

// SS_w = Q - sum T_i^2 / n (-2 when below 1.0e-6); MSE = SS_w / (k (n - 1));
// out = |m_i - m_j| / sqrt(MSE / n).  Where Q - sum T_i^2 / n cancels (Q
// more than 4096 times it) the means and SS_w are those of
// OneWayShiftedSums.
short Tukey(const double* x, short n, short k, double* out) {
  const std::vector<short> sizes(k, n);
  const OneWaySums s = OneWayTotals(x, sizes.data(), k);
  double ss_within = s.Q - s.A;
  std::vector<double> means(k);
  if (numcore::Cancelled(ss_within, s.Q)) {
    OneWayShifted w = OneWayShiftedSums(x, sizes.data(), k);
    ss_within = w.ss_within;
    means = std::move(w.means);
  } else {
    for (int i = 0; i < k; ++i) means[i] = s.totals[i] / n;
  }
  if (ss_within < 1.0e-6) return numcore::kDomain;
  const double mse = ss_within / static_cast<short>(k * (n - 1));
  ForEachPair(k, [&](int i, int j, std::ptrdiff_t pair) {
    out[pair] = std::fabs(means[i] - means[j]) / std::sqrt(mse / n);
  });
  return 0;
}

// SS_w = (Q - G^2/N) - (A - G^2/N) (-2 when below 1.0e-6); h = SS_w / (N - k)
// * 0.5; out = |m_i - m_j| / sqrt((1/n_i + 1/n_j) * h).  The means are then
// sorted ascending with their permutation, and the pair of sorted positions
// (s, u) gets steps = |perm[s] - perm[u]|.  Where SS_w cancels (Q more than
// 4096 times it) the means and SS_w are those of OneWayShiftedSums.
short Duncan(const double* x, const short* sizes, short k, double* out, short* steps) {
  const short N = numcore::CountSum(sizes, k);
  const OneWaySums s = OneWayTotals(x, sizes, k);
  const double correction = s.G * s.G / N;
  double ss_within = (s.Q - correction) - (s.A - correction);
  std::vector<double> means(k);
  if (numcore::Cancelled(ss_within, s.Q)) {
    OneWayShifted w = OneWayShiftedSums(x, sizes, k);
    ss_within = w.ss_within;
    means = std::move(w.means);
  } else {
    for (int i = 0; i < k; ++i) means[i] = s.totals[i] / sizes[i];
  }
  if (ss_within < 1.0e-6) return numcore::kDomain;
  const double h = ss_within / (N - k) * 0.5;

  std::vector<double> sorted(means);
  std::vector<short> perm(k);
  numcore::SortAscending(sorted.data(), k, perm.data(), 1);

  ForEachPair(k, [&](int i, int j, std::ptrdiff_t pair) {
    out[pair] = std::fabs(means[i] - means[j]) / std::sqrt((1.0 / sizes[i] + 1.0 / sizes[j]) * h);
    steps[pair] = static_cast<short>(std::abs(perm[i] - perm[j]));
  });
  return 0;
}

}  // namespace groupcomp
