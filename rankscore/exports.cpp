// The exported C functions of rankscore.  Each checks its arguments, runs
// the internal computation and writes its outputs through the boundary's
// one null-pointer rule (a null output pointer is not written); nothing
// thrown inside (an exhausted heap) crosses: it gives NaN.
#include <cmath>

#include "numcore/boundary.hpp"
#include "numcore/mcnemar.hpp"
#include "numcore/two_sample_ecdf.hpp"
#include "rankscore/contingency.hpp"
#include "rankscore/location_tests.hpp"
#include "rankscore/median_test.hpp"
#include "rankscore/paired_runs.hpp"
#include "rankscore/roc.hpp"
#include "rankscore/scale_tests.hpp"
#include "statsuite/rankscore.h"

namespace {

using numcore::kNaN;
using numcore::Put;
using numcore::PutNaN;
using rankscore::TwoSampleResult;

// Writes r.p through p unless r leaves p alone; returns the statistic.
double Report(const TwoSampleResult& r, double* p) {
  if (r.writeP) Put(p, r.p);
  return r.statistic;
}

double Report(const numcore::EcdfTestResult& r, double* p) {
  Put(p, r.p);
  return r.statistic;
}

double Report(const numcore::McNemarResult& r, double* p) {
  Put(p, r.p);
  return r.chi2;
}

double Report(const rankscore::Interval& r, double* lower, double* upper) {
  Put(lower, r.lower);
  Put(upper, r.upper);
  return r.estimate;
}

// NaN in the result and both limits.
double Unusable(double* lower, double* upper) {
  PutNaN(lower, upper);
  return kNaN;
}

// A test of a statistic and p: input it cannot serve gives NaN in both, and
// so does an exhausted heap.
template <class Compute>
double Test(bool usable, double* p, Compute compute) noexcept {
  if (!usable) {
    PutNaN(p);
    return kNaN;
  }
  return numcore::GuardNaN([&] { return Report(compute(), p); }, p);
}

// Neither sample holds a NaN (sizes already checked, so both are readable).
bool NoNaN(const double* x, short nx, const double* y, short ny) {
  return !numcore::AnyNaN(x, nx) && !numcore::AnyNaN(y, ny);
}

// Both samples non-empty, within the pooled limit and free of NaN.
bool BothSamples(const double* x, short nx, const double* y, short ny) {
  return rankscore::BothSamples(x, nx, y, ny) && NoNaN(x, nx, y, ny);
}

// As BothSamples, and free of infinities too: the test works on means.
bool BothFinite(const double* x, short nx, const double* y, short ny) {
  return rankscore::BothSamples(x, nx, y, ny) && !numcore::AnyNonFinite(x, nx) &&
         !numcore::AnyNonFinite(y, ny);
}

// Every difference x[i] − y[i] has a value (no NaN, no ∞ − ∞).
bool DifferencesDefined(const double* x, short n, const double* y) {
  for (short i = 0; i < n; ++i)
    if (std::isnan(x[i] - y[i])) return false;
  return true;
}

// The cells of a table and the confidence level, where one is used.
bool CellsUsable(double a, double b, double c, double d) { return !numcore::AnyNaN({a, b, c, d}); }
bool LimitsUsable(double a, double b, double c, double d, double confidence) {
  return CellsUsable(a, b, c, d) && numcore::OpenUnit(confidence);
}

}  // namespace

extern "C" {

// ---- Two-sample location rank tests ----

double WilcoxonTest(const double* x, short nx, const double* y, short ny, double* p,
                    short tieCorrection, short continuity) {
  return Test(rankscore::PoolFits(x, nx, y, ny) && NoNaN(x, nx, y, ny), p,
              [&] { return rankscore::Wilcoxon(x, nx, y, ny, tieCorrection, continuity); });
}

double MannWhitneyTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::MannWhitney(x, nx, y, ny); });
}

double VanDerWaerdenTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::VanDerWaerden(x, nx, y, ny); });
}

double SavageTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::Savage(x, nx, y, ny); });
}

double MedianTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::Median(x, nx, y, ny); });
}

