// The NaN policy of every export: a NaN in any floating argument, or a
// probability outside [0, 1] given to an inverse (a level outside (0, 1) to
// the outlier criteria), gives NaN.  One row per export and argument.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "statsuite/tailprob.h"

namespace {

// A NaN compares false with every number, so a check written as p < 0 || p > 1 lets it through.
// That is why the table tests NaN and out-of-range values in separate rows.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One call with a single bad argument. Holding the call instead of its result gives exports with
// one to four parameters a common signature and delays each call until the loop reaches its row.
struct Row {
  const char* export_name;
  // The bare parameter name when NaN is passed, or name and value, as in p = 1.5, when a finite
  // number lies outside the domain. It serves only the failure message.
  const char* argument;
  // The other arguments of a call must be valid, or a NaN caused by one of them would hide a
  // missing check on the named one.
  std::function<double()> call;
};

// tailprob's own functions take the counts n, k and nu as short, which cannot hold a NaN, so the
// rows for the outlier criteria, the studentized range and Dunn's level vary only their floating
// argument.
TEST(NanPolicy, NaNOrOutOfDomainArgumentGivesNaN) {
  // The finite bad values follow the domain. An inverse accepts the probabilities 0 and 1, so its
  // rows step outside them, with -0.1 or 1.5 for example; the outlier criteria exclude the ends,
  // so alpha = 1 and alpha = 0 must already give NaN. A new floating parameter needs its own row,
  // since nothing here notices one that is absent.
  const Row rows[] = {
      {"NormalDistribution", "x", [] { return NormalDistribution(kNaN); }},
      {"InverseNormalDistribution", "p", [] { return InverseNormalDistribution(kNaN); }},
      {"InverseNormalDistribution", "p = -0.1", [] { return InverseNormalDistribution(-0.1); }},
      {"InverseNormalDistribution", "p = 1.5", [] { return InverseNormalDistribution(1.5); }},
      {"ChiSquareDistribution", "df", [] { return ChiSquareDistribution(kNaN, 3); }},
      {"ChiSquareDistribution", "x", [] { return ChiSquareDistribution(3, kNaN); }},
      {"FDistribution", "df1", [] { return FDistribution(kNaN, 10, 2); }},
      {"FDistribution", "df2", [] { return FDistribution(3, kNaN, 2); }},
      {"FDistribution", "f", [] { return FDistribution(3, 10, kNaN); }},
      {"TDistribution", "df", [] { return TDistribution(kNaN, 1); }},
      {"TDistribution", "t", [] { return TDistribution(10, kNaN); }},
      {"InverseTDistribution", "df", [] { return InverseTDistribution(kNaN, 0.975); }},
      {"InverseTDistribution", "df = 0", [] { return InverseTDistribution(0, 0.975); }},
      {"InverseTDistribution", "p", [] { return InverseTDistribution(10, kNaN); }},
      {"InverseTDistribution", "p = 1.5", [] { return InverseTDistribution(10, 1.5); }},
      {"NormalIntegral", "x", [] { return NormalIntegral(kNaN); }},
      {"InverseChiSquareDistribution", "df",
       [] { return InverseChiSquareDistribution(kNaN, 0.05); }},
      {"InverseChiSquareDistribution", "p", [] { return InverseChiSquareDistribution(3, kNaN); }},
      {"InverseChiSquareDistribution", "p = -0.5",
       [] { return InverseChiSquareDistribution(3, -0.5); }},
      {"ChiSquareDistributionNC", "df", [] { return ChiSquareDistributionNC(kNaN, 1, 2); }},
      {"ChiSquareDistributionNC", "nc", [] { return ChiSquareDistributionNC(3, kNaN, 2); }},
      {"ChiSquareDistributionNC", "x", [] { return ChiSquareDistributionNC(3, 1, kNaN); }},
      {"InverseChiSquareDistributionNC", "df",
       [] { return InverseChiSquareDistributionNC(kNaN, 1, 0.05); }},
      {"InverseChiSquareDistributionNC", "nc",
       [] { return InverseChiSquareDistributionNC(3, kNaN, 0.05); }},
      {"InverseChiSquareDistributionNC", "p",
       [] { return InverseChiSquareDistributionNC(3, 1, kNaN); }},
      {"InverseChiSquareDistributionNC", "p = 2",
       [] { return InverseChiSquareDistributionNC(3, 1, 2); }},
      {"GammaDistribution", "x", [] { return GammaDistribution(kNaN, 2, 1, 0); }},
      {"GammaDistribution", "shape", [] { return GammaDistribution(2, kNaN, 1, 0); }},
      {"GammaDistribution", "scale", [] { return GammaDistribution(2, 2, kNaN, 0); }},
      {"GammaDistribution", "shift", [] { return GammaDistribution(2, 2, 1, kNaN); }},
      {"PagurovaDistribution", "f1", [] { return PagurovaDistribution(kNaN, 14, 0.3, 2); }},
      {"PagurovaDistribution", "f2", [] { return PagurovaDistribution(9, kNaN, 0.3, 2); }},
      {"PagurovaDistribution", "w", [] { return PagurovaDistribution(9, 14, kNaN, 2); }},
      {"PagurovaDistribution", "t", [] { return PagurovaDistribution(9, 14, 0.3, kNaN); }},
      {"InversePagurovaDistribution", "f1",
       [] { return InversePagurovaDistribution(kNaN, 14, 0.3, 0.975); }},
      {"InversePagurovaDistribution", "f2",
       [] { return InversePagurovaDistribution(9, kNaN, 0.3, 0.975); }},
      {"InversePagurovaDistribution", "w",
       [] { return InversePagurovaDistribution(9, 14, kNaN, 0.975); }},
      {"InversePagurovaDistribution", "p",
       [] { return InversePagurovaDistribution(9, 14, 0.3, kNaN); }},
      {"InversePagurovaDistribution", "p = 1.1",
       [] { return InversePagurovaDistribution(9, 14, 0.3, 1.1); }},
      {"LambdaDistribution", "lambda", [] { return LambdaDistribution(kNaN); }},
      {"SmirnovGrubbsDistribution", "alpha", [] { return SmirnovGrubbsDistribution(10, kNaN); }},
      {"SmirnovGrubbsDistribution", "alpha = 1", [] { return SmirnovGrubbsDistribution(10, 1); }},
      {"ThompsonDistribution", "alpha", [] { return ThompsonDistribution(10, kNaN); }},
      {"ThompsonDistribution", "alpha = 0", [] { return ThompsonDistribution(10, 0); }},
      {"RangeStudentDistribution", "q", [] { return RangeStudentDistribution(kNaN, 3, 10); }},
      {"DunnDistribution", "z", [] { return DunnDistribution(kNaN, 4); }},
  };
  // isnan is needed because a NaN is unequal even to itself, so an equality check would fail on
  // the right answer. EXPECT_TRUE, unlike an ASSERT, lets the loop go on and report every failing
  // row in one run.
  for (const auto& r : rows)
    EXPECT_TRUE(std::isnan(r.call()))
        << r.export_name << " with NaN or out-of-domain " << r.argument;
}

}  // namespace
