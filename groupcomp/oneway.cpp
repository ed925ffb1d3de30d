// One-way analysis of variance and Levene's test, which is the same analysis
// applied to the absolute deviations from the group means.
#include <cmath>
#include <cstddef>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/ranking.hpp"
#include "numcore/sums.hpp"

namespace groupcomp {

// F = (SS_b / (k - 1)) / ((SS_t - SS_b) / (N - k)), with G^2/N formed once
// and subtracted from both Q and A.  Where these one-pass differences cancel
// (Q more than 4096 times SS_w, or A more than 4096 times SS_b: data on a
// baseline far from 0, groups far apart) the sums of squares are those of
// OneWayShiftedSums instead.  A within-groups sum of squares that is not
// positive (no variation inside the groups) leaves F without a value: NaN.
double ANOVA(const double* x, const short* sizes, short k) {
  const short N = numcore::CountSum(sizes, k);
  const OneWaySums s = OneWayTotals(x, sizes, k);
  const double correction = s.G * s.G / N;
  const double ss_total = s.Q - correction;
  const double ss_between = s.A - correction;
  const double ss_within = ss_total - ss_between;
  if (numcore::Cancelled(ss_within, s.Q) || numcore::Cancelled(ss_between, s.A)) {
    const OneWayShifted w = OneWayShiftedSums(x, sizes, k);
    if (!(w.ss_within > 0)) return kNaN;
    return (w.ss_between / (k - 1)) / (w.ss_within / (N - k));
  }
  if (!(ss_within > 0)) return kNaN;
  return (ss_between / (k - 1)) / (ss_within / (N - k));
}

// ANOVA of |x_ij - m_i|, each deviation at the position of its observation.
// A group whose one-pass sums cancel (OffsetData: values far from 0 beside
// their spread, or all equal) takes its deviations about its first value,
// |(x_ij - x_i1) - mean(x_i - x_i1)|, which keeps their digits and makes a
// constant group's deviations exactly 0.
double Levene(const double* x, const short* sizes, short k) {
  const short N = numcore::CountSum(sizes, k);
  std::vector<double> deviations(N);
  std::ptrdiff_t at = 0;
  for (int i = 0; i < k; ++i) {
    if (numcore::OffsetData(x + at, sizes[i])) {
      const double c = x[at];
      const double mean = numcore::MeanAbout(x + at, sizes[i], c);
      for (int j = 0; j < sizes[i]; ++j, ++at) deviations[at] = std::fabs((x[at] - c) - mean);
      continue;
    }
    const double mean = numcore::VectorSum(x + at, sizes[i]) / sizes[i];
    for (int j = 0; j < sizes[i]; ++j, ++at) deviations[at] = std::fabs(x[at] - mean);
  }
  return ANOVA(deviations.data(), sizes, k);
}

}  // namespace groupcomp
