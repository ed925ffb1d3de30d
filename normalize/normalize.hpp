// Internal counterparts of the eighteen exports of normalize.
#pragma once

namespace normalize {

// Each family has three functions: an estimate of its parameter from a sample, the log-likelihood
// at a given parameter, and the transform of one value. The extern "C" shims of the same names
// screen out NaN and infinite samples before calling these.
double BoxCox(const double* x, short n);
double BoxCoxML(const double* x, short n, double lambda);
double BoxCoxTransform(double x, double lambda);

double Asinh(const double* x, short n);
// θ must not be 0, as the transform divides by it; the estimate searches [1e-7, 2].
double AsinhML(const double* x, short n, double theta);
double AsinhTransform(double x, double theta);

double ZellnerRevankar(const double* x, short n);
double ZellnerRevankarML(const double* x, short n, double theta);
double ZellnerRevankarTransform(double x, double theta);

double YeoJohnson(const double* x, short n);
double YeoJohnsonML(const double* x, short n, double lambda);
double YeoJohnsonTransform(double x, double lambda);

double JohnDraper(const double* x, short n);
double JohnDraperML(const double* x, short n, double lambda);
double JohnDraperTransform(double x, double lambda);

double Manly(const double* x, short n);
double ManlyML(const double* x, short n, double lambda);
double ManlyTransform(double x, double lambda);

}  // namespace normalize
