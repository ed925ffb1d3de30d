// Golden cases of libgroupcomp.
#include "statsuite/groupcomp.h"

#include <cmath>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;

// Three groups of sizes 5, 4, 6, stored group after group, with ties
// within and between groups (the battery's sample).
const double kGrouped[] = {4.2, 5.1, 3.9, 4.2, 5.6,  //
                           6.3, 5.8, 7.0, 6.1,       //
                           5.1, 4.8, 6.6, 5.9, 7.2, 6.3};
const short kSizes[] = {5, 4, 6};
// Balanced: 3 groups of 5; also read as a 5 x 3 two-way table by columns.
const double kBalanced[] = {4.2, 5.1, 3.9, 4.7, 5.6,  //
                            6.3, 5.8, 7.0, 6.1, 6.8,  //
                            5.1, 4.8, 6.6, 5.9, 5.4};
// 6 subjects x 4 treatments of 0/1 responses, by columns.
const double kBinary[] = {1, 1, 0, 1, 1, 0,  //
                          0, 1, 0, 1, 0, 0,  //
                          1, 1, 1, 1, 1, 0,  //
                          0, 0, 0, 1, 0, 1};
// Heavy ties: 12 values from {1, 2, 3}; groups 4, 4, 4 or a 4 x 3 table.
const double kTies[] = {1, 2, 2, 3, 2, 2, 1, 3, 3, 3, 2, 1};
const short kTieSizes[] = {4, 4, 4};
const double kEqual[] = {2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5, 2.5};
// The smallest usable layouts.
const double kTiny[] = {1.5, 2.0, 4.0};
const short kTinySizes[] = {1, 2};  // N = 3 > k = 2
const short kPairSizes[] = {2, 2};  // Bartlett's smallest groups
const double kPairs[] = {1.0, 2.5, 3.0, 7.0};
const short kOneGroup[] = {5};
const short kFives[] = {5, 5, 5};
// The grouped sample with a NaN, and with +inf, as its seventh value.
const double kGroupedNaN[] = {4.2, 5.1, 3.9, 4.2, 5.6, 6.3, NAN, 7.0,
                              6.1, 5.1, 4.8, 6.6, 5.9, 7.2, 6.3};
const double kGroupedInf[] = {4.2, 5.1, 3.9, 4.2, 5.6, 6.3, INFINITY, 7.0,
                              6.1, 5.1, 4.8, 6.6, 5.9, 7.2, 6.3};
const short kEmptyGroup[] = {5, 0, 10};
const short kNegative[] = {5, -1, 11};

// The grouped sample on a baseline of 1e8 (offset data: the one-pass sums
// cancel), and a constant group of -2.05 beside two others.
const double kOffset[] = {1e8 + 4.25, 1e8 + 5.125, 1e8 + 3.875, 1e8 + 4.25,  1e8 + 5.625,
                          1e8 + 6.25, 1e8 + 5.75,  1e8 + 7.0,   1e8 + 6.125, 1e8 + 5.125,
                          1e8 + 4.75, 1e8 + 6.625, 1e8 + 5.875, 1e8 + 7.25,  1e8 + 6.25};
const double kWithConstant[] = {4.2,   5.1,   3.9, 4.2, 5.6, -2.05, -2.05, -2.05,
                                -2.05, -2.05, 5.1, 4.8, 6.6, 5.9,   7.2};
// Two multivariate samples, 7 x 2 and 6 x 2, by columns.
const double kX1[] = {2.1, 3.4, 2.8, 4.0, 3.1, 2.5, 3.7,  //
                      1.0, 1.9, 1.2, 2.6, 1.8, 1.1, 2.0};
const double kX2[] = {3.9, 4.6, 3.3, 5.2, 4.4, 4.1,  //
                      2.2, 2.9, 1.7, 3.5, 2.4, 2.8};
const double kX2NaN[] = {3.9, 4.6, 3.3, 5.2, 4.4, 4.1, 2.2, 2.9, NAN, 3.5, 2.4, 2.8};
const double kX2Inf[] = {3.9, 4.6, 3.3, 5.2, 4.4, 4.1, 2.2, 2.9, -INFINITY, 3.5, 2.4, 2.8};
// Two samples like kX1 and kX2 on a baseline of 1e8 (values on a grid of
// 1/8, so exact there), and kX1 and kX2 in units a million times larger.
const double kX1Offset[] = {1e8 + 2.125, 1e8 + 3.375, 1e8 + 2.75,  1e8 + 4.0,   1e8 + 3.125,
                            1e8 + 2.5,   1e8 + 3.75,  1e8 + 1.0,   1e8 + 1.875, 1e8 + 1.25,
                            1e8 + 2.625, 1e8 + 1.75,  1e8 + 1.125, 1e8 + 2.0};
