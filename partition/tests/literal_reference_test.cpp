// The clustering procedures compute only the distances they read and keep
// them between steps.  These tests run the literal procedures (a full
// distance matrix of the working matrix at every step or pass, rows removed
// by rebuilding the matrix) on generated inputs with many ties and require
// bit-identical results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "distance_matrix.hpp"
#include "numcore/matrix.hpp"
#include "numcore/tests/same_bits.hpp"
#include "partition/distance.hpp"
#include "partition/hierarchical.hpp"
#include "partition/kmeans.hpp"
#include "statsuite/partition.h"

namespace {

using partition_test::DistanceMatrix;

// Literal agglomeration: distance matrix of the c current profiles, first
// strictly smallest pair (j < l), average the pair, rebuild without row l.
int LiteralAgglomerate(const double* data, int m, int p, int code, bool ward, int* first,
                       int* second, double* value) {
  // The extra element keeps the pointer valid at p = 0. For codes other than 2 the matrix stays
  // zero and is passed along only to fill the argument.
  std::vector<double> inverse(static_cast<size_t>(p) * p + 1);
  // The covariance is taken once from the original objects and is not renewed as profiles are
  // averaged, so all steps measure with the same V. A failed inversion returns before any output
  // is written.
  if (!ward && code == 2) {
    std::vector<double> cov(static_cast<size_t>(p) * p);
    partition::CovarianceMatrix(data, cov.data(), m, p);
    const int status = numcore::MatInvertRelative(cov.data(), inverse.data(), p);
    if (status != 0) return status;
  }
  // c is both the number of current clusters and the column stride of work, so the two must change
  // together. size runs parallel to the rows of work.
  int c = m;
  std::vector<double> work(data, data + static_cast<size_t>(m) * p);
  std::vector<int> size(m, 1);
  for (int i = 0; i + 1 < m; ++i) {
    std::vector<double> d(static_cast<size_t>(c) * c);
    if (ward) {
      std::vector<double> x(p), y(p);
      for (int j = 0; j < c; ++j) {
        for (int l = 0; l < c; ++l) {
          partition::GatherProfile(work.data(), c, p, j, x.data());
          partition::GatherProfile(work.data(), c, p, l, y.data());
          // The distance comes first, so the products are formed in double from left to right.
          // Another grouping could round differently and break the bit comparison. Example: 8.25
          // with sizes 3 and 1 gives 24.75/4 = 6.1875.
          d[static_cast<size_t>(j) * c + l] = partition::EuclideanDistance(x.data(), y.data(), p) *
                                              size[j] * size[l] / (size[j] + size[l]);
        }
      }
    } else {
      const int status = DistanceMatrix(work.data(), d.data(), inverse.data(), c, p, code);
      if (status != 0) return status;
    }
    int bj = 0, bl = 1;
    // Starting from the pair (0, 1) rather than from infinity decides the NaN case: if d[1] is
    // NaN, no comparison with it is true and (0, 1) is merged. A NaN elsewhere is never smaller
    // and so is passed over. The strict test keeps the first of equal pairs in row order.
    double best = d[1];
    for (int j = 0; j < c - 1; ++j) {
      for (int l = j + 1; l < c; ++l) {
        if (d[static_cast<size_t>(j) * c + l] < best) {
          best = d[static_cast<size_t>(j) * c + l];
          bj = j;
          bl = l;
        }
      }
    }
    first[i] = bj;
    second[i] = bl;
    value[i] = best;
    // The new profile is the plain midpoint, for Ward too; sizes weigh only the criterion. Thus
    // 0.5 (two objects) and 5 become 2.75, not the mean 2.
    for (int v = 0; v < p; ++v)
      work[static_cast<size_t>(v) * c + bj] =
          (work[static_cast<size_t>(v) * c + bj] + work[static_cast<size_t>(v) * c + bl]) * 0.5;
    // The size at bl must be added before it is erased. As bj < bl, erasing does not move the
    // merged cluster.
    size[bj] += size[bl];
    size.erase(size.begin() + bl);
    std::vector<double> rebuilt;
    // Copying column by column without row bl yields a column-major matrix of c − 1 rows in the
    // old order. The loops still read with stride c, so c may drop only after the swap.
    for (int v = 0; v < p; ++v)
      for (int r = 0; r < c; ++r)
        if (r != bl) rebuilt.push_back(work[static_cast<size_t>(v) * c + r]);
    work.swap(rebuilt);
    --c;
  }
  return 0;
}

// Literal k-means: full (m + K)² distance matrix each pass.
int LiteralKMeans(const double* data, int m, int p, int K, int code, int* assignment,
                  double* centres) {
  std::vector<double> inverse(static_cast<size_t>(p) * p + 1);
  if (code == 2) {
    std::vector<double> cov(static_cast<size_t>(p) * p);
    partition::CovarianceMatrix(data, cov.data(), m, p);
    // The signs of the covariances are dropped before inversion, which the agglomeration above
    // does not do: a covariance of −3 enters as 3. With negatively related variables the two
    // procedures therefore use different matrices V for code 2.
    for (double& v : cov) v = std::fabs(v);
    const int status = numcore::MatInvertRelative(cov.data(), inverse.data(), p);
    if (status != 0) return status;
  }
  // Rows 0 to m − 1 are the objects and rows m to m + K − 1 the centres, so one distance call
  // serves both. The centres start as copies of the first K objects, which needs K ≤ m.
  const int h = m + K;
  std::vector<double> work(static_cast<size_t>(h) * p), d(static_cast<size_t>(h) * h);
  for (int v = 0; v < p; ++v) {
    for (int e = 0; e < m; ++e) work[static_cast<size_t>(v) * h + e] = data[v * m + e];
    for (int k = 0; k < K; ++k) work[static_cast<size_t>(v) * h + m + k] = data[v * m + k];
  }
  double previous = 0;
  for (int pass = 0; pass < 10000; ++pass) {
    const int status = DistanceMatrix(work.data(), d.data(), inverse.data(), h, p, code);
    if (status != 0) return status;
    // Only the cells (centre row m + k, object column e) of the full matrix are read. The strict
    // comparison gives ties to the lowest cluster. A NaN distance to centre 0 keeps the object
    // there, since nothing compares smaller than NaN.
    for (int e = 0; e < m; ++e) {
      int best = 0;
      for (int k = 1; k < K; ++k)
        if (d[static_cast<size_t>(m + k) * h + e] < d[static_cast<size_t>(m + best) * h + e])
          best = k;
      assignment[e] = best;
    }
    // Sums run in object order, which fixes their rounding; a faster version has to add in the
    // same order to keep the bits. A cluster without objects gets the centre 0 in each variable
    // instead of keeping its former place, so it can win objects back in the next pass.
    for (int k = 0; k < K; ++k) {
      for (int v = 0; v < p; ++v) {
        double s = 0;
        int n = 0;
        for (int e = 0; e < m; ++e)
          if (assignment[e] == k) s += data[v * m + e], ++n;
        work[static_cast<size_t>(v) * h + m + k] = n > 0 ? s / n : 0.0;
      }
    }
    // The objective is the sum of absolute deviations from the new centres, whatever distance code
    // made the assignment. The nesting by variable, cluster and object is part of the result,
    // because it sets the order of rounding.
    double objective = 0;
    for (int v = 0; v < p; ++v)
      for (int k = 0; k < K; ++k)
        for (int e = 0; e < m; ++e)
          if (assignment[e] == k)
            objective += std::fabs(work[static_cast<size_t>(v) * h + m + k] - data[v * m + e]);
    // Both comparisons fail when the objective is unchanged and also when either value is NaN, so
    // NaN data stop the loop instead of running to the limit. A rise does not stop it. As previous
    // starts at 0, a perfect first pass with objective 0 ends at once.
    if (!(objective < previous) && !(objective > previous)) {
      // Centres are copied out only here, from stride h to stride K. The return of −3 leaves them
      // as the caller set them, while the assignment holds the last pass.
      for (int v = 0; v < p; ++v)
        for (int k = 0; k < K; ++k) centres[v * K + k] = work[static_cast<size_t>(v) * h + m + k];
      return 0;
    }
    previous = objective;
  }
  return -3;
}

// The same passes computing only the centre-to-object distances, each by
// gathering both profiles from the working matrix (for sizes where the full
// matrix is too large).
int LiteralKMeansByObjects(const double* data, int m, int p, int K, int code, int* assignment,
                           double* centres) {
  std::vector<double> inverse(static_cast<size_t>(p) * p + 1);
  if (code == 2) {
    std::vector<double> cov(static_cast<size_t>(p) * p);
    partition::CovarianceMatrix(data, cov.data(), m, p);
    for (double& v : cov) v = std::fabs(v);
    const int status = numcore::MatInvertRelative(cov.data(), inverse.data(), p);
    if (status != 0) return status;
  }
  const int h = m + K;
  std::vector<double> work(static_cast<size_t>(h) * p), x(p), y(p);
  // For m = 5000 and K = 8 this holds 40000 distances, where the full matrix would take 5008²,
  // about 25 million.
  std::vector<double> d(static_cast<size_t>(K) * m);
  for (int v = 0; v < p; ++v) {
    for (int e = 0; e < m; ++e) work[static_cast<size_t>(v) * h + e] = data[v * m + e];
    for (int k = 0; k < K; ++k) work[static_cast<size_t>(v) * h + m + k] = data[v * m + k];
  }
  double previous = 0;
  for (int pass = 0; pass < 10000; ++pass) {
    for (int k = 0; k < K; ++k) {
      for (int e = 0; e < m; ++e) {
        // The centre is gathered as the first profile and the object as the second, the same
        // argument order as the cells read from the full matrix, so both references compute the
        // same expression.
        partition::GatherProfile(work.data(), h, p, m + k, x.data());
        partition::GatherProfile(work.data(), h, p, e, y.data());
        const int status = partition::ProfileDistance(x.data(), y.data(), inverse.data(), p, code,
                                                      &d[static_cast<size_t>(k) * m + e]);
        if (status != 0) return status;
      }
    }
    // The rules of the full-matrix version must hold here unchanged: lowest cluster on ties, 0 for
    // an empty cluster, and a stop on an equal or NaN objective. The two serve as one reference
    // for different sizes.
    for (int e = 0; e < m; ++e) {
      int best = 0;
      for (int k = 1; k < K; ++k)
        if (d[static_cast<size_t>(k) * m + e] < d[static_cast<size_t>(best) * m + e]) best = k;
      assignment[e] = best;
    }
    for (int k = 0; k < K; ++k) {
      for (int v = 0; v < p; ++v) {
        double s = 0;
        int n = 0;
        for (int e = 0; e < m; ++e)
          if (assignment[e] == k) s += data[v * m + e], ++n;
        work[static_cast<size_t>(v) * h + m + k] = n > 0 ? s / n : 0.0;
      }
    }
    double objective = 0;
    for (int v = 0; v < p; ++v)
      for (int k = 0; k < K; ++k)
        for (int e = 0; e < m; ++e)
          if (assignment[e] == k)
            objective += std::fabs(work[static_cast<size_t>(v) * h + m + k] - data[v * m + e]);
    if (!(objective < previous) && !(objective > previous)) {
      for (int v = 0; v < p; ++v)
        for (int k = 0; k < K; ++k) centres[v * K + k] = work[static_cast<size_t>(v) * h + m + k];
      return 0;
    }
    previous = objective;
  }
  return -3;
}

// Binary data are 0 and 1. Otherwise the values are 0 to 2 in steps of 0.5, now and then raised by
// 0.25, so few distinct values occur and equal distances are frequent. They are all exact in
// binary.
std::vector<double> TiedData(std::mt19937& rng, int m, int p, bool binary) {
  std::uniform_int_distribution<int> level(0, binary ? 1 : 4);
  std::vector<double> data(static_cast<size_t>(m) * p);
  for (double& v : data) v = binary ? level(rng) : level(rng) * 0.5 + (level(rng) == 0 ? 0.25 : 0);
  return data;
}

TEST(LiteralReference, HierarchicalMergeListsAreBitIdentical) {
  std::mt19937 rng(20261222);
  const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1};
  for (int trial = 0; trial < 60; ++trial) {
    const int m = 2 + trial % 17, p = 2 + trial % 4;
    for (int code : codes) {
      // Code −1 has two uses: even trials run Ward, odd ones King with the Kemeny measure.
      const bool ward = code == -1 && trial % 2 == 0;
      // Codes 7 to 10 count cells of ones and non-ones, so they get 0/1 data.
      const auto data = TiedData(rng, m, p, code >= 7 && code <= 10);
      std::vector<int> f1(m - 1), s1(m - 1), f2(m - 1), s2(m - 1);
      std::vector<double> v1(m - 1), v2(m - 1);
      // The internal routines: the exports refuse NaN data before they run.
      const int st1 =
          ward ? partition::Ward(data.data(), m, p, f1.data(), s1.data(), v1.data())
               : partition::King(data.data(), m, p, code, f1.data(), s1.data(), v1.data());
      const int st2 =
          LiteralAgglomerate(data.data(), m, p, code, ward, f2.data(), s2.data(), v2.data());
      // Failure has to agree as well. With m = 2 and p = 2, for example, the covariance has rank 1
      // at most and code 2 cannot invert it; the lists then hold no result and are not compared.
      ASSERT_EQ(st1, st2) << "trial " << trial << " code " << code;
      if (st1 != 0) continue;
      EXPECT_EQ(f1, f2) << "trial " << trial << " code " << code;
      EXPECT_EQ(s1, s2) << "trial " << trial << " code " << code;
      EXPECT_TRUE(SameBits(v1, v2)) << "trial " << trial << " code " << code;
    }
  }
}

