/*
 * Records the exact and approximate two-sample, paired and contingency-table tests, each as its
 * return value followed by the probabilities it writes through pointers. Ordinary input is mixed
 * with empty samples and degenerate tables, so that the handling of such cases enters the digest
 * too. The result variables are reused between calls, which makes the order of the calls part of
 * the record.
 */
#include "statsuite/enumtest.h"

#include "battery.hpp"

namespace {
// The value 2.4 occurs twice here and once in kY, giving ties within and between samples. Paired
// by position, the second difference is 2.4 - 2.4 = 0.
const double kX[] = {1.8, 2.4, 2.9, 3.1, 2.4};
const double kY[] = {3.3, 2.4, 4.2, 5.0, 5.6, 0.7};
}  // namespace

BATTERY(enumtest, RandomITest) {
  auto f = FN(RandomITest);
  double p = 0;
  out.Add(f(kX, 5, kY, 6, &p));
  out.Add(p);
  out.Add(f(kX, 0, kY, 6, &p));
  out.Add(p);
}
BATTERY(enumtest, RandomTest) {
  auto f = FN(RandomTest);
  double p = 0;
  out.Add(f(kX, 5, kY, &p));
  out.Add(p);
  out.Add(f(kX, 0, kY, &p));
  out.Add(p);
}
BATTERY(enumtest, WilcoxonExact) {
  auto f = FN(WilcoxonExact);
  double p = 0;
  out.Add(f(kX, 5, kY, 6, &p));
  out.Add(p);
}
BATTERY(enumtest, WilcoxonSignedExact) {
  auto f = FN(WilcoxonSignedExact);
  double p = 0;
  out.Add(f(kX, 5, kY, &p));
  out.Add(p);
  out.Add(f(kX, 17, kY, &p));
  out.Add(p);
}
BATTERY(enumtest, FisherTest) {
  auto f = FN(FisherTest);
  double u = 0, v = 0;
  out.Add(f(7, 2, 3, 9, &u, &v));
  out.Add(u);
  out.Add(v);
  out.Add(f(2, 3, 1, 0, &u, &v));
  out.Add(u);
  out.Add(v);
  // A negative cell count, which no real table can have.
  out.Add(f(-1, 3, 1, 0, &u, &v));
  out.Add(u);
  out.Add(v);
}
BATTERY(enumtest, BarnardTest) {
  auto f = FN(BarnardTest);
  double p = 0, pi = 0;
  out.Add(f(7, 2, 3, 9, &p, &pi));
  out.Add(p);
  out.Add(pi);
  out.Add(f(0, 3, 5, 2, &p, &pi));
  out.Add(p);
  out.Add(pi);
  // An empty table: both row totals are zero, so no proportion can be formed.
  out.Add(f(0, 0, 0, 0, &p, &pi));
  out.Add(p);
  out.Add(pi);
}
BATTERY(enumtest, McNemarExact) {
  auto f = FN(McNemarExact);
  double p = 0;
  out.Add(f(10, 4, &p));
  out.Add(p);
  // No discordant pairs, hence nothing to test.
  out.Add(f(0, 0, &p));
  out.Add(p);
}
BATTERY(enumtest, SignTest) {
  auto f = FN(SignTest);
  double p = 0;
  out.Add(f(kX, 5, kY, &p));
  out.Add(p);
}
BATTERY(enumtest, WaldWolfowitzTest) {
  auto f = FN(WaldWolfowitzTest);
  double p = 0;
  out.Add(f(kX, 5, kY, 6, &p));
  out.Add(p);
}
BATTERY(enumtest, McNemarTest) {
  auto f = FN(McNemarTest);
  double p = 0;
  out.Add(f(10, 4, &p));
  out.Add(p);
}
BATTERY(enumtest, McNemarYates) {
  auto f = FN(McNemarYates);
  double p = 0;
  out.Add(f(10, 4, &p));
  out.Add(p);
}
