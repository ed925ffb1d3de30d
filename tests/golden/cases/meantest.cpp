// Golden cases of libmeantest.
#include "statsuite/meantest.h"

#include <cmath>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
// Two samples of unequal sizes and spreads, with ties inside and between.
const double kX[] = {5.1, 4.8, 6.2, 5.5, 4.8, 5.9, 6.4, 5.0, 5.7, 6.1};
// Eight values against kX's ten, with 5.9 the one value found in both. A count passed with this
// array must not exceed 8.
const double kY[] = {6.3, 7.1, 5.9, 6.8, 7.4, 6.0, 8.2, 6.6};
// 0.1 has no exact binary form, so partial sums round: 0.1 + 0.1 + 0.1 gives 0.30000000000000004.
// A variance built from such sums can come out tiny instead of 0.
const double kConstant[] = {0.1, 0.1, 0.1, 0.1, 0.1};
// Two values only, heavily tied.
const double kTiesX[] = {2, 2, 2, 3, 3, 3, 3, 2, 2, 3, 2};
// The six values sum to 15, so their mean is exactly 2.5. The one-sample case "mean equal to mu"
// relies on this.
const double kTiesY[] = {1, 4, 4, 1, 4, 1};
// A right-skewed sample for the skewness correction.
const double kSkewed[] = {0.2, 0.3, 0.3, 0.5, 0.6, 0.9, 1.4, 2.2, 3.9, 7.5};

// kX and kY with one value NaN or infinite.
const double kNaNX[] = {5.1, 4.8, 6.2, 5.5, NAN, 5.9, 6.4, 5.0, 5.7, 6.1};
// The NaN is at index 7, so a call must pass all 8 values to reach it; the paired table does so
// too.
const double kNaNY[] = {6.3, 7.1, 5.9, 6.8, 7.4, 6.0, 8.2, NAN};
const double kInfX[] = {5.1, 4.8, 6.2, 5.5, 4.8, 5.9, INFINITY, 5.0, 5.7, 6.1};
const double kAllInf[] = {INFINITY, INFINITY, INFINITY};

// kX and kY on a baseline of 1e8, and a constant sample there.
const double kOffsetX[] = {1e8 + 5.1, 1e8 + 4.8, 1e8 + 6.2, 1e8 + 5.5, 1e8 + 4.8,
                           1e8 + 5.9, 1e8 + 6.4, 1e8 + 5.0, 1e8 + 5.7, 1e8 + 6.1};
// Near 1e8 doubles are about 1.5e-8 apart, so the spread survives in the values. Their squares,
// near 1e16, are 2 apart, so a variance taken from raw sums of squares loses it.
const double kOffsetY[] = {1e8 + 6.3, 1e8 + 7.1, 1e8 + 5.9, 1e8 + 6.8,
                           1e8 + 7.4, 1e8 + 6.0, 1e8 + 8.2, 1e8 + 6.6};
const double kOffsetConstant[] = {1e8 + 0.1, 1e8 + 0.1, 1e8 + 0.1, 1e8 + 0.1};

// The largest samples the 16-bit counts allow, on a grid (exact values).
const std::vector<double>& LargeX() {
  // Built on the first call and kept until the program ends, so the data() pointers stored in the
  // case tables stay valid.
  static const std::vector<double> v = golden::Lcg(11).Values(32767, -4, 4);
  return v;
}
const std::vector<double>& LargeY() {
  static const std::vector<double> v = golden::Lcg(12).Values(32767, -3.5, 5);
  return v;
}

// One row of the table. It owns nothing: x and y point at the arrays above or at the static
// vectors, and a count may be smaller than its array.
struct TwoSamples {
  const char* name;
  const double* x;
  short n1;
  const double* y;
  short n2;
};

// The cases every two-sample test runs; the first is the battery's call.
std::vector<TwoSamples> TwoSampleCases() {
  // The empty and one-value rows still pass a real pointer, so the count alone marks them as
  // short. "NaN in y, x of one value" meets two conditions at once and thus pins which of them
  // decides the result.
  return {
      {"x 10 values, y 8 values", kX, 10, kY, 8},
      {"samples swapped", kY, 8, kX, 10},
      {"heavy ties", kTiesX, 11, kTiesY, 6},
      {"one sample constant", kConstant, 5, kY, 8},
      {"both samples constant", kConstant, 5, kConstant, 4},
      {"identical samples", kX, 10, kX, 10},
      {"two values each", kX, 2, kY, 2},
      {"one value in x", kX, 1, kY, 8},
      {"empty x", kX, 0, kY, 8},
      {"32767 values each", LargeX().data(), 32767, LargeY().data(), 32767},
      {"offset data (both + 1e8)", kOffsetX, 10, kOffsetY, 8},
      {"offset x, y near 0", kOffsetX, 10, kY, 8},
      {"offset constant x", kOffsetConstant, 4, kOffsetY, 8},
      {"NaN in x", kNaNX, 10, kY, 8},
      {"NaN in y", kX, 10, kNaNY, 8},
      {"NaN in y, x of one value", kX, 1, kNaNY, 8},
      {"infinite value in x", kInfX, 10, kY, 8},
      {"x all +inf", kAllInf, 3, kY, 8},
  };
}

