// The NaN policy of every export: a NaN anywhere in the sample, or a NaN or
// a level outside (0, 1), gives NaN in every double output (the class-count
// searches: no class count, 0, and NaN costs and widths).  One row per
// export and argument.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/location.h"

namespace {

// Calls the location exports with one unacceptable argument at a time and checks that their double
// outputs come back as NaN. Each row of the table holds a lambda that builds a sample with With
// and hands it to a Call wrapper, which packs what the export writes or returns into an Outcome.
// That common shape lets one loop check exports with different signatures. Output slots start at
// 0, so a slot the export leaves unwritten fails its row.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Lies apart from 0, the count expected of a class-count search that refuses its data, so the two
// cases cannot be mixed up. Outcomes of exports without a count keep this default.
constexpr short kNoCount = -32768;  // the export returns no count

struct Outcome {
  std::vector<double> doubles;  // every double output
  short count = kNoCount;
};

// Samples of 12 values with one NaN (or an infinity) put first, in the middle
// or last.
std::vector<double> With(double v, int at) {
  // The 12 values match the literal length in the wrappers, and the index must lie in 0..11
  // because operator[] does not check it. With(1, 0) merely swaps 3.1 for 1, which gives the rows
  // on a bad level a finite sample.
  std::vector<double> x = {3.1, 2.4, 5.9, 2.4, 4.4, 1.7, 3.8, 9.6, 2.9, 4.1, 3.3, 0.8};
  x[at] = v;
  return x;
}

Outcome CallMedian(const std::vector<double>& x, double conf) {
  Outcome o{{0, 0, 0}};
  Median(x.data(), 12, conf, &o.doubles[0], &o.doubles[1], &o.doubles[2]);
  return o;
}
Outcome CallPseudoMedian(const std::vector<double>& x, double conf) {
  Outcome o{{0, 0, 0}};
  PseudoMedian(x.data(), 12, conf, &o.doubles[0], &o.doubles[1], &o.doubles[2]);
  return o;
}
Outcome CallMedianVar(const std::vector<double>& x) {
  Outcome o{{0, 0, 0}};
  MedianVar(x.data(), 12, &o.doubles[0], &o.doubles[1], &o.doubles[2]);
  return o;
}
Outcome CallInter(const std::vector<double>& x) {
  Outcome o{{0, 0}};
  Inter(x.data(), 12, &o.doubles[0], &o.doubles[1]);
  return o;
}
Outcome CallInterRange(const std::vector<double>& x) { return {{InterRange(x.data(), 12)}}; }
Outcome CallClassesOptimal(const std::vector<double>& x) {
  // There are no double outputs here, so the NaN loop runs zero times and the count alone decides
  // the row.
  return {{}, ClassesOptimal(x.data(), 12)};
}
Outcome CallShimazakiShinomoto(const std::vector<double>& x) {
  // For n = 12 the candidate class counts are 2 to 11, ten in all: costs fill slots 0 to 9 and
  // widths slots 10 to 19. The parentheses matter, since braces would make a vector of the two
  // values 20 and 0.
  Outcome o{std::vector<double>(20, 0.0)};
  o.count = ShimazakiShinomoto(x.data(), 12, o.doubles.data(), o.doubles.data() + 10);
  return o;
}

struct Row {
  const char* export_name;
  const char* argument;
  std::function<Outcome()> call;
  short count;  // the count expected beside the NaN outputs
};

TEST(NanPolicy, NaNDataOrLevelGivesNaNOutputs) {
  const Row rows[] = {
      {"Median", "x[0]", [] { return CallMedian(With(kNaN, 0), 0.95); }, kNoCount},
      {"Median", "x[5]", [] { return CallMedian(With(kNaN, 5), 0.95); }, kNoCount},
      {"Median", "x[11]", [] { return CallMedian(With(kNaN, 11), 0.95); }, kNoCount},
      {"Median", "conf", [] { return CallMedian(With(1, 0), kNaN); }, kNoCount},
      {"Median", "conf = 0", [] { return CallMedian(With(1, 0), 0); }, kNoCount},
      {"Median", "conf = 1", [] { return CallMedian(With(1, 0), 1); }, kNoCount},
      {"Median", "conf = -0.999", [] { return CallMedian(With(1, 0), -0.999); }, kNoCount},
      {"PseudoMedian", "x[0]", [] { return CallPseudoMedian(With(kNaN, 0), 0.95); }, kNoCount},
      {"PseudoMedian", "x[11]", [] { return CallPseudoMedian(With(kNaN, 11), 0.95); }, kNoCount},
      {"PseudoMedian", "conf", [] { return CallPseudoMedian(With(1, 0), kNaN); }, kNoCount},
      {"PseudoMedian", "conf = 0", [] { return CallPseudoMedian(With(1, 0), 0); }, kNoCount},
      {"PseudoMedian", "conf = 1.5", [] { return CallPseudoMedian(With(1, 0), 1.5); }, kNoCount},
      {"MedianVar", "x[0]", [] { return CallMedianVar(With(kNaN, 0)); }, kNoCount},
      {"MedianVar", "x[11]", [] { return CallMedianVar(With(kNaN, 11)); }, kNoCount},
      {"Inter", "x[0]", [] { return CallInter(With(kNaN, 0)); }, kNoCount},
      {"Inter", "x[7]", [] { return CallInter(With(kNaN, 7)); }, kNoCount},
      {"InterRange", "x[0]", [] { return CallInterRange(With(kNaN, 0)); }, kNoCount},
      {"InterRange", "x[11]", [] { return CallInterRange(With(kNaN, 11)); }, kNoCount},
      {"ClassesOptimal", "x[0]", [] { return CallClassesOptimal(With(kNaN, 0)); }, 0},
      {"ClassesOptimal", "x[6] = +inf", [] { return CallClassesOptimal(With(kInf, 6)); }, 0},
      {"ShimazakiShinomoto", "x[0]", [] { return CallShimazakiShinomoto(With(kNaN, 0)); }, 0},
      {"ShimazakiShinomoto", "x[11] = -inf", [] { return CallShimazakiShinomoto(With(-kInf, 11)); },
       0},
  };
  for (const auto& r : rows) {
    const Outcome o = r.call();
    EXPECT_EQ(o.count, r.count) << r.export_name << " with NaN " << r.argument;
    // NaN compares unequal even to itself, so the check has to be isnan.
    for (size_t i = 0; i < o.doubles.size(); ++i)
      EXPECT_TRUE(std::isnan(o.doubles[i])) << r.export_name << " with NaN " << r.argument
                                            << ": output " << i << " is " << o.doubles[i];
  }
}

}  // namespace
