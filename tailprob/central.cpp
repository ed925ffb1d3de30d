// Exported shims over the numerical core's central distribution functions.
#include "numcore/special.hpp"
#include "statsuite/tailprob.h"

extern "C" {

double NormalDistribution(double x) { return numcore::NormalDistribution(x); }

double InverseNormalDistribution(double p) {
  return numcore::InverseNormalDistribution(p);
}

double ChiSquareDistribution(double df, double x) {
  return numcore::ChiSquareDistribution(df, x);
}

double FDistribution(double df1, double df2, double f) {
  return numcore::FDistribution(df1, df2, f);
}

double TDistribution(double df, double t) { return numcore::TDistribution(df, t); }

double InverseTDistribution(double df, double p) {
  return numcore::InverseTDistribution(df, p);
}

}  // extern "C"
