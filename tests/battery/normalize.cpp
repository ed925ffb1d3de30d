/*
 * Feeds fixed samples and parameters to families of normalizing transformations and adds each
 * returned value to the battery's output. A family has three entries: one passes a whole sample,
 * one passes the sample with a trial parameter, and one passes a single number with its parameter.
 * The lengths are literals, so both arrays must keep at least twelve values.
 */
#include "statsuite/normalize.h"

#include "battery.hpp"

namespace {
const double kPositive[] = {0.375867, 0.445376, 2.888966, 0.445956, 0.968001, 2.421507,
                            0.557886, 0.894311, 1.116796, 1.06586,  0.293741, 1.079114};
const double kMixed[] = {-0.524599, 0.469605,  1.048762, -0.25919, 0.724036, 1.837364,
                         -0.186945, -0.556703, 0.415738, 0.280878, 2.000601, -0.723233};
}  // namespace

BATTERY(normalize, BoxCox) {
  auto f = FN(BoxCox);
  out.Add(f(kPositive, 12));
  out.Add(f(kPositive, 1));
}
BATTERY(normalize, BoxCoxML) {
  auto f = FN(BoxCoxML);
  out.Add(f(kPositive, 12, 0.5));
  // 1e-8 escapes a test for an exactly zero parameter, yet 2.5^1e-8 - 1 is only about 9.2e-9, so a
  // power formula loses digits by cancellation.
  out.Add(f(kPositive, 12, 1e-8));
}
BATTERY(normalize, BoxCoxTransform) {
  auto f = FN(BoxCoxTransform);
  out.Add(f(2.5, 0.5));
  // At 0 the Box-Cox form (x^0 - 1) / 0 is undefined and its limit ln x applies: ln 0.7 is about
  // -0.3567.
  out.Add(f(0.7, 0));
}

BATTERY(normalize, Asinh) {
  auto f = FN(Asinh);
  out.Add(f(kMixed, 12));
  out.Add(f(kMixed, 1));
}
BATTERY(normalize, AsinhML) {
  auto f = FN(AsinhML);
  out.Add(f(kMixed, 12, 0.5));
  out.Add(f(kMixed, 12, 1e-8));
}
BATTERY(normalize, AsinhTransform) {
  auto f = FN(AsinhTransform);
  out.Add(f(2.5, 0.5));
  out.Add(f(-0.7, 0));
}

BATTERY(normalize, ZellnerRevankar) {
  auto f = FN(ZellnerRevankar);
  out.Add(f(kPositive, 12));
  out.Add(f(kPositive, 1));
}
BATTERY(normalize, ZellnerRevankarML) {
  auto f = FN(ZellnerRevankarML);
  out.Add(f(kPositive, 12, 0.3));
  out.Add(f(kPositive, 12, 1e-8));
}
BATTERY(normalize, ZellnerRevankarTransform) {
  auto f = FN(ZellnerRevankarTransform);
  out.Add(f(2.5, 0.3));
  out.Add(f(0.7, 0));
}

BATTERY(normalize, YeoJohnson) {
  auto f = FN(YeoJohnson);
  out.Add(f(kMixed, 12));
  out.Add(f(kMixed, 1));
}
BATTERY(normalize, YeoJohnsonML) {
  auto f = FN(YeoJohnsonML);
  out.Add(f(kMixed, 12, 0.5));
  out.Add(f(kMixed, 12, 1e-8));
}
BATTERY(normalize, YeoJohnsonTransform) {
  auto f = FN(YeoJohnsonTransform);
  out.Add(f(2.5, 0.5));
  // Yeo-Johnson raises 1 - x to 2 minus the parameter for negative x, so 0 is an ordinary case
  // here: -(1.7^2 - 1) / 2 = -0.945.
  out.Add(f(-0.7, 0));
}

BATTERY(normalize, JohnDraper) {
  auto f = FN(JohnDraper);
  out.Add(f(kMixed, 12));
  out.Add(f(kMixed, 1));
}
BATTERY(normalize, JohnDraperML) {
  auto f = FN(JohnDraperML);
  out.Add(f(kMixed, 12, 0.5));
  out.Add(f(kMixed, 12, 1e-8));
}
BATTERY(normalize, JohnDraperTransform) {
  auto f = FN(JohnDraperTransform);
  out.Add(f(2.5, 0.5));
  out.Add(f(-0.7, 0));
}

BATTERY(normalize, Manly) {
  auto f = FN(Manly);
  out.Add(f(kMixed, 12));
  out.Add(f(kMixed, 1));
}
BATTERY(normalize, ManlyML) {
  auto f = FN(ManlyML);
  out.Add(f(kMixed, 12, 0.5));
  out.Add(f(kMixed, 12, 1e-8));
}
BATTERY(normalize, ManlyTransform) {
  auto f = FN(ManlyTransform);
  out.Add(f(2.5, 0.5));
  out.Add(f(-0.7, 0));
}
