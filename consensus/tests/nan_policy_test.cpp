// The NaN policy of every export: a NaN put into any array an export reads
// gives NaN for a double result, or -2 with every output untouched;
// infinities are kept by the rank aggregations (only their order matters)
// and refused by the Thurstone scalings (sums of products).  One row per
// export and argument, run with the bad value first and last in the array.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/consensus.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kSentinel = -1234.5;

// Five objects ranked by three experts, with ties.
const std::vector<double> kX = {3, 1, 2, 5, 4, 2, 1, 3, 5, 4, 3, 2, 2, 4, 5};
const std::vector<double> kA = {4, 1, 0.5, 1, 3, 0.25, 0.5, 0.25, 2};

std::vector<double> With(std::vector<double> x, double bad, bool last) {
  x[last ? x.size() - 1 : 0] = bad;
  return x;
}
bool Untouched(const std::vector<double>& x) {
  for (double v : x)
    if (v != kSentinel) return false;
  return true;
}

struct Row {
  const char* fn;
  const char* argument;
  double bad;
  std::function<bool(double bad, bool last)> holds;
};

TEST(NanPolicy, EveryExportRefusesNaN) {
  const Row rows[] = {
      {"MeanRank", "X", kNaN,
       [](double bad, bool last) {
         std::vector<double> out(5, kSentinel);
         const auto X = With(kX, bad, last);
         return MeanRank(X.data(), 5, 3, out.data()) == -2 && Untouched(out);
       }},
      {"Concord", "X", kNaN,
       [](double bad, bool last) {
         const auto X = With(kX, bad, last);
         return std::isnan(Concord(X.data(), 5, 3));
       }},
      {"KemenyMedian", "X", kNaN,
       [](double bad, bool last) {
         std::vector<double> out(5, kSentinel);
         const auto X = With(kX, bad, last);
         return KemenyMedian(X.data(), 5, 3, out.data()) == -2 && Untouched(out);
       }},
      {"KemenyMean", "X", kNaN,
       [](double bad, bool last) {
         std::vector<double> out(5, kSentinel);
         const auto X = With(kX, bad, last);
         return KemenyMean(X.data(), 5, 3, out.data()) == -2 && Untouched(out);
       }},
      {"Thurstone", "X", kNaN,
       [](double bad, bool last) {
         std::vector<double> u(5, kSentinel), v(3, kSentinel);
         const auto X = With(kX, bad, last);
         return Thurstone(X.data(), 5, 3, u.data(), v.data()) == -2 && Untouched(u) && Untouched(v);
       }},
      {"Thurstone", "X (infinite)", kInf,
       [](double bad, bool last) {
         std::vector<double> u(5, kSentinel), v(3, kSentinel);
         const auto X = With(kX, bad, last);
         return Thurstone(X.data(), 5, 3, u.data(), v.data()) == -2 && Untouched(u) && Untouched(v);
       }},
      {"Thurstone27", "A", kNaN,
       [](double bad, bool last) {
         std::vector<double> x(3, kSentinel);
         const auto A = With(kA, bad, last);
         return Thurstone27(A.data(), 3, x.data()) == -2 && Untouched(x);
       }},
      {"Thurstone27", "A (infinite)", -kInf,
       [](double bad, bool last) {
         std::vector<double> x(3, kSentinel);
         const auto A = With(kA, bad, last);
         return Thurstone27(A.data(), 3, x.data()) == -2 && Untouched(x);
       }},
  };
  for (const auto& row : rows)
    for (bool last : {false, true})
      EXPECT_TRUE(row.holds(row.bad, last))
          << row.fn << " / " << row.argument << " = " << row.bad << (last ? ", last" : ", first");
}

// An infinite score is the largest (or smallest) of its column: the rank
// aggregations give what the same column with a large finite value gives.
TEST(NanPolicy, RankAggregationsKeepInfinities) {
  for (double bad : {kInf, -kInf}) {
    for (bool last : {false, true}) {
      const auto X = With(kX, bad, last), Y = With(kX, bad > 0 ? 1e300 : -1e300, last);
      std::vector<double> a(5), b(5);
      EXPECT_EQ(MeanRank(X.data(), 5, 3, a.data()), 0);
      EXPECT_EQ(MeanRank(Y.data(), 5, 3, b.data()), 0);
      EXPECT_EQ(a, b) << "MeanRank " << bad;
      EXPECT_EQ(Concord(X.data(), 5, 3), Concord(Y.data(), 5, 3)) << bad;
      EXPECT_EQ(KemenyMean(X.data(), 5, 3, a.data()), 0);
      EXPECT_EQ(KemenyMean(Y.data(), 5, 3, b.data()), 0);
      EXPECT_EQ(a, b) << "KemenyMean " << bad;
      EXPECT_EQ(KemenyMedian(X.data(), 5, 3, a.data()), KemenyMedian(Y.data(), 5, 3, b.data()));
    }
  }
}

}  // namespace
