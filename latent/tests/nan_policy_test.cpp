// The NaN policy of every export: a NaN (or, where the header says so, an
// infinity) put into any array an export reads gives NaN in each double
// result, or -2 with every output untouched.  One row per export and
// argument; each row is run with the bad value first and last in the array.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/latent.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Outputs are filled with this value before a call, so that a refused call can be seen to have
// written nothing.
constexpr double kSentinel = -1234.5;

// Two pairs of variables, correlated 0.72 and 0.64, with weaker correlations between the pairs.
// Every element is finite, so the value put in by With is the only reason for a refusal.
const std::vector<double> kR = {1.00, 0.72, 0.18, 0.25, 0.72, 1.00, 0.21, 0.30,
                                0.18, 0.21, 1.00, 0.64, 0.25, 0.30, 0.64, 1.00};

// The vector is taken by value, so the shared kR stays intact. In a 4 x 4 matrix the first and
// last elements both lie on the diagonal.
std::vector<double> With(std::vector<double> x, double bad, bool last) {
  x[last ? x.size() - 1 : 0] = bad;
  return x;
}
// A NaN also counts as a write here, because it compares unequal to the sentinel.
bool Untouched(const std::vector<double>& x) {
  for (double v : x)
    if (v != kSentinel) return false;
  return true;
}
bool AllNaN(const std::vector<double>& x) {
  for (double v : x)
    if (!std::isnan(v)) return false;
  return true;
}
// Loadings of kR's two leading factors.
std::vector<double> Loadings() {
  // PrincipalFactor fills all n x n elements, so F needs 16 at first. Columns are stored one after
  // another, and cutting to 8 keeps the first two.
  std::vector<double> F(16);
  short nf = 0;
  PrincipalFactor(kR.data(), 4, F.data(), &nf);
  F.resize(8);
  return F;
}

// One check: holds receives the bad value and its position, makes the call and returns whether the
// policy was kept. The other fields also serve the failure message.
struct Row {
  const char* fn;
  const char* argument;
  double bad;
  std::function<bool(double bad, bool last)> holds;
};