const double kX2Offset[] = {1e8 + 3.875, 1e8 + 4.625, 1e8 + 3.25,  1e8 + 5.25,
                            1e8 + 4.375, 1e8 + 4.125, 1e8 + 2.25,  1e8 + 2.875,
                            1e8 + 1.75,  1e8 + 3.5,   1e8 + 2.375, 1e8 + 2.75};
const double kX1Small[] = {2.1e-6, 3.4e-6, 2.8e-6, 4.0e-6, 3.1e-6, 2.5e-6, 3.7e-6,
                           1.0e-6, 1.9e-6, 1.2e-6, 2.6e-6, 1.8e-6, 1.1e-6, 2.0e-6};
const double kX2Small[] = {3.9e-6, 4.6e-6, 3.3e-6, 5.2e-6, 4.4e-6, 4.1e-6,
                           2.2e-6, 2.9e-6, 1.7e-6, 3.5e-6, 2.4e-6, 2.8e-6};
// Variable 2 a copy of variable 1: singular covariance matrices.
const double kCollinear1[] = {1, 2, 3, 4, 1, 2, 3, 4};
const double kCollinear2[] = {2, 4, 5, 3, 2, 4, 5, 3};

// A large grouped sample: 8 groups of 250 on a grid with ties.
struct Large {
  std::vector<double> x;
  std::vector<short> sizes;
};
Large LargeGrouped() {
  golden::Lcg lcg(20260101);
  Large l;
  l.sizes.assign(8, 250);
  for (int g = 0; g < 8; ++g) {
    for (int i = 0; i < 250; ++i) l.x.push_back(lcg.Grid(0, 10, 0.25) + 0.125 * g);
  }
  return l;
}
// A large two-way table: 1000 blocks x 8 treatments.
std::vector<double> LargeTable() {
  golden::Lcg lcg(77);
  return lcg.Values(8000, 0, 16, 0.5);
}
std::vector<double> LargeBinary() {
  golden::Lcg lcg(78);
  return lcg.Values(8000, 0, 2, 1.0);
}

struct GroupedCase {
  const char* name;
  const double* x;
  const short* sizes;
  short k;
};
const GroupedCase kGroupedCases[] = {
    {"3 groups 5, 4, 6 with ties", kGrouped, kSizes, 3},
    {"heavy ties, 3 groups of 4", kTies, kTieSizes, 3},
    {"all equal, 3 groups of 4", kEqual, kTieSizes, 3},
    {"smallest: groups of 1 and 2", kTiny, kTinySizes, 2},
    {"groups of 2 and 2", kPairs, kPairSizes, 2},
    {"one group only", kGrouped, kOneGroup, 1},
    {"an empty group", kGrouped, kEmptyGroup, 3},
    {"a negative size", kGrouped, kNegative, 3},
    {"a NaN in group 2", kGroupedNaN, kSizes, 3},
    {"+inf in group 2", kGroupedInf, kSizes, 3},
    {"offset data, baseline 1e8", kOffset, kSizes, 3},
    {"a constant group of -2.05", kWithConstant, kFives, 3},
};

using GroupedStatistic = double (*)(const double*, const short*, short);
void RecordGrouped(GroupedStatistic f, golden::Recorder& g, const char* output) {
  for (const auto& c : kGroupedCases) g.Case(c.name).Out(output, f(c.x, c.sizes, c.k));
  const Large l = LargeGrouped();
  g.Case("8 groups of 250").Out(output, f(l.x.data(), l.sizes.data(), 8));
}

struct TableCase {
  const char* name;
  const double* x;
  short b, t;
};
const TableCase kTableCases[] = {
    {"5 x 3 table", kBalanced, 5, 3},
    {"6 x 4 table of 0/1", kBinary, 6, 4},
    {"heavy ties, 4 x 3", kTies, 4, 3},
    {"all equal, 4 x 3", kEqual, 4, 3},
    {"smallest: 2 x 2", kPairs, 2, 2},
    {"one block, 3 treatments", kBalanced, 1, 3},
    {"one treatment", kBalanced, 5, 1},
    {"a NaN in column 2", kGroupedNaN, 5, 3},
    {"+inf in column 2", kGroupedInf, 5, 3},
    {"offset data, baseline 1e8", kOffset, 5, 3},
    {"a constant column of -2.05", kWithConstant, 5, 3},
};

