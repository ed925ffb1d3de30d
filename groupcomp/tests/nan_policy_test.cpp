// A NaN in any observation an export reads gives NaN (double results and
// written double outputs) or -2 with the outputs untouched; Dunn keeps its
// convention for unreadable data and writes NaN for every pair.  The
// moment-based statistics treat an infinity the same way; the rank tests
// order it like any other value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/groupcomp.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kUnset = -1234.5;

// Three groups of 5, 4, 6 (15 values; also 5 x 3 and 3 groups of 5).
std::vector<double> Grouped(double bad, int at) {
  std::vector<double> x = {4.2, 5.1, 3.9, 4.2, 5.6, 6.3, 5.8, 7.0,
                           6.1, 5.1, 4.8, 6.6, 5.9, 7.2, 6.3};
  if (at >= 0) x[at] = bad;
  return x;
}
const short kSizes[] = {5, 4, 6};
// Two samples of 7 x 2 and 6 x 2, by columns.
std::vector<double> Sample1(double bad, int at) {
  std::vector<double> x = {2.1, 3.4, 2.8, 4.0, 3.1, 2.5, 3.7, 1.0, 1.9, 1.2, 2.6, 1.8, 1.1, 2.0};
  if (at >= 0) x[at] = bad;
  return x;
}
std::vector<double> Sample2(double bad, int at) {
  std::vector<double> x = {3.9, 4.6, 3.3, 5.2, 4.4, 4.1, 2.2, 2.9, 1.7, 3.5, 2.4, 2.8};
  if (at >= 0) x[at] = bad;
  return x;
}

bool AllNaN(const std::vector<double>& v) {
  for (double d : v)
    if (!std::isnan(d)) return false;
  return true;
}
bool AllUnset(const std::vector<double>& v) {
  for (double d : v)
    if (d != kUnset) return false;
  return true;
}

// The calls of every export with `bad` at position `at` of the named
// array; each returns whether the result follows the policy for NaN.
using Check = std::function<bool(double bad, int at)>;
Check NaNResult(std::function<double(double, int)> f) {
  return [f](double bad, int at) { return std::isnan(f(bad, at)); };
}
struct Row {
  const char* name;  // export and argument
  int at;            // position of the bad value
  Check nan_check;
  bool infinity_is_data;  // a rank test: +inf gives an ordinary result
};

