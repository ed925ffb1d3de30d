/*
 * Checks the profile distances behind the clustering against hand-computed values, then the matrix
 * helper, the covariance matrix and the cached-rank distances. The value tests go through one
 * wrapper that also checks the status. The last test takes ProfileDistance itself as the reference
 * and demands equal bits, so a change in its rounding must be matched in RankedDistance.
 */
#include "partition/distance.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "distance_matrix.hpp"

namespace {

using partition::ProfileDistance;

// The profile length comes from x, so y must be as long. V counts only for code 2, which needs a p
// × p matrix; the one-element default serves the other codes. If the call fails without writing,
// −99 comes back and the value check fails as well.
double Distance(std::vector<double> x, std::vector<double> y, int code,
                std::vector<double> V = {0}) {
  double d = -99;
  EXPECT_EQ(ProfileDistance(x.data(), y.data(), V.data(), static_cast<int>(x.size()), code, &d), 0);
  return d;
}

TEST(DistanceMeasures, ValuesOfEachCode) {
  struct Case {
    const char* what;
    std::vector<double> x, y;
    int code;
    double want;
  };
  // Similarities become distances as 1 − s, so a correlation of −1 gives 2 and one of 0 gives 1.
  // The Spearman tie fits 1 − 6·Σd²/(n(n² − 1)) with Σd² = 1, that is 1 − 6/60 = 0.9: the tied
  // values share a whole rank, as the average rank 2.5 would give 0.95. For Kendall, 2 concordant
  // pairs over √(2·3) give 2/√6. Kemeny counts 4 for a discordant pair, so three make 12.
  const Case cases[] = {
      {"Euclidean (0,0)-(3,4)", {0, 0}, {3, 4}, 0, 5},
      {"city-block (0,0)-(3,4)", {0, 0}, {3, 4}, 1, 7},
      {"Chebyshev (0,0)-(3,4)", {0, 0}, {3, 4}, 3, 4},
      {"identical profiles, Euclidean", {1.5, -2, 7}, {1.5, -2, 7}, 0, 0},
      {"identical profiles, city-block", {1.5, -2, 7}, {1.5, -2, 7}, 1, 0},
      {"identical profiles, Chebyshev", {1.5, -2, 7}, {1.5, -2, 7}, 3, 0},
      {"increasing linear profiles are fully correlated", {1, 2, 4, 8}, {3, 5, 9, 17}, 4, 0},
      {"a constant profile has r = 0", {2, 2, 2}, {1, 5, 3}, 4, 1},
      {"reversed order, Spearman", {1, 2, 3, 4}, {40, 30, 20, 10}, 5, 2},
      {"tie in x, Spearman rho 0.9", {1, 2, 2, 3}, {1, 2, 3, 4}, 5, 1 - 0.9},
      {"tie in x, Kendall tau 2/sqrt 6", {1, 1, 2}, {1, 2, 3}, 6, 1 - 2 / std::sqrt(6.0)},
      {"every cell 1, Jaccard", {1, 1, 0, 0}, {1, 0, 1, 0}, 7, 1 - 1.0 / 3},
      {"every cell 1, Russell-Rao", {1, 1, 0, 0}, {1, 0, 1, 0}, 8, 1 - 1.0 / 4},
      {"every cell 1, phi", {1, 1, 0, 0}, {1, 0, 1, 0}, 9, 1},
      {"every cell 1, Yule's Q", {1, 1, 0, 0}, {1, 0, 1, 0}, 10, 1},
      {"(2, 1) counts as n00: n11 = 1, n00 = 1", {1, 2}, {1, 1}, 8, 1 - 1.0 / 2},
      {"(2, 1) counts as n00, Jaccard", {1, 2}, {1, 1}, 7, 0},
      {"Kemeny: three discordant pairs", {1, 2, 3}, {3, 2, 1}, 11, 12},
      {"Kemeny via a negative code", {1, 2, 3}, {3, 2, 1}, -1, 12},
      {"Kemeny: a pair tied in one profile adds 2", {1, 1, 2}, {1, 2, 3}, 99, 2},
  };
  for (const auto& c : cases) EXPECT_NEAR(Distance(c.x, c.y, c.code), c.want, 1e-12) << c.what;
}

TEST(DistanceMeasures, MahalanobisWithIdentityIsEuclidean) {
  // V is the inverse covariance, not the covariance: the next case gives 16·0.25 + 9·1 = 13 under
  // the root.
  EXPECT_DOUBLE_EQ(Distance({0, 0}, {3, 4}, 2, {1, 0, 0, 1}), 5);
  // V = diag(1/4, 1): the first variable is scaled by its standard deviation 2.
  EXPECT_DOUBLE_EQ(Distance({0, 0}, {4, 3}, 2, {0.25, 0, 0, 1}), std::sqrt(4.0 + 9.0));
}

TEST(DistanceMatrix, FillsEveryOrderedPair) {
  // Three one-variable objects 0, 1, 5 (a column-major 3 x 1 matrix).
  const std::vector<double> work = {0, 1, 5};
  std::vector<double> dist(9, -1);
  const double dummy = 0;
  ASSERT_EQ(partition_test::DistanceMatrix(work.data(), dist.data(), &dummy, 3, 1, 1), 0);
  // Row i holds the distances from object i, so row 1 is {1, 0, 4}; the diagonal is computed too,
  // not skipped.
  const std::vector<double> want = {0, 1, 5, 1, 0, 4, 5, 4, 0};
  EXPECT_EQ(dist, want);
}

TEST(CovarianceMatrix, IsSymmetricWithVariancesOnTheDiagonal) {
  // Variables (1, 2, 3, 4) and (2, 4, 6, 9) by columns.
  const std::vector<double> data = {1, 2, 3, 4, 2, 4, 6, 9};
  std::vector<double> cov(4);
  ASSERT_EQ(partition::CovarianceMatrix(data.data(), cov.data(), 4, 2), 0);
  // The divisor is m − 1: the squared deviations of 1, 2, 3, 4 from 2.5 sum to 5, divided by 3.
  EXPECT_DOUBLE_EQ(cov[0], 5.0 / 3);
  EXPECT_EQ(cov[1], cov[2]);
  EXPECT_DOUBLE_EQ(cov[1], 11.5 / 3);   // Σ(x − 2.5)(y − 5.25) = 11.5
  EXPECT_DOUBLE_EQ(cov[3], 26.75 / 3);  // Σ(y − 5.25)² = 26.75
}

// The rank distances from each profile's cached ranks or pair sign bits
// against ProfileDistance on the raw profiles: the same bits, on profiles
// full of ties, signed zeros, infinities, NaN and huge values.
TEST(RankedDistance, SameBitsAsProfileDistance) {
  std::mt19937 gen(3);
  const double inf = std::numeric_limits<double>::infinity();
  const double special[] = {0.0, -0.0, inf, -inf, std::nan(""), 1e308, -1e308, 5e-324};
  std::uniform_int_distribution<int> level(0, 4), pick(0, 7), chance(0, 7);
  for (int trial = 0; trial < 4000; ++trial) {
    // Most trials use short profiles, p = 0 included. The last 200 go up to p = 70, where there
    // are 2415 pairs to hold sign bits for, against 66 at p = 12.
    const int p = std::uniform_int_distribution<int>(0, trial < 3800 ? 12 : 70)(gen);
    // One spare element keeps the arrays non-empty at p = 0; p, not the vector size, is passed on.
    std::vector<double> x(p + 1), y(p + 1);
    for (auto* v : {&x, &y})
      for (double& e : *v) e = chance(gen) == 0 ? special[pick(gen)] : level(gen) * 0.5;
    for (int code : {5, 6, 11, -4}) {
      partition::RankedProfile rx, ry;
      partition::RankProfile(x.data(), p, code, &rx);
      partition::RankProfile(y.data(), p, code, &ry);
      double want = 0;
      const double zero = 0;
      ASSERT_EQ(ProfileDistance(x.data(), y.data(), &zero, p, code, &want), 0);
      const double got = partition::RankedDistance(rx, ry, p, code);
      // Comparing bytes also covers the cases where == misleads: NaN differs from itself and −0.0
      // equals 0.0.
      ASSERT_EQ(std::memcmp(&got, &want, sizeof got), 0)
          << "trial " << trial << " p " << p << " code " << code << ": " << got << " vs " << want;
    }
  }
}

}  // namespace
