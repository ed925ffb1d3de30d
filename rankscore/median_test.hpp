// The two-sample median test and its exact small-sample probability.
#pragma once

#include "rankscore/two_sample.hpp"

namespace rankscore {

// Hypergeometric probability of the 2×2 table (a b / c d) given its margins,
// from log-factorials of the cells and margins (each truncated to a 16-bit
// integer).
double TableProbability(double a, double b, double c, double d);

// One half of the exact two-sided probability of the table: the sum of the
// probabilities of the tables with the observed margins whose two-proportion
// z is at least the observed z₀, within a relative 1e-7 so that tables tying
// z₀ in exact arithmetic are kept whatever the rounding.
double MedianExactProbability(double a, double b, double c, double d);

// Yates-corrected chi-square of the median table; p as the exported
// MedianTest writes it.  Needs both samples non-empty.
TwoSampleResult Median(const double* x, short nx, const double* y, short ny);

}  // namespace rankscore