// Records every case of TwoSampleCases for a test of signature (x, n1, y, n2, out).
template <class F>
void RecordTwoSample(F f, golden::Recorder& g) {
  for (const auto& c : TwoSampleCases()) {
    // Set anew for each case, so a call that leaves out unwritten records kUnset and not the
    // previous case's result.
    double out = kUnset;
    const double r = f(c.x, c.n1, c.y, c.n2, &out);
    g.Case(c.name).Out("value", r).Out("out", out);
  }
}

struct OneSample {
  const char* name;
  const double* x;
  short n;
  double mu;
};

std::vector<OneSample> OneSampleCases() {
  // The values of mu lie on both sides of the means: kX has mean 5.55 against 5.2, kY 6.7875
  // against 7.5.
  return {
      {"10 values, mu 5.2", kX, 10, 5.2},
      {"constant sample", kConstant, 5, 5.2},
      {"8 values, mu 7.5 above the mean", kY, 8, 7.5},
      {"skewed sample, mu 1", kSkewed, 10, 1},
      {"heavy ties, mu 2.5", kTiesX, 11, 2.5},
      {"mean equal to mu", kTiesY, 6, 2.5},
      {"two values", kX, 2, 5},
      {"three values", kX, 3, 5},
      {"one value", kX, 1, 5},
      {"empty sample", kX, 0, 5},
      {"32767 values, mu 0.01", LargeX().data(), 32767, 0.01},
      {"offset data, mu 1e8 + 5.2", kOffsetX, 10, 1e8 + 5.2},
      {"offset constant sample, mu 1e8", kOffsetConstant, 4, 1e8},
      {"NaN value", kNaNX, 10, 5.2},
      {"infinite value", kInfX, 10, 5.2},
      {"all +inf", kAllInf, 3, 5.2},
      {"NaN mu", kX, 10, NAN},
      {"NaN mu, constant sample", kConstant, 5, NAN},
      {"mu +inf", kX, 10, INFINITY},
  };
}

template <class F>
void RecordOneSample(F f, golden::Recorder& g) {
  for (const auto& c : OneSampleCases()) {
    double out = kUnset;
    // These tests take mu by address, in the place where a paired test takes y, so the row's own
    // field is passed.
    const double r = f(c.x, c.n, &c.mu, &out);
    g.Case(c.name).Out("value", r).Out("out", out);
  }
}
}  // namespace

GOLDEN(meantest, StudentTest) { RecordOneSample(FN(StudentTest), g); }

GOLDEN(meantest, StudentPairedTest) {
  auto f = FN(StudentPairedTest);
  // All the values subtracted lie in [4, 8), where doubles have one spacing, so each difference is
  // exactly 1 and the differences have no variance at all.
  static const double kShifted[] = {6.1, 5.8, 7.2, 6.5, 5.8, 6.9, 7.4, 6.0};  // kX + 1
  struct {
    const char* name;
    const double* x;
    const double* y;
    // One count serves both arrays, so it is bounded by the shorter one: 8 for kX with kY, 6 for
    // kTiesX with kTiesY.
    short n;
  } cases[] = {
      {"8 pairs", kX, kY, 8},
      {"y and x swapped", kY, kX, 8},
      {"all differences equal (x + 1)", kShifted, kX, 8},
      {"heavy ties", kTiesX, kTiesY, 6},
      {"two pairs", kX, kY, 2},
      {"one pair", kX, kY, 1},
      {"no pairs", kX, kY, 0},
      {"32767 pairs", LargeX().data(), LargeY().data(), 32767},
      {"offset pairs (both + 1e8)", kOffsetX, kOffsetY, 8},
      {"differences on a baseline of 1e8", kOffsetX, kY, 8},
      {"NaN in x", kNaNX, kY, 8},
      {"NaN in y", kX, kNaNY, 8},
      {"infinite value in x", kInfX, kY, 8},
      {"x all +inf", kAllInf, kY, 3},
  };
  for (const auto& c : cases) {
    double out = kUnset;
    // The count stands between the two samples here, unlike in the two-sample tests, so
    // RecordTwoSample cannot make this call.
    const double r = f(c.x, c.n, c.y, &out);
    g.Case(c.name).Out("value", r).Out("out", out);
  }
}

GOLDEN(meantest, StudentUnpairedTest) { RecordTwoSample(FN(StudentUnpairedTest), g); }
GOLDEN(meantest, WelchTest) { RecordTwoSample(FN(WelchTest), g); }
GOLDEN(meantest, CochranCoxTest) { RecordTwoSample(FN(CochranCoxTest), g); }
GOLDEN(meantest, PagurovaTest) { RecordTwoSample(FN(PagurovaTest), g); }
GOLDEN(meantest, FTest) { RecordTwoSample(FN(FTest), g); }
GOLDEN(meantest, CramerTest) { RecordTwoSample(FN(CramerTest), g); }
GOLDEN(meantest, ChenTest) { RecordOneSample(FN(ChenTest), g); }

GOLDEN(meantest, Transgression) {
  auto f = FN(Transgression);
  // There is no out parameter to record, so the shared cases are run here without RecordTwoSample.
  for (const auto& c : TwoSampleCases()) g.Case(c.name).Out("value", f(c.x, c.n1, c.y, c.n2));
}
