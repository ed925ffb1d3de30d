// Golden cases of librankscore.
#include "statsuite/rankscore.h"

#include <cmath>
#include <limits>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Two samples with ties inside each and across them (2.5, 3.1, 4.0).
const double kX[] = {1.2, 2.5, 3.1, 3.1, 4.0, 4.7, 5.3, 6.8, 2.5};
// Pooled with kX, the three 2.5s take ranks 2 to 4 and share rank 3, the three 3.1s share rank 6,
// and the two 4.0s share 9.5.
const double kY[] = {2.5, 3.4, 4.0, 5.9, 6.1, 7.2, 7.7, 8.0, 3.1, 9.4, 6.6};
// Paired with the first nine values of kY; kPaired[2] equals kY[2].
const double kPaired[] = {2.9, 3.0, 4.0, 5.1, 6.9, 7.0, 6.3, 8.4, 2.2};
// Twenty per sample: the median test's large-sample branch.
const double kBigX[] = {0.3, 1.1, 1.4, 2.0, 2.2, 2.9, 3.3, 3.6, 4.1, 4.4,
                        4.9, 5.2, 5.8, 6.0, 6.7, 7.1, 7.5, 8.2, 8.8, 9.9};
// No value is shared with kBigX. The pooled median falls between 5.5 and 5.8, with 8 values of
// kBigX and 12 of kBigY above it.
const double kBigY[] = {1.0, 1.9, 2.4, 3.0, 3.7, 4.5, 5.0, 5.5,  6.2,  6.9,
                        7.3, 7.8, 8.1, 8.6, 9.0, 9.3, 9.7, 10.4, 11.0, 12.5};
// Heavy ties: four distinct values shared by both samples.
const double kTieX[] = {1, 1, 2, 2, 2, 3, 3, 4};
// Pooled with kTieX the values 1, 2, 3 and 4 occur 3, 5, 6 and 3 times, 17 in all.
const double kTieY[] = {2, 2, 3, 3, 3, 3, 4, 4, 1};
// Any split of these gives tied ranks throughout, so a rank variance corrected for ties becomes 0.
// The array serves both as two samples of 3 and as six pairs.
const double kEqual[] = {5, 5, 5, 5, 5, 5};
const double kOne[] = {1.5};
const double kTwo[] = {2.5};
// Infinities: ranks and order still define the rank tests.
const double kInfX[] = {-kInf, 1.0, 2.0, 3.5, kInf};
// +inf occurs in both arrays and ties across the samples, but at different indices. Taken as
// pairs, the differences are -inf, -1.5, -1, -inf and inf, so inf − inf does not arise.
const double kInfY[] = {0.5, 2.5, 3.0, kInf, 4.0};
// Smirnov and Kuiper with ties across the samples: x holds 2 three times,
// 3 four times, 5 five times and 6 four times; y = x + 1.
const double kStepX[] = {2, 2, 2, 3, 3, 3, 3, 5, 5, 5, 5, 5, 6, 6, 6, 6};
// The distribution functions differ most at 5, by 12/16 − 7/16 = 5/16. A gap measured in the
// middle of a run of ties would be wrong; all values equal to the current one must be counted in
// both samples first.
const double kStepY[] = {3, 3, 3, 4, 4, 4, 4, 6, 6, 6, 6, 6, 7, 7, 7, 7};
const double kSmall3[] = {1, 2, 3};
const double kHigh3[] = {4, 5, 6};

const std::vector<double>& LargeX() {
  // The two ranges offer fewer than 360 grid points for 560 pooled values, so ties are certain.
  static const std::vector<double> v = golden::Lcg(11).Values(300, 0, 40, 1.0 / 8);
  return v;
}
const std::vector<double>& LargeY() {
  // 260 values, fewer than in LargeX, which makes 260 the largest count for pairing the two.
  static const std::vector<double> v = golden::Lcg(12).Values(260, 2, 44, 1.0 / 8);
  return v;
}

struct TwoSampleCase {
  const char* name;
  const double* x;
  // The counts are signed, which lets the table hold the negative size of its last row.
  short nx;
  const double* y;
  short ny;
};

