// Correlation and similarity matrices over variables of mixed kinds, and
// canonical correlation analysis: the computations behind the exports of
// the same names (assoc/exports.cpp holds the C shims).
#pragma once

namespace assoc {

// Variable kind codes of Automat and Gower.
inline constexpr short kQuantitative = 0;
inline constexpr short kOrdinal = 1;
inline constexpr short kDichotomous = 2;

// Status of Automat and Gower for a kind code they cannot serve.  It has
// the value of numcore::kNoConvergence (-3), which callers rely on; the
// headers name it apart.
inline constexpr short kUnsupportedKind = -3;

short Automat(const double* X, short k, short n, const short* kinds, double* R);
short Gower(const double* X, short n, short p, const short* kinds, double* S);
// The pairwise coefficient selected by `code` (0 Pearson, 1 Fechner,
// 2 Spearman, 3 Kendall, 4 Rao, otherwise Bravais) of u and v, one pair at
// a time: CanonicalCorrelationAnalysis's plain form.  Returns the status of
// Spearman or Kendall, 0 for the others.
short PairCoefficient(short code, const double* u, const double* v, short n, double* out);
// The correlation matrices of CanonicalCorrelationAnalysis (coefficient
// code as there): Rxy into A (A[i + j*p]) and Rxx into Q (Q[i*p + j]), or
// with ryy set Ryy into B (B[i*q + j]); u and v are scratch of n values.
// Returns 0 or the first failing coefficient's status.
short CanonicalCorrelationMatrices(const double* X, const double* Y, short p, short q, short n,
                                   short code, bool ryy, double* u, double* v, double* A, double* Q,
                                   double* B);
short CanonicalCorrelationAnalysis(const double* X, const double* Y, short p, short q, short n,
                                   short coefficient, double* r, double* B, double* A, double* chi2,
                                   double* df);

}  // namespace assoc
