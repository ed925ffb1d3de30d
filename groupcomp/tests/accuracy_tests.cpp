// Accuracy on data whose one-pass sums cancel: the NIST StRD one-way ANOVA
// data sets, samples shifted far from 0, constant groups, and multivariate
// data in small or large units.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "numcore/sums.hpp"
#include "statsuite/groupcomp.h"

namespace {

// ---- NIST StRD one-way analysis of variance --------------------------------
// The eleven data sets of the NIST Statistical Reference Datasets (ANOVA
// section, public domain), as Debian's python3-scipy ships them in
// scipy/stats/tests/data/nist_anova; copied into tests/data/nist_anova.
// Each file gives the certified F on its "Between" line and then the data
// as (treatment, response) lines after a line "Data:".
struct NistSet {
  std::vector<double> x;
  std::vector<short> sizes;
  double certified_f = 0;
};

NistSet ReadNist(const std::string& name) {
  std::ifstream in(std::string(GROUPCOMP_NIST_DIR) + "/" + name + ".dat");
  NistSet set;
  std::string line;
  bool data = false;
  std::map<int, std::vector<double>> groups;
  while (std::getline(in, line)) {
    if (!data && line.rfind("Between", 0) == 0) {
      std::istringstream fields(line);
      std::string word;
      std::vector<std::string> words;
      while (fields >> word) words.push_back(word);
      set.certified_f = std::stod(words.back());
    } else if (set.certified_f != 0 && line.rfind("Data:", 0) == 0) {
      // The second "Data:" line, after the certified values, heads the data.
      data = true;
    } else if (data) {
      std::istringstream fields(line);
      int group;
      std::string value;  // strtod rounds the decimal text correctly
      if (fields >> group >> value) groups[group].push_back(std::strtod(value.c_str(), nullptr));
    }
  }
  for (const auto& [id, values] : groups) {
    set.x.insert(set.x.end(), values.begin(), values.end());
    set.sizes.push_back(static_cast<short>(values.size()));
  }
  return set;
}

TEST(NistAnova, FMatchesTheCertifiedValues) {
  // `exact` is F of the data as read into doubles, computed in exact
  // rational arithmetic.  SmLs07-09 carry 13 constant leading digits: at
  // 1e12 a double resolves 1.2e-4 of a spread of 0.1, so the data as read
  // are themselves off the decimal text and their exact F is 3.9e-5 to
  // 6.7e-5 from the certified one; there the certified F is held to 1e-4
  // and the computation to the exact F of its input (to 1e-10 everywhere:
  // the one-pass sums, kept where they hold 12 digits, lose up to 4e-11 on
  // the 18,009 values of SmLs03).
  const struct {
    const char* name;
    double exact;
    double certified_tolerance;
  } cases[] = {
      {"SiRstv", 1.1804623744024467, 1e-9},  {"SmLs01", 21.0, 1e-9},
      {"SmLs02", 201.00000000000003, 1e-9},  {"SmLs03", 2001.0000000000002, 1e-9},
      {"AtmWtAg", 15.946733566676926, 1e-9}, {"SmLs04", 21.0000000007761, 1e-9},
      {"SmLs05", 201.00000001241764, 1e-9},  {"SmLs06", 2001.0000001288329, 1e-9},
      {"SmLs07", 21.00081188781877, 1e-4},   {"SmLs08", 201.01300409594845, 1e-4},
      {"SmLs09", 2001.1349262209505, 1e-4},
  };
  for (const auto& c : cases) {
    const NistSet set = ReadNist(c.name);
    ASSERT_GT(set.sizes.size(), 1u) << c.name << ": data file not read";
    const double f = ANOVA(set.x.data(), set.sizes.data(), static_cast<short>(set.sizes.size()));
    EXPECT_LE(std::fabs(f - set.certified_f) / set.certified_f, c.certified_tolerance)
        << c.name << ": F = " << f << ", certified " << set.certified_f;
    EXPECT_LE(std::fabs(f - c.exact) / c.exact, 1e-10)
        << c.name << ": F = " << f << ", exact " << c.exact;
  }
}

TEST(OffsetData, AnovaOfSixValuesOnABaseline) {
  // Groups {1, 2, 3} and {4, 5, 6}: F = 13.5 whatever the baseline.
  for (double base : {0.0, 1e8, 1e9, 1e12}) {
    const double x[] = {base + 1, base + 2, base + 3, base + 4, base + 5, base + 6};
    const short sizes[] = {3, 3};
    EXPECT_DOUBLE_EQ(ANOVA(x, sizes, 2), 13.5) << "baseline " << base;
  }
}

// ---- Translation invariance -------------------------------------------------
// Samples of spread about 2 on a grid of 1/64, so that shifting them by 2e8
// (1e8 standard deviations) is exact: every statistic that is invariant
// under translation must then agree to 1e-8 relative.
std::vector<double> GridSample(int n, unsigned seed, double step_between = 0.0, int group = 0) {
  std::vector<double> v(n);
  unsigned s = seed;
  for (int i = 0; i < n; ++i) {
    s = s * 1103515245u + 12345u;
    v[i] = static_cast<double>((s >> 16) % 512) / 64.0 - 4.0 + step_between * group;
  }
  return v;
}

std::vector<double> Shifted(std::vector<double> v, double by) {
  for (double& x : v) x += by;
  return v;
}

// Every translation-invariant output of the library, in one vector.
std::vector<double> Statistics(const std::vector<double>& grouped, const std::vector<double>& X1,
                               const std::vector<double>& X2) {
  const short sizes[] = {12, 9, 15, 12};  // 48 values; also 12 x 4 and 4 groups of 12
  std::vector<double> out;
  out.push_back(ANOVA(grouped.data(), sizes, 4));
  out.push_back(Bartlett(grouped.data(), sizes, 4));
  out.push_back(Levene(grouped.data(), sizes, 4));
  out.push_back(CochraneG(grouped.data(), 12, 4));
  out.push_back(KruskalWallis(grouped.data(), sizes, 4));
  out.push_back(JonckheereTerpstra(grouped.data(), sizes, 4));
  out.push_back(Friedman(grouped.data(), 12, 4));
  double L = 0;
  out.push_back(Page(grouped.data(), 12, 4, &L));
  out.push_back(L);
  double fc = 0, fr = 0;
  EXPECT_EQ(MANOVA(grouped.data(), 12, 4, &fc, &fr), 0);
  out.push_back(fc);
  out.push_back(fr);
  std::vector<double> pairs(6), rows(66), cols(6);
  std::vector<short> steps(6);
  EXPECT_EQ(Scheffe(grouped.data(), sizes, 4, pairs.data()), 0);
  out.insert(out.end(), pairs.begin(), pairs.end());
  EXPECT_EQ(Tukey(grouped.data(), 12, 4, pairs.data()), 0);
  out.insert(out.end(), pairs.begin(), pairs.end());
  EXPECT_EQ(Duncan(grouped.data(), sizes, 4, pairs.data(), steps.data()), 0);
  out.insert(out.end(), pairs.begin(), pairs.end());
  out.insert(out.end(), steps.begin(), steps.end());
  EXPECT_EQ(Dunn(grouped.data(), sizes, 4, pairs.data()), 0);
  out.insert(out.end(), pairs.begin(), pairs.end());
  EXPECT_EQ(ScheffePair(grouped.data(), 12, 4, rows.data(), cols.data()), 0);
  out.insert(out.end(), rows.begin(), rows.end());
  out.insert(out.end(), cols.begin(), cols.end());
  out.push_back(Kullback(X1.data(), X2.data(), 20, 16, 3));
  out.push_back(Hotelling(X1.data(), X2.data(), 20, 16, 3));
  out.push_back(JamesSue(X1.data(), X2.data(), 20, 16, 3));
  out.push_back(PuriSenTamura(X1.data(), X2.data(), 20, 16, 3));
  out.push_back(PuriSen(X1.data(), X2.data(), 20, 16, 3));
  return out;
}

TEST(OffsetData, EveryStatisticIgnoresAShiftOfAHundredMillionStandardDeviations) {
  std::vector<double> grouped;
  const int sizes[] = {12, 9, 15, 12};
  for (int g = 0; g < 4; ++g) {
    const std::vector<double> v = GridSample(sizes[g], 17 + g, 0.75, g);
    grouped.insert(grouped.end(), v.begin(), v.end());
  }
  const std::vector<double> X1 = GridSample(60, 5), X2 = Shifted(GridSample(48, 6), 0.5);
  const std::vector<double> plain = Statistics(grouped, X1, X2);
  for (double shift : {2e8, -2e8}) {
    const std::vector<double> moved =
        Statistics(Shifted(grouped, shift), Shifted(X1, shift), Shifted(X2, shift));
    ASSERT_EQ(plain.size(), moved.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
      EXPECT_LE(std::fabs(moved[i] - plain[i]), 1e-8 * std::fabs(plain[i]))
          << "output " << i << " shifted by " << shift << ": " << plain[i] << " became "
          << moved[i];
    }
  }
}

TEST(OffsetData, AConstantGroupHasAVarianceOfExactlyZero) {
  // Eight copies of -2.05: the one-pass variance is rounding noise.
  const std::vector<double> y(8, -2.05);
  EXPECT_EQ(numcore::SampleVarianceOffsetSafe(y.data(), 8), 0.0);
  // Bartlett's logarithm of that variance has no value; Cochran's ratio
  // counts it as 0.
  std::vector<double> x = {1.5, 2.5, 4.0, 3.0, 2.0, 1.0, 0.5, 2.0};
  x.insert(x.end(), y.begin(), y.end());
  const short sizes[] = {8, 8};
  EXPECT_TRUE(std::isnan(Bartlett(x.data(), sizes, 2)));
  EXPECT_EQ(CochraneG(x.data(), 8, 2), 1.0);
  // Levene's deviations of the constant group are exactly 0.
  const std::vector<double> flat(16, 1e8 + 0.1);
  EXPECT_TRUE(std::isnan(Levene(flat.data(), sizes, 2)));
}

// ---- Units of the multivariate tests ----------------------------------------
// Multiplying the data by a power of ten from 1e-6 to 1e6 leaves the
// statistics unchanged beyond rounding; collinear data stay singular.
TEST(MultivariateUnits, StatisticsDoNotDependOnTheUnit) {
  const std::vector<double> X1 = GridSample(30, 8), X2 = Shifted(GridSample(24, 9), 0.25);
  auto scaled = [](std::vector<double> v, double f) {
    for (double& x : v) x *= f;
    return v;
  };
  using Statistic = double (*)(const double*, const double*, short, short, short);
  const struct {
    const char* name;
    Statistic f;
  } tests[] = {{"Hotelling", Hotelling},
               {"JamesSue", JamesSue},
               {"Kullback", Kullback},
               {"PuriSenTamura", PuriSenTamura},
               {"PuriSen", PuriSen}};
  for (const auto& t : tests) {
    const double plain = t.f(X1.data(), X2.data(), 10, 8, 3);
    ASSERT_TRUE(std::isfinite(plain)) << t.name;
    for (int e = -6; e <= 6; ++e) {
      const double f = std::pow(10.0, e);
      const double v = t.f(scaled(X1, f).data(), scaled(X2, f).data(), 10, 8, 3);
      EXPECT_NEAR(v, plain, 1e-11 * std::fabs(plain)) << t.name << " at 1e" << e;
    }
  }
  // The third variable a copy of the first: singular at every scale.
  std::vector<double> Y1 = X1, Y2 = X2;
  for (int i = 0; i < 10; ++i) Y1[20 + i] = Y1[i];
  for (int i = 0; i < 8; ++i) Y2[16 + i] = Y2[i];
  for (int e = -6; e <= 6; ++e) {
    const double f = std::pow(10.0, e);
    EXPECT_TRUE(std::isnan(Hotelling(scaled(Y1, f).data(), scaled(Y2, f).data(), 10, 8, 3)))
        << "1e" << e;
    EXPECT_TRUE(std::isnan(JamesSue(scaled(Y1, f).data(), scaled(Y2, f).data(), 10, 8, 3)))
        << "1e" << e;
  }
}

}  // namespace