// The cases every two-sample test runs; the battery's two calls first.
std::vector<TwoSampleCase> TwoSampleCases() {
  return {
      {"9 vs 11 with ties", kX, 9, kY, 11},
      {"11 vs 9 with ties (exchanged)", kY, 11, kX, 9},
      {"heavy ties", kTieX, 8, kTieY, 9},
      {"all equal", kEqual, 3, kEqual, 3},
      {"one value each", kOne, 1, kTwo, 1},
      {"one vs two", kOne, 1, kX, 2},
      {"infinities in both samples", kInfX, 5, kInfY, 5},
      {"identical samples 1 2 3", kSmall3, 3, kSmall3, 3},
      {"1 2 3 vs 4 5 6", kSmall3, 3, kHigh3, 3},
      {"ties across samples, y = x + 1", kStepX, 16, kStepY, 16},
      {"300 vs 260 on a grid of 1/8", LargeX().data(), 300, LargeY().data(), 260},
      {"empty x", kX, 0, kY, 11},
      {"negative size", kX, -1, kY, 11},
  };
}

// NaN in a sample: the policy gives NaN in the statistic and p.
std::vector<TwoSampleCase> NaNCases() {
  // Static, because the returned rows keep pointers to these arrays; automatic arrays would be
  // gone once the function returned.
  static const double xNaN[] = {1.2, kNaN, 3.1, 4.0};
  static const double allNaN[] = {kNaN, kNaN, kNaN};
  return {
      {"NaN in x", xNaN, 4, kY, 11},
      {"NaN in y", kY, 11, xNaN, 4},
      {"x all NaN", allNaN, 3, kY, 11},
  };
}

template <class F>
void RunTwoSample(golden::Recorder& g, F f) {
  for (const auto& c : TwoSampleCases()) {
    // Starts from kUnset in each case, so a p-value that the test does not write cannot be
    // mistaken for one left by the case before.
    double p = kUnset;
    const double s = f(c.x, c.nx, c.y, c.ny, &p);
    g.Case(c.name).Out("statistic", s).Out("p", p);
  }
  for (const auto& c : NaNCases()) {
    double p = kUnset;
    const double s = f(c.x, c.nx, c.y, c.ny, &p);
    g.Case(c.name).Out("statistic", s).Out("p", p);
  }
}

struct TableCase {
  const char* name;
  // Cells by rows, a b / c d. They are doubles and not counts, which is what makes a NaN cell
  // possible.
  double a, b, c, d;
};
// The third table has an expected count of 4 * 3 / 1580, about 0.008, in its last cell, far too
// small for a normal approximation. An empty second row makes that row's proportion 0/0, and the
// large table compares 0.40 with 0.55.
const TableCase kTables[] = {
    {"12 5 / 7 15", 12, 5, 7, 15},
    {"0 9 / 4 11 (a zero cell)", 0, 9, 4, 11},
    {"no association, 1573 3 / 4 0", 1573, 3, 4, 0},
    {"balanced 10 10 / 10 10", 10, 10, 10, 10},
    {"empty second row", 4, 6, 0, 0},
    {"empty table", 0, 0, 0, 0},
    {"large 800 1200 / 1100 900", 800, 1200, 1100, 900},
    {"NaN cell", 12, kNaN, 7, 15},
};
}  // namespace