TEST(LiteralReference, KMeansIsBitIdentical) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 200; ++trial) {
    // The different periods mix the shapes: trial 30 gives m = 9, p = 3, K = 4 and code 4. K runs
    // from 1 to m, so one cluster and one object per cluster both occur.
    const int m = 2 + trial % 23, p = 1 + trial % 4, K = 1 + trial % m;
    const int code = trial % 13 == 12 ? 42 : trial % 13;
    // A correlation or a rank order needs at least two variables.
    if (code >= 4 && code <= 6 && p < 2) continue;
    const auto data = TiedData(rng, m, p, code >= 7 && code <= 10);
    std::vector<int> a1(m), a2(m);
    std::vector<double> c1(static_cast<size_t>(K) * p), c2(static_cast<size_t>(K) * p);
    const int st1 = McQueen(data.data(), m, p, K, code, a1.data(), c1.data());
    const int st2 = LiteralKMeans(data.data(), m, p, K, code, a2.data(), c2.data());
    ASSERT_EQ(st1, st2) << "trial " << trial;
    if (st1 != 0) continue;
    EXPECT_EQ(a1, a2) << "trial " << trial;
    EXPECT_TRUE(SameBits(c1, c2)) << "trial " << trial;
  }
}

// The member lists, the centres read in place and the threaded assignment
// step against the literal passes, on data with ties, signed zeros and
// (through the internal routine, which the exports' NaN check does not
// guard) NaN and infinities; every other trial runs the assignment on
// threads whatever the size.
TEST(LiteralReference, KMeansFastPassesAreBitIdentical) {
  std::mt19937 rng(31);
  const double inf = std::numeric_limits<double>::infinity();
  const double special[] = {-0.0, 0.0, inf, -inf, std::nan(""), 1e300};
  struct Shape {
    int trials, mLo, mHi, pHi, KHi;
  } shapes[] = {{400, 1, 40, 4, 6}, {40, 2000, 5000, 3, 8}};
  for (const auto& shape : shapes) {
    for (int trial = 0; trial < shape.trials; ++trial) {
      const int m = std::uniform_int_distribution<int>(shape.mLo, shape.mHi)(rng);
      const int p = std::uniform_int_distribution<int>(1, shape.pHi)(rng);
      // The upper bound keeps K ≤ m for the smallest shapes, where m can be 1.
      const int K = std::uniform_int_distribution<int>(1, std::min(m, shape.KHi))(rng);
      int code = trial % 13 == 12 ? 42 : trial % 13;
      if (shape.mLo > 1000) code = trial % 4;
      if (code >= 4 && code <= 6 && p < 2) code = 0;
      auto data = TiedData(rng, m, p, code >= 7 && code <= 10);
      if (trial % 3 == 1)
        data[std::uniform_int_distribution<size_t>(0, data.size() - 1)(rng)] = special[trial % 6];
      // Object 0 is also the first seed, so the negative zero enters a centre as well as the data.
      if (trial % 5 == 2) data[0] = -0.0;
      std::vector<int> a1(m, -7), a2(m, -7);
      std::vector<double> c1(static_cast<size_t>(K) * p), c2(static_cast<size_t>(K) * p);
      // A bound of 0 is met by every size. With the default bound no trial here reaches the
      // threads: the largest, 5000·8·3 = 120000, stays below 131072. Odd and even trials thus
      // cover the two paths separately.
      const long threads_from = trial % 2 ? 0 : partition::kParallelDistances;
      const int st1 =
          partition::McQueen(data.data(), m, p, K, code, a1.data(), c1.data(), threads_from);
      const int st2 = shape.mLo > 1000
                          ? LiteralKMeansByObjects(data.data(), m, p, K, code, a2.data(), c2.data())
                          : LiteralKMeans(data.data(), m, p, K, code, a2.data(), c2.data());
      // The assignment is compared whatever the status, since both sides start at −7 and a stop at
      // the pass limit leaves the last pass in it. Centres are defined only for status 0.
      ASSERT_EQ(st1, st2) << "m " << m << " trial " << trial << " code " << code;
      ASSERT_EQ(a1, a2) << "m " << m << " trial " << trial << " code " << code;
      if (st1 == 0) {
        ASSERT_TRUE(SameBits(c1, c2)) << "m " << m << " trial " << trial;
      }
    }
  }
}

}  // namespace

