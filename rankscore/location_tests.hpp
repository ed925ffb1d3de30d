// Two-sample location rank tests: the computations behind the exported
// WilcoxonTest, MannWhitneyTest, VanDerWaerdenTest and SavageTest.  Each
// takes samples the shim has checked (non-negative sizes whose sum fits 16
// bits; both non-empty except for Wilcoxon) and returns the statistic and
// the value to write through p.
#pragma once

#include "rankscore/two_sample.hpp"

namespace rankscore {

TwoSampleResult Wilcoxon(const double* x, short nx, const double* y, short ny, short tieCorrection,
                         short continuity);
TwoSampleResult MannWhitney(const double* x, short nx, const double* y, short ny);
TwoSampleResult VanDerWaerden(const double* x, short nx, const double* y, short ny);
TwoSampleResult Savage(const double* x, short nx, const double* y, short ny);

}  // namespace rankscore