// ---- Two-sample scale rank tests ----

double AnsariBradleyTest(const double* x, short nx, const double* y, short ny, double* p,
                         short tieCorrection) {
  return Test(BothSamples(x, nx, y, ny), p,
              [&] { return rankscore::AnsariBradley(x, nx, y, ny, tieCorrection); });
}

double KlotzTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::Klotz(x, nx, y, ny); });
}

double ConoverTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothFinite(x, nx, y, ny), p, [&] { return rankscore::Conover(x, nx, y, ny); });
}

double SiegelTukeyTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::SiegelTukey(x, nx, y, ny); });
}

double MoodBrownTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::MoodBrown(x, nx, y, ny); });
}

// ---- Paired and runs tests ----

double WilcoxonSignedTest(const double* x, short n, const double* y, double* p,
                          short tieCorrection) {
  return Test(n >= 1 && DifferencesDefined(x, n, y), p,
              [&] { return rankscore::WilcoxonSigned(x, n, y, tieCorrection); });
}

double WaldWolfowitz(const double* x, short nx, const double* y, short ny, double* p,
                     short continuity) {
  return Test(nx >= 1 && ny >= 1 && NoNaN(x, nx, y, ny), p,
              [&] { return rankscore::WaldWolfowitz(x, nx, y, ny, continuity); });
}

double McNemarTest(double b, double c, double* p) {
  return Test(!numcore::AnyNaN({b, c}), p, [&] { return numcore::McNemarChiSquare(b, c, false); });
}

double McNemarYates(double b, double c, double* p) {
  return Test(!numcore::AnyNaN({b, c}), p, [&] { return numcore::McNemarChiSquare(b, c, true); });
}

// ---- Two-sample distribution tests ----

double SmirnovExactTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(nx >= 1 && ny >= 1 && NoNaN(x, nx, y, ny), p,
              [&] { return numcore::SmirnovTwoSample(x, nx, y, ny); });
}

double KuiperExactTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(nx >= 1 && ny >= 1 && NoNaN(x, nx, y, ny), p,
              [&] { return numcore::KuiperTwoSample(x, nx, y, ny); });
}

// ---- Contingency tables, proportions and ROC ----

double ChiSquareTest(double a, double b, double c, double d, double* p, short yates) {
  return Test(CellsUsable(a, b, c, d), p, [&] { return rankscore::ChiSquare(a, b, c, d, yates); });
}

double ZTest(double a, double b, double c, double d, double* p, short continuity) {
  return Test(CellsUsable(a, b, c, d), p,
              [&] { return rankscore::TwoProportionZTest(a, b, c, d, continuity); });
}

double Proportion(double a, double b, double c, double d, double* lower, double* upper,
                  double confidence, short continuity) {
  if (!LimitsUsable(a, b, c, d, confidence)) return Unusable(lower, upper);
  return Report(rankscore::ProportionDifference(a, b, c, d, confidence, continuity), lower, upper);
}

double OddsRatio(double a, double b, double c, double d, double* lower, double* upper,
                 double confidence) {
  if (!LimitsUsable(a, b, c, d, confidence)) return Unusable(lower, upper);
  return Report(rankscore::OddsRatio(a, b, c, d, confidence), lower, upper);
}

double RelativeRisk(double a, double b, double c, double d, double* lower, double* upper,
                    double confidence) {
  if (!LimitsUsable(a, b, c, d, confidence)) return Unusable(lower, upper);
  return Report(rankscore::RelativeRisk(a, b, c, d, confidence), lower, upper);
}

short ROC(const double* x, short nx, const double* y, short ny, double* tpr, double* fpr,
          double* thresholds, double* auc, double* se) {
  if (nx < 1 || ny < 1 || !NoNaN(x, nx, y, ny)) {
    PutNaN(auc, se);
    return 0;
  }
  const rankscore::RocArea r = rankscore::Roc(x, nx, y, ny, tpr, fpr, thresholds);
  Put(auc, r.auc);
  Put(se, r.se);
  return r.reversed;
}

}  // extern "C"
