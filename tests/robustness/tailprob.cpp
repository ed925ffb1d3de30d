// Generated calls of the distribution functions: degrees of freedom,
// levels and arguments from the whole double line, counts from the 16-bit
// edges.
#include "statsuite/tailprob.h"

#include "robust.hpp"

namespace {
// A probability or NaN.  Up to 1e-9 beyond [0, 1] is the approximations'
// own error (the log-gamma series is good to about 2e-10, and its error
// shows near a shape of 0; the runs distribution sums exponentials of
// log-binomials that add up to 1 only in exact arithmetic).
bool Probability(double v) { return std::isnan(v) || (v >= -1e-9 && v <= 1 + 1e-9); }
double Df(robust::Gen& g) { return g.Chance(2) ? g.Below(60) + 1 : g.Scalar(); }
}  // namespace

using robust::kClosedForm;
using robust::kIterative;

ROBUST(tailprob, NormalDistribution, kClosedForm) {
  c.Expect(Probability(FN(NormalDistribution)(g.Scalar())), "outside [0, 1]");
}
ROBUST(tailprob, InverseNormalDistribution, kClosedForm) {
  FN(InverseNormalDistribution)(g.Level());
}
ROBUST(tailprob, ChiSquareDistribution, kClosedForm) {
  const double df = Df(g), x = g.Scalar();
  c.Note(df, x);
  c.Expect(Probability(FN(ChiSquareDistribution)(df, x)), "outside [0, 1]");
}
ROBUST(tailprob, FDistribution, kIterative) {
  const double df1 = Df(g), df2 = Df(g), f = g.Scalar();
  c.Note(df1, df2, f);
  c.Expect(Probability(FN(FDistribution)(df1, df2, f)), "outside [0, 1]");
}
ROBUST(tailprob, TDistribution, kClosedForm) {
  c.Expect(Probability(FN(TDistribution)(Df(g), g.Scalar())), "outside [0, 1]");
}
ROBUST(tailprob, InverseTDistribution, kClosedForm) { FN(InverseTDistribution)(Df(g), g.Level()); }
ROBUST(tailprob, NormalIntegral, kClosedForm) { FN(NormalIntegral)(g.Scalar()); }
ROBUST(tailprob, InverseChiSquareDistribution, kClosedForm) {
  const double df = Df(g), p = g.Level();
  c.Note(df, p);
  FN(InverseChiSquareDistribution)(df, p);
}
ROBUST(tailprob, ChiSquareDistributionNC, kIterative) {
  const double df = Df(g), nc = g.Scalar(), x = g.Scalar();
  c.Note(df, nc, x);
  c.Expect(Probability(FN(ChiSquareDistributionNC)(df, nc, x)), "outside [0, 1]");
}
ROBUST(tailprob, InverseChiSquareDistributionNC, kClosedForm) {
  FN(InverseChiSquareDistributionNC)(Df(g), g.Scalar(), g.Level());
}
ROBUST(tailprob, GammaDistribution, kClosedForm) {
  const double x = g.Scalar(), shape = g.Scalar(), scale = g.Scalar(), shift = g.Scalar();
  c.Note(x, shape, scale, shift);
  c.Expect(Probability(FN(GammaDistribution)(x, shape, scale, shift)), "outside [0, 1]");
}
ROBUST(tailprob, PagurovaDistribution, kClosedForm) {
  c.Expect(Probability(FN(PagurovaDistribution)(Df(g), Df(g), g.Level(), g.Scalar())),
           "outside [0, 1]");
}
ROBUST(tailprob, InversePagurovaDistribution, kClosedForm) {
  FN(InversePagurovaDistribution)(Df(g), Df(g), g.Level(), g.Level());
}
ROBUST(tailprob, LambdaDistribution, kClosedForm) {
  c.Expect(Probability(FN(LambdaDistribution)(g.Scalar())), "outside [0, 1]");
}
// Sizes up to the 32767 limit: the exact runs distribution is linear in
// n1 + n2 per term.
ROBUST(tailprob, InverseSerialDistribution, robust::kSorting) {
  const short n1 = g.Short(60, {32767, 16384}), n2 = g.Short(60, {32767, 16383});
  const short r = g.Short(120, {32767, -32768});
  c.Note(n1, n2, r);
  c.Expect(Probability(FN(InverseSerialDistribution)(n1, n2, r)), "outside [0, 1]");
}
ROBUST(tailprob, SmirnovGrubbsDistribution, kClosedForm) {
  FN(SmirnovGrubbsDistribution)(g.Short(100, {32767}), g.Level());
}
ROBUST(tailprob, ThompsonDistribution, kClosedForm) {
  FN(ThompsonDistribution)(g.Short(100, {32767}), g.Level());
}
ROBUST(tailprob, RangeStudentDistribution, kIterative) {
  const double q = g.Scalar();
  const short k = g.Short(30, {32767}), nu = g.Short(60, {32767});
  c.Note(q, k, nu);
  c.Expect(Probability(FN(RangeStudentDistribution)(q, k, nu)), "outside [0, 1]");
}
ROBUST(tailprob, DunnDistribution, kClosedForm) {
  FN(DunnDistribution)(g.Scalar(), g.Short(30, {32767}));
}

// The term cap of the continued fractions, reached once, and the series
// that cannot converge.
ROBUST_FIXED(tailprob, FDistribution, continued_fraction_cap, kIterative) {
  // Half-degrees of freedom of 5e16 need more than 1e7 terms of the
  // incomplete beta continued fraction.
  c.Expect(std::isnan(FN(FDistribution)(1e17, 1e17, 1.0)), "the capped fraction gives NaN");
}
ROBUST_FIXED(tailprob, ChiSquareDistribution, subnormal_shape, kClosedForm) {
  // A subnormal half-df makes the first series term infinite: NaN at once.
  c.Expect(std::isnan(FN(ChiSquareDistribution)(1e-308, 1.0)), "an infinite series gives NaN");
}

// A studentized range far beyond its distribution's mass: the normal
// distribution of arguments near 1e154 must not run the incomplete gamma
// continued fraction to its cap (20000 integrand points of 1e7 terms).
ROBUST_FIXED(tailprob, RangeStudentDistribution, huge_range, kClosedForm) {
  const double p = FN(RangeStudentDistribution)(1e154, 25, 40);
  c.Expect(p > 0.9999 && p <= 1, "the range distribution at 1e154 is 1 to integration error");
}
