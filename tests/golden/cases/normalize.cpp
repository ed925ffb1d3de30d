// Golden cases of libnormalize.
#include "statsuite/normalize.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "golden.hpp"

namespace {
// Twelve positive values (a right-skewed sample) and twelve of both signs.
const double kPositive[] = {0.375867, 0.445376, 2.888966, 0.445956, 0.968001, 2.421507,
                            0.557886, 0.894311, 1.116796, 1.06586,  0.293741, 1.079114};
// The first value is negative and the second positive, so the cases of one and two values taken
// from this array cover a lone negative value and a pair of opposite signs.
const double kMixed[] = {-0.524599, 0.469605,  1.048762, -0.25919, 0.724036, 1.837364,
                         -0.186945, -0.556703, 0.415738, 0.280878, 2.000601, -0.723233};
// Three distinct positive values, heavily tied.
const double kTies[] = {1, 2, 2, 4, 4, 4, 4, 2, 1, 4, 4, 2};
// 1, 2, 4, ..., 128: Box-Cox's estimate is near 0.
const double kGeometric[] = {1, 2, 4, 8, 16, 32, 64, 128};
// 1.5 and its small multiples are exact in binary: the sum is 6 and the mean 1.5 without rounding,
// so the variance is exactly 0.
const double kConstant[] = {1.5, 1.5, 1.5, 1.5};
// kPositive's first values with one NaN or infinite value.
const double kNaN[] = {0.375867, 0.445376, NAN, 0.445956, 0.968001, 2.421507};
// The infinite value is last here and first in kMinusInf; both need the full count of 6 to be sure
// of covering it.
const double kInf[] = {0.375867, 0.445376, 2.888966, 0.445956, 0.968001, INFINITY};
const double kMinusInf[] = {-INFINITY, 0.445376, 2.888966, 0.445956, 0.968001, 2.421507};

// SciPy's boxcox_normmax test sample: logs of 50 gamma(5) variates + 5.
const double kLogGamma[] = {
    6.444154911077181,  6.7543428422909448, 7.3352046315863539, 7.1246950191350304,
    6.8768470596340876, 7.0681707919861019, 6.9738178084775351, 5.870972163853887,
    7.1092291701928527, 6.925041559343196,  6.3302307482911981, 6.2795726443761959,
    6.7534985784398343, 7.7594850604078847, 6.0260194840824948, 6.6773557383478455,
    6.7736044803462692, 6.1904989861664657, 6.128688033671625,  6.1129266906221513,
    6.7891426534449142, 6.0026934886882142, 6.6907127671331317, 5.7252744681344989,
    6.0536370889040061, 6.7105052233459688, 6.1694397186609198, 6.5726185219187183,
    6.6525134345686947, 7.0993623063176612, 6.0815329296483966, 6.8724328741333647,
    6.2179529279590309, 6.5635060121031916, 6.8356788985264432, 6.5295499869209861,
    5.2223662377186866, 5.849841816673643,  7.0007136944475477, 6.9715549489288424,
    6.2980248156429308, 6.2376042396416915, 6.0805040429467532, 6.5641062253815656,
    5.9500637423081928, 6.9752387946304815, 7.2847363184252814, 6.478909639026865,
    6.9356042692385254, 6.6263285125278655,
};
// Values near 1e7 with spread 1: transformed at λ = 1 they sit on a
// baseline where the one-pass variance cancels.
const double kOffset[] = {1e7 + 0.25, 1e7 + 0.5,   1e7 + 1.75, 1e7 + 0.125,
                          1e7 + 1,    1e7 + 0.625, 1e7 + 1.5,  1e7 + 0.875};

// The largest sample a 16-bit count allows, on a grid: positive and mixed.
const std::vector<double>& LargePositive() {
  // The lower bound of 0.125 keeps the values above 0, inside the domain of the positive-only
  // families.
  static const std::vector<double> v = golden::Lcg(21).Values(32767, 0.125, 6);
  return v;
}
const std::vector<double>& LargeMixed() {
  // The range from -2 to 3 spans 0, so a transform that treats the signs separately meets both in
  // one sample.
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
  // Just the rows built on main and the large row depend on the flag. The tied, geometric,
  // constant and SciPy samples are positive throughout and so suit both kinds of family.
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
      {"SciPy loggamma sample (50 values)", kLogGamma, 50},
      {"NaN value", kNaN, 6},
      {"+inf value", kInf, 6},
      {"-inf value", kMinusInf, 6},
  };
}

