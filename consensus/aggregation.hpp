// Rank aggregation by rank sums and Thurstone scaling, as internal routines
// behind the exported shims (consensus/exports.cpp).
#pragma once

namespace consensus {

short MeanRank(const double* X, short m, short k, double* out);
double Concord(const double* X, short m, short k);
short Thurstone(const double* X, short m, short n, double* u, double* v);
short Thurstone27(const double* A, short n, double* x);

}  // namespace consensus