TEST(NanPolicy, EveryExportRefusesNaN) {
  const Row rows[] = {
      {"Reduction", "R", kNaN,
       [](double bad, bool last) {
         bool ok = true;
         // Method 4 reaches the triad method, which is the default branch and needs at least three
         // variables. After a first failure the && skips the remaining calls.
         for (short method : {0, 1, 2, 3, 4}) {
           std::vector<double> Rr(16, kSentinel);
           const auto R = With(kR, bad, last);
           ok = ok && Reduction(R.data(), Rr.data(), 4, method) == -2 && Untouched(Rr);
         }
         return ok;
       }},
      {"Reduction", "R (infinite correlation)", kInf,
       [](double bad, bool last) {
         std::vector<double> Rr(16, kSentinel);
         const auto R = With(kR, bad, last);
         return Reduction(R.data(), Rr.data(), 4, 1) == -2 && Untouched(Rr);
       }},
      {"PrincipalFactor", "R", kNaN,
       [](double bad, bool last) {
         std::vector<double> F(16, kSentinel);
         short nf = -7;
         const auto R = With(kR, bad, last);
         // The factor count is set to 0 even when the matrix is refused, while F stays untouched.
         return PrincipalFactor(R.data(), 4, F.data(), &nf) == -2 && Untouched(F) && nf == 0;
       }},
      {"PrincipalFactor", "R (infinite correlation)", -kInf,
       [](double bad, bool last) {
         std::vector<double> F(16, kSentinel);
         short nf = -7;
         const auto R = With(kR, bad, last);
         return PrincipalFactor(R.data(), 4, F.data(), &nf) == -2 && Untouched(F) && nf == 0;
       }},
      {"PercentOfVariance", "R (its diagonal)", kNaN,
       [](double bad, bool last) {
         // Both positions are on the diagonal, so the NaN enters the total and through it every
         // percentage.
         std::vector<double> pct(2, kSentinel);
         const auto R = With(kR, bad, last);
         const auto F = Loadings();
         PercentOfVariance(R.data(), 4, F.data(), pct.data(), 2);
         return AllNaN(pct);
       }},
      {"PercentOfVariance", "F", kNaN,
       [](double bad, bool last) {
         std::vector<double> pct(2, kSentinel);
         // The bad loading lies in column 0 when first and in column 1 when last, yet both
         // percentages have to be NaN.
         const auto F = With(Loadings(), bad, last);
         PercentOfVariance(kR.data(), 4, F.data(), pct.data(), 2);
         return AllNaN(pct);
       }},
      {"PercentOfVariance", "F (infinite loading)", kInf,
       [](double bad, bool last) {
         std::vector<double> pct(2, kSentinel);
         // Squaring an infinite loading would by itself give an infinite percentage; the row
         // demands NaN instead, again for both columns.
         const auto F = With(Loadings(), bad, last);
         PercentOfVariance(kR.data(), 4, F.data(), pct.data(), 2);
         return AllNaN(pct);
       }},
      {"Varimax", "F", kNaN,
       [](double bad, bool last) {
         auto F = With(Loadings(), bad, last);
         // Varimax works in place, so a copy is needed to show that a refusal leaves the loadings
         // alone.
         const auto before = F;
         return Varimax(F.data(), 4, 2) == -2 &&
                std::equal(F.begin(), F.end(), before.begin(), [](double a, double b) {
                  // A NaN is unequal to itself, so a plain == would report a difference even in
                  // unchanged loadings.
                  return a == b || (std::isnan(a) && std::isnan(b));
                });
       }},
      {"Varimax", "F (infinite loading)", kInf,
       [](double bad, bool last) {
         auto F = With(Loadings(), bad, last);
         const auto before = F;
         // Infinities compare equal, so here the vectors can be compared directly.
         return Varimax(F.data(), 4, 2) == -2 && F == before;
       }},
      {"MaximumLikelihood", "R", kNaN,
       [](double bad, bool last) {
         std::vector<double> F(16, kSentinel), h(4, kSentinel);
         short nf = -7;
         const auto R = With(kR, bad, last);
         // Unlike PrincipalFactor, a refusal here leaves nf at its old value too.
         return MaximumLikelihood(R.data(), 4, F.data(), h.data(), 2, &nf) == -2 && Untouched(F) &&
                Untouched(h) && nf == -7;
       }},
      {"MaximumLikelihood", "R (infinite correlation)", kInf,
       [](double bad, bool last) {
         std::vector<double> F(16, kSentinel), h(4, kSentinel);
         short nf = -7;
         const auto R = With(kR, bad, last);
         return MaximumLikelihood(R.data(), 4, F.data(), h.data(), 2, &nf) == -2 && Untouched(F) &&
                Untouched(h) && nf == -7;
       }},
      {"Krauth", "A", kNaN,
       [](double bad, bool last) {
         auto A = With(kR, bad, last);
         // The result is itself a double, so the refusal shows as NaN; Gram below returns a status
         // and gives -2.
         return std::isnan(Krauth(A.data(), 4));
       }},
      {"Gram", "A", kNaN,
       [](double bad, bool last) {
         const auto A = With(kR, bad, last);
         return Gram(A.data(), 4) == -2;
       }},
      {"VectorSum", "x", kNaN,
       [](double bad, bool last) {
         const auto x = With(kR, bad, last);
         return std::isnan(VectorSum(x.data(), 16));
       }},
  };
  // Each row runs twice, and a failing one does not stop the rest. The message names the function,
  // the argument, the bad value and its position.
  for (const auto& row : rows)
    for (bool last : {false, true})
      EXPECT_TRUE(row.holds(row.bad, last))
          << row.fn << " / " << row.argument << " = " << row.bad << (last ? ", last" : ", first");
}

}  // namespace