template <class F>
void RecordEstimate(F f, bool positive, golden::Recorder& g) {
  for (const auto& s : Samples(positive)) g.Case(s.name).Out("value", f(s.x, s.n));
  // 0 is an ordinary value for the families that accept both signs, so the domain case below is
  // for the positive-only ones.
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
  // The scale families get no negative parameter. For Box-Cox, (x^λ − 1)/λ turns into log x at λ =
  // 0, and close to 0 the subtraction cancels: with x = 2.5 and λ = 1e-8 the numerator is about
  // 9.2e-9, which leaves some seven digits. Hence both 0 and 1e-8 are tried.
  const std::vector<double> params = scale ? std::vector<double>{0.3, 0.5, 1e-8, 1e-7, 1, 2, 0}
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
  // Four samples by seven parameters give 28 cases, each named after both.
  for (const auto& s : samples) {
    for (double p : params) {
      char name[96];
      // %g keeps six significant digits, enough to tell 1e-8 from 1e-7. Two parameters that agree
      // in those digits would produce the same case name.
      std::snprintf(name, sizeof name, "%s, parameter %g", s.name, p);
      g.Case(name).Out("value", f(s.x, s.n, p));
    }
  }
  // At λ = 1 Box-Cox gives x − 1. The sum of squares then nears 8e14, where doubles are 1/8 apart,
  // while the squared deviations add up to just 2.3 or so.
  g.Case("offset data near 1e7, parameter 1").Out("value", f(kOffset, 8, 1));
  // Ordinary data with a NaN parameter, then the reverse: each call has one bad input, so the
  // recorded value can be traced to it.
  g.Case("12 values, parameter NaN").Out("value", f(main, 12, NAN));
  g.Case("NaN value, parameter 0.5").Out("value", f(kNaN, 6, 0.5));
  g.Case("+inf value, parameter 0.5").Out("value", f(kInf, 6, 0.5));
  g.Case("-inf value, parameter 0.5").Out("value", f(kMinusInf, 6, 0.5));
  g.Case("32767 values, parameter 0.5")
      .Out("value", f(positive ? LargePositive().data() : LargeMixed().data(), 32767, 0.5));
}

template <class F>
void RecordTransform(F f, golden::Recorder& g) {
  // Every family gets the same pairs, including those outside its domain. With (1e300, 2) a square
  // overflows, and with (800, 1) an exponential does, as exp passes the double range near 709.8.
  // The pair (0, NaN) shows whether a shortcut for x = 0 hides the NaN.
  struct {
    double x, p;
  } cases[] = {{2.5, 0.5}, {-0.7, 0},  {0.7, 0},  {2.5, 0.3},      {4, 0.5},
               {0, 0.5},   {-0.0, 1},  {-1, 0.5}, {-1, 2},         {1, 1},
               {1, 1e-8},  {-3, -1.5}, {3, -2},   {1e300, 2},      {800, 1},
               {NAN, 0.5}, {1, NAN},   {0, NAN},  {INFINITY, 0.5}, {-INFINITY, 1}};
  for (const auto& c : cases) {
    char name[64];
    // %g prints −0.0 as "-0", so the sign of the zero stays visible in the name.
    std::snprintf(name, sizeof name, "x %g, parameter %g", c.x, c.p);
    g.Case(name).Out("value", f(c.x, c.p));
  }
}
}  // namespace

GOLDEN(normalize, BoxCox) { RecordEstimate(FN(BoxCox), true, g); }
// The two flags are positive and scale, in that order: positive data here, with parameters of both
// signs.
GOLDEN(normalize, BoxCoxML) { RecordLikelihood(FN(BoxCoxML), true, false, g); }
GOLDEN(normalize, BoxCoxTransform) { RecordTransform(FN(BoxCoxTransform), g); }

GOLDEN(normalize, Asinh) { RecordEstimate(FN(Asinh), false, g); }
// The reverse of Box-Cox: data of both signs, with the parameter list of the scale families.
GOLDEN(normalize, AsinhML) { RecordLikelihood(FN(AsinhML), false, true, g); }
GOLDEN(normalize, AsinhTransform) { RecordTransform(FN(AsinhTransform), g); }

GOLDEN(normalize, ZellnerRevankar) { RecordEstimate(FN(ZellnerRevankar), true, g); }
// Both flags are set, so the data are positive and the parameters come from the scale list.
GOLDEN(normalize, ZellnerRevankarML) { RecordLikelihood(FN(ZellnerRevankarML), true, true, g); }
GOLDEN(normalize, ZellnerRevankarTransform) { RecordTransform(FN(ZellnerRevankarTransform), g); }

GOLDEN(normalize, YeoJohnson) { RecordEstimate(FN(YeoJohnson), false, g); }
GOLDEN(normalize, YeoJohnsonML) { RecordLikelihood(FN(YeoJohnsonML), false, false, g); }
GOLDEN(normalize, YeoJohnsonTransform) { RecordTransform(FN(YeoJohnsonTransform), g); }

GOLDEN(normalize, JohnDraper) { RecordEstimate(FN(JohnDraper), false, g); }
GOLDEN(normalize, JohnDraperML) { RecordLikelihood(FN(JohnDraperML), false, false, g); }
GOLDEN(normalize, JohnDraperTransform) { RecordTransform(FN(JohnDraperTransform), g); }

GOLDEN(normalize, Manly) { RecordEstimate(FN(Manly), false, g); }
// Manly's transform rests on exp(λx), so the shared offset case, with x near 1e7 and λ = 1, asks
// for an exponent far beyond the double range.
GOLDEN(normalize, ManlyML) { RecordLikelihood(FN(ManlyML), false, false, g); }
GOLDEN(normalize, ManlyTransform) { RecordTransform(FN(ManlyTransform), g); }
