/*
 * Drives the association routines through allocation failures and checks the status -1, for the
 * coefficients and the canonical analysis also that out-parameters keep a sentinel. Routines that
 * may recover pass a result list as well, so a run with a failed allocation is accepted when it
 * gives the same bits as an undisturbed one. The last test checks that the simpler coefficients
 * request no heap memory.
 */
#include "statsuite/assoc.h"

#include <cmath>
#include <vector>

#include "alloc_test.hpp"

namespace {
const double kX[] = {1.2, 2.5, 3.1, 3.1, 4.0, 4.7, 5.3, 6.8};
const double kY[] = {2.5, 3.4, 4.0, 5.9, 6.1, 7.2, 3.1, 9.4};
// A correlation lies in [-1, 1] and neither chi2 nor df can be negative, so -7 cannot be mistaken
// for a computed value.
constexpr double kUnset = -7;

// -1 with the out-parameter untouched.
TEST(AssocAllocation, CoefficientsReportMinusOneUntouched) {
  double r;
  short s;
  const auto reset = [&] { r = kUnset; };
  // The status is read only after the call has assigned it; the reset restores r alone.
  const auto untouched = [&] { return s == -1 && r == kUnset; };
  // The sorts survive a failed allocation of their own by falling back.
  const auto result = [&] { return std::vector<double>{static_cast<double>(s), r}; };
  CheckAllocations(
      "Spearman", reset, [&] { s = Spearman(kX, kY, 8, &r); }, untouched, result);
  CheckAllocations(
      "Kendall", reset, [&] { s = Kendall(kX, kY, 8, &r); }, untouched, result);
}

TEST(AssocAllocation, MatricesReportMinusOne) {
  // Three variables of 8 observations: quantitative, ordinal, dichotomous.
  std::vector<double> X(kX, kX + 8);
  X.insert(X.end(), kY, kY + 8);
  // Gives 1, 0, 0, 1, 0, 0, 1, 0, which brings X to 24 values.
  for (int i = 0; i < 8; ++i) X.push_back(i % 3 == 0 ? 1 : 0);
  const short kinds[] = {0, 1, 2};
  std::vector<double> R(9);
  short s;
  // The status joins the nine matrix entries, so a fallback must reproduce both.
  const auto matrix = [&] {
    std::vector<double> v(R);
    v.push_back(s);
    return v;
  };
  CheckAllocations(
      "Automat", [] {}, [&] { s = Automat(X.data(), 3, 8, kinds, R.data()); },
      [&] { return s == -1; }, matrix);
  // Gower: 3 objects of 8 variables, all quantitative.
  const short gower_kinds[8] = {};
  CheckAllocations(
      "Gower", [] {}, [&] { s = Gower(X.data(), 3, 8, gower_kinds, R.data()); },
      [&] { return s == -1; }, matrix);
  const double A[] = {4, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 2};
  // With no result list, a failed allocation has to end in -1; a fallback would not pass.
  CheckAllocations(
      "Gram", [] {}, [&] { s = Gram(A, 3); }, [&] { return s == -1; });

  // Canonical analysis of 2 against 1 variables: chi2 and df stay unwritten.
  std::vector<double> r(1), B(1), W(2), chi2(1), df(1);
  const auto reset = [&] { chi2[0] = df[0] = kUnset; };
  CheckAllocations(
      "CanonicalCorrelationAnalysis", reset,
      [&] {
        // The first 16 values of X are the two variables of one set, and the 8 from offset 16 are
        // the single variable of the other.
        s = CanonicalCorrelationAnalysis(X.data(), X.data() + 16, 2, 1, 8, 0, r.data(), B.data(),
                                         W.data(), chi2.data(), df.data());
      },
      [&] { return s == -1 && chi2[0] == kUnset && df[0] == kUnset; });
}

TEST(AssocAllocation, PlainCoefficientsAllocateNothing) {
  double A[] = {4, 1, 1, 3};
  CheckNoAllocation("Cov", [&] { Cov(kX, kY, 8); });
  CheckNoAllocation("Pearson", [&] { Pearson(kX, kY, 8); });
  CheckNoAllocation("Fechner", [&] { Fechner(kX, kY, 8); });
  double r;
  const double b[] = {0, 1, 0, 1, 1, 0, 0, 1};
  CheckNoAllocation("Point", [&] { Point(b, kY, 8, &r); });
  CheckNoAllocation("Bravais", [&] { Bravais(b, 8, kY, 8); });
  CheckNoAllocation("Rao", [&] { Rao(b, 8, kY, 8); });
  CheckNoAllocation("Krauth", [&] { Krauth(A, 2); });
}
}  // namespace
