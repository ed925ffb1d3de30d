// Samples shared by the rank-test tests.  The reference values quoted with
// them come from R (wilcox.test, ansari.test, qnorm/pnorm on the textbook
// linear-rank-statistic forms) on the same data.
#pragma once

#include <vector>

namespace rankscore_test {

struct Samples {
  std::vector<double> x, y;
  const char* name;
  short nx() const { return static_cast<short>(x.size()); }
  short ny() const { return static_cast<short>(y.size()); }
};

// x entirely below y, N = 6.
inline const Samples kSeparated{{1, 2, 3}, {4, 5, 6}, "separated"};
// Untied, N = 15 (odd).
inline const Samples kOdd{{0.8, 0.83, 1.89, 1.04, 1.45, 1.38, 1.91, 1.64, 0.73, 1.46},
                          {1.15, 0.88, 0.90, 0.74, 1.21},
                          "odd"};
// Untied, N = 14 (even), x the larger sample.
inline const Samples kEven{
    {0.8, 0.83, 1.89, 1.04, 1.45, 1.38, 1.91, 1.64, 0.73}, {1.15, 0.88, 0.90, 0.74, 1.21}, "even"};
// Untied, N = 14, x much more spread out than y.
inline const Samples kSpread{
    {2.1, -0.4, 5.3, 7.7, -3.2, 0.9, 6.1, -1.5}, {1.2, 0.3, 1.9, 0.7, 1.5, 2.2}, "spread"};

}  // namespace rankscore_test