// The closest-pair search keeps each row's first minimum between steps;
// these inputs make that cache work hard: many equal distances, NaN
// distances (a NaN in the data poisons every distance of its object, and
// of the clusters it joins), and sizes where most rows are rescanned.
TEST(LiteralReference, CachedRowMinimaFollowTheFullScan) {
  std::mt19937 rng(7);
  const double nan = std::nan("");
  struct Shape {
    int trials, mLo, mHi;
  } shapes[] = {{1500, 2, 12}, {200, 13, 40}, {4, 90, 100}};
  for (const auto& shape : shapes) {
    for (int trial = 0; trial < shape.trials; ++trial) {
      const int m = std::uniform_int_distribution<int>(shape.mLo, shape.mHi)(rng);
      const int p = 1 + trial % 3;
      auto data = TiedData(rng, m, p, trial % 5 == 0);
      if (trial % 4 == 1)
        data[std::uniform_int_distribution<size_t>(0, data.size() - 1)(rng)] = nan;
      if (trial % 8 == 3) data[0] = nan;  // the first pair's value is NaN
      const bool ward = trial % 2 == 0;
      // Even trials run Ward, where the code is not used. Odd ones step King through codes 0 to 6:
      // trial 3 uses code 1, trial 5 code 2.
      const int code = ward ? -1 : (trial / 2) % 7;
      std::vector<int> f1(m - 1), s1(m - 1), f2(m - 1), s2(m - 1);
      std::vector<double> v1(m - 1), v2(m - 1);
      // The internal routines: the exports refuse NaN data before they run.
      const int st1 =
          ward ? partition::Ward(data.data(), m, p, f1.data(), s1.data(), v1.data())
               : partition::King(data.data(), m, p, code, f1.data(), s1.data(), v1.data());
      const int st2 =
          LiteralAgglomerate(data.data(), m, p, code, ward, f2.data(), s2.data(), v2.data());
      ASSERT_EQ(st1, st2) << "m " << m << " trial " << trial << " code " << code;
      if (st1 != 0) continue;
      // A wrong merge changes the positions in all later steps, so the test stops at the first
      // difference and names the trial that made it.
      ASSERT_EQ(f1, f2) << "m " << m << " trial " << trial << " code " << code;
      ASSERT_EQ(s1, s2) << "m " << m << " trial " << trial << " code " << code;
      ASSERT_TRUE(SameBits(v1, v2)) << "m " << m << " trial " << trial << " code " << code;
    }
  }
}
