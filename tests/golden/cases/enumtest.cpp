// Golden cases of libenumtest.
#include "statsuite/enumtest.h"

#include <limits>
#include <string>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const double kX[] = {1.8, 2.4, 2.9, 3.1, 2.4};
const double kY[] = {3.3, 2.4, 4.2, 5.0, 5.6, 0.7};
// Heavy ties: three distinct values.
const double kTieX[] = {1, 2, 2, 3, 1, 2, 3};
const double kTieY[] = {2, 2, 3, 3, 1, 3, 2, 2};
const double kEqual[] = {4, 4, 4, 4, 4, 4, 4, 4};
const double kInfX[] = {-kInf, 1.0, 2.0, kInf};
const double kInfY[] = {0.5, kInf, 3.0, -1.0};
const double kXNaN[] = {1.8, kNaN, 2.9, 3.1, 2.4};
const double kAllNaN[] = {kNaN, kNaN, kNaN, kNaN, kNaN};

const std::vector<double>& SixteenX() {
  static const std::vector<double> v = golden::Lcg(21).Values(16, 0, 8, 1.0 / 4);
  return v;
}
const std::vector<double>& SixteenY() {
  static const std::vector<double> v = golden::Lcg(22).Values(16, 0, 8, 1.0 / 4);
  return v;
}
const std::vector<double>& Larger() {
  static const std::vector<double> v = golden::Lcg(23).Values(200, 0, 30, 1.0 / 2);
  return v;
}

struct TwoSampleCase {
  const char* name;
  const double* x;
  short nx;
  const double* y;
  short ny;
};
// The battery's calls first.
std::vector<TwoSampleCase> TwoSampleCases() {
  return {
      {"5 vs 6 with a tie", kX, 5, kY, 6},
      {"empty x", kX, 0, kY, 6},
      {"heavy ties 7 vs 8", kTieX, 7, kTieY, 8},
      {"all equal 4 vs 4", kEqual, 4, kEqual, 4},
      {"one value each", kX, 1, kY, 1},
      {"infinities", kInfX, 4, kInfY, 4},
      {"10 vs 10 on a grid", SixteenX().data(), 10, SixteenY().data(), 10},
      {"negative size", kX, -1, kY, 6},
      {"NaN in x", kXNaN, 5, kY, 6},
      {"NaN in y", kY, 6, kXNaN, 5},
      {"x all NaN", kAllNaN, 5, kY, 6},
  };
}

template <class F>
void RunTwoSample(golden::Recorder& g, F f, bool large) {
  for (const auto& c : TwoSampleCases()) {
    double p = kUnset;
    const double s = f(c.x, c.nx, c.y, c.ny, &p);
    g.Case(c.name).Out("statistic", s).Out("p", p);
  }
  if (large) {
    double p = kUnset;
    const double s = f(Larger().data(), 120, Larger().data() + 120, 80, &p);
    g.Case("120 vs 80 on a grid").Out("statistic", s).Out("p", p);
  }
}

struct PairedCase {
  const char* name;
  const double* x;
  short n;
  const double* y;
};
std::vector<PairedCase> PairedCases() {
  return {
      {"5 pairs", kX, 5, kY},
      {"no pairs", kX, 0, kY},
      {"17 pairs (above the limit)", Larger().data(), 17, Larger().data() + 100},
      {"tied pairs", kTieX, 7, kTieY},
      {"all equal pairs", kEqual, 6, kEqual},
      {"one pair", kX, 1, kY},
      {"infinities", kInfX, 4, kInfY},
      {"16 pairs on a grid", SixteenX().data(), 16, SixteenY().data()},
      {"NaN in x", kXNaN, 5, kY},
      {"NaN in y", kY, 5, kXNaN},
  };
}

template <class F>
void RunPaired(golden::Recorder& g, F f, bool large) {
  for (const auto& c : PairedCases()) {
    double p = kUnset;
    const double s = f(c.x, c.n, c.y, &p);
    g.Case(c.name).Out("statistic", s).Out("p", p);
  }
  if (large) {
    double p = kUnset;
    const double s = f(Larger().data(), 100, Larger().data() + 100, &p);
    g.Case("100 pairs on a grid").Out("statistic", s).Out("p", p);
  }
}