const Row kRows[] = {
    {"ANOVA x", 14,
     NaNResult([](double v, int at) { return ANOVA(Grouped(v, at).data(), kSizes, 3); }), false},
    {"Bartlett x", 0,
     NaNResult([](double v, int at) { return Bartlett(Grouped(v, at).data(), kSizes, 3); }), false},
    {"Levene x", 7,
     NaNResult([](double v, int at) { return Levene(Grouped(v, at).data(), kSizes, 3); }), false},
    {"CochraneG x", 9,
     NaNResult([](double v, int at) { return CochraneG(Grouped(v, at).data(), 5, 3); }), false},
    {"CochraneQ x", 3,
     NaNResult([](double v, int at) { return CochraneQ(Grouped(v, at).data(), 5, 3); }), false},
    {"KruskalWallis x", 14,
     NaNResult([](double v, int at) { return KruskalWallis(Grouped(v, at).data(), kSizes, 3); }),
     true},
    {"JonckheereTerpstra x", 4, NaNResult([](double v, int at) {
       return JonckheereTerpstra(Grouped(v, at).data(), kSizes, 3);
     }),
     true},
    {"Friedman x", 10,
     NaNResult([](double v, int at) { return Friedman(Grouped(v, at).data(), 5, 3); }), true},
    {"Page x", 2,
     [](double v, int at) {
       double L = kUnset;
       const double z = Page(Grouped(v, at).data(), 5, 3, &L);
       return std::isnan(z) && std::isnan(L);
     },
     true},
    {"MANOVA x", 6,
     [](double v, int at) {
       double fc = kUnset, fr = kUnset;
       return MANOVA(Grouped(v, at).data(), 5, 3, &fc, &fr) == -2 && fc == kUnset && fr == kUnset;
     },
     false},
    {"Scheffe x", 12,
     [](double v, int at) {
       std::vector<double> out(3, kUnset);
       return Scheffe(Grouped(v, at).data(), kSizes, 3, out.data()) == -2 && AllUnset(out);
     },
     false},
    {"ScheffePair x", 1,
     [](double v, int at) {
       std::vector<double> rows(10, kUnset), cols(3, kUnset);
       return ScheffePair(Grouped(v, at).data(), 5, 3, rows.data(), cols.data()) == -2 &&
              AllUnset(rows) && AllUnset(cols);
     },
     false},
    {"Tukey x", 8,
     [](double v, int at) {
       std::vector<double> out(3, kUnset);
       return Tukey(Grouped(v, at).data(), 5, 3, out.data()) == -2 && AllUnset(out);
     },
     false},
    {"Duncan x", 5,
     [](double v, int at) {
       std::vector<double> out(3, kUnset);
       std::vector<short> steps(3, -99);
       return Duncan(Grouped(v, at).data(), kSizes, 3, out.data(), steps.data()) == -2 &&
              AllUnset(out) && steps[0] == -99;
     },
     false},
    {"Dunn x", 11,
     [](double v, int at) {
       std::vector<double> out(3, kUnset);
       return Dunn(Grouped(v, at).data(), kSizes, 3, out.data()) == 0 && AllNaN(out);
     },
     true},
    {"Kullback X1", 3, NaNResult([](double v, int at) {
       return Kullback(Sample1(v, at).data(), Sample2(v, -1).data(), 7, 6, 2);
     }),
     false},
    {"Kullback X2", 11, NaNResult([](double v, int at) {
       return Kullback(Sample1(v, -1).data(), Sample2(v, at).data(), 7, 6, 2);
     }),
     false},
    {"Hotelling X1", 13, NaNResult([](double v, int at) {
       return Hotelling(Sample1(v, at).data(), Sample2(v, -1).data(), 7, 6, 2);
     }),
     false},
    {"Hotelling X2", 0, NaNResult([](double v, int at) {
       return Hotelling(Sample1(v, -1).data(), Sample2(v, at).data(), 7, 6, 2);
     }),
     false},
    {"JamesSue X1", 8, NaNResult([](double v, int at) {
       return JamesSue(Sample1(v, at).data(), Sample2(v, -1).data(), 7, 6, 2);
     }),
     false},
    {"JamesSue X2", 6, NaNResult([](double v, int at) {
       return JamesSue(Sample1(v, -1).data(), Sample2(v, at).data(), 7, 6, 2);
     }),
     false},
    {"PuriSenTamura X1", 2, NaNResult([](double v, int at) {
       return PuriSenTamura(Sample1(v, at).data(), Sample2(v, -1).data(), 7, 6, 2);
     }),
     true},
    {"PuriSenTamura X2", 9, NaNResult([](double v, int at) {
       return PuriSenTamura(Sample1(v, -1).data(), Sample2(v, at).data(), 7, 6, 2);
     }),
     true},
    {"PuriSen X1", 12, NaNResult([](double v, int at) {
       return PuriSen(Sample1(v, at).data(), Sample2(v, -1).data(), 7, 6, 2);
     }),
     true},
    {"PuriSen X2", 4, NaNResult([](double v, int at) {
       return PuriSen(Sample1(v, -1).data(), Sample2(v, at).data(), 7, 6, 2);
     }),
     true},
};

TEST(NaNPolicy, EveryExportRefusesNaNData) {
  for (const Row& r : kRows) {
    EXPECT_TRUE(r.nan_check(kNaN, r.at)) << r.name;
    // -NaN and a NaN at the first position are caught as well.
    EXPECT_TRUE(r.nan_check(-kNaN, 0)) << r.name << " (-NaN first)";
  }
}

// An infinity has a rank but no sum: the rank tests give an ordinary
// result, the others NaN or -2 as for NaN.
TEST(NaNPolicy, InfinityIsDataOnlyForTheRankTests) {
  for (const Row& r : kRows) {
    EXPECT_EQ(r.nan_check(kInf, r.at), !r.infinity_is_data) << r.name;
    EXPECT_EQ(r.nan_check(-kInf, r.at), !r.infinity_is_data) << r.name << " (-inf)";
  }
}

}  // namespace
