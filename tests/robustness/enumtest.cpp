// Generated calls of the exact tests.  Size caps of the enumerations: the
// two-sample randomization tests visit C(nx + ny, k) subsets and are driven
// up to nx + ny = 20 (plus the 32767 limit, rejected at once); the paired
// ones serve n <= 16 and are driven to 17 and 32767 (rejected); Barnard's
// test is driven with cells up to 30 (plus huge and non-finite cells,
// rejected).
#include "statsuite/enumtest.h"

#include "robust.hpp"

namespace {
using robust::kClosedForm;
using robust::kExhaustive;
using robust::kSorting;

double SmallCell(robust::Gen& g) {
  if (g.Chance(6)) return g.Pick({-1.0, 2.5, 32768.0, 1e300, std::nan(""), -0.0, 1e-300});
  return g.Below(31);
}
void TwoSubsets(robust::Gen& g, short& nx, short& ny) {
  if (g.Chance(8)) {
    nx = g.Pick<short>({32767, -1, 0, 1});
    ny = g.Pick<short>({32767, 0, 5, -32768});
    return;
  }
  nx = static_cast<short>(g.Below(11));
  ny = static_cast<short>(g.Below(21 - nx));
}
}  // namespace

ROBUST(enumtest, RandomITest, kExhaustive) {
  short nx, ny;
  TwoSubsets(g, nx, ny);
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  FN(RandomITest)(x.data(), nx, y.data(), ny, &p);
}
ROBUST(enumtest, RandomTest, kExhaustive) {
  const short n = g.Short(16, {17, 32767});
  const auto x = g.Values(n), y = g.Values(n);
  double p = -7;
  FN(RandomTest)(x.data(), n, y.data(), &p);
}
ROBUST(enumtest, WilcoxonExact, kExhaustive) {
  short nx, ny;
  TwoSubsets(g, nx, ny);
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  FN(WilcoxonExact)(x.data(), nx, y.data(), ny, &p);
}
ROBUST(enumtest, WilcoxonSignedExact, kExhaustive) {
  const short n = g.Short(16, {17, 32767});
  const auto x = g.Values(n), y = g.Values(n);
  double p = -7;
  FN(WilcoxonSignedExact)(x.data(), n, y.data(), &p);
}
ROBUST(enumtest, FisherTest, kSorting) {
  double neg = -7, pos = -7;
  FN(FisherTest)(g.Cell(), g.Cell(), g.Cell(), g.Cell(), &neg, &pos);
}
ROBUST(enumtest, BarnardTest, kExhaustive) {
  double p = -7, pi = -7;
  FN(BarnardTest)(SmallCell(g), SmallCell(g), SmallCell(g), SmallCell(g), &p, &pi);
}
ROBUST(enumtest, McNemarExact, kSorting) {
  double p = -7;
  const double b = g.Chance(10) ? 32767 : g.Cell(), cc = g.Cell();
  FN(McNemarExact)(b, cc, &p);
}
ROBUST(enumtest, McNemarTest, kClosedForm) {
  double p = -7;
  FN(McNemarTest)(g.Cell(), g.Cell(), &p);
}
ROBUST(enumtest, McNemarYates, kClosedForm) {
  double p = -7;
  FN(McNemarYates)(g.Cell(), g.Cell(), &p);
}
ROBUST(enumtest, SignTest, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n), y = g.Values(n);
  double p = -7;
  FN(SignTest)(x.data(), n, y.data(), &p);
}
ROBUST(enumtest, WaldWolfowitzTest, kSorting) {
  const short nx = g.Short(60, {1500, 32767}), ny = g.Short(60, {1500, 32767});
  const auto x = g.Values(nx), y = g.Values(ny);
  double p = -7;
  FN(WaldWolfowitzTest)(x.data(), nx, y.data(), ny, &p);
}
