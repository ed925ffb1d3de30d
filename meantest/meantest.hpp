// Internal entry points of the mean-comparison, variance and shape tests.
// The exported C functions of statsuite/meantest.h are thin shims over these;
// arguments and results are the same, with the hypothesised means by value.
#pragma once

namespace meantest {

double StudentTest(const double* x, short n, double mu, double* out);
double StudentPairedTest(const double* x, short n, const double* y, double* out);
double StudentUnpairedTest(const double* x, short n1, const double* y, short n2, double* out);
double WelchTest(const double* x, short n1, const double* y, short n2, double* out);
double CochranCoxTest(const double* x, short n1, const double* y, short n2, double* out);
double PagurovaTest(const double* x, short n1, const double* y, short n2, double* out);

double FTest(const double* x, short n1, const double* y, short n2, double* out);
double CramerTest(const double* x, short n1, const double* y, short n2, double* out);
double ChenTest(const double* x, short n, double mu, double* out);
double Transgression(const double* x, short n1, const double* y, short n2);

}  // namespace meantest