struct TwoSampleCase {
  const char* name;
  const double *x1, *x2;
  short n1, n2, p;
};
const TwoSampleCase kTwoSampleCases[] = {
    {"7 x 2 against 6 x 2", kX1, kX2, 7, 6, 2},
    {"6 x 2 against 7 x 2 (swapped)", kX2, kX1, 6, 7, 2},
    {"one variable, 7 against 6", kX1, kX2, 7, 6, 1},
    {"smallest: 2 against 2, p = 1", kX1, kX2, 2, 2, 1},
    {"collinear variables", kCollinear1, kCollinear2, 4, 4, 2},
    {"all equal", kEqual, kEqual + 6, 6, 6, 1},
    {"one observation each", kX1, kX2, 1, 1, 1},
    {"no variables", kX1, kX2, 7, 6, 0},
    {"a NaN in the second sample", kX1, kX2NaN, 7, 6, 2},
    {"+inf in the second sample", kX1, kX2Inf, 7, 6, 2},
    {"offset data, baseline 1e8", kX1Offset, kX2Offset, 7, 6, 2},
    {"data in units of 1e-6", kX1Small, kX2Small, 7, 6, 2},
};

using TwoSampleStatistic = double (*)(const double*, const double*, short, short, short);
void RecordTwoSample(TwoSampleStatistic f, golden::Recorder& g) {
  for (const auto& c : kTwoSampleCases)
    g.Case(c.name).Out("statistic", f(c.x1, c.x2, c.n1, c.n2, c.p));
  golden::Lcg lcg(4242);
  const std::vector<double> a = lcg.Values(200 * 6, -4, 4, 0.125);
  const std::vector<double> b = lcg.Values(150 * 6, -3, 5, 0.125);
  g.Case("200 x 6 against 150 x 6").Out("statistic", f(a.data(), b.data(), 200, 150, 6));
}
}  // namespace

GOLDEN(groupcomp, ANOVA) { RecordGrouped(FN(ANOVA), g, "F"); }
GOLDEN(groupcomp, Bartlett) { RecordGrouped(FN(Bartlett), g, "statistic"); }
GOLDEN(groupcomp, Levene) { RecordGrouped(FN(Levene), g, "F"); }
GOLDEN(groupcomp, KruskalWallis) { RecordGrouped(FN(KruskalWallis), g, "H"); }
GOLDEN(groupcomp, JonckheereTerpstra) { RecordGrouped(FN(JonckheereTerpstra), g, "z"); }

GOLDEN(groupcomp, CochraneG) {
  auto f = FN(CochraneG);
  for (const auto& c : kTableCases) g.Case(c.name).Out("ratio", f(c.x, c.b, c.t));
  const std::vector<double> x = LargeTable();
  g.Case("8 groups of 1000").Out("ratio", f(x.data(), 1000, 8));
}

GOLDEN(groupcomp, MANOVA) {
  auto f = FN(MANOVA);
  const std::vector<double> x = LargeTable();
  auto run = [&](const char* name, const double* data, short b, short t) {
    double fc = kUnset, fr = kUnset;
    const short status = f(data, b, t, &fc, &fr);
    g.Case(name).Out("status", status).Out("F columns", fc).Out("F rows", fr);
  };
  for (const auto& c : kTableCases) run(c.name, c.x, c.b, c.t);
  run("1000 x 8 table", x.data(), 1000, 8);
}

GOLDEN(groupcomp, Friedman) {
  auto f = FN(Friedman);
  for (const auto& c : kTableCases) g.Case(c.name).Out("statistic", f(c.x, c.b, c.t));
  const std::vector<double> x = LargeTable();
  g.Case("1000 x 8 table").Out("statistic", f(x.data(), 1000, 8));
}

GOLDEN(groupcomp, Page) {
  auto f = FN(Page);
  const std::vector<double> x = LargeTable();
  auto run = [&](const char* name, const double* data, short b, short t) {
    double L = kUnset;
    const double z = f(data, b, t, &L);
    g.Case(name).Out("z", z).Out("L", L);
  };
  for (const auto& c : kTableCases) run(c.name, c.x, c.b, c.t);
  run("1000 x 8 table", x.data(), 1000, 8);
}

