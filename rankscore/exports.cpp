// The exported C functions of rankscore.  Each checks its arguments, runs
// the internal computation and writes its outputs through the boundary's
// one null-pointer rule (a null output pointer is not written); nothing
// thrown inside (an exhausted heap) crosses: it gives NaN.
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

bool BothSamples(const double* x, short nx, const double* y, short ny) {
  return rankscore::BothSamples(x, nx, y, ny);
}

}  // namespace

extern "C" {

// ---- Two-sample location rank tests ----

double WilcoxonTest(const double* x, short nx, const double* y, short ny, double* p,
                    short tieCorrection, short continuity) {
  return Test(rankscore::PoolFits(x, nx, y, ny), p, [&] {
    return rankscore::Wilcoxon(x, nx, y, ny, tieCorrection, continuity);
  });
}

double MannWhitneyTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::MannWhitney(x, nx, y, ny); });
}

double VanDerWaerdenTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p,
              [&] { return rankscore::VanDerWaerden(x, nx, y, ny); });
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
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::Conover(x, nx, y, ny); });
}

double SiegelTukeyTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p,
              [&] { return rankscore::SiegelTukey(x, nx, y, ny); });
}

double MoodBrownTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(BothSamples(x, nx, y, ny), p, [&] { return rankscore::MoodBrown(x, nx, y, ny); });
}

// ---- Paired and runs tests ----

double WilcoxonSignedTest(const double* x, short n, const double* y, double* p,
                          short tieCorrection) {
  return Test(n >= 1, p, [&] { return rankscore::WilcoxonSigned(x, n, y, tieCorrection); });
}

double WaldWolfowitz(const double* x, short nx, const double* y, short ny, double* p,
                     short continuity) {
  return Test(nx >= 1 && ny >= 1, p,
              [&] { return rankscore::WaldWolfowitz(x, nx, y, ny, continuity); });
}

double McNemarTest(double b, double c, double* p) {
  return Report(numcore::McNemarChiSquare(b, c, false), p);
}

double McNemarYates(double b, double c, double* p) {
  return Report(numcore::McNemarChiSquare(b, c, true), p);
}

// ---- Two-sample distribution tests ----

double SmirnovExactTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(nx >= 1 && ny >= 1, p, [&] { return numcore::SmirnovTwoSample(x, nx, y, ny); });
}

double KuiperExactTest(const double* x, short nx, const double* y, short ny, double* p) {
  return Test(nx >= 1 && ny >= 1, p, [&] { return numcore::KuiperTwoSample(x, nx, y, ny); });
}

// ---- Contingency tables, proportions and ROC ----

double ChiSquareTest(double a, double b, double c, double d, double* p, short yates) {
  return Report(rankscore::ChiSquare(a, b, c, d, yates), p);
}

double ZTest(double a, double b, double c, double d, double* p, short continuity) {
  return Report(rankscore::TwoProportionZTest(a, b, c, d, continuity), p);
}

double Proportion(double a, double b, double c, double d, double* lower, double* upper,
                  double confidence, short continuity) {
  return Report(rankscore::ProportionDifference(a, b, c, d, confidence, continuity), lower,
                upper);
}

double OddsRatio(double a, double b, double c, double d, double* lower, double* upper,
                 double confidence) {
  return Report(rankscore::OddsRatio(a, b, c, d, confidence), lower, upper);
}

double RelativeRisk(double a, double b, double c, double d, double* lower, double* upper,
                    double confidence) {
  return Report(rankscore::RelativeRisk(a, b, c, d, confidence), lower, upper);
}

short ROC(const double* x, short nx, const double* y, short ny, double* tpr, double* fpr,
          double* thresholds, double* auc, double* se) {
  if (nx < 1 || ny < 1) {
    PutNaN(auc, se);
    return 0;
  }
  const rankscore::RocArea r = rankscore::Roc(x, nx, y, ny, tpr, fpr, thresholds);
  Put(auc, r.auc);
  Put(se, r.se);
  return r.reversed;
}

}  // extern "C"