GOLDEN(rankscore, WilcoxonTest) {
  auto f = FN(WilcoxonTest);
  // All four settings of the two switches run on one pair of samples; the shared cases that follow
  // use fixed settings.
  for (short tie : {0, 1})
    for (short cont : {0, 1}) {
      double p = kUnset;
      const double w = f(kX, 9, kY, 11, &p, tie, cont);
      g.Case("9 vs 11, tie " + std::to_string(tie) + ", continuity " + std::to_string(cont))
          .Out("statistic", w)
          .Out("p", p);
    }
  for (const auto& c : TwoSampleCases()) {
    double p = kUnset;
    const double w = f(c.x, c.nx, c.y, c.ny, &p, 1, 1);
    // The suffix keeps these names apart from those of the four calls above, which use the first
    // case's samples too.
    g.Case(std::string(c.name) + ", both corrections").Out("statistic", w).Out("p", p);
  }
  for (const auto& c : NaNCases()) {
    double p = kUnset;
    // The tie correction is on and the continuity correction off. A NaN needs no run for each
    // setting, as it is meant to reach both outputs anyway.
    const double w = f(c.x, c.nx, c.y, c.ny, &p, 1, 0);
    g.Case(c.name).Out("statistic", w).Out("p", p);
  }
}
GOLDEN(rankscore, MannWhitneyTest) { RunTwoSample(g, FN(MannWhitneyTest)); }
GOLDEN(rankscore, VanDerWaerdenTest) { RunTwoSample(g, FN(VanDerWaerdenTest)); }
GOLDEN(rankscore, SavageTest) { RunTwoSample(g, FN(SavageTest)); }
GOLDEN(rankscore, MedianTest) {
  auto f = FN(MedianTest);
  // The shared cases come first; the call after them adds 40 pooled values without ties across the
  // samples.
  RunTwoSample(g, f);
  double p = kUnset;
  const double s = f(kBigX, 20, kBigY, 20, &p);
  g.Case("20 vs 20, chi-square branch").Out("statistic", s).Out("p", p);
}
GOLDEN(rankscore, AnsariBradleyTest) {
  auto f = FN(AnsariBradleyTest);
  // The switch is the last argument of the call, so RunTwoSample, which passes none, does not fit.
  // Each shared case is recorded once per setting, and the suffix tells the two apart.
  for (short tie : {0, 1}) {
    const std::string suffix = tie ? ", tie-corrected" : ", untied variance";
    for (const auto& c : TwoSampleCases()) {
      double p = kUnset;
      const double s = f(c.x, c.nx, c.y, c.ny, &p, tie);
      g.Case(c.name + suffix).Out("statistic", s).Out("p", p);
    }
  }
  for (const auto& c : NaNCases()) {
    double p = kUnset;
    const double s = f(c.x, c.nx, c.y, c.ny, &p, 1);
    g.Case(c.name).Out("statistic", s).Out("p", p);
  }
}
GOLDEN(rankscore, KlotzTest) { RunTwoSample(g, FN(KlotzTest)); }
GOLDEN(rankscore, ConoverTest) { RunTwoSample(g, FN(ConoverTest)); }
GOLDEN(rankscore, SiegelTukeyTest) { RunTwoSample(g, FN(SiegelTukeyTest)); }
GOLDEN(rankscore, MoodBrownTest) { RunTwoSample(g, FN(MoodBrownTest)); }
GOLDEN(rankscore, WilcoxonSignedTest) {
  auto f = FN(WilcoxonSignedTest);
  static const double kPairedNaN[] = {2.9, 3.0, kNaN, 5.1, 6.9};
  static const double kTieA[] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The differences from kTieA are -1, 1, -1, 1, 0, -2, 2 and -2: four of size 1, three of size 2
  // and one zero. The first four cancel, which gives the case "differences summing to 0".
  static const double kTieB[] = {2, 1, 4, 3, 5, 8, 5, 10};
  struct {
    const char* name;
    const double* x;
    // The number of pairs, bounded by the shorter array: 9 for kPaired with kY, 260 for the large
    // samples.
    short n;
    const double* y;
  } cases[] = {
      {"9 pairs with a zero difference", kPaired, 9, kY},
      {"tied absolute differences", kTieA, 8, kTieB},
      {"differences summing to 0", kTieA, 4, kTieB},
      {"one pair", kPaired, 1, kY},
      {"all equal pairs", kEqual, 6, kEqual},
      {"infinities", kInfX, 5, kInfY},
      {"260 pairs on a grid", LargeX().data(), 260, LargeY().data()},
      {"no pairs", kPaired, 0, kY},
      {"NaN in x", kPairedNaN, 5, kY},
      {"NaN in y", kY, 5, kPairedNaN},
  };
  // The NaN rows belong to this table, so they run under both settings, unlike in the tests that
  // use NaNCases.
  for (short tie : {0, 1}) {
    const std::string suffix = tie ? ", tie-corrected" : ", no tie correction";
    for (const auto& c : cases) {
      double p = kUnset;
      const double w = f(c.x, c.n, c.y, &p, tie);
      g.Case(c.name + suffix).Out("statistic", w).Out("p", p);
    }
  }
}
GOLDEN(rankscore, WaldWolfowitz) {
  auto f = FN(WaldWolfowitz);
  // The switch here is the continuity correction. The NaN cases below run once, with it off.
  for (short cont : {0, 1}) {
    const std::string suffix = cont ? ", continuity" : ", no continuity";
    for (const auto& c : TwoSampleCases()) {
      double p = kUnset;
      const double r = f(c.x, c.nx, c.y, c.ny, &p, cont);
      g.Case(c.name + suffix).Out("statistic", r).Out("p", p);
    }
  }
  for (const auto& c : NaNCases()) {
    double p = kUnset;
    const double r = f(c.x, c.nx, c.y, c.ny, &p, 0);
    g.Case(c.name).Out("statistic", r).Out("p", p);
  }
  // R = 2 against E = 7/3: the continuity correction exceeds |R − E|.
  static const double kLow[] = {1}, kHigh[] = {2, 3};
  // Here |R − E| is 1/3, so taking off 1/2 gives -1/6: without a lower limit of 0 the deviation
  // would change sign.
  double p = kUnset;
  const double r = f(kLow, 1, kHigh, 2, &p, 1);
  g.Case("runs within 1/2 of their mean, continuity").Out("statistic", r).Out("p", p);
}

