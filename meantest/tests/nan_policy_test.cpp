// The NaN policy of every export: a NaN in any data value or in the
// hypothesised mean gives a NaN result and a NaN level; so does an infinite
// data value, which leaves the sums and the variance without meaning.  One
// row per export and argument.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/meantest.h"

namespace {

using Vec = std::vector<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A call with one bad value put in; returns the result and sets *out (or
// leaves it NaN for Transgression, which writes no level).
using Call = std::function<double(double bad, double* out)>;

// Ordinary samples, with the bad value put at index `at` of one of them.
Vec X(double bad = 0, int at = -1) {
  Vec v = {5.1, 4.8, 6.2, 5.5, 4.8, 5.9};
  if (at >= 0) v[at] = bad;
  return v;
}
Vec Y(double bad = 0, int at = -1) {
  Vec v = {6.3, 7.1, 5.9, 6.8, 7.4};
  if (at >= 0) v[at] = bad;
  return v;
}

using TwoSample = double (*)(const double*, short, const double*, short, double*);
using OneSample = double (*)(const double*, short, const double*, double*);

Call InX(TwoSample f, int at, short n1 = 6) {
  return [=](double bad, double* out) { return f(X(bad, at).data(), n1, Y().data(), 5, out); };
}
Call InY(TwoSample f, int at, short n1 = 6) {
  return [=](double bad, double* out) { return f(X().data(), n1, Y(bad, at).data(), 5, out); };
}
Call InSample(OneSample f, int at) {
  return [=](double bad, double* out) {
    const double mu = 5;
    return f(X(bad, at).data(), 6, &mu, out);
  };
}
Call InMu(OneSample f) {
  return [=](double bad, double* out) { return f(X().data(), 6, &bad, out); };
}

struct Row {
  const char* export_name;
  const char* argument;
  Call call;
  bool infinity_too;  // an infinite value gives NaN as well
};

TEST(NaNPolicy, EveryDataArrayAndParameter) {
  const auto paired_x = [](int at) -> Call {
    return [=](double bad, double* out) {
      return StudentPairedTest(X(bad, at).data(), 5, Y().data(), out);
    };
  };
  const auto paired_y = [](int at) -> Call {
    return [=](double bad, double* out) {
      return StudentPairedTest(X().data(), 5, Y(bad, at).data(), out);
    };
  };
  const auto transgression = [](bool in_y, int at, short n1) -> Call {
    return [=](double bad, double* out) {
      *out = kNaN;
      return in_y ? Transgression(X().data(), n1, Y(bad, at).data(), 5)
                  : Transgression(X(bad, at).data(), n1, Y().data(), 5);
    };
  };
  const std::vector<Row> rows = {
      {"StudentTest", "x", InSample(StudentTest, 2), true},
      {"StudentTest", "x, first value", InSample(StudentTest, 0), true},
      {"StudentTest", "mu", InMu(StudentTest), false},
      {"StudentPairedTest", "x", paired_x(4), true},
      {"StudentPairedTest", "y", paired_y(0), true},
      {"StudentUnpairedTest", "x", InX(StudentUnpairedTest, 1), true},
      {"StudentUnpairedTest", "y", InY(StudentUnpairedTest, 4), true},
      {"StudentUnpairedTest", "y, x of one value", InY(StudentUnpairedTest, 4, 1), true},
      {"WelchTest", "x", InX(WelchTest, 5), true},
      {"WelchTest", "y", InY(WelchTest, 0), true},
      {"WelchTest", "y, x of one value", InY(WelchTest, 2, 1), true},
      {"CochranCoxTest", "x", InX(CochranCoxTest, 0), true},
      {"CochranCoxTest", "y", InY(CochranCoxTest, 3), true},
      {"CochranCoxTest", "x of one value", InX(CochranCoxTest, 0, 1), true},
      {"PagurovaTest", "x", InX(PagurovaTest, 2), true},
      {"PagurovaTest", "y", InY(PagurovaTest, 1), true},
      {"PagurovaTest", "y, x of one value", InY(PagurovaTest, 1, 1), true},
      {"FTest", "x", InX(FTest, 3), true},
      {"FTest", "y", InY(FTest, 2), true},
      {"FTest", "y, x of one value", InY(FTest, 2, 1), true},
      {"CramerTest", "x", InX(CramerTest, 1), true},
      {"CramerTest", "y", InY(CramerTest, 4), true},
      {"CramerTest", "y, x of one value", InY(CramerTest, 4, 1), true},
      {"ChenTest", "x", InSample(ChenTest, 3), true},
      {"ChenTest", "mu", InMu(ChenTest), false},
      {"Transgression", "x", transgression(false, 2, 6), true},
      {"Transgression", "y", transgression(true, 1, 6), true},
      {"Transgression", "y, x of one value", transgression(true, 1, 1), true},
  };
  for (const auto& r : rows) {
    for (double bad : {kNaN, kInf, -kInf}) {
      if (!std::isnan(bad) && !r.infinity_too) continue;
      double out = 0.25;
      const double result = r.call(bad, &out);
      EXPECT_TRUE(std::isnan(result)) << r.export_name << " / " << r.argument << " = " << bad;
      EXPECT_TRUE(std::isnan(out)) << r.export_name << " / " << r.argument << " = " << bad;
    }
  }
}

TEST(NaNPolicy, SamplesOfOneInfiniteValueAreNotConstant) {
  // Copies of +inf have no finite mean or variance: NaN, not the
  // zero-variance sentinel.
  const Vec inf(4, kInf), y = {1, 2, 3};
  const double mu = 0;
  double out = 0.25;
  EXPECT_TRUE(std::isnan(StudentTest(inf.data(), 4, &mu, &out)));
  EXPECT_TRUE(std::isnan(out));
  out = 0.25;
  EXPECT_TRUE(std::isnan(FTest(inf.data(), 4, inf.data(), 4, &out)));
  EXPECT_TRUE(std::isnan(out));
}

TEST(NaNPolicy, AnInfiniteMeanHypothesisIsNotNaN) {
  // mu = +inf is an extreme hypothesis, not a missing one: the one-sample
  // t statistic is +inf with level 1.
  const Vec x = X();
  const double mu = kInf;
  double out = 0;
  EXPECT_EQ(StudentTest(x.data(), 6, &mu, &out), kInf);
  EXPECT_EQ(out, 1.0);
}

}  // namespace
