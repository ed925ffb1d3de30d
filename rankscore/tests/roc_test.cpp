// ROC curve, area and standard error.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/rankscore.h"

namespace {

// x is the positive group. The three arrays hold one entry per pooled value, thresholds falling.
// With flag 0 an entry is the share of a group at or above the threshold; with flag 1 it is the
// share at or below it.
struct RocCase {
  const char* why;
  std::vector<double> x, y;
  short flag;
  std::vector<double> thresholds, tpr, fpr;
  double auc, se;
};

// The area counts pairs in the chosen direction, ties as one half: {1, 2} against {2, 3} gives
// 3.5/4 = 0.875. For A = 0.75 with two values each, Q1 = A/(2-A) = 0.6 and Q2 = 2A²/(1+A) ≈
// 0.6429, so the error is √((0.1875 + 0.0375 + 0.0804)/4) ≈ 0.2763.
TEST(ROC, CurveAreaAndError) {
  const RocCase cases[] = {
      {"positives score higher: the forward pass",
       {3, 4},
       {1, 2},
       0,
       {4, 3, 2, 1},
       {0.5, 1, 1, 1},
       {0, 0, 0.5, 1},
       1,
       0},
      {"positives score lower: the curve is taken the other way round",
       {1, 2},
       {3, 4},
       1,
       {4, 3, 2, 1},
       {1, 1, 1, 0.5},
       {1, 0.5, 0, 0},
       1,
       0},
      {"overlapping groups: area 0.75 after reversal",
       {1, 3},
       {2, 4},
       1,
       {4, 3, 2, 1},
       {1, 1, 0.5, 0.5},
       {1, 0.5, 0.5, 0},
       0.75,
       0.2762956},
      {"a score tied across groups counts by value at both copies",
       {1, 2},
       {2, 3},
       1,
       {3, 2, 2, 1},
       {1, 1, 1, 0.5},
       {1, 0.5, 0.5, 0},
       0.875,
       0.2077074},
      {"an area of exactly 0.5 keeps the forward direction",
       {2},
       {1, 3},
       0,
       {3, 2, 1},
       {0, 1, 1},
       {0.5, 0.5, 1},
       0.5,
       0.4082483},
      {"unequal groups, forward",
       {5, 7, 9},
       {6},
       0,
       {9, 7, 6, 5},
       {1.0 / 3, 2.0 / 3, 2.0 / 3, 1},
       {0, 0, 1, 1},
       2.0 / 3,
       1.0 / 3},
  };
  for (const auto& c : cases) {
    const std::size_t n = c.x.size() + c.y.size();
    std::vector<double> tpr(n, -1), fpr(n, -1), thr(n, -1);
    double auc = -1, se = -1;
    const short flag =
        ROC(c.x.data(), static_cast<short>(c.x.size()), c.y.data(), static_cast<short>(c.y.size()),
            tpr.data(), fpr.data(), thr.data(), &auc, &se);
    EXPECT_EQ(flag, c.flag) << c.why;
    // Thresholds are data values passed through without arithmetic, so they must match exactly.
    EXPECT_EQ(thr, c.thresholds) << c.why;
    for (std::size_t j = 0; j < n; ++j) {
      EXPECT_DOUBLE_EQ(tpr[j], c.tpr[j]) << c.why << " tpr " << j;
      EXPECT_DOUBLE_EQ(fpr[j], c.fpr[j]) << c.why << " fpr " << j;
    }
    EXPECT_DOUBLE_EQ(auc, c.auc) << c.why;
    EXPECT_NEAR(se, c.se, 1e-7) << c.why;
  }
}

// In either direction the written curve is monotone along the thresholds and
// reaches (1, 1) at one end, and the area is at least 0.5.
TEST(ROC, CurveIsMonotoneAndReachesTheCorner) {
  // The groups share 1.5 and 3, and a holds 1.5 twice, so ties occur both within and across
  // groups.
  const std::vector<double> a = {0.2, 1.5, 1.5, 3, 4.25, 0.9, 2};
  const std::vector<double> b = {1, 1.5, 2.5, 0.1, 3};
  // With a as x the area is 19.5/35, above one half, so the curve runs forward; swapped it would
  // be 15.5/35 and is reversed. The loop thus reaches both branches below.
  for (bool swap : {false, true}) {
    const auto& x = swap ? b : a;
    const auto& y = swap ? a : b;
    const std::size_t n = x.size() + y.size();
    std::vector<double> tpr(n), fpr(n), thr(n);
    double auc = 0, se = 0;
    const short flag =
        ROC(x.data(), static_cast<short>(x.size()), y.data(), static_cast<short>(y.size()),
            tpr.data(), fpr.data(), thr.data(), &auc, &se);
    for (std::size_t j = 0; j + 1 < n; ++j) {
      EXPECT_GE(thr[j], thr[j + 1]);
      // Forward the shares grow as the threshold falls; reversed they shrink.
      if (flag == 0) {
        EXPECT_LE(tpr[j], tpr[j + 1]);
        EXPECT_LE(fpr[j], fpr[j + 1]);
      } else {
        EXPECT_GE(tpr[j], tpr[j + 1]);
        EXPECT_GE(fpr[j], fpr[j + 1]);
      }
    }
    // Forward, the lowest threshold takes in every value, so (1, 1) is the last entry; reversed,
    // the highest does, so it is the first.
    const std::size_t corner = flag == 0 ? n - 1 : 0;
    EXPECT_EQ(tpr[corner], 1.0);
    EXPECT_EQ(fpr[corner], 1.0);
    EXPECT_GE(auc, 0.5);
    EXPECT_TRUE(std::isfinite(se));
  }
}

TEST(ROC, EmptyGroupGivesNaNAndWritesNoArray) {
  const double x[] = {1, 2}, y[] = {3, 4};
  const short sizes[][2] = {{0, 2}, {2, 0}, {-1, 2}};
  for (const auto& s : sizes) {
    // Fresh arrays for each size pair keep a write in one case from showing up in the next.
    double tpr[4] = {7, 7, 7, 7}, fpr[4] = {7, 7, 7, 7}, thr[4] = {7, 7, 7, 7};
    double auc = 0, se = 0;
    EXPECT_EQ(ROC(x, s[0], y, s[1], tpr, fpr, thr, &auc, &se), 0);
    EXPECT_TRUE(std::isnan(auc));
    EXPECT_TRUE(std::isnan(se));
    // Three untouched slots sum to 3·7 = 21.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(tpr[j] + fpr[j] + thr[j], 21) << j;
  }
}

}  // namespace