namespace {
struct PairCountCase {
  const char* name;
  // The two discordant counts, as doubles, so that 5.5 and NaN can be passed.
  double b, c;
};
// With equal counts, or 5 against 5.5, the difference is below the 1 that Yates' correction
// subtracts, so |b − c| − 1 is negative and squaring it would give a false positive amount. In "0
// vs 0" the divisor b + c is 0.
const PairCountCase kPairCounts[] = {
    {"14 vs 5", 14, 5}, {"0 vs 0", 0, 0},
    {"6 vs 6", 6, 6},   {"5 vs 5.5 (difference below 1)", 5, 5.5},
    {"0 vs 1", 0, 1},   {"3000 vs 2900", 3000, 2900},
    {"NaN b", kNaN, 5}, {"NaN c", 5, kNaN},
};
template <class F>
void RunPairCounts(golden::Recorder& g, F f) {
  for (const auto& c : kPairCounts) {
    double p = kUnset;
    const double s = f(c.b, c.c, &p);
    g.Case(c.name).Out("statistic", s).Out("p", p);
  }
}
}  // namespace

GOLDEN(rankscore, McNemarTest) { RunPairCounts(g, FN(McNemarTest)); }
GOLDEN(rankscore, McNemarYates) { RunPairCounts(g, FN(McNemarYates)); }
GOLDEN(rankscore, SmirnovExactTest) { RunTwoSample(g, FN(SmirnovExactTest)); }
GOLDEN(rankscore, KuiperExactTest) { RunTwoSample(g, FN(KuiperExactTest)); }

GOLDEN(rankscore, ChiSquareTest) {
  auto f = FN(ChiSquareTest);
  for (short yates : {0, 1}) {
    const std::string suffix = yates ? ", Yates" : ", plain";
    // Each table runs with and without the correction, so the two records of a table differ by its
    // effect alone.
    for (const auto& t : kTables) {
      double p = kUnset;
      const double s = f(t.a, t.b, t.c, t.d, &p, yates);
      g.Case(t.name + suffix).Out("statistic", s).Out("p", p);
    }
  }
}
GOLDEN(rankscore, ZTest) {
  auto f = FN(ZTest);
  for (short cont : {0, 1}) {
    const std::string suffix = cont ? ", continuity" : ", plain";
    for (const auto& t : kTables) {
      double p = kUnset;
      const double s = f(t.a, t.b, t.c, t.d, &p, cont);
      g.Case(t.name + suffix).Out("statistic", s).Out("p", p);
    }
  }
}
GOLDEN(rankscore, Proportion) {
  auto f = FN(Proportion);
  for (short cont : {0, 1}) {
    const std::string suffix = cont ? ", continuity" : ", plain";
    for (const auto& t : kTables) {
      // Both limits are reset for each table, as the interval has two outputs that may be left
      // unwritten independently.
      double lo = kUnset, hi = kUnset;
      const double s = f(t.a, t.b, t.c, t.d, &lo, &hi, 0.95, cont);
      g.Case(t.name + suffix).Out("statistic", s).Out("lower", lo).Out("upper", hi);
    }
  }
  // The ends of the confidence range: the normal quantile is 0 for confidence 0 and infinite for
  // confidence 1. The table is an ordinary one, so the confidence is the sole unusual input.
  for (double conf : {0.0, 1.0, kNaN}) {
    double lo = kUnset, hi = kUnset;
    const double s = f(12, 5, 7, 15, &lo, &hi, conf, 0);
    g.Case("confidence " + golden::Recorder::Dec(conf))
        .Out("statistic", s)
        .Out("lower", lo)
        .Out("upper", hi);
  }
}

