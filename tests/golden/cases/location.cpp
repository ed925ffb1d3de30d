// Golden cases of liblocation.
#include "statsuite/location.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
// Twelve values with a tie (2.4 twice) and an outlier.
const double kSample[] = {3.1, 2.4, 5.9, 2.4, 4.4, 1.7, 3.8, 9.6, 2.9, 4.1, 3.3, 0.8};
const double kEqual[] = {2.5, 2.5, 2.5, 2.5, 2.5};
const double kWithNaN[] = {3.1, 2.4, std::numeric_limits<double>::quiet_NaN(), 2.4, 4.4};
}  // namespace

GOLDEN(location, Median) {
  auto f = FN(Median);
  struct {
    const char* name;
    const double* x;
    short n;
    double conf;
  } cases[] = {
      {"12 values with a tie, conf 0.95", kSample, 12, 0.95},
      {"11 values (odd n), conf 0.90", kSample, 11, 0.90},
      {"one value", kSample, 1, 0.95},
      {"two values", kSample, 2, 0.95},
      {"all equal", kEqual, 5, 0.95},
      {"empty sample", kSample, 0, 0.95},
      {"a NaN among the values", kWithNaN, 5, 0.95},
      {"conf NaN", kSample, 12, std::numeric_limits<double>::quiet_NaN()},
      {"conf 0", kSample, 12, 0.0},
      {"conf 1", kSample, 12, 1.0},
      {"conf -0.5", kSample, 12, -0.5},
  };
  for (const auto& c : cases) {
    double m = kUnset, lo = kUnset, hi = kUnset;
    f(c.x, c.n, c.conf, &m, &lo, &hi);
    g.Case(c.name).Out("median", m).Out("lower", lo).Out("upper", hi);
  }
}

namespace {
// Forty values drawn from a skewed shape, for the class-count searches.
const double kLong[] = {0.12, 0.35, 0.41, 0.58, 0.66, 0.71, 0.74, 0.89, 0.93, 1.02,
                        1.08, 1.11, 1.19, 1.25, 1.31, 1.38, 1.44, 1.52, 1.61, 1.70,
                        1.78, 1.85, 1.97, 2.06, 2.18, 2.31, 2.47, 2.62, 2.80, 3.01,
                        3.25, 3.52, 3.84, 4.21, 4.66, 5.20, 5.87, 6.71, 7.80, 9.35};
// Heavy ties: twenty values on four levels.
const double kTies[] = {2, 1, 3, 2, 2, 4, 1, 2, 3, 3, 2, 1, 4, 2, 3, 2, 1, 2, 3, 2};

struct Sample {
  const char* name;
  std::vector<double> x;
};

// The samples shared by the estimators; sizes run from 1 to a few thousand.
std::vector<Sample> Samples(short largest) {
  golden::Lcg lcg(20261226);
  return {
      {"12 values with a tie", {std::begin(kSample), std::end(kSample)}},
      {"11 values (odd n)", {kSample, kSample + 11}},
      {"7 values", {kSample, kSample + 7}},
      {"40 skewed values", {std::begin(kLong), std::end(kLong)}},
      {"20 values on four levels", {std::begin(kTies), std::end(kTies)}},
      {"all equal", {std::begin(kEqual), std::end(kEqual)}},
      {"one value", {kSample, kSample + 1}},
      {"two values", {kSample, kSample + 2}},
      {"signed zeros and an infinity",
       {0.0, -0.0, 1.5, std::numeric_limits<double>::infinity(), -2.0}},
      {"offset data", {1e9 + 0.5, 1e9 + 0.25, 1e9 + 1, 1e9 + 0.75, 1e9}},
      {"a NaN among the values", {3.1, 2.4, std::numeric_limits<double>::quiet_NaN(), 2.4, 4.4}},
      {"generated, largest size", lcg.Values(largest, -50, 50, 1.0 / 8)},
  };
}
}  // namespace

GOLDEN(location, PseudoMedian) {
  auto f = FN(PseudoMedian);
  for (const auto& s : Samples(255)) {
    for (double conf : {0.95, 0.99}) {
      double m = kUnset, lo = kUnset, hi = kUnset;
      f(s.x.data(), static_cast<short>(s.x.size()), conf, &m, &lo, &hi);
      g.Case(std::string(s.name) + ", conf " + (conf == 0.95 ? "0.95" : "0.99"))
          .Out("pseudoMedian", m)
          .Out("lower", lo)
          .Out("upper", hi);
    }
  }
  double m = kUnset, lo = kUnset, hi = kUnset;
  f(kSample, 0, 0.95, &m, &lo, &hi);
  g.Case("empty sample").Out("pseudoMedian", m).Out("lower", lo).Out("upper", hi);
  for (double conf : {std::numeric_limits<double>::quiet_NaN(), 0.0, 1.0}) {
    m = lo = hi = kUnset;
    f(kSample, 12, conf, &m, &lo, &hi);
    g.Case(std::isnan(conf) ? "conf NaN"
           : conf == 0      ? "conf 0"
                            : "conf 1")
        .Out("pseudoMedian", m)
        .Out("lower", lo)
        .Out("upper", hi);
  }
  std::vector<double> big(256, 1.0);
  m = lo = hi = kUnset;
  f(big.data(), 256, 0.95, &m, &lo, &hi);
  g.Case("256 values, above the limit").Out("pseudoMedian", m).Out("lower", lo).Out("upper", hi);
}

GOLDEN(location, MedianVar) {
  auto f = FN(MedianVar);
  for (const auto& s : Samples(4000)) {
    double a = kUnset, b = kUnset, c = kUnset;
    f(s.x.data(), static_cast<short>(s.x.size()), &a, &b, &c);
    g.Case(s.name).Out("medoid", a).Out("lowMedian", b).Out("highMedian", c);
  }
  double a = kUnset, b = kUnset, c = kUnset;
  f(kSample, 0, &a, &b, &c);
  g.Case("empty sample").Out("medoid", a).Out("lowMedian", b).Out("highMedian", c);
}

GOLDEN(location, Inter) {
  auto f = FN(Inter);
  for (const auto& s : Samples(30000)) {
    double q1 = kUnset, q3 = kUnset;
    f(s.x.data(), static_cast<short>(s.x.size()), &q1, &q3);
    g.Case(s.name).Out("q1", q1).Out("q3", q3);
  }
}

GOLDEN(location, InterRange) {
  auto f = FN(InterRange);
  for (const auto& s : Samples(30000))
    g.Case(s.name).Out("value", f(s.x.data(), static_cast<short>(s.x.size())));
}

GOLDEN(location, ClassesOptimal) {
  auto f = FN(ClassesOptimal);
  for (const auto& s : Samples(600))
    g.Case(s.name).Out("value", f(s.x.data(), static_cast<short>(s.x.size())));
}

GOLDEN(location, ShimazakiShinomoto) {
  auto f = FN(ShimazakiShinomoto);
  for (const auto& s : Samples(600)) {
    const short n = static_cast<short>(s.x.size());
    const long entries = n > 2 ? n - 2 : 1;
    std::vector<double> cost(entries, kUnset), width(entries, kUnset);
    const short m = f(s.x.data(), n, cost.data(), width.data());
    g.Case(s.name).Out("value", m).Out("cost", cost).Out("width", width);
  }
}
