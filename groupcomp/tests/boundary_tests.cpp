// Calls outside the statistics' domains, through the exported functions:
// too few groups, empty or negative sizes, groups of one value, zero
// variances and layouts too large for 16-bit counts must give the
// documented NaN or status without reading outside the arrays passed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "groupcomp/tests/samples.hpp"
#include "statsuite/groupcomp.h"

namespace {

using groupcomp_test::Grouped;
using groupcomp_test::Groups;

using GroupedFn = double (*)(const double*, const short*, short);

struct GroupedBadCase {
  const char* why;
  Grouped sample;
  short k;  // may differ from the sample's own count
};

// Layouts that none of the grouped statistics accepts.
const GroupedBadCase kUnreadable[] = {
    {"one group", Groups({{1, 2, 3}}), 1},
    {"no groups", Groups({{1, 2, 3}}), 0},
    {"negative group count", Groups({{1, 2, 3}}), -3},
    {"an empty group", Groups({{1, 2, 3}, {}, {4, 5}}), 3},
    {"a negative size", {{1, 2, 3, 4}, {3, -1, 2}}, 3},
};

TEST(GroupcompBadInput, GroupedStatisticsReturnNaNForUnreadableLayouts) {
  const std::pair<const char*, GroupedFn> fns[] = {{"ANOVA", ::ANOVA},
                                                   {"Levene", ::Levene},
                                                   {"Bartlett", ::Bartlett},
                                                   {"KruskalWallis", ::KruskalWallis},
                                                   {"JonckheereTerpstra", ::JonckheereTerpstra}};
  for (const auto& [name, fn] : fns) {
    for (const auto& c : kUnreadable) {
      SCOPED_TRACE(std::string(name) + ": " + c.why);
      EXPECT_TRUE(std::isnan(fn(c.sample.x.data(), c.sample.sizes.data(), c.k)));
    }
  }
}

TEST(GroupcompBadInput, DegenerateGroupedData) {
  struct Case {
    const char* why;
    GroupedFn fn;
    Grouped sample;
    bool nan;
  } const cases[] = {
      {"ANOVA: every group a single value (N = k)", ::ANOVA, Groups({{1}, {2}, {4}}), true},
      {"ANOVA: constant groups, no within-group variation", ::ANOVA, Groups({{1, 1, 1}, {2, 2, 2}}),
       true},
      {"ANOVA: one single-value group beside a varying one is fine", ::ANOVA, Groups({{1}, {2, 4}}),
       false},
      {"Levene: groups of two have equal deviations", ::Levene, Groups({{1, 2}, {3, 7}}), true},
      {"Levene: every group a single value (N = k)", ::Levene, Groups({{1}, {2}, {4}}), true},
      {"Bartlett: a group of one value has no variance", ::Bartlett, Groups({{1, 2, 3}, {5}}),
       true},
      {"Bartlett: a constant group has no log variance", ::Bartlett, Groups({{1, 2, 3}, {5, 5, 5}}),
       true},
      {"KruskalWallis: single-value groups are ranked", ::KruskalWallis, Groups({{1}, {2}}), false},
      {"JonckheereTerpstra: single-value groups are ranked", ::JonckheereTerpstra,
       Groups({{1}, {2}}), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const double v = c.fn(c.sample.x.data(), c.sample.sizes.data(), c.sample.k());
    EXPECT_EQ(std::isnan(v), c.nan) << v;
  }
}

TEST(GroupcompBadInput, TotalAbove16BitsIsRejectedBeforeReading) {
  // Two sizes of 30000 wrap to a negative 16-bit total; only three values
  // exist, so reading them would run far outside the array.
  const std::vector<double> x = {1, 2, 3};
  const std::vector<short> sizes = {30000, 30000};
  EXPECT_TRUE(std::isnan(::ANOVA(x.data(), sizes.data(), 2)));
  EXPECT_TRUE(std::isnan(::KruskalWallis(x.data(), sizes.data(), 2)));
  double out = -7;
  short steps = -7;
  EXPECT_EQ(::Scheffe(x.data(), sizes.data(), 2, &out), -2);
  EXPECT_EQ(::Duncan(x.data(), sizes.data(), 2, &out, &steps), -2);
  EXPECT_EQ(::Dunn(x.data(), sizes.data(), 2, &out), 0);
  EXPECT_TRUE(std::isnan(out));
  EXPECT_EQ(steps, -7);
}

TEST(GroupcompBadInput, BalancedAndTwoWayShapes) {
  const std::vector<double> x = {1, 2, 4, 3, 5, 9, 2, 8, 7};
  struct Case {
    const char* why;
    short a, b;  // n, k for the balanced functions; b, t for the two-way ones
    bool cochran_nan, tukey_rejected, manova_rejected, blocks_nan;
  } const cases[] = {
      {"valid 3 x 3", 3, 3, false, false, false, false},
      {"one observation per group / one block", 1, 3, true, true, true, false},
      {"one group / one treatment", 3, 1, true, true, true, true},
      {"zero rows", 0, 3, true, true, true, true},
      {"negative count", -3, 3, true, true, true, true},
      {"product above 32767", 200, 200, true, true, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(std::isnan(::CochraneG(x.data(), c.a, c.b)), c.cochran_nan);
    std::vector<double> out(3, -7);
    EXPECT_EQ(::Tukey(x.data(), c.a, c.b, out.data()) == -2, c.tukey_rejected);
    double fc = -7, fr = -7;
    EXPECT_EQ(::MANOVA(x.data(), c.a, c.b, &fc, &fr) == -2, c.manova_rejected);
    std::vector<double> rows(3, -7), columns(3, -7);
    EXPECT_EQ(::ScheffePair(x.data(), c.a, c.b, rows.data(), columns.data()) == -2,
              c.manova_rejected);
    if (c.manova_rejected) {
      EXPECT_EQ(fc, -7);
      EXPECT_EQ(rows, std::vector<double>(3, -7));
    }
    EXPECT_EQ(std::isnan(::Friedman(x.data(), c.a, c.b)), c.blocks_nan);
    double L = -7;
    EXPECT_EQ(std::isnan(::Page(x.data(), c.a, c.b, &L)), c.blocks_nan);
    if (c.blocks_nan) {
      EXPECT_EQ(L, -7);
    }
    EXPECT_EQ(std::isnan(::CochraneQ(x.data(), c.a, c.b)), c.blocks_nan);
  }
}

TEST(GroupcompBadInput, ZeroVariancesAndConstantResponses) {
  // Every group constant: Cochran's ratio 0/0.
  const std::vector<double> flat = {3, 3, 3, 4, 4, 4};
  EXPECT_TRUE(std::isnan(::CochraneG(flat.data(), 3, 2)));
  // Every subject answers all treatments alike: Q's denominator is 0.
  const std::vector<double> same = groupcomp_test::Columns({{1, 0, 1}, {1, 0, 1}});
  EXPECT_TRUE(std::isnan(::CochraneQ(same.data(), 3, 2)));
}

TEST(GroupcompBadInput, DunnEmptyGroupAndTooFewGroups) {
  // Group 1 is empty: its pairs have no mean rank; the pair (0, 2) is the
  // two-group comparison of the other groups.
  const Grouped s = Groups({{1, 2, 3}, {}, {4, 5, 6}});
  std::vector<double> out(3, -7);
  ASSERT_EQ(::Dunn(s.x.data(), s.sizes.data(), 3, out.data()), 0);
  EXPECT_TRUE(std::isnan(out[0]));
  EXPECT_NEAR(out[1], 3 / std::sqrt(7.0 / 3), 1e-14);
  EXPECT_TRUE(std::isnan(out[2]));

  // One group: no pair, nothing written.
  double one = -7;
  EXPECT_EQ(::Dunn(s.x.data(), s.sizes.data(), 1, &one), 0);
  EXPECT_EQ(one, -7);
  // Negative size: the layout cannot be read; every pair NaN.
  const std::vector<short> negative = {3, -2};
  double pair = -7;
  EXPECT_EQ(::Dunn(s.x.data(), negative.data(), 2, &pair), 0);
  EXPECT_TRUE(std::isnan(pair));
}

TEST(GroupcompBadInput, ComparisonsRejectUnreadableLayouts) {
  for (const auto& c : kUnreadable) {
    SCOPED_TRACE(c.why);
    std::vector<double> out(3, -7);
    std::vector<short> steps(3, -7);
    EXPECT_EQ(::Scheffe(c.sample.x.data(), c.sample.sizes.data(), c.k, out.data()), -2);
    EXPECT_EQ(::Duncan(c.sample.x.data(), c.sample.sizes.data(), c.k, out.data(), steps.data()),
              -2);
    EXPECT_EQ(out, std::vector<double>(3, -7));
  }
}

}  // namespace

// A null scalar output is not written: the call still returns its result.
TEST(NullOutputs, ScalarOutputsMayBeNull) {
  const double x[] = {4.2, 5.1, 3.9, 4.7, 5.6, 6.3, 5.8, 7.0, 6.1, 6.8, 5.1, 4.8, 6.6, 5.9, 5.4};
  double L = 0;
  EXPECT_EQ(Page(x, 5, 3, nullptr), Page(x, 5, 3, &L));
  double fc = 0;
  EXPECT_EQ(MANOVA(x, 5, 3, nullptr, nullptr), 0);
  EXPECT_EQ(MANOVA(x, 5, 3, &fc, nullptr), 0);
  EXPECT_GT(fc, 0);
}