struct TableCase {
  const char* name;
  double a, b, c, d;
};
const TableCase kTables[] = {
    {"7 2 / 3 9", 7, 2, 3, 9},
    {"2 3 / 1 0", 2, 3, 1, 0},
    {"negative cell", -1, 3, 1, 0},
    {"0 3 / 5 2", 0, 3, 5, 2},
    {"empty table", 0, 0, 0, 0},
    {"balanced 5 5 / 5 5", 5, 5, 5, 5},
    {"empty column", 4, 0, 6, 0},
    {"fractional cell", 2.5, 3, 1, 4},
    {"30 12 / 10 28", 30, 12, 10, 28},
    {"infinite cell", kInf, 1, 1, 1},
    {"total above 32767", 20000, 1, 1, 20000},
    {"NaN cell", 7, kNaN, 3, 9},
};
}  // namespace

GOLDEN(enumtest, RandomITest) { RunTwoSample(g, FN(RandomITest), false); }
GOLDEN(enumtest, RandomTest) { RunPaired(g, FN(RandomTest), false); }
GOLDEN(enumtest, WilcoxonExact) { RunTwoSample(g, FN(WilcoxonExact), false); }
GOLDEN(enumtest, WilcoxonSignedExact) { RunPaired(g, FN(WilcoxonSignedExact), false); }
GOLDEN(enumtest, SignTest) { RunPaired(g, FN(SignTest), true); }
GOLDEN(enumtest, WaldWolfowitzTest) { RunTwoSample(g, FN(WaldWolfowitzTest), true); }

GOLDEN(enumtest, FisherTest) {
  auto f = FN(FisherTest);
  for (const auto& t : kTables) {
    double neg = kUnset, pos = kUnset;
    const double z = f(t.a, t.b, t.c, t.d, &neg, &pos);
    g.Case(t.name).Out("statistic", z).Out("negativePart", neg).Out("positivePart", pos);
  }
  double neg = kUnset, pos = kUnset;
  const double z = f(3000, 2500, 2400, 3100, &neg, &pos);
  g.Case("3000 2500 / 2400 3100")
      .Out("statistic", z)
      .Out("negativePart", neg)
      .Out("positivePart", pos);
}

GOLDEN(enumtest, BarnardTest) {
  auto f = FN(BarnardTest);
  const TableCase first[] = {
      {"7 2 / 3 9", 7, 2, 3, 9}, {"0 3 / 5 2", 0, 3, 5, 2}, {"empty table", 0, 0, 0, 0}};
  for (const auto& t : first) {
    double p = kUnset, pi = kUnset;
    const double z = f(t.a, t.b, t.c, t.d, &p, &pi);
    g.Case(t.name).Out("statistic", z).Out("p", p).Out("pi", pi);
  }
  for (const auto& t : kTables) {
    if (std::string(t.name) == "7 2 / 3 9" || std::string(t.name) == "0 3 / 5 2" ||
        std::string(t.name) == "empty table")
      continue;
    double p = kUnset, pi = kUnset;
    const double z = f(t.a, t.b, t.c, t.d, &p, &pi);
    g.Case(t.name).Out("statistic", z).Out("p", p).Out("pi", pi);
  }
}

namespace {
struct PairCountCase {
  const char* name;
  double b, c;
};
const PairCountCase kPairCounts[] = {
    {"10 vs 4", 10, 4},        {"0 vs 0", 0, 0},
    {"6 vs 6", 6, 6},          {"5 vs 5.5 (difference below 1)", 5, 5.5},
    {"0 vs 1", 0, 1},          {"3000 vs 2900", 3000, 2900},
    {"negative count", -1, 4}, {"infinite count", kInf, 4},
    {"NaN b", kNaN, 5},        {"NaN c", 5, kNaN},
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

GOLDEN(enumtest, McNemarExact) { RunPairCounts(g, FN(McNemarExact)); }
GOLDEN(enumtest, McNemarTest) { RunPairCounts(g, FN(McNemarTest)); }
GOLDEN(enumtest, McNemarYates) { RunPairCounts(g, FN(McNemarYates)); }