GOLDEN(groupcomp, CochraneQ) {
  auto f = FN(CochraneQ);
  for (const auto& c : kTableCases) g.Case(c.name).Out("Q", f(c.x, c.b, c.t));
  const std::vector<double> x = LargeBinary();
  g.Case("1000 x 8 table of 0/1").Out("Q", f(x.data(), 1000, 8));
}

GOLDEN(groupcomp, Scheffe) {
  auto f = FN(Scheffe);
  for (const auto& c : kGroupedCases) {
    std::vector<double> out(c.k > 1 ? c.k * (c.k - 1) / 2 : 1, kUnset);
    const short status = f(c.x, c.sizes, c.k, out.data());
    g.Case(c.name).Out("status", status).Out("pairs", out);
  }
  const Large l = LargeGrouped();
  std::vector<double> out(28, kUnset);
  const short status = f(l.x.data(), l.sizes.data(), 8, out.data());
  g.Case("8 groups of 250").Out("status", status).Out("pairs", out);
}

GOLDEN(groupcomp, Dunn) {
  auto f = FN(Dunn);
  const short with_empty[] = {5, 0, 4};
  auto run = [&](const char* name, const double* x, const short* sizes, short k) {
    std::vector<double> out(k > 1 ? k * (k - 1) / 2 : 1, kUnset);
    const short status = f(x, sizes, k, out.data());
    g.Case(name).Out("status", status).Out("pairs", out);
  };
  for (const auto& c : kGroupedCases) run(c.name, c.x, c.sizes, c.k);
  run("empty middle group, sizes 5, 0, 4", kGrouped, with_empty, 3);
  const Large l = LargeGrouped();
  run("8 groups of 250", l.x.data(), l.sizes.data(), 8);
}

GOLDEN(groupcomp, Duncan) {
  auto f = FN(Duncan);
  auto run = [&](const char* name, const double* x, const short* sizes, short k) {
    const long pairs = k > 1 ? k * (k - 1) / 2 : 1;
    std::vector<double> out(pairs, kUnset);
    std::vector<short> steps(pairs, -99);
    const short status = f(x, sizes, k, out.data(), steps.data());
    g.Case(name).Out("status", status).Out("pairs", out).Out("steps", steps);
  };
  for (const auto& c : kGroupedCases) run(c.name, c.x, c.sizes, c.k);
  const Large l = LargeGrouped();
  run("8 groups of 250", l.x.data(), l.sizes.data(), 8);
}

GOLDEN(groupcomp, Tukey) {
  auto f = FN(Tukey);
  // Balanced samples read as t groups of b observations.
  auto run = [&](const char* name, const double* x, short n, short k) {
    std::vector<double> out(k > 1 ? k * (k - 1) / 2 : 1, kUnset);
    const short status = f(x, n, k, out.data());
    g.Case(name).Out("status", status).Out("pairs", out);
  };
  for (const auto& c : kTableCases) run(c.name, c.x, c.b, c.t);
  const std::vector<double> x = LargeTable();
  run("8 groups of 1000", x.data(), 1000, 8);
}

GOLDEN(groupcomp, ScheffePair) {
  auto f = FN(ScheffePair);
  auto run = [&](const char* name, const double* x, short b, short t) {
    std::vector<double> rows(b > 1 ? b * (b - 1) / 2 : 1, kUnset);
    std::vector<double> cols(t > 1 ? t * (t - 1) / 2 : 1, kUnset);
    const short status = f(x, b, t, rows.data(), cols.data());
    g.Case(name).Out("status", status).Out("rows", rows).Out("columns", cols);
  };
  for (const auto& c : kTableCases) run(c.name, c.x, c.b, c.t);
  const std::vector<double> x = LargeTable();
  run("20 x 8 table", x.data(), 20, 8);
}

GOLDEN(groupcomp, Kullback) { RecordTwoSample(FN(Kullback), g); }
GOLDEN(groupcomp, Hotelling) { RecordTwoSample(FN(Hotelling), g); }
GOLDEN(groupcomp, JamesSue) { RecordTwoSample(FN(JamesSue), g); }
GOLDEN(groupcomp, PuriSenTamura) { RecordTwoSample(FN(PuriSenTamura), g); }
GOLDEN(groupcomp, PuriSen) { RecordTwoSample(FN(PuriSen), g); }
