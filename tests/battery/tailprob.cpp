/*
 * Evaluates distribution functions and their inverses at fixed points and adds each returned value
 * to the output. The entries share no data: a function probed at several points with fixed
 * parameters usually loops over a list, and the others get one call per set of arguments.
 */
#include "statsuite/tailprob.h"

#include "battery.hpp"

BATTERY(tailprob, NormalDistribution) {
  auto f = FN(NormalDistribution);
  // At 8.5 the upper tail is about 1e-17, too small to change 1 in double precision, so the result
  // rounds to 1.
  for (double x : {-3.2, -0.001, 0.0, 0.7, 1.96, 8.5}) out.Add(f(x));
}
BATTERY(tailprob, InverseNormalDistribution) {
  auto f = FN(InverseNormalDistribution);
  for (double p : {0.001, 0.3, 0.5, 0.975}) out.Add(f(p));
}
BATTERY(tailprob, ChiSquareDistribution) {
  auto f = FN(ChiSquareDistribution);
  // The result is the upper tail, so x = 0 gives 1. 3.841459 is the 5% point for 1 degree of
  // freedom, not for the 3 used here.
  for (double x : {0.0, 0.5, 3.841459, 40.0}) out.Add(f(3, x));
}
BATTERY(tailprob, FDistribution) {
  auto f = FN(FDistribution);
  out.Add(f(3, 10, 3.708));
  // Fractional degrees of freedom rule out the finite sums that hold for whole ones.
  out.Add(f(1.5, 7.25, 0.4));
}
BATTERY(tailprob, TDistribution) {
  auto f = FN(TDistribution);
  // -2.228 mirrors the 0.975 quantile on 10 degrees, about 2.228139, so its lower tail is close to
  // 0.025.
  for (double t : {-2.228, 0.0, 1.1, 12.0}) out.Add(f(10, t));
}
BATTERY(tailprob, InverseTDistribution) {
  auto f = FN(InverseTDistribution);
  out.Add(f(10, 0.975));
  out.Add(f(3.7, 0.9));
}
BATTERY(tailprob, NormalIntegral) {
  auto f = FN(NormalIntegral);
  for (double x : {0.0, 0.5, 1.96, 4.0}) out.Add(f(x));
}
BATTERY(tailprob, InverseChiSquareDistribution) {
  auto f = FN(InverseChiSquareDistribution);
  out.Add(f(1, 0.05));
  out.Add(f(7.5, 0.5));
}
BATTERY(tailprob, ChiSquareDistributionNC) {
  auto f = FN(ChiSquareDistributionNC);
  out.Add(f(3, 2.5, 7.8));
  out.Add(f(1, 0.5, 0.0));
}
BATTERY(tailprob, InverseChiSquareDistributionNC) {
  auto f = FN(InverseChiSquareDistributionNC);
  out.Add(f(3, 2.5, 0.05));
}
BATTERY(tailprob, GammaDistribution) {
  auto f = FN(GammaDistribution);
  out.Add(f(2.5, 2, 1.5, 0));
  out.Add(f(4, 0.7, 2, 1));
}
BATTERY(tailprob, PagurovaDistribution) {
  auto f = FN(PagurovaDistribution);
  out.Add(f(9, 14, 0.3, 2.1));
  out.Add(f(4, 30, 0.8, 0.5));
}
BATTERY(tailprob, InversePagurovaDistribution) {
  auto f = FN(InversePagurovaDistribution);
  out.Add(f(9, 14, 0.3, 0.975));
}
BATTERY(tailprob, LambdaDistribution) {
  auto f = FN(LambdaDistribution);
  for (double l : {0.0, 0.5, 1.36, 2.5}) out.Add(f(l));
}
BATTERY(tailprob, InverseSerialDistribution) {
  auto f = FN(InverseSerialDistribution);
  out.Add(f(5, 7, 4));
  out.Add(f(10, 10, 11));
}
BATTERY(tailprob, SmirnovGrubbsDistribution) {
  auto f = FN(SmirnovGrubbsDistribution);
  out.Add(f(10, 0.05));
  out.Add(f(25, 0.01));
}
BATTERY(tailprob, ThompsonDistribution) {
  auto f = FN(ThompsonDistribution);
  out.Add(f(10, 0.05));
  out.Add(f(4, 0.1));
}
BATTERY(tailprob, RangeStudentDistribution) {
  auto f = FN(RangeStudentDistribution);
  out.Add(f(3.5, 3, 10));
  out.Add(f(4.2, 5, 60));
  out.Add(f(1.2, 2, 5));
}
BATTERY(tailprob, DunnDistribution) {
  auto f = FN(DunnDistribution);
  out.Add(f(2.4, 4));
}
