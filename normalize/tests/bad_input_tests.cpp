// Samples outside the callers' limits: the estimate still finishes inside
// its bracket; a NaN likelihood moves the upper end down every step.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/normalize.h"

namespace {

using Estimate = double (*)(const double*, short);

TEST(BadInput, NaNLikelihoodEndsAtTheLowerEnd) {
  const std::vector<double> one = {3.0};
  const std::vector<double> negative = {-1, 2, 3, 4};
  struct Case {
    Estimate f;
    const std::vector<double>* x;
    short n;
    double lo;
    const char* why;
  } cases[] = {
      {BoxCox, &negative, 4, -2, "Box–Cox of a negative value"},
      {ZellnerRevankar, &negative, 4, 1e-7, "Zellner–Revankar of a negative value"},
      {BoxCox, &one, 1, -2, "n = 1: the variance divides 0 by 0"},
      {YeoJohnson, &one, 1, -2, "n = 1"},
      {Manly, &one, 0, -2, "n = 0"},
      {Asinh, &one, 1, 1e-7, "n = 1"},
  };
  for (const auto& c : cases) {
    const double est = c.f(c.x->data(), c.n);
    EXPECT_GT(est, c.lo) << c.why;
    EXPECT_LT(est, c.lo + 1e-6) << c.why;
  }
  EXPECT_TRUE(std::isnan(BoxCoxML(negative.data(), 4, 0.5)));
  EXPECT_TRUE(std::isnan(JohnDraperML(one.data(), 1, 0.5)));
}

TEST(BadInput, NegativeCountEndsAtTheUpperEnd) {
  // No value is read; v = −0 makes every likelihood −∞, so each step ties
  // and moves the lower end up.
  const std::vector<double> x = {1, 2, 3, 4};
  struct Case {
    Estimate f;
    double hi;
  } cases[] = {{BoxCox, 2},     {Asinh, 2},      {ZellnerRevankar, 1},
               {YeoJohnson, 2}, {JohnDraper, 2}, {Manly, 2}};
  for (const auto& [f, hi] : cases) {
    const double est = f(x.data(), -3);
    EXPECT_LT(est, hi);
    EXPECT_GT(est, hi - 1e-6);
  }
  EXPECT_EQ(BoxCoxML(x.data(), -3, 0.5), -INFINITY);
}

TEST(BadInput, ConstantSampleStaysInsideTheBracket) {
  const std::vector<double> x(6, 2.5);
  struct Case {
    Estimate f;
    double lo, hi;
  } cases[] = {{BoxCox, -2, 2},     {Asinh, 1e-7, 2},    {ZellnerRevankar, 1e-7, 1},
               {YeoJohnson, -2, 2}, {JohnDraper, -2, 2}, {Manly, -2, 2}};
  for (const auto& [f, lo, hi] : cases) {
    const double est = f(x.data(), 6);
    EXPECT_GT(est, lo);
    EXPECT_LT(est, hi);
  }
}

TEST(BadInput, OverflowingTransformsDoNotStopTheSearch) {
  // e^(λx) overflows for |λx| > 709: the likelihood is infinite or NaN over
  // part of the bracket, and the estimate still ends inside it.
  const std::vector<double> x = {-900, 1, 2, 3, 900};
  const double est = Manly(x.data(), 5);
  EXPECT_GT(est, -2);
  EXPECT_LT(est, 2);
}

}  // namespace
