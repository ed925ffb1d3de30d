// 2×2 tables: the computations behind ChiSquareTest, ZTest, Proportion,
// OddsRatio and RelativeRisk.  Cells a, b (first row) and c, d (second
// row); the rows are the groups.
#pragma once

#include "rankscore/two_sample.hpp"

namespace rankscore {

// An estimate and its confidence limits.
struct Interval {
  double estimate, lower, upper;
};

TwoSampleResult ChiSquare(double a, double b, double c, double d, short yates);
TwoSampleResult TwoProportionZTest(double a, double b, double c, double d, short continuity);
Interval ProportionDifference(double a, double b, double c, double d, double confidence,
                              short continuity);
Interval OddsRatio(double a, double b, double c, double d, double confidence);
Interval RelativeRisk(double a, double b, double c, double d, double confidence);

}  // namespace rankscore
