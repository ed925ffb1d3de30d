// Correlation and similarity matrices over variables of mixed kinds.
#pragma once

namespace assoc {

// Variable kind codes of Automat and Gower.
inline constexpr short kQuantitative = 0;
inline constexpr short kOrdinal = 1;
inline constexpr short kDichotomous = 2;

short Automat(const double* X, short k, short n, const short* kinds, double* R);
short Gower(const double* X, short n, short p, const short* kinds, double* S);

}  // namespace assoc
