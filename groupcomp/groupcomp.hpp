// The computations behind the exports of groupcomp.  Each routine takes the
// exported function's arguments and assumes a layout the exported shim has
// already checked (enough groups, sizes within their limits); where the data
// leave a statistic without a value (no variation, a singular matrix) the
// routine itself returns NaN or -2 as the public header documents.  Scratch
// memory is std::vector; std::bad_alloc reaches the shim, which reports it.
#pragma once

namespace groupcomp {

// Analysis of variance and homogeneity of variances.
double ANOVA(const double* x, const short* sizes, short k);
double Bartlett(const double* x, const short* sizes, short k);
double Levene(const double* x, const short* sizes, short k);
double CochraneG(const double* x, short n, short k);
short MANOVA(const double* x, short b, short t, double* f_columns, double* f_rows);

// Rank-based k-sample tests.
double KruskalWallis(const double* x, const short* sizes, short k);
double JonckheereTerpstra(const double* x, const short* sizes, short k);
double Friedman(const double* x, short b, short t);
double Page(const double* x, short b, short t, double* L);
double CochraneQ(const double* x, short b, short t);

// Multiple comparisons.
short Scheffe(const double* x, const short* sizes, short k, double* out);
short ScheffePair(const double* x, short b, short t, double* row_out, double* col_out);
short Dunn(const double* x, const short* sizes, short k, double* out);
short Tukey(const double* x, short n, short k, double* out);
short Duncan(const double* x, const short* sizes, short k, double* out, short* steps);

// Multivariate two-sample tests.
double Kullback(const double* X1, const double* X2, short n1, short n2, short p);
double Hotelling(const double* X1, const double* X2, short n1, short n2, short p);
double JamesSue(const double* X1, const double* X2, short n1, short n2, short p);
double PuriSenTamura(const double* X1, const double* X2, short n1, short n2, short p);
double PuriSen(const double* X1, const double* X2, short n1, short n2, short p);

}  // namespace groupcomp
