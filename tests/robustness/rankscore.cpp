// Generated calls of the rank tests, tables and ROC.  The pooled sorts are
// quadratic: samples are driven up to 1500 values each, and at 32767,
// where every test but the runs test must reject the pool before sorting.
#include "statsuite/rankscore.h"

#include "robust.hpp"

namespace {
using robust::kClosedForm;
using robust::kSorting;

short Size(robust::Gen& g) { return g.Short(60, {32767, 1500}); }

// The location and scale tests accept a null p; the others write through it.
template <class F>
void TwoSample(robust::Gen& g, F f, bool null_p_allowed = true) {
  const short nx = Size(g), ny = Size(g);
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  f(x.data(), nx, y.data(), ny, null_p_allowed && g.Chance(8) ? nullptr : &p);
}
template <class F>
void Limits(robust::Gen& g, F f) {
  double lo = -7, hi = -7;
  f(g.Cell(), g.Cell(), g.Cell(), g.Cell(), &lo, &hi, g.Level());
}
}  // namespace

ROBUST(rankscore, WilcoxonTest, kSorting) {
  const short nx = Size(g), ny = Size(g);
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  FN(WilcoxonTest)(x.data(), nx, y.data(), ny, &p, g.Short(2), g.Pick<short>({0, 1, 2, -1}));
}
ROBUST(rankscore, MannWhitneyTest, kSorting) { TwoSample(g, FN(MannWhitneyTest)); }
ROBUST(rankscore, VanDerWaerdenTest, kSorting) { TwoSample(g, FN(VanDerWaerdenTest)); }
ROBUST(rankscore, SavageTest, kSorting) { TwoSample(g, FN(SavageTest)); }
ROBUST(rankscore, MedianTest, kSorting) { TwoSample(g, FN(MedianTest)); }
ROBUST(rankscore, AnsariBradleyTest, kSorting) {
  const short nx = Size(g), ny = Size(g);
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  FN(AnsariBradleyTest)(x.data(), nx, y.data(), ny, &p, g.Short(2));
}
ROBUST(rankscore, KlotzTest, kSorting) { TwoSample(g, FN(KlotzTest)); }
ROBUST(rankscore, ConoverTest, kSorting) { TwoSample(g, FN(ConoverTest)); }
ROBUST(rankscore, SiegelTukeyTest, kSorting) { TwoSample(g, FN(SiegelTukeyTest)); }
ROBUST(rankscore, MoodBrownTest, kSorting) { TwoSample(g, FN(MoodBrownTest)); }
ROBUST(rankscore, WilcoxonSignedTest, kSorting) {
  const short n = g.Short(60, {1500, 32767});
  const auto x = g.Values(n), y = g.Values(n);
  double p = -7;
  FN(WilcoxonSignedTest)(x.data(), n, y.data(), &p, g.Short(2));
}
// The runs test sorts the whole pool, beyond 32767 values too: driven up
// to 1500 + 1500.
ROBUST(rankscore, WaldWolfowitz, kSorting) {
  const short nx = g.Short(60, {1500}), ny = g.Short(60, {1500});
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  FN(WaldWolfowitz)(x.data(), nx, y.data(), ny, &p, g.Short(2));
}
ROBUST(rankscore, McNemarTest, kClosedForm) {
  double p = -7;
  FN(McNemarTest)(g.Cell(), g.Cell(), &p);
}
ROBUST(rankscore, McNemarYates, kClosedForm) {
  double p = -7;
  FN(McNemarYates)(g.Cell(), g.Cell(), &p);
}
ROBUST(rankscore, SmirnovExactTest, kSorting) { TwoSample(g, FN(SmirnovExactTest), false); }
ROBUST(rankscore, KuiperExactTest, kSorting) { TwoSample(g, FN(KuiperExactTest), false); }
ROBUST(rankscore, ChiSquareTest, kClosedForm) {
  double p = -7;
  FN(ChiSquareTest)(g.Cell(), g.Cell(), g.Cell(), g.Cell(), &p, g.Short(2));
}
ROBUST(rankscore, ZTest, kClosedForm) {
  double p = -7;
  FN(ZTest)(g.Cell(), g.Cell(), g.Cell(), g.Cell(), &p, g.Short(2));
}
ROBUST(rankscore, Proportion, kClosedForm) {
  double lo = -7, hi = -7;
  FN(Proportion)(g.Cell(), g.Cell(), g.Cell(), g.Cell(), &lo, &hi, g.Level(), g.Short(2));
}
ROBUST(rankscore, OddsRatio, kClosedForm) { Limits(g, FN(OddsRatio)); }
ROBUST(rankscore, RelativeRisk, kClosedForm) { Limits(g, FN(RelativeRisk)); }
// ROC has no pool limit; its sort is quadratic, so the generated calls
// stay below 1500 + 1500 and one fixed call pools 16384 + 16384 values,
// one more than a 16-bit count holds.
ROBUST(rankscore, ROC, kSorting) {
  const short nx = g.Short(60, {1500}), ny = g.Short(60, {1500});
  const auto x = g.Values(nx), y = g.Values(ny);
  const long N = (nx > 0 && ny > 0) ? nx + ny : 0;
  auto tpr = robust::Buffer(N), fpr = robust::Buffer(N), thr = robust::Buffer(N);
  double auc = -7, se = -7;
  FN(ROC)(x.data(), nx, y.data(), ny, tpr.data(), fpr.data(), thr.data(), &auc, &se);
}
ROBUST_FIXED(rankscore, ROC, pool_beyond_16_bits, 30000) {
  const short n = 16384;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[i] = (i * 7919) % 1000 + 0.5;
    y[i] = (i * 104729) % 1000;
  }
  auto tpr = robust::Buffer(2 * n), fpr = robust::Buffer(2 * n), thr = robust::Buffer(2 * n);
  double auc = -7, se = -7;
  FN(ROC)(x.data(), n, y.data(), n, tpr.data(), fpr.data(), thr.data(), &auc, &se);
  c.Expect(auc >= 0 && auc <= 1 && std::isfinite(se) && thr[0] >= thr[2 * n - 1],
           "32768 pooled scores: descending thresholds, an area in [0, 1]");
}
