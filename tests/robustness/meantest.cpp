// Generated calls of the mean tests: one pass over each sample, driven at
// the 32767 limit.
#include "statsuite/meantest.h"

#include "robust.hpp"

namespace {
using robust::kClosedForm;
// NaN is accepted by its own test, because both comparisons with it are false. There is no
// tolerance at the ends, and the start value -7 fails, so a call that leaves out unwritten is
// reported.
bool Level(double v) { return std::isnan(v) || (v >= 0 && v <= 1); }

// Common body of the two-sample cases. f has to take both samples with their lengths and a pointer
// for the level; its return value is dropped, so only out is checked.
template <class F>
void TwoSample(robust::Context& c, robust::Gen& g, F f) {
  const short n1 = g.Short(100, {32767}), n2 = g.Short(100, {32767});
  const auto x = g.Values(n1), y = g.Values(n2);
  double out = -7;
  f(x.data(), n1, y.data(), n2, &out);
  c.Expect(Level(out), "level outside [0, 1]");
}
}  // namespace

ROBUST(meantest, StudentTest, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n);
  const double mu = g.Scalar();
  double out = -7;
  FN(StudentTest)(x.data(), n, &mu, &out);
  c.Expect(Level(out), "level outside [0, 1]");
}
ROBUST(meantest, StudentPairedTest, kClosedForm) {
  const short n = g.Short(100, {32767});
  // The call passes one length for both samples, so y has to hold n values too.
  const auto x = g.Values(n), y = g.Values(n);
  double out = -7;
  FN(StudentPairedTest)(x.data(), n, y.data(), &out);
  c.Expect(Level(out), "level outside [0, 1]");
}
ROBUST(meantest, StudentUnpairedTest, kClosedForm) { TwoSample(c, g, FN(StudentUnpairedTest)); }
ROBUST(meantest, WelchTest, kClosedForm) { TwoSample(c, g, FN(WelchTest)); }
ROBUST(meantest, CochranCoxTest, kClosedForm) { TwoSample(c, g, FN(CochranCoxTest)); }
ROBUST(meantest, PagurovaTest, kClosedForm) { TwoSample(c, g, FN(PagurovaTest)); }
ROBUST(meantest, FTest, kClosedForm) { TwoSample(c, g, FN(FTest)); }
ROBUST(meantest, CramerTest, kClosedForm) { TwoSample(c, g, FN(CramerTest)); }
ROBUST(meantest, ChenTest, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n);
  const double mu = g.Scalar();
  double out = -7;
  FN(ChenTest)(x.data(), n, &mu, &out);
  c.Expect(Level(out), "level outside [0, 1]");
}
ROBUST(meantest, Transgression, kClosedForm) {
  const short n1 = g.Short(100, {32767}), n2 = g.Short(100, {32767});
  const auto x = g.Values(n1), y = g.Values(n2);
  // The result is the return value here, so no start value is needed; NaN passes as well.
  const double t = FN(Transgression)(x.data(), n1, y.data(), n2);
  c.Expect(Level(t), "transgression outside [0, 1]");
}