namespace {
template <class F>
void RunLimits(golden::Recorder& g, F f) {
  double lo = kUnset, hi = kUnset;
  double s = f(12, 5, 7, 15, &lo, &hi, 0.95);
  g.Case("12 5 / 7 15, conf 0.95").Out("statistic", s).Out("lower", lo).Out("upper", hi);
  // lo and hi are shared by all calls in this function and must be reset before each one, or
  // limits from an earlier call could be recorded as new.
  lo = hi = kUnset;
  s = f(0, 9, 4, 11, &lo, &hi, 0.90);
  g.Case("0 9 / 4 11 (a zero cell), conf 0.90")
      .Out("statistic", s)
      .Out("lower", lo)
      .Out("upper", hi);
  for (const auto& t : kTables) {
    lo = hi = kUnset;
    s = f(t.a, t.b, t.c, t.d, &lo, &hi, 0.99);
    // The level in the name is needed: the first two tables were already recorded above at 0.95
    // and 0.90.
    g.Case(std::string(t.name) + ", conf 0.99")
        .Out("statistic", s)
        .Out("lower", lo)
        .Out("upper", hi);
  }
  for (double conf : {0.0, 1.0, kNaN}) {
    lo = hi = kUnset;
    s = f(12, 5, 7, 15, &lo, &hi, conf);
    g.Case("confidence " + golden::Recorder::Dec(conf))
        .Out("statistic", s)
        .Out("lower", lo)
        .Out("upper", hi);
  }
}
}  // namespace

// For the first table the cross-product ratio is 12 * 15 / (5 * 7), about 5.14. A zero cell makes
// such a ratio 0 or infinite, and its logarithm infinite, which the shared tables cover.
GOLDEN(rankscore, OddsRatio) { RunLimits(g, FN(OddsRatio)); }
GOLDEN(rankscore, RelativeRisk) { RunLimits(g, FN(RelativeRisk)); }

GOLDEN(rankscore, ROC) {
  auto f = FN(ROC);
  // 0.0 and -0.0 compare equal but differ in their bits, so they are ties within and across these
  // samples, and the thresholds can show which zero was kept.
  static const double kZeros[] = {0.0, -0.0, 1.0, 0.0, -1.0};
  static const double kZerosY[] = {-0.0, 0.0, 0.5, -0.0};
  static const double kNaNScores[] = {0.3, kNaN, 0.9};
  for (const auto& c : TwoSampleCases()) {
    // One slot per pooled value. If either size is not positive, n is 0 and the arrays are empty;
    // a plain sum would give 10 for the sizes -1 and 11.
    const int n = c.nx > 0 && c.ny > 0 ? c.nx + c.ny : 0;
    std::vector<double> tpr(n, kUnset), fpr(n, kUnset), thr(n, kUnset);
    double auc = kUnset, se = kUnset;
    const short r = f(c.x, c.nx, c.y, c.ny, tpr.data(), fpr.data(), thr.data(), &auc, &se);
    g.Case(c.name).Out("reversed", r);
    // The shared cases of up to 32 pooled values are written in full. The 300 vs 260 case has 560
    // and is thinned to 14 points, from index 0 to 520.
    if (n <= 40) {
      g.Out("tpr", tpr).Out("fpr", fpr).Out("thresholds", thr);
    } else {
      // A large curve: every 40th point.
      std::vector<double> t, u, h;
      for (int j = 0; j < n; j += 40) {
        t.push_back(tpr[j]);
        u.push_back(fpr[j]);
        h.push_back(thr[j]);
      }
      g.Out("tpr every 40th", t).Out("fpr every 40th", u).Out("thresholds every 40th", h);
    }
    // Added to the case opened above, whichever branch wrote the curve, so the area and its error
    // come from the full data even when the points are thinned.
    g.Out("auc", auc).Out("se", se);
  }
  struct {
    const char* name;
    const double* x;
    short nx;
    const double* y;
    short ny;
  } more[] = {
      {"zeros of both signs", kZeros, 5, kZerosY, 4},
      {"NaN in x", kNaNScores, 3, kY, 4},
      {"NaN in y", kY, 4, kNaNScores, 3},
  };
  for (const auto& c : more) {
    // Both sizes are positive in these rows, so the plain sum is enough: 9 slots for the zeros and
    // 7 for each NaN case.
    const int n = c.nx + c.ny;
    std::vector<double> tpr(n, kUnset), fpr(n, kUnset), thr(n, kUnset);
    double auc = kUnset, se = kUnset;
    const short r = f(c.x, c.nx, c.y, c.ny, tpr.data(), fpr.data(), thr.data(), &auc, &se);
    g.Case(c.name).Out("reversed", r).Out("tpr", tpr).Out("fpr", fpr).Out("thresholds", thr);
    g.Out("auc", auc).Out("se", se);
  }
}
