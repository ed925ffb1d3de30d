/*
 * Runs the k-means and merge-list routines on small inputs whose answers can be worked out by
 * hand, and compares status, assignments, centres and merge lists. Thin wrappers allocate the
 * output arrays and gather the results into one struct. Where outputs start at −7, a value that no
 * index or centre here takes, an entry still at −7 shows that the routine left it alone. Data
 * matrices are column-major: object e of m has its variable v at v·m + e.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/partition.h"

namespace {

struct KMeansResult {
  int status;
  std::vector<int> assignment;
  std::vector<double> centres;
};

KMeansResult RunKMeans(const std::vector<double>& data, int m, int p, int K, int code) {
  // Centres take K·p entries and the assignment m. The cast widens K before the product, so it is
  // not formed in int. K and m must not be negative here, which is why the bad-argument cases call
  // McQueen directly.
  KMeansResult r{0, std::vector<int>(m, -7), std::vector<double>(static_cast<size_t>(K) * p, -7)};
  r.status = McQueen(data.data(), m, p, K, code, r.assignment.data(), r.centres.data());
  return r;
}

TEST(McQueen, WorkedPasses) {
  struct Case {
    const char* what;
    std::vector<double> data;
    int K;
    std::vector<int> assignment;
    std::vector<double> centres;
  };
  // The seeds are the first K objects. For {1, 2, 10, 11} pass 1 puts only object 0 in cluster 0,
  // giving centres 1 and 23/3; pass 2 moves object 1 over and gives 1.5 and 10.5, and a further
  // pass repeats the objective 2. For {0, 0, 5} all objects tie and go to cluster 0, so centre 1
  // is empty and becomes 0; next the zeros are nearer to it than to 5/3, which leaves 5 alone in
  // cluster 0.
  const Case cases[] = {
      {"two passes settle {1, 2 | 10, 11}", {1, 2, 10, 11}, 2, {0, 0, 1, 1}, {1.5, 10.5}},
      {"tied seeds leave centre 1 empty at first", {0, 0, 5}, 2, {1, 1, 0}, {5, 0}},
      {"K = m: every object its own cluster", {3, -1, 8, 4}, 4, {0, 1, 2, 3}, {3, -1, 8, 4}},
      {"K = 1: the mean of all objects", {3, -1, 8, 4}, 1, {0, 0, 0, 0}, {3.5}},
  };
  for (const auto& c : cases) {
    const int m = static_cast<int>(c.data.size());
    const KMeansResult r = RunKMeans(c.data, m, 1, c.K, 0);
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(r.assignment, c.assignment) << c.what;
    EXPECT_EQ(r.centres, c.centres) << c.what;
  }
}

TEST(McQueen, TwoVariablesCentresAreColumnMajor) {
  // Objects (0,0), (0,1), (10,10), (10,11): variable columns {0,0,10,10}, {0,1,10,11}.
  const KMeansResult r = RunKMeans({0, 0, 10, 10, 0, 1, 10, 11}, 4, 2, 2, 1);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.assignment, (std::vector<int>{0, 0, 1, 1}));
  // Entry v·K + k is variable v of centre k: the first two values are variable 0 of both centres,
  // the last two variable 1. Centre 0 is the mean of (0,0) and (0,1), so it reads (0, 0.5) with a
  // stride of 2.
  EXPECT_EQ(r.centres, (std::vector<double>{0, 10, 0.5, 10.5}));
}

TEST(McQueen, SingularCovarianceAndBadArguments) {
  // The last variable is constant: its covariances are 0, the last pivot too.
  const std::vector<double> data = {1, 2, 4, 7, 3, 3, 3, 3};
  // Code 2 needs the inverse covariance before the first pass, so a singular matrix ends the call
  // while both outputs are untouched.
  KMeansResult r = RunKMeans(data, 4, 2, 2, 2);
  EXPECT_EQ(r.status, -2);
  EXPECT_EQ(r.centres, (std::vector<double>{-7, -7, -7, -7})) << "nothing written";

  struct Bad {
    const char* what;
    int m, p, K;
  };
  // K may not exceed m because each cluster is seeded from an object of its own. These cases share
  // status −2 with the singular covariance, so the status alone does not tell the two causes
  // apart.
  const Bad bad[] = {{"K = 0", 4, 1, 0},
                     {"K > m", 4, 1, 5},
                     {"K negative", 4, 1, -3},
                     {"m = 0", 0, 1, 1},
                     {"p = 0", 4, 0, 1}};
  for (const auto& b : bad) {
    std::vector<int> assignment(8, -7);
    std::vector<double> centres(8, -7);
    EXPECT_EQ(McQueen(data.data(), b.m, b.p, b.K, 0, assignment.data(), centres.data()), -2)
        << b.what;
    EXPECT_EQ(assignment, std::vector<int>(8, -7)) << b.what;
  }
}

TEST(McQueen, CyclingAssignmentsStopAtThePassLimit) {
  // Six objects by four variables, code 2: from the second pass on the
  // assignments cycle through four states with objectives 29.5, 25.33…,
  // 27.33… and 30, so the objective never repeats.  Pass 10000 is the
  // fourth state of the cycle; the centres are not written.
  const std::vector<double> data = {4, 5, 5, 5, 5, 5, 0, 0, 4, 2, 4, 5,
                                    4, 0, 2, 0, 5, 1, 4, 1, 3, 1, 5, 3};
  const KMeansResult r = RunKMeans(data, 6, 4, 3, 2);
  EXPECT_EQ(r.status, -3);
  // Unlike a return of −2, the pass limit leaves a real assignment behind, that of the last pass
  // made. A caller must check the status before using it.
  EXPECT_EQ(r.assignment, (std::vector<int>{0, 0, 0, 2, 2, 2}));
  EXPECT_EQ(r.centres, std::vector<double>(12, -7));
}

TEST(McQueen, CountsBeyondSixteenBits) {
  // 40000 objects alternating between 0 and 10: the seeds are one of each,
  // the first pass separates the groups exactly and its objective 0 ends it.
  const int m = 40000;
  std::vector<double> data(m);
  for (int e = 0; e < m; ++e) data[e] = e % 2 == 0 ? 0.0 : 10.0;
  // A pass computes m·K·p = 80000 distances here, below kParallelDistances (131072), so this large
  // count still runs without sharing out the assignment step.
  const KMeansResult r = RunKMeans(data, m, 1, 2, 0);
  ASSERT_EQ(r.status, 0);
  for (int e = 0; e < m; ++e) ASSERT_EQ(r.assignment[e], e % 2) << e;
  EXPECT_EQ(r.centres, (std::vector<double>{0, 10}));
}

// One entry per merge, m − 1 in all. first and second are positions in the list of clusters
// current at that step, not object numbers: the merged cluster stays at first, the one at second
// is removed, and the later ones move down by one.
struct MergeList {
  int status;
  std::vector<int> first, second;
  std::vector<double> value;
};

MergeList RunKing(const std::vector<double>& data, int m, int p, int code) {
  // Needs m ≥ 1, since m − 1 is used as a vector length; m = 1 gives empty lists.
  MergeList r{0, std::vector<int>(m - 1), std::vector<int>(m - 1), std::vector<double>(m - 1)};
  r.status = King(data.data(), m, p, code, r.first.data(), r.second.data(), r.value.data());
  return r;
}

MergeList RunWard(const std::vector<double>& data, int m, int p) {
  MergeList r{0, std::vector<int>(m - 1), std::vector<int>(m - 1), std::vector<double>(m - 1)};
  r.status = Ward(data.data(), m, p, r.first.data(), r.second.data(), r.value.data());
  return r;
}

TEST(Hierarchical, WorkedMergeLists) {
  struct Case {
    const char* what;
    std::vector<double> data;
    bool ward;
    std::vector<int> first, second;
    std::vector<double> value;
  };
  // King joins at the midpoint whatever the cluster sizes: 0 and 1 become 0.5, then 0.5 and 5
  // become 2.75, so the last distance is 11 − 2.75 = 8.25. Ward weights the distance by n1·n2/(n1
  // + n2): at step 2 the pair (0.5, 5) costs 4.5·2/3 = 3 and (5, 11) costs 6/2 = 3, hence the tie,
  // and the last value is 8.25·3/4 = 99/16. On {10, 0, 1, 20} this weight makes Ward join 10 and
  // 20 (5) before 10 and 0.5 (6.33).
  const Case cases[] = {
      {"King on {0, 1, 5, 11}", {0, 1, 5, 11}, false, {0, 0, 0}, {1, 1, 1}, {1, 4.5, 8.25}},
      {"Ward on {0, 1, 5, 11}: the tie at step 2 goes to (0, 1)",
       {0, 1, 5, 11},
       true,
       {0, 0, 0},
       {1, 1, 1},
       {0.5, 3, 99.0 / 16}},
      {"King on {10, 0, 1, 20}", {10, 0, 1, 20}, false, {1, 0, 0}, {2, 1, 1}, {1, 9.5, 14.75}},
      {"Ward on {10, 0, 1, 20}", {10, 0, 1, 20}, true, {1, 0, 0}, {2, 2, 1}, {0.5, 5, 14.5}},
      {"King, m = 2", {2, 7}, false, {0}, {1}, {5}},
      {"Ward, m = 2: half the distance", {2, 7}, true, {0}, {1}, {2.5}},
      {"identical objects merge first, lowest pair first",
       {4, 9, 4, 9},
       false,
       {0, 1, 0},
       {2, 2, 1},
       {0, 0, 5}},
  };
  for (const auto& c : cases) {
    const int m = static_cast<int>(c.data.size());
    const MergeList r = c.ward ? RunWard(c.data, m, 1) : RunKing(c.data, m, 1, 0);
    EXPECT_EQ(r.status, 0) << c.what;
    EXPECT_EQ(r.first, c.first) << c.what;
    EXPECT_EQ(r.second, c.second) << c.what;
    EXPECT_EQ(r.value, c.value) << c.what;
  }
}

TEST(Hierarchical, MergeListIsValidForEveryCode) {
  // 9 objects by 3 variables with ties and 0/1 values, so that every code
  // has something to compare.
  const int m = 9, p = 3;
  const std::vector<double> data = {1, 0, 1, 1, 0, 2, 1, 0, 3,  //
                                    0, 0, 1, 1, 5, 2, 0, 1, 1,  //
                                    1, 1, 0, 4, 0, 1, 3, 0, 2};
  // The slot of code 11 runs Ward. The Kemeny measure is still covered, because code −1 selects it
  // too.
  for (int code = -1; code <= 11; ++code) {
    const MergeList r = code == 11 ? RunWard(data, m, p) : RunKing(data, m, p, code);
    ASSERT_EQ(r.status, 0) << code;
    for (int i = 0; i < m - 1; ++i) {
      EXPECT_GE(r.first[i], 0) << code;
      EXPECT_LT(r.first[i], r.second[i]) << code;
      EXPECT_LT(r.second[i], m - i) << "position beyond the clusters of step " << i;
    }
  }
}

TEST(Hierarchical, SingularCovarianceAndTrivialSizes) {
  const std::vector<double> data = {1, 2, 4, 7, 3, 3, 3, 3};
  std::vector<int> first(3, -7), second(3, -7);
  std::vector<double> dist(3, -7);
  EXPECT_EQ(King(data.data(), 4, 2, 2, first.data(), second.data(), dist.data()), -2);
  EXPECT_EQ(first, std::vector<int>(3, -7)) << "nothing written";
  EXPECT_EQ(King(data.data(), 1, 2, 0, first.data(), second.data(), dist.data()), 0);
  EXPECT_EQ(Ward(data.data(), 1, 2, first.data(), second.data(), dist.data()), 0);
  EXPECT_EQ(first, std::vector<int>(3, -7)) << "m = 1 makes no step";
}

// Objects described by no variable are all at distance 0: every merge is at
// 0 and follows the scan order, merging position 1 into position 0.
TEST(Hierarchical, NoVariablesMergeAtDistanceZero) {
  std::vector<int> first(3, -7), second(3, -7);
  std::vector<double> dist(3, -7);
  // With p = 0 there is no value to read, but the call still gets a valid address. Code 11 is
  // passed to King here, so it means Kemeny and not Ward.
  const double unused = 0;
  for (int code : {0, 1, 3, 11}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(King(&unused, 4, 0, code, first.data(), second.data(), dist.data()), 0);
    EXPECT_EQ(first, std::vector<int>(3, 0));
    EXPECT_EQ(second, std::vector<int>(3, 1));
    EXPECT_EQ(dist, std::vector<double>(3, 0.0));
  }
}

// Mahalanobis distances (code 2) are free of the data's unit: with the
// data in any unit from 1e-6 to 1e6 the merge lists and assignments are
// the same and the distances and centres the same up to rounding, where
// an absolute singularity test refused the small units.  Collinear or
// constant variables stay singular in every unit.
TEST(Mahalanobis, TheUnitOfTheDataChangesNoResult) {
  const int m = 9, p = 3;
  const std::vector<double> data = {1.5,  2.25, 4,   7.5, 3,    8, 0.5, 6,   5.25,  //
                                    3,    1,    4.5, 2,   6.75, 5, 0,   7,   2.5,   //
                                    0.25, 1,    3.5, 2,   0.75, 4, 6,   5.5, 3};
  const MergeList king = RunKing(data, m, p, 2);
  const KMeansResult kmeans = RunKMeans(data, m, p, 3, 2);
  ASSERT_EQ(king.status, 0);
  ASSERT_EQ(kmeans.status, 0);
  std::vector<double> collinear(data), constant(data);
  // Column 2 becomes twice column 0 in one copy and the constant 3 in the other, so each
  // covariance matrix loses a rank.
  for (int e = 0; e < m; ++e) {
    collinear[2 * m + e] = 2 * data[e];
    constant[2 * m + e] = 3;
  }
  // The tolerance is relative to b, so it suits every unit; for b = 0 it demands exact equality.
  auto close = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fabs(b); };
  for (int power = -6; power <= 6; ++power) {
    SCOPED_TRACE(power);
    // Covariances scale with f² and their inverse with 1/f², which cancels the f² of the squared
    // differences. At power −6 a variance of 1 shrinks to 1e-12.
    const double f = std::pow(10.0, power);
    std::vector<double> scaled(data);
    for (double& x : scaled) x *= f;
    const MergeList k = RunKing(scaled, m, p, 2);
    ASSERT_EQ(k.status, 0);
    EXPECT_EQ(k.first, king.first);
    EXPECT_EQ(k.second, king.second);
    for (int i = 0; i < m - 1; ++i) EXPECT_TRUE(close(k.value[i], king.value[i])) << i;
    const KMeansResult c = RunKMeans(scaled, m, p, 3, 2);
    ASSERT_EQ(c.status, 0);
    EXPECT_EQ(c.assignment, kmeans.assignment);
    // Centres are means of the data and carry its unit, so they are compared after multiplying the
    // baseline by f, whereas the distances above are compared as they stand.
    for (std::size_t i = 0; i < c.centres.size(); ++i)
      EXPECT_TRUE(close(c.centres[i], kmeans.centres[i] * f)) << i;
    // singular is a fresh copy in each round, so the scaling does not build up over the powers.
    for (std::vector<double> singular : {collinear, constant}) {
      for (double& x : singular) x *= f;
      EXPECT_EQ(RunKing(singular, m, p, 2).status, -2);
      EXPECT_EQ(RunKMeans(singular, m, p, 3, 2).status, -2);
    }
  }
}

}  // namespace
