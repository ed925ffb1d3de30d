// Two-sample scale rank tests: the computations behind AnsariBradleyTest,
// KlotzTest, ConoverTest, SiegelTukeyTest and MoodBrownTest, and the two
// score routines that work on the sorted pool.  The tests take samples the
// shim has checked (both non-empty, pooled size within 16 bits).
#pragma once

#include "rankscore/two_sample.hpp"

namespace rankscore {

// Ansari–Bradley scores min(i, N + 1 − i) of the 1-based sorted positions of
// s, each run of equal values given the mean of its scores.  Returns the sum
// of the squared scores after averaging when a tie exists, otherwise 0.
double AnsariBradleyScores(const double* s, double* scores, short n);

// Siegel–Tukey scores of the sorted positions of s: 1 for the lowest, then
// pairs of scores dealt alternately to the two highest and the two lowest
// positions not yet scored; runs of equal values get the mean of their
// scores.  Writes nothing for n < 1 and only score 1 for n = 1.
void SiegelTukeyScores(const double* s, double* scores, short n);

TwoSampleResult AnsariBradley(const double* x, short nx, const double* y, short ny,
                              short tieCorrection);
TwoSampleResult Klotz(const double* x, short nx, const double* y, short ny);
TwoSampleResult Conover(const double* x, short nx, const double* y, short ny);
TwoSampleResult SiegelTukey(const double* x, short nx, const double* y, short ny);
TwoSampleResult MoodBrown(const double* x, short nx, const double* y, short ny);

}  // namespace rankscore
