/*
 * Records the tests for means and variances on two small samples, adding the return value of each
 * call and then the probability it stores in p.
 */
#include "statsuite/meantest.h"

#include "battery.hpp"

namespace {
// Two samples of unequal sizes and spreads, with ties inside and between.
const double kX[] = {5.1, 4.8, 6.2, 5.5, 4.8, 5.9, 6.4, 5.0, 5.7, 6.1};
const double kY[] = {6.3, 7.1, 5.9, 6.8, 7.4, 6.0, 8.2, 6.6};
// Has no spread at all. Since 0.1 is not exact in binary, whether a computed variance comes out as
// zero depends on how the sums round.
const double kConstant[] = {0.1, 0.1, 0.1, 0.1, 0.1};
}  // namespace

BATTERY(meantest, StudentTest) {
  auto f = FN(StudentTest);
  double p = 0, mu = 5.2;
  out.Add(f(kX, 10, &mu, &p));
  out.Add(p);
  out.Add(f(kConstant, 5, &mu, &p));
  out.Add(p);
}
BATTERY(meantest, StudentPairedTest) {
  auto f = FN(StudentPairedTest);
  double p = 0;
  // Pairing needs equal lengths, so only the first eight values of kX take part.
  out.Add(f(kX, 8, kY, &p));
  out.Add(p);
}
BATTERY(meantest, StudentUnpairedTest) {
  auto f = FN(StudentUnpairedTest);
  double p = 0;
  out.Add(f(kX, 10, kY, 8, &p));
  out.Add(p);
}
BATTERY(meantest, WelchTest) {
  auto f = FN(WelchTest);
  double p = 0;
  out.Add(f(kX, 10, kY, 8, &p));
  out.Add(p);
}
BATTERY(meantest, CochranCoxTest) {
  auto f = FN(CochranCoxTest);
  double p = 0;
  out.Add(f(kX, 10, kY, 8, &p));
  out.Add(p);
}
BATTERY(meantest, PagurovaTest) {
  auto f = FN(PagurovaTest);
  double p = 0;
  out.Add(f(kX, 10, kY, 8, &p));
  out.Add(p);
}
BATTERY(meantest, FTest) {
  auto f = FN(FTest);
  double p = 0;
  out.Add(f(kX, 10, kY, 8, &p));
  out.Add(p);
  // Exchanging the samples puts the other variance first.
  out.Add(f(kY, 8, kX, 10, &p));
  out.Add(p);
}
BATTERY(meantest, CramerTest) {
  auto f = FN(CramerTest);
  double p = 0;
  out.Add(f(kX, 10, kY, 8, &p));
  out.Add(p);
}
BATTERY(meantest, ChenTest) {
  auto f = FN(ChenTest);
  double p = 0, mu = 5.2;
  out.Add(f(kX, 10, &mu, &p));
  out.Add(p);
  // The mean of kY, about 6.79, lies below 7.5, whereas that of kX, 5.55, lies above 5.2, so both
  // directions are covered.
  mu = 7.5;
  out.Add(f(kY, 8, &mu, &p));
  out.Add(p);
}
BATTERY(meantest, Transgression) {
  auto f = FN(Transgression);
  out.Add(f(kX, 10, kY, 8));
  // A sample against itself: the means and spreads do not differ.
  out.Add(f(kX, 10, kX, 10));
}
