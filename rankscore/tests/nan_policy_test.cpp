// The NaN policy of every export that reads data: a NaN in any array
// element or floating parameter it uses gives NaN in the result and in every
// double it would write.  One row per export and argument.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "statsuite/rankscore.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Finite samples with ties; each row copies one and puts a NaN in it.
const std::vector<double> kX = {1.2, 2.5, 3.1, 3.1, 4.0, 4.7, 5.3, 6.8, 2.5};
const std::vector<double> kY = {2.5, 3.4, 4.0, 5.9, 6.1, 7.2, 7.7, 8.0, 3.1};

// The vector is taken by value, so the shared sample stays finite for the next row. The index must
// lie below the size, since operator[] does not check it.
std::vector<double> WithNaN(std::vector<double> v, std::size_t at) {
  v[at] = kNaN;
  return v;
}

// One deferred check. Nothing runs while the table is built; fn and argument serve only to label a
// failure.
struct Row {
  std::string fn, argument;
  std::function<std::vector<double>()> call;  // the result and every double written
};

using TwoSample = double (*)(const double*, short, const double*, short, double*);

// The stored lambdas run after this function has returned, so they capture by value whatever is
// local here. kX and kY live at namespace scope and need no capture.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  const short n = static_cast<short>(kX.size());
  // Adds four rows for one export, a NaN in x or in y at index 0 or 8. The adapter f brings the
  // export to a common form: two data pointers and one extra output.
  auto samples = [&](const std::string& fn,
                     std::function<double(const double*, const double*, double*)> f) {
    // The two ends of the array would expose a scan that starts one element late or stops one
    // element early.
    for (std::size_t at : {std::size_t{0}, kX.size() - 1}) {
      const std::string where = "[" + std::to_string(at) + "]";
      rows.push_back({fn, "x" + where, [f, at] {
                        // The altered copy is made inside the call, so it is alive for as long as
                        // f reads through its pointer.
                        const auto x = WithNaN(kX, at);
                        // Starting from -1, a level the export forgets to write stays a number and
                        // fails the NaN check.
                        double p = -1;
                        const double s = f(x.data(), kY.data(), &p);
                        return std::vector<double>{s, p};
                      }});
      rows.push_back({fn, "y" + where, [f, at] {
                        const auto y = WithNaN(kY, at);
                        double p = -1;
                        const double s = f(kX.data(), y.data(), &p);
                        return std::vector<double>{s, p};
                      }});
    }
  };
  const struct {
    const char* name;
    TwoSample f;
  } twoSample[] = {
      {"MannWhitneyTest", MannWhitneyTest},
      {"VanDerWaerdenTest", VanDerWaerdenTest},
      {"SavageTest", SavageTest},
      {"MedianTest", MedianTest},
      {"KlotzTest", KlotzTest},
      {"ConoverTest", ConoverTest},
      {"SiegelTukeyTest", SiegelTukeyTest},
      {"MoodBrownTest", MoodBrownTest},
      {"SmirnovExactTest", SmirnovExactTest},
      {"KuiperExactTest", KuiperExactTest},
  };
  for (const auto& t : twoSample) {
    // The table entry is local to Rows, so the lambda below keeps its own copy of the function
    // pointer.
    const TwoSample f = t.f;
    samples(t.name,
            [f, n](const double* x, const double* y, double* p) { return f(x, n, y, n, p); });
  }
  samples("WilcoxonTest", [n](const double* x, const double* y, double* p) {
    return WilcoxonTest(x, n, y, n, p, 1, 1);
  });
  samples("AnsariBradleyTest", [n](const double* x, const double* y, double* p) {
    return AnsariBradleyTest(x, n, y, n, p, 1);
  });
  samples("WaldWolfowitz", [n](const double* x, const double* y, double* p) {
    return WaldWolfowitz(x, n, y, n, p, 1);
  });
  // One size serves both arrays because the values are paired; kX and kY both hold nine.
  samples("WilcoxonSignedTest", [n](const double* x, const double* y, double* p) {
    return WilcoxonSignedTest(x, n, y, p, 1);
  });
  // ROC returns a direction flag, not a statistic, so the adapter hands back the area and passes p
  // as the slot for the standard error. Each array gets 2n = 18 places, one per pooled value. The
  // arrays are not part of the row, because on such input ROC does not write them.
  samples("ROC", [n](const double* x, const double* y, double* p) {
    std::vector<double> tpr(2 * n), fpr(2 * n), thr(2 * n);
    double auc = -1;
    ROC(x, n, y, n, tpr.data(), fpr.data(), thr.data(), &auc, p);
    return auc;
  });

  // Scalar parameters: the counts and the confidence level.
  for (int cell = 0; cell < 2; ++cell) {
    // Each pass spoils one count and keeps the other finite: (NaN, 5), then (14, NaN).
    const double b = cell == 0 ? kNaN : 14, c = cell == 1 ? kNaN : 5;
    const std::string arg = cell == 0 ? "b" : "c";
    rows.push_back({"McNemarTest", arg, [b, c] {
                      double p = -1;
                      // Elements of a braced list are evaluated from left to right, so p is read
                      // after the call has written it. As plain function arguments the two could
                      // be evaluated in either order, and -1 might be recorded.
                      return std::vector<double>{McNemarTest(b, c, &p), p};
                    }});
    rows.push_back({"McNemarYates", arg, [b, c] {
                      double p = -1;
                      return std::vector<double>{McNemarYates(b, c, &p), p};
                    }});
  }
  // Cells 0 to 3 are the four counts and cell 4 is the confidence level; v is rebuilt on each
  // pass, so exactly one entry is NaN.
  for (int cell = 0; cell < 5; ++cell) {
    double v[5] = {12, 5, 7, 15, 0.95};
    v[cell] = kNaN;
    // Cell 2 gives "c"; cell 4 picks the "?" and becomes "confidence".
    const std::string arg = std::string("abcd?").substr(cell, 1) == "?"
                                ? "confidence"
                                : std::string("abcd").substr(cell, 1);
    // These two exports take no confidence level, so a row for cell 4 would hold no NaN at all.
    if (cell < 4) {
      // The [=] capture copies the whole array, so each row keeps the NaN position of its own
      // pass.
      rows.push_back({"ChiSquareTest", arg, [=] {
                        double p = -1;
                        return std::vector<double>{ChiSquareTest(v[0], v[1], v[2], v[3], &p, 1), p};
                      }});
      rows.push_back({"ZTest", arg, [=] {
                        double p = -1;
                        return std::vector<double>{ZTest(v[0], v[1], v[2], v[3], &p, 1), p};
                      }});
    }
    rows.push_back({"Proportion", arg, [=] {
                      double lo = -1, hi = -1;
                      const double r = Proportion(v[0], v[1], v[2], v[3], &lo, &hi, v[4], 1);
                      return std::vector<double>{r, lo, hi};
                    }});
    rows.push_back({"OddsRatio", arg, [=] {
                      double lo = -1, hi = -1;
                      const double r = OddsRatio(v[0], v[1], v[2], v[3], &lo, &hi, v[4]);
                      return std::vector<double>{r, lo, hi};
                    }});
    rows.push_back({"RelativeRisk", arg, [=] {
                      double lo = -1, hi = -1;
                      const double r = RelativeRisk(v[0], v[1], v[2], v[3], &lo, &hi, v[4]);
                      return std::vector<double>{r, lo, hi};
                    }});
  }
  // A confidence outside (0, 1) is refused like a NaN one.
  for (double conf : {0.0, 1.0, -0.5, 1.5}) {
    const std::string arg = "confidence " + std::to_string(conf);
    rows.push_back(
        {"Proportion", arg, [conf] {
           double lo = -1, hi = -1;
           // The last argument is 0 here and 1 in the rows above, so the refusal is checked under
           // both settings.
           return std::vector<double>{Proportion(12, 5, 7, 15, &lo, &hi, conf, 0), lo, hi};
         }});
    rows.push_back({"OddsRatio", arg, [conf] {
                      double lo = -1, hi = -1;
                      return std::vector<double>{OddsRatio(12, 5, 7, 15, &lo, &hi, conf), lo, hi};
                    }});
    rows.push_back(
        {"RelativeRisk", arg, [conf] {
           double lo = -1, hi = -1;
           return std::vector<double>{RelativeRisk(12, 5, 7, 15, &lo, &hi, conf), lo, hi};
         }});
  }
  return rows;
}

