// 2×2 tables: the chi-square test, the two-proportion z test, the interval
// for a difference of proportions, the odds ratio and the relative risk.
// Cells a, b (first row) and c, d (second row); the rows are the groups.
#include "rankscore/contingency.hpp"

#include <cmath>

#include "numcore/continuity.hpp"
#include "numcore/gamma_beta.hpp"

namespace rankscore {

namespace {

// The two-sided normal quantile of a confidence level such as 0.95.
double ConfidenceQuantile(double confidence) {
  // The confidence left outside is split between two tails: 0.95 becomes (0.95 + 1) / 2 = 0.975,
  // whose quantile is about 1.96.
  return numcore::NormalQuantile((confidence + 1) * 0.5);
}

// Adds 0.5 to every cell when any cell is exactly 0.
void CorrectZeroCells(double& a, double& b, double& c, double& d) {
  // The cells are references, so the caller's own values change. One zero shifts all four: 0, 5,
  // 3, 2 becomes 0.5, 5.5, 3.5, 2.5, which keeps the later divisions and logarithms finite.
  if (a == 0 || b == 0 || c == 0 || d == 0) {
    a += 0.5;
    b += 0.5;
    c += 0.5;
    d += 0.5;
  }
}

}  // namespace

TwoSampleResult ChiSquare(double a, double b, double c, double d, short yates) {
  const double n = a + b + c + d;
  const double k = yates != 0 ? 0.5 : 0;
  // Expected counts are row total times column total over n. For cells 10, 20, 30, 40 they are 12,
  // 18, 28 and 42, each 2 away from its cell.
  const double ea = (a + b) * (a + c) / n;
  const double eb = (a + b) * (b + d) / n;
  const double ec = (c + d) * (a + c) / n;
  const double ed = (c + d) * (b + d) / n;
  const double da = numcore::ContinuityCorrected(std::fabs(ea - a), k);
  const double db = numcore::ContinuityCorrected(std::fabs(eb - b), k);
  const double dc = numcore::ContinuityCorrected(std::fabs(ec - c), k);
  const double dd = numcore::ContinuityCorrected(std::fabs(ed - d), k);
  // An empty row or column makes an expected count 0, so this must return before the divisions
  // below.
  if (ea == 0 || eb == 0 || ec == 0 || ed == 0) return {0, 0.5};
  const double chi2 = da * da / ea + db * db / eb + dc * dc / ec + dd * dd / ed;
  return {chi2, numcore::ChiSquareUpperTail(1, chi2)};
}

TwoSampleResult TwoProportionZTest(double a, double b, double c, double d, short continuity) {
  const double n1 = a + b;
  const double n2 = c + d;
  const double n = n1 + n2;
  const double p1 = a / n1;
  const double p2 = c / n2;
  const double pooled = (a + c) / n;
  // With an empty column the pooled proportion is 0 or 1 and the standard error below would be 0.
  if (a + c == 0 || b + d == 0) return {0, 1};
  const double k = continuity != 0 ? 0.5 * (1 / n1 + 1 / n2) : 0;
  // The absolute difference goes in, so the sign of z does not tell which group has the larger
  // proportion.
  const double z = numcore::ContinuityCorrected(std::fabs(p2 - p1), k) /
                   std::sqrt(pooled * (1 - pooled) * (1 / n1 + 1 / n2));
  const double lowerTail = numcore::NormalDistributionFunction(z);
  const double upperTail = 1 - lowerTail;
  return {z, 2 * (lowerTail <= upperTail ? lowerTail : upperTail)};
}

Interval ProportionDifference(double a, double b, double c, double d, double confidence,
                              short continuity) {
  const double n1 = a + b;
  const double n2 = c + d;
  const double p1 = a / n1;
  const double p2 = c / n2;
  // Each group keeps its own variance here, unlike the pooled one in TwoProportionZTest.
  const double s = std::sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2);
  const double k = continuity != 0 ? 0.5 * (1 / n1 + 1 / n2) : 0;
  const double h = ConfidenceQuantile(confidence) * s + k;
  const double diff = std::fabs(p2 - p1);
  // The interval surrounds the absolute difference; its limits are not clamped, so the lower one
  // can be negative.
  return {diff, diff - h, diff + h};
}

Interval OddsRatio(double a, double b, double c, double d, double confidence) {
  CorrectZeroCells(a, b, c, d);
  const double ratio = a * d / b / c;
  const double s = std::sqrt(1 / b + 1 / c + 1 / a + 1 / d);
  const double h = ConfidenceQuantile(confidence) * s;
  // The limits are symmetric around log(ratio), so they equal ratio / exp(h) and ratio * exp(h).
  return {ratio, std::exp(std::log(ratio) - h), std::exp(std::log(ratio) + h)};
}

Interval RelativeRisk(double a, double b, double c, double d, double confidence) {
  CorrectZeroCells(a, b, c, d);
  const double risk = a * (c + d) / (a + b) / c;
  // b / a / (a + b) equals 1 / a - 1 / (a + b), the first row's share of the variance of
  // log(risk).
  const double s = std::sqrt(b / a / (a + b) + d / c / (c + d));
  const double h = ConfidenceQuantile(confidence) * s;
  return {risk, std::exp(std::log(risk) - h), std::exp(std::log(risk) + h)};
}

}  // namespace rankscore
