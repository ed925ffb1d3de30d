// The NaN policy of every export that reads data: a NaN in any array
// element or floating parameter it uses gives NaN in the result and in every
// out-value.  One row per export and argument.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "statsuite/enumtest.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Both samples have six values because one n is passed for x and y alike. The pair at index 1 is
// tied at 2.4.
const std::vector<double> kX = {1.8, 2.4, 2.9, 3.1, 2.4, 4.4};
const std::vector<double> kY = {3.3, 2.4, 4.2, 5.0, 5.6, 0.7};

// Takes the vector by value, so the shared constants stay unchanged between rows. The index is not
// range-checked, so it must be below v.size().
std::vector<double> With(std::vector<double> v, std::size_t at, double value) {
  v[at] = value;
  return v;
}

// One deferred call with the labels for its failure message. Element 0 of the returned vector is
// the result and the rest are the out-values, which lets one loop check functions with different
// numbers of outputs.
struct Row {
  std::string fn, argument;
  std::function<std::vector<double>()> call;  // the result and every out-value
};

using Samples = std::function<double(const double*, const double*, double*)>;

// Builds the rows without running any test. The lambdas run after this function has returned, so
// they must capture their data by value.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  const short n = static_cast<short>(kX.size());
  // NaN at both ends of each sample; `value` NaN, or an infinity for the
  // tests on sums.
  auto samples = [&](const std::string& fn, Samples f, double value) {
    // The first and last index catch a scan that starts late or stops early.
    for (std::size_t at : {std::size_t{0}, kX.size() - 1}) {
      const std::string where = "[" + std::to_string(at) + "] = " + std::to_string(value);
      rows.push_back({fn, "x" + where, [f, at, value] {
                        const auto x = With(kX, at, value);
                        // The start value -1 is not NaN, so a function that returns early without
                        // writing p fails the check.
                        double p = -1;
                        const double s = f(x.data(), kY.data(), &p);
                        return std::vector<double>{s, p};
                      }});
      rows.push_back({fn, "y" + where, [f, at, value] {
                        const auto y = With(kY, at, value);
                        double p = -1;
                        const double s = f(kX.data(), y.data(), &p);
                        return std::vector<double>{s, p};
                      }});
    }
  };
  // Three values, two ends and two samples give 12 rows for each of these two functions. The
  // functions below get 4 rows each, with NaN alone.
  for (double value : {kNaN, kInf, -kInf}) {
    samples(
        "RandomITest",
        [n](const double* x, const double* y, double* p) { return RandomITest(x, n, y, n, p); },
        value);
    samples(
        "RandomTest",
        [n](const double* x, const double* y, double* p) { return RandomTest(x, n, y, p); }, value);
  }
  samples(
      "WilcoxonExact",
      [n](const double* x, const double* y, double* p) { return WilcoxonExact(x, n, y, n, p); },
      kNaN);
  samples(
      "WilcoxonSignedExact",
      [n](const double* x, const double* y, double* p) { return WilcoxonSignedExact(x, n, y, p); },
      kNaN);
  samples(
      "SignTest", [n](const double* x, const double* y, double* p) { return SignTest(x, n, y, p); },
      kNaN);
  samples(
      "WaldWolfowitzTest",
      [n](const double* x, const double* y, double* p) { return WaldWolfowitzTest(x, n, y, n, p); },
      kNaN);

  for (int cell = 0; cell < 4; ++cell) {
    // The array is rebuilt for each cell, so exactly one entry is NaN: cell 2 gives {7, 2, NaN, 9}
    // under the label "c". The [=] captures copy the whole array into each row.
    double v[4] = {7, 2, 3, 9};
    v[cell] = kNaN;
    const std::string arg = std::string("abcd").substr(cell, 1);
    rows.push_back({"FisherTest", arg, [=] {
                      double u = -1, w = -1;
                      // A braced list is evaluated from left to right, so the call has written u
                      // and w before they are copied. As ordinary function arguments their order
                      // would not be fixed.
                      return std::vector<double>{FisherTest(v[0], v[1], v[2], v[3], &u, &w), u, w};
                    }});
    rows.push_back({"BarnardTest", arg, [=] {
                      double u = -1, w = -1;
                      return std::vector<double>{BarnardTest(v[0], v[1], v[2], v[3], &u, &w), u, w};
                    }});
  }
  for (int cell = 0; cell < 2; ++cell) {
    // Cell 0 gives (NaN, 4) and cell 1 gives (10, NaN), so each argument is tested alone.
    const double b = cell == 0 ? kNaN : 10, c = cell == 1 ? kNaN : 4;
    const std::string arg = cell == 0 ? "b" : "c";
    rows.push_back({"McNemarExact", arg, [b, c] {
                      double p = -1;
                      return std::vector<double>{McNemarExact(b, c, &p), p};
                    }});
    rows.push_back({"McNemarTest", arg, [b, c] {
                      double p = -1;
                      return std::vector<double>{McNemarTest(b, c, &p), p};
                    }});
    rows.push_back({"McNemarYates", arg, [b, c] {
                      double p = -1;
                      return std::vector<double>{McNemarYates(b, c, &p), p};
                    }});
  }
  return rows;
}

TEST(NaNPolicy, EveryDataArrayAndFloatingParameter) {
  for (const Row& row : Rows()) {
    // The vector holds both result and out-values, so a NaN result with an ordinary level still
    // fails, and the message names the output by its index.
    const std::vector<double> out = row.call();
    for (std::size_t k = 0; k < out.size(); ++k)
      EXPECT_TRUE(std::isnan(out[k]))
          << row.fn << " with " << row.argument << ": output " << k << " is " << out[k];
  }
}

// The rank and order tests keep infinities in their place.
TEST(NaNPolicy, InfinitiesKeepTheirRanks) {
  const double x[] = {-kInf, 1, 2, kInf};
  const double y[] = {0.5, 1.5, 3, 4};
  // Starts as NaN, unlike the -1 above, because here the check is that the first call replaces it
  // with a number.
  double p = kNaN;
  // The y ranks are 2, 4, 6, 7 with sum 19 against 17 for x, so x is the reference. The ranks
  // total 36, so subset sums lie symmetrically around 18.
  EXPECT_EQ(WilcoxonExact(x, 4, y, 4, &p), 31)
      << "x ranks 1, 3, 5, 8: (70 - 8)/2 subsets sum to 17 or less";
  EXPECT_FALSE(std::isnan(p));
  EXPECT_FALSE(std::isnan(WaldWolfowitzTest(x, 4, y, 4, &p)));
  EXPECT_FALSE(std::isnan(p));
  EXPECT_EQ(SignTest(x, 4, y, &p), 3) << "-inf < 0.5, 1 < 1.5, 2 < 3, not inf < 4";
}

}  // namespace