TEST(NaNPolicy, EveryDataArrayAndFloatingParameter) {
  for (const Row& row : Rows()) {
    const std::vector<double> out = row.call();
    // Each output is judged separately, so a NaN statistic beside an unwritten level still fails,
    // as output 1.
    for (std::size_t k = 0; k < out.size(); ++k)
      EXPECT_TRUE(std::isnan(out[k]))
          << row.fn << " with NaN in " << row.argument << ": output " << k << " is " << out[k];
  }
}

// ROC keeps its convention for unusable input: it returns 0 and leaves the
// three arrays as they were.
TEST(NaNPolicy, RocLeavesItsArraysUntouched) {
  // Index 3 is an interior element, which the table above does not try.
  const auto x = WithNaN(kX, 3);
  const short n = static_cast<short>(kX.size());
  // The fill value 7 is neither a share between 0 and 1 nor a value of either sample, so a stray
  // write would show.
  std::vector<double> tpr(2 * n, 7), fpr(2 * n, 7), thr(2 * n, 7);
  double auc = 0, se = 0;
  EXPECT_EQ(ROC(x.data(), n, kY.data(), n, tpr.data(), fpr.data(), thr.data(), &auc, &se), 0);
  EXPECT_EQ(tpr, std::vector<double>(2 * n, 7));
  EXPECT_EQ(fpr, std::vector<double>(2 * n, 7));
  EXPECT_EQ(thr, std::vector<double>(2 * n, 7));
}

// Infinities keep their rank: the rank tests still give a value.
TEST(NaNPolicy, InfinitiesKeepTheirRanks) {
  const double inf = std::numeric_limits<double>::infinity();
  const double x[] = {-inf, 1, 2, 3, inf};
  const double y[] = {0.5, 1.5, 2.5, inf, 4};
  // Starting from NaN, the check after the first call also proves that the level was written.
  double p = kNaN;
  // The ranks of x sum to 25.5, and 5·5 + 15 - 25.5 = 14.5. That is the number of pairs with y
  // above x, the tied infinities counting one half.
  EXPECT_EQ(MannWhitneyTest(x, 5, y, 5, &p), 14.5) << "x ranks 1, 3, 5, 7, 9.5 (inf tied)";
  EXPECT_FALSE(std::isnan(p));
  EXPECT_FALSE(std::isnan(KlotzTest(x, 5, y, 5, &p)));
  EXPECT_FALSE(std::isnan(SmirnovExactTest(x, 5, y, 5, &p)));
  // The x values sum -inf and inf, which is NaN in IEEE arithmetic, so there is no mean to measure
  // deviations from.
  EXPECT_TRUE(std::isnan(ConoverTest(x, 5, y, 5, &p))) << "deviations from an infinite mean";
  EXPECT_TRUE(std::isnan(p));
}

}  // namespace
