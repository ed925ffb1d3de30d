// The NaN policy of every export: a NaN in the sample or in the parameter
// gives NaN; so does an infinite sample value in an estimate or a
// log-likelihood, whose sums it leaves without meaning.  One row per export
// and argument.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/normalize.h"

namespace {

using Vec = std::vector<double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

using Estimate = double (*)(const double*, short);
using Likelihood = double (*)(const double*, short, double);
using Transform = double (*)(double, double);

// A positive sample (valid for every family) with a bad value put at `at`.
Vec Sample(double bad = 0, int at = -1) {
  Vec v = {0.38, 0.45, 2.89, 0.97, 2.42, 0.56, 1.12, 1.07, 0.29, 1.08};
  if (at >= 0) v[at] = bad;
  return v;
}

struct Row {
  const char* export_name;
  const char* argument;
  std::function<double(double bad)> call;
  bool infinity_too;  // an infinite value gives NaN as well
};

struct Family {
  const char* estimate_name;
  Estimate estimate;
  Likelihood likelihood;
  Transform transform;
  double parameter;  // an ordinary parameter of the family
};

TEST(NaNPolicy, EveryDataArrayAndParameter) {
  const Family families[] = {
      {"BoxCox", BoxCox, BoxCoxML, BoxCoxTransform, 0.5},
      {"Asinh", Asinh, AsinhML, AsinhTransform, 0.5},
      {"ZellnerRevankar", ZellnerRevankar, ZellnerRevankarML, ZellnerRevankarTransform, 0.3},
      {"YeoJohnson", YeoJohnson, YeoJohnsonML, YeoJohnsonTransform, 0.5},
      {"JohnDraper", JohnDraper, JohnDraperML, JohnDraperTransform, 0.5},
      {"Manly", Manly, ManlyML, ManlyTransform, 0.5},
  };
  std::vector<Row> rows;
  for (const auto& f : families) {
    const double p = f.parameter;
    rows.push_back({f.estimate_name, "estimate: x",
                    [=](double b) { return f.estimate(Sample(b, 3).data(), 10); }, true});
    rows.push_back({f.estimate_name, "estimate: x, last value",
                    [=](double b) { return f.estimate(Sample(b, 9).data(), 10); }, true});
    rows.push_back({f.estimate_name, "ML: x",
                    [=](double b) { return f.likelihood(Sample(b, 0).data(), 10, p); }, true});
    rows.push_back({f.estimate_name, "ML: parameter",
                    [=](double b) { return f.likelihood(Sample().data(), 10, b); }, false});
    rows.push_back({f.estimate_name, "ML: parameter, sample of 1 (x = 1)",
                    [=](double b) {
                      const double one = 1;
                      return f.likelihood(&one, 1, b);
                    },
                    false});
    rows.push_back(
        {f.estimate_name, "Transform: x", [=](double b) { return f.transform(b, p); }, false});
    rows.push_back({f.estimate_name, "Transform: parameter",
                    [=](double b) { return f.transform(1.7, b); }, false});
    rows.push_back({f.estimate_name, "Transform: parameter at x = 1",
                    [=](double b) { return f.transform(1, b); }, false});
    rows.push_back({f.estimate_name, "Transform: parameter at x = 0",
                    [=](double b) { return f.transform(0, b); }, false});
  }
  for (const auto& r : rows) {
    for (double bad : {kNaN, kInf, -kInf}) {
      if (!std::isnan(bad) && !r.infinity_too) continue;
      EXPECT_TRUE(std::isnan(r.call(bad))) << r.export_name << " / " << r.argument << " = " << bad;
    }
  }
}

TEST(NaNPolicy, InfiniteValuesInATransformAreKept) {
  // One value's transform is a monotone map: its limits at ±inf stand.
  EXPECT_EQ(BoxCoxTransform(kInf, 0.5), kInf);
  EXPECT_EQ(ManlyTransform(kInf, 0), kInf);
  EXPECT_EQ(YeoJohnsonTransform(-kInf, 1), -kInf);
}

}  // namespace
