// The Wilcoxon signed-rank test of paired data and the Wald–Wolfowitz runs
// test of two samples, normal approximations: the computations behind
// WilcoxonSignedTest and WaldWolfowitz.
#pragma once

#include "rankscore/two_sample.hpp"

namespace rankscore {

// W₊ and p as the exported WilcoxonSignedTest gives them; needs n >= 1.
TwoSampleResult WilcoxonSigned(const double* x, short n, const double* y, short tieCorrection);
// R and p as the exported WaldWolfowitz gives them; needs nx, ny >= 1.
TwoSampleResult WaldWolfowitz(const double* x, short nx, const double* y, short ny,
                              short continuity);

}  // namespace rankscore
