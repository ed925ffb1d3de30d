// Golden cases of libnormalize.
#include <cmath>
#include <cstdio>
#include <vector>

#include "golden.hpp"
#include "statsuite/normalize.h"

namespace {
// Twelve positive values (a right-skewed sample) and twelve of both signs.
const double kPositive[] = {0.375867, 0.445376, 2.888966, 0.445956, 0.968001, 2.421507,
                            0.557886, 0.894311, 1.116796, 1.06586,  0.293741, 1.079114};
const double kMixed[] = {-0.524599, 0.469605, 1.048762, -0.25919, 0.724036, 1.837364,
                         -0.186945, -0.556703, 0.415738, 0.280878, 2.000601, -0.723233};
// Three distinct positive values, heavily tied.
const double kTies[] = {1, 2, 2, 4, 4, 4, 4, 2, 1, 4, 4, 2};
// 1, 2, 4, ..., 128: Box-Cox's estimate is near 0.
const double kGeometric[] = {1, 2, 4, 8, 16, 32, 64, 128};
const double kConstant[] = {1.5, 1.5, 1.5, 1.5};
// kPositive's first values with one NaN or infinite value.
const double kNaN[] = {0.375867, 0.445376, NAN, 0.445956, 0.968001, 2.421507};
const double kInf[] = {0.375867, 0.445376, 2.888966, 0.445956, 0.968001, INFINITY};
const double kMinusInf[] = {-INFINITY, 0.445376, 2.888966, 0.445956, 0.968001, 2.421507};

// The largest sample a 16-bit count allows, on a grid: positive and mixed.
const std::vector<double>& LargePositive() {
  static const std::vector<double> v = golden::Lcg(21).Values(32767, 0.125, 6);
  return v;
}
const std::vector<double>& LargeMixed() {
  static const std::vector<double> v = golden::Lcg(22).Values(32767, -2, 3);
  return v;
}

struct Sample {
  const char* name;
  const double* x;
  short n;
};

// Samples for a family: positive-only families get positive data, the
// others mixed data; the first case is the battery's call.
std::vector<Sample> Samples(bool positive) {
  const double* main = positive ? kPositive : kMixed;
  return {
      {"12 values", main, 12},
      {"heavy ties", kTies, 12},
      {"geometric 1 .. 128", kGeometric, 8},
      {"constant sample", kConstant, 4},
      {"two values", main, 2},
      {"one value", main, 1},
      {"empty sample", main, 0},
      {"32767 values", positive ? LargePositive().data() : LargeMixed().data(), 32767},
      {"NaN value", kNaN, 6},
      {"+inf value", kInf, 6},
      {"-inf value", kMinusInf, 6},
  };
}

template <class F>
void RecordEstimate(F f, bool positive, golden::Recorder& g) {
  for (const auto& s : Samples(positive)) g.Case(s.name).Out("value", f(s.x, s.n));
  if (!positive) return;
  static const double kWithZero[] = {0.5, 1.2, 0, 2.2};
  g.Case("a value outside the domain (0)").Out("value", f(kWithZero, 4));
}

// Log-likelihoods at parameters reaching each branch: the family's special
// value (0 or, for the scale families, tiny), ordinary values and the
// bracket's ends.
template <class F>
void RecordLikelihood(F f, bool positive, bool scale, golden::Recorder& g) {
  const double* main = positive ? kPositive : kMixed;
  const std::vector<double> params =
      scale ? std::vector<double>{0.3, 0.5, 1e-8, 1e-7, 1, 2, 0}
            : std::vector<double>{0.5, 1e-8, 0, -1.5, 2, -2, 1};
  struct {
    const char* name;
    const double* x;
    short n;
  } samples[] = {
      {"12 values", main, 12},
      {"heavy ties", kTies, 12},
      {"constant sample", kConstant, 4},
      {"one value", main, 1},
  };
  for (const auto& s : samples) {
    for (double p : params) {
      char name[96];
      std::snprintf(name, sizeof name, "%s, parameter %g", s.name, p);
      g.Case(name).Out("value", f(s.x, s.n, p));
    }
  }
  g.Case("12 values, parameter NaN").Out("value", f(main, 12, NAN));
  g.Case("NaN value, parameter 0.5").Out("value", f(kNaN, 6, 0.5));
  g.Case("+inf value, parameter 0.5").Out("value", f(kInf, 6, 0.5));
  g.Case("-inf value, parameter 0.5").Out("value", f(kMinusInf, 6, 0.5));
  g.Case("32767 values, parameter 0.5")
      .Out("value", f(positive ? LargePositive().data() : LargeMixed().data(), 32767, 0.5));
}

template <class F>
void RecordTransform(F f, golden::Recorder& g) {
  struct {
    double x, p;
  } cases[] = {{2.5, 0.5}, {-0.7, 0}, {0.7, 0}, {2.5, 0.3}, {4, 0.5},  {0, 0.5},
               {-0.0, 1},  {-1, 0.5}, {-1, 2},  {1, 1},     {1, 1e-8}, {-3, -1.5},
               {3, -2},    {1e300, 2}, {800, 1}, {NAN, 0.5}, {1, NAN}, {0, NAN},
               {INFINITY, 0.5}, {-INFINITY, 1}};
  for (const auto& c : cases) {
    char name[64];
    std::snprintf(name, sizeof name, "x %g, parameter %g", c.x, c.p);
    g.Case(name).Out("value", f(c.x, c.p));
  }
}
}  // namespace

GOLDEN(normalize, BoxCox) { RecordEstimate(FN(BoxCox), true, g); }
GOLDEN(normalize, BoxCoxML) { RecordLikelihood(FN(BoxCoxML), true, false, g); }
GOLDEN(normalize, BoxCoxTransform) { RecordTransform(FN(BoxCoxTransform), g); }

GOLDEN(normalize, Asinh) { RecordEstimate(FN(Asinh), false, g); }
GOLDEN(normalize, AsinhML) { RecordLikelihood(FN(AsinhML), false, true, g); }
GOLDEN(normalize, AsinhTransform) { RecordTransform(FN(AsinhTransform), g); }

GOLDEN(normalize, ZellnerRevankar) { RecordEstimate(FN(ZellnerRevankar), true, g); }
GOLDEN(normalize, ZellnerRevankarML) { RecordLikelihood(FN(ZellnerRevankarML), true, true, g); }
GOLDEN(normalize, ZellnerRevankarTransform) { RecordTransform(FN(ZellnerRevankarTransform), g); }

GOLDEN(normalize, YeoJohnson) { RecordEstimate(FN(YeoJohnson), false, g); }
GOLDEN(normalize, YeoJohnsonML) { RecordLikelihood(FN(YeoJohnsonML), false, false, g); }
GOLDEN(normalize, YeoJohnsonTransform) { RecordTransform(FN(YeoJohnsonTransform), g); }

GOLDEN(normalize, JohnDraper) { RecordEstimate(FN(JohnDraper), false, g); }
GOLDEN(normalize, JohnDraperML) { RecordLikelihood(FN(JohnDraperML), false, false, g); }
GOLDEN(normalize, JohnDraperTransform) { RecordTransform(FN(JohnDraperTransform), g); }

GOLDEN(normalize, Manly) { RecordEstimate(FN(Manly), false, g); }
GOLDEN(normalize, ManlyML) { RecordLikelihood(FN(ManlyML), false, false, g); }
GOLDEN(normalize, ManlyTransform) { RecordTransform(FN(ManlyTransform), g); }
