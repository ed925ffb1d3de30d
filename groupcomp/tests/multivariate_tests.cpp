// Multivariate two-sample tests: Kullback, Hotelling, JamesSue,
// PuriSenTamura and PuriSen.  Reference values were computed independently
// with R (cov, det, solve, rank).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/tests/samples.hpp"
#include "statsuite/groupcomp.h"

namespace {

using groupcomp_test::Columns;
using TwoSampleFn = double (*)(const double*, const double*, short, short, short);

struct Sample {
  std::vector<double> x;  // n x p, by columns
  short n;
};

// Two bivariate samples of 5 and 4 observations.
const Sample kA = {Columns({{2.1, 3.4, 1.9, 4.2, 2.8}, {3.0, 2.2, 4.1, 3.3, 2.9}}), 5};
const Sample kB = {Columns({{3.9, 5.1, 4.4, 3.6}, {4.4, 3.8, 5.2, 4.9}}), 4};
// The univariate pair X1 = {1, 2, 3}, X2 = {4, 5, 6, 8}.
const Sample kU1 = {{1, 2, 3}, 3};
const Sample kU2 = {{4, 5, 6, 8}, 4};

struct Case {
  const char* why;
  const Sample* first;
  const Sample* second;
  short p;
  double kullback, hotelling, james, tamura, purisen;
};

TEST(GroupcompMultivariate, ReferenceValues) {
  const Case cases[] = {
      {"p = 1: Hotelling is the squared pooled t, (12/7) 3.75^2 / 2.15", &kU1, &kU2, 1,
       2 * std::log(2.15) + 3 * std::log(2.15 / (35.0 / 12)), (12.0 / 7) * 3.75 * 3.75 / 2.15,
       (9.0 / 7) * 3.75 * 3.75 / (2.0 / 3 + 8.75 / 4), 1.33928571428571, 0.0496031746031746},
      {"p = 2, n1 = 5, n2 = 4", &kA, &kB, 2, 0.805346547504523, 31.8810165894593, 26.7239577264365,
       1.42198412698413, 0.0151081612586037},
      {"the samples exchanged: only James changes", &kB, &kA, 2, 0.805346547504523,
       31.8810165894593, 17.1033329449194, 1.42198412698413, 0.0151081612586037},
  };
  const std::pair<TwoSampleFn, double Case::*> fns[] = {{groupcomp::Kullback, &Case::kullback},
                                                        {groupcomp::Hotelling, &Case::hotelling},
                                                        {groupcomp::JamesSue, &Case::james},
                                                        {groupcomp::PuriSenTamura, &Case::tamura},
                                                        {groupcomp::PuriSen, &Case::purisen}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    for (const auto& [fn, want] : fns) {
      const double got = fn(c.first->x.data(), c.second->x.data(), c.first->n, c.second->n, c.p);
      EXPECT_NEAR(got, c.*want, 1e-11 * std::fabs(c.*want) + 1e-13);
    }
  }
}

TEST(GroupcompMultivariate, EqualCovariancesAndEqualMeansGiveZero) {
  // X2 is X1 shifted: identical covariance matrices, Kullback 0.
  const std::vector<double> x1 = Columns({{1, 3, 2, 6}, {2, 5, 2, 1}});
  const std::vector<double> shifted = Columns({{11, 13, 12, 16}, {-8, -5, -8, -9}});
  EXPECT_NEAR(::Kullback(x1.data(), shifted.data(), 4, 4, 2), 0, 1e-12);
  // X2 has the same mean vector (3, 2.5) as X1: d = 0 exactly.
  const std::vector<double> same_mean = Columns({{3, 4, 2}, {1, 4, 2.5}});
  EXPECT_EQ(::Hotelling(x1.data(), same_mean.data(), 4, 3, 2), 0);
  EXPECT_EQ(::JamesSue(x1.data(), same_mean.data(), 4, 3, 2), 0);
}

TEST(GroupcompMultivariate, RankStatisticsDependOnlyOnWithinVariableRanks) {
  // Each variable transformed by its own strictly increasing function.
  Sample a = kA, b = kB;
  auto move = [](Sample& s, short p) {
    for (short i = 0; i < s.n; ++i) {
      s.x[i] = std::exp(s.x[i]);
      if (p > 1) s.x[s.n + i] = 5 * s.x[s.n + i] * s.x[s.n + i] * s.x[s.n + i] - 2;
    }
  };
  move(a, 2);
  move(b, 2);
  for (TwoSampleFn fn : {::PuriSenTamura, ::PuriSen}) {
    EXPECT_DOUBLE_EQ(fn(a.x.data(), b.x.data(), 5, 4, 2), fn(kA.x.data(), kB.x.data(), 5, 4, 2));
  }
}

TEST(GroupcompMultivariate, SingularCovarianceGivesNaN) {
  // The second variable is twice the first: every covariance matrix, and
  // the covariance of the pooled ranks, is singular.
  const std::vector<double> x1 = Columns({{1, 2, 4}, {2, 4, 8}});
  const std::vector<double> x2 = Columns({{3, 5, 6, 9}, {6, 10, 12, 18}});
  for (TwoSampleFn fn : {::Kullback, ::Hotelling, ::JamesSue, ::PuriSenTamura, ::PuriSen}) {
    EXPECT_TRUE(std::isnan(fn(x1.data(), x2.data(), 3, 4, 2)));
  }
  // A variable constant over both samples: all pooled ranks tie.
  const std::vector<double> c1 = {7, 7}, c2 = {7, 7, 7};
  EXPECT_TRUE(std::isnan(::PuriSenTamura(c1.data(), c2.data(), 2, 3, 1)));
  EXPECT_TRUE(std::isnan(::Kullback(c1.data(), c2.data(), 2, 3, 1)));
}

TEST(GroupcompMultivariate, ShapesOutsideTheDomain) {
  const std::vector<double> x(8, 1.5);
  struct Shape {
    const char* why;
    short n1, n2, p;
    bool kullback_nan, hotelling_nan, tamura_nan, purisen_nan;
  } const shapes[] = {
      {"one observation in the first sample", 1, 3, 1, true, false, false, false},
      // N = 2: ranks 1 and 2 both score (1/3 - 1/2)^2 = (2/3 - 1/2)^2, zero variance.
      {"one observation in each sample", 1, 1, 1, true, true, false, true},
      {"empty sample", 0, 3, 1, true, true, true, true},
      {"no variables", 3, 3, 0, true, true, true, true},
      {"negative size", -2, 3, 1, true, true, true, true},
      {"p * p above 32767", 2, 2, 200, true, true, true, true},
      {"n1 + n2 above 32767", 20000, 20000, 1, true, true, true, true},
  };
  // Data that is not singular for the shapes the statistics accept.
  const std::vector<double> x1 = {1, 4, 2}, x2 = {3, 9, 5};
  for (const auto& s : shapes) {
    SCOPED_TRACE(s.why);
    const double* a = s.n1 <= 3 && s.p <= 1 ? x1.data() : x.data();
    const double* b = s.n2 <= 3 && s.p <= 1 ? x2.data() : x.data();
    EXPECT_EQ(std::isnan(::Kullback(a, b, s.n1, s.n2, s.p)), s.kullback_nan);
    EXPECT_EQ(std::isnan(::Hotelling(a, b, s.n1, s.n2, s.p)), s.hotelling_nan);
    EXPECT_EQ(std::isnan(::JamesSue(a, b, s.n1, s.n2, s.p)), s.hotelling_nan);
    EXPECT_EQ(std::isnan(::PuriSenTamura(a, b, s.n1, s.n2, s.p)), s.tamura_nan);
    EXPECT_EQ(std::isnan(::PuriSen(a, b, s.n1, s.n2, s.p)), s.purisen_nan);
  }
}

}  // namespace
