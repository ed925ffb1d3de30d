// Golden cases of libtailprob.
#include "statsuite/tailprob.h"

#include <limits>

#include "golden.hpp"

namespace {
// Infinity and NaN are inputs like any other. A result of either kind is recorded as the text
// "inf" or "nan", so the table pins how an export answers them as well as its finite digits.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// Each GOLDEN block registers itself during static initialisation, so adding one needs no edit in
// main. Export, case and output name form the key of a table row together with the index. Renaming
// a case therefore shows up in --check as MISSING plus NEW rows, not as CHANGED.
GOLDEN(tailprob, NormalDistribution) {
  auto f = FN(NormalDistribution);
  struct {
    const char* name;
    // At 8.5 the upper tail is near 1e-17, less than half the spacing of doubles just below 1, so
    // the lower-tail probability rounds to exactly 1. At -40 the true value is near 1e-350, under
    // the smallest subnormal double.
    double x;
  } cases[] = {
      {"x -3.2, lower tail", -3.2},
      {"x -0.001, inside the 0.5 cut-off", -0.001},
      {"x 0", 0.0},
      {"x 0.7", 0.7},
      {"x 1.96", 1.96},
      {"x 8.5, upper end", 8.5},
      {"x -40, far lower tail", -40.0},
      {"x +inf", kInf},
      {"x -inf", -kInf},
      {"x NaN", kNaN},
  };
  // One scalar per case, so the index is 0 throughout: x 0.7 becomes "NormalDistribution | x 0.7 |
  // value | 0 | hex | decimal". The comparison has no tolerance, so a change in the last bit
  // fails.
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.x));
}

// About 0.975 of the normal mass lies below 1.96, which ties the p 0.975 row to the x 1.96 row
// above. 1e-12 belongs to x near -7.03. At p 0 and p 1 the normal law has no finite quantile.
GOLDEN(tailprob, InverseNormalDistribution) {
  auto f = FN(InverseNormalDistribution);
  struct {
    const char* name;
    double p;
  } cases[] = {
      {"p 0.001", 0.001},
      {"p 0.3", 0.3},
      {"p 0.5, exactly 0", 0.5},
      {"p 0.975", 0.975},
      {"p 1e-12, beyond the bracket", 1e-12},
      {"p 0, end of the range", 0.0},
      {"p 1, end of the range", 1.0},
      {"p 1.5, outside [0, 1]", 1.5},
      {"p NaN", kNaN},
      {"p -0.1, outside [0, 1]", -0.1},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.p));
}

// For the chi-square law, 3.841459 has an upper tail of 0.05 with df 1 and about 0.279 with df 3.
// The two rows with this x differ only through df.
GOLDEN(tailprob, ChiSquareDistribution) {
  auto f = FN(ChiSquareDistribution);
  // The braces fill the fields in declaration order. Neighbouring doubles that are swapped by
  // mistake still compile and pin a different point, so check the numbers against the case name.
  struct {
    const char* name;
    double df, x;
  } cases[] = {
      {"df 3, x 0", 3, 0.0},
      {"df 3, x 0.5", 3, 0.5},
      {"df 3, x 3.841459", 3, 3.841459},
      {"df 3, x 40", 3, 40.0},
      {"df 1, x 3.841459 (0.05)", 1, 3.841459},
      {"df 0.5, fractional", 0.5, 0.2},
      {"df 1000, x 1100 (continued fraction)", 1000, 1100.0},
      {"df 10000, x 9900 (series)", 10000, 9900.0},
      {"df 5, x -1", 5, -1.0},
      {"df 5, x +inf", 5, kInf},
      {"df 0, invalid", 0, 1.0},
      {"df NaN", kNaN, 3.0},
      {"x NaN", 3, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df, c.x));
}

// 3.708 with 3 and 10, and 161.4 with 1 and 1, are the usual 0.05 points of the F law. The rows
// with large df are about arithmetic: powers with exponents in the hundreds can underflow one by
// one, although the logarithm of the whole quotient stays representable.
GOLDEN(tailprob, FDistribution) {
  auto f = FN(FDistribution);
  struct {
    const char* name;
    // NaN goes through each argument in turn while the others stay valid, because a range test
    // such as df <= 0 is false for NaN and does not stop it.
    double df1, df2, x;
  } cases[] = {
      {"df 3, 10 at 3.708 (0.05)", 3, 10, 3.708},
      {"df 1.5, 7.25 at 0.4", 1.5, 7.25, 0.4},
      {"f 0", 4, 9, 0.0},
      {"df 1, 1 at 161.4", 1, 1, 161.4},
      {"df 2000, 2000 at 1.1 (logarithmic quotient)", 2000, 2000, 1.1},
      {"df 681.65, 872.59 at 5.674 (underflowing powers)", 681.65, 872.59, 5.674},
      {"f +inf", 3, 10, kInf},
      {"df1 -1, invalid", -1, 10, 2.0},
      {"df1 NaN", kNaN, 10, 2.0},
      {"df2 NaN", 3, kNaN, 2.0},
      {"f NaN", 3, 10, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df1, c.df2, c.x));
}

// 2.228 with df 10 and 12.706 with df 1 each cut 0.025 off one tail of the t law. For df 1 this
// can be checked by hand: atan(12.706) / pi is about 0.475, which leaves 0.025 of the half.
GOLDEN(tailprob, TDistribution) {
  auto f = FN(TDistribution);
  struct {
    const char* name;
    double df, t;
  } cases[] = {
      {"df 10, t -2.228", 10, -2.228},
      {"df 10, t 0", 10, 0.0},
      {"df 10, t 1.1", 10, 1.1},
      {"df 10, t 12", 10, 12.0},
      {"df 1, t 12.706 (Cauchy)", 1, 12.706},
      {"df 3.7 fractional, t -1.5", 3.7, -1.5},
      {"df 1e6, t 1.96", 1e6, 1.96},
      {"df 5, t -inf", 5, -kInf},
      {"df 0, invalid", 0, 1.0},
      {"df NaN", kNaN, 1.0},
      {"t NaN", 10, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df, c.t));
}

// The df 10, p 0.975 row is the way back from 2.228 in the block above. For df 1, p 0.995 belongs
// to tan(0.495 pi), about 63.66.
GOLDEN(tailprob, InverseTDistribution) {
  auto f = FN(InverseTDistribution);
  struct {
    const char* name;
    double df, p;
  } cases[] = {
      {"df 10, p 0.975", 10, 0.975},
      {"df 3.7, p 0.9", 3.7, 0.9},
      {"df 1, p 0.995", 1, 0.995},
      {"df 500, p 0.95", 500, 0.95},
      {"df 10, p 0.5", 10, 0.5},
      {"df 10, p 1", 10, 1.0},
      {"df 10, p 0.3, below the served levels", 10, 0.3},
      {"df NaN", kNaN, 0.975},
      {"p NaN", 10, kNaN},
      {"p 1.5, outside [0, 1]", 10, 1.5},
      {"df 0, invalid", 0, 0.975},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df, c.p));
}

// There is no row for x 1, so the negated branch is pinned by its own digits and not by comparison
// with a positive twin. 0.001 mirrors the -0.001 row of NormalDistribution.
GOLDEN(tailprob, NormalIntegral) {
  auto f = FN(NormalIntegral);
  struct {
    const char* name;
    double x;
  } cases[] = {
      {"x 0", 0.0},     {"x 0.5", 0.5},          {"x 1.96", 1.96},
      {"x 4", 4.0},     {"x -1, negated", -1.0}, {"x 0.001, inside the cut-off", 0.001},
      {"x +inf", kInf}, {"x NaN", kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.x));
}

// The df 1, p 0.05 row leads back to 3.841459 from the ChiSquareDistribution cases. p 0 and p 1
// have rows of their own because one end of the range has quantile 0 and the other an infinite
// one.
GOLDEN(tailprob, InverseChiSquareDistribution) {
  auto f = FN(InverseChiSquareDistribution);
  struct {
    const char* name;
    double df, p;
  } cases[] = {
      {"df 1, p 0.05", 1, 0.05},
      {"df 7.5, p 0.5", 7.5, 0.5},
      {"df 100, p 0.01", 100, 0.01},
      {"df 2, p 0.999", 2, 0.999},
      {"df 3, p 1", 3, 1.0},
      {"df 3, p 0", 3, 0.0},
      {"df 3, p 1.2, outside [0, 1]", 3, 1.2},
      {"df 0, invalid", 0, 0.5},
      {"df NaN", kNaN, 0.05},
      {"p NaN", 3, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df, c.p));
}

// The noncentral chi-square has mean df + nc, so the 10, 20 row at x 30 sits exactly on the mean.
// With nc 0 the law is the central one, where 9.488 cuts 0.05 off the upper tail for df 4.
GOLDEN(tailprob, ChiSquareDistributionNC) {
  auto f = FN(ChiSquareDistributionNC);
  struct {
    const char* name;
    double df, nc, x;
  } cases[] = {
      {"df 3, nc 2.5 at 7.8", 3, 2.5, 7.8},
      {"df 1, nc 0.5 at 0", 1, 0.5, 0.0},
      {"df 4, nc 0 (central) at 9.488", 4, 0, 9.488},
      {"df 10, nc 20 at 30", 10, 20, 30.0},
      {"df 2, nc 3 below the lower end", 2, 3, -5.0},
      {"df 2, nc 3 far in the tail", 2, 3, 1e6},
      {"nc -1, invalid", 3, -1, 2.0},
      {"df NaN", kNaN, 1, 2.0},
      {"nc NaN", 3, kNaN, 2.0},
      {"x NaN", 3, 1, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df, c.nc, c.x));
}

// The nc 0, p 0.05 row is the counterpart of the central 9.488 row in the block above; both have
// df 4.
GOLDEN(tailprob, InverseChiSquareDistributionNC) {
  auto f = FN(InverseChiSquareDistributionNC);
  struct {
    const char* name;
    double df, nc, p;
  } cases[] = {
      {"df 3, nc 2.5, p 0.05", 3, 2.5, 0.05},
      {"df 4, nc 0 (central), p 0.05", 4, 0, 0.05},
      {"df 10, nc 20, p 0.5", 10, 20, 0.5},
      {"df 2, nc 3, p 1", 2, 3, 1.0},
      {"df 2, nc 3, p 0", 2, 3, 0.0},
      {"p -0.1, outside [0, 1]", 2, 3, -0.1},
      {"df 0, invalid", 0, 1, 0.5},
      {"df NaN", kNaN, 1, 0.05},
      {"nc NaN", 3, kNaN, 0.05},
      {"p NaN", 3, 1, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.df, c.nc, c.p));
}

// Here x comes before the parameters, unlike in the chi-square, F and t blocks. What matters is x
// minus shift: 3 in the second row, 0 at the shift and -4 below it.
GOLDEN(tailprob, GammaDistribution) {
  auto f = FN(GammaDistribution);
  struct {
    const char* name;
    // With shape 50 and scale 1 the mean is 50 and the standard deviation about 7.07, so x 80 lies
    // some 4.2 deviations above the mean.
    double x, shape, scale, shift;
  } cases[] = {
      {"x 2.5, shape 2, scale 1.5", 2.5, 2, 1.5, 0},
      {"x 4, shape 0.7, scale 2, shift 1", 4, 0.7, 2, 1},
      {"x at the shift", 1, 3, 2, 1},
      {"x below the shift", -3, 3, 2, 1},
      {"shape 50, x far above (continued fraction)", 80, 50, 1, 0},
      {"x +inf", kInf, 2, 1, 0},
      {"scale 0, invalid", 2, 2, 0, 0},
      {"x NaN", kNaN, 2, 1, 0},
      {"shape NaN", 2, kNaN, 1, 0},
      {"scale NaN", 2, 2, kNaN, 0},
      {"shift NaN", 2, 2, 1, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.x, c.shape, c.scale, c.shift));
}

// The w 0 and w 1 rows share f1, f2 and t, so only w sets them apart, and f1 differs from f2 in
// both.
GOLDEN(tailprob, PagurovaDistribution) {
  auto f = FN(PagurovaDistribution);
  struct {
    const char* name;
    double f1, f2, w, t;
  } cases[] = {
      {"f 9, 14, w 0.3 at 2.1", 9, 14, 0.3, 2.1},
      {"f 4, 30, w 0.8 at 0.5", 4, 30, 0.8, 0.5},
      {"f 10, 10, w 0.5 (pooled) at 2", 10, 10, 0.5, 2.0},
      {"w 0 at 1.7", 6, 12, 0.0, 1.7},
      {"w 1 at 1.7", 6, 12, 1.0, 1.7},
      {"t 0", 9, 14, 0.3, 0.0},
      {"t beyond every quantile", 9, 14, 0.3, 1e5},
      {"w 1.5, invalid", 9, 14, 1.5, 2.0},
      {"f1 NaN", kNaN, 14, 0.3, 2.0},
      {"f2 NaN", 9, kNaN, 0.3, 2.0},
      {"w NaN", 9, 14, kNaN, 2.0},
      {"t NaN", 9, 14, 0.3, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.f1, c.f2, c.w, c.t));
}

// Two rows reuse the f1, f2 and w of the block above, 9, 14, 0.3 and 10, 10, 0.5, which helps to
// tell whether a change touches one direction or both.
GOLDEN(tailprob, InversePagurovaDistribution) {
  auto f = FN(InversePagurovaDistribution);
  struct {
    const char* name;
    double f1, f2, w, p;
  } cases[] = {
      {"f 9, 14, w 0.3, p 0.975", 9, 14, 0.3, 0.975},
      {"f 10, 10, w 0.5 (pooled), p 0.975", 10, 10, 0.5, 0.975},
      {"f 3, 40, w 0.9, p 0.995", 3, 40, 0.9, 0.995},
      {"w 0, p 0.95", 6, 12, 0.0, 0.95},
      {"p 0.5", 9, 14, 0.3, 0.5},
      {"f2 0, invalid", 9, 0, 0.3, 0.975},
      {"f1 NaN", kNaN, 14, 0.3, 0.975},
      {"f2 NaN", 9, kNaN, 0.3, 0.975},
      {"w NaN", 9, 14, kNaN, 0.975},
      {"p NaN", 9, 14, 0.3, kNaN},
      {"p 1.1, outside [0, 1]", 9, 14, 0.3, 1.1},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.f1, c.f2, c.w, c.p));
}

// 1.36 is the familiar 0.95 point of the Kolmogorov limit law: its leading term 2 exp(-2 * 1.36^2)
// is about 0.0495, and 1 - 0.0495 is about 0.95.
GOLDEN(tailprob, LambdaDistribution) {
  auto f = FN(LambdaDistribution);
  struct {
    const char* name;
    // For small lambda the terms exp(-2 k^2 lambda^2) of that law hardly decay. At 0.1 the tenth
    // is still exp(-2), about 0.135, so a sum cut off early can come out negative.
    double l;
  } cases[] = {
      {"lambda 0", 0.0},
      {"lambda 0.5", 0.5},
      {"lambda 1.36 (0.95)", 1.36},
      {"lambda 2.5", 2.5},
      {"lambda 0.1, negative truncated sum", 0.1},
      {"lambda -1", -1.0},
      {"lambda +inf", kInf},
      {"lambda NaN", kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.l));
}

// Two groups of 6 form at least 2 and at most 12 runs, hence the r 12 row. For 10 and 10 the
// expected number of runs is 2 * 10 * 10 / 20 + 1 = 11, the r of that row.
GOLDEN(tailprob, InverseSerialDistribution) {
  auto f = FN(InverseSerialDistribution);
  struct {
    const char* name;
    // 16000 + 16000 = 32000 still fits in a short. A literal above 32767 is a narrowing error in
    // these braces, not a silent wrap.
    short n1, n2, r;
  } cases[] = {
      {"n 5, 7, r 4", 5, 7, 4},
      {"n 10, 10, r 11", 10, 10, 11},
      {"n 1, 1, r 2 (smallest)", 1, 1, 2},
      {"n 3, 4, r 1, below 2", 3, 4, 1},
      {"n 6, 6, r 12, all runs", 6, 6, 12},
      {"n 700, 700, r 680 (terms in logarithms)", 700, 700, 680},
      {"n 16000, 16000, r 16000, near the limit", 16000, 16000, 16000},
      {"n1 0, invalid", 0, 5, 3},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.n1, c.n2, c.r));
}

// 32767 is the largest short, so no larger n can be passed, while n 2 and n 3 bracket the lower
// limit. Only alpha can carry a NaN.
GOLDEN(tailprob, SmirnovGrubbsDistribution) {
  auto f = FN(SmirnovGrubbsDistribution);
  struct {
    const char* name;
    short n;
    double alpha;
  } cases[] = {
      {"n 10, alpha 0.05", 10, 0.05}, {"n 25, alpha 0.01", 25, 0.01},
      {"n 3, smallest", 3, 0.05},     {"n 32767, largest", 32767, 0.05},
      {"n 2, invalid", 2, 0.05},      {"alpha 1, invalid", 10, 1.0},
      {"alpha NaN", 10, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.n, c.alpha));
}

// The refused alpha is 0 here and 1 in the block above, so each block pins a different end of the
// range.
GOLDEN(tailprob, ThompsonDistribution) {
  auto f = FN(ThompsonDistribution);
  struct {
    const char* name;
    short n;
    double alpha;
  } cases[] = {
      {"n 10, alpha 0.05", 10, 0.05},    {"n 4, alpha 0.1", 4, 0.1}, {"n 3, smallest", 3, 0.05},
      {"n 32767, largest", 32767, 0.01}, {"n 2, invalid", 2, 0.05},  {"alpha 0, invalid", 10, 0.0},
      {"alpha NaN", 10, kNaN},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.n, c.alpha));
}

// The nu 25 and nu 26 rows share q and k. They straddle the switch of method given in their names
// and expose any step between the two sides.
GOLDEN(tailprob, RangeStudentDistribution) {
  auto f = FN(RangeStudentDistribution);
  struct {
    const char* name;
    double q;
    short k, nu;
  } cases[] = {
      {"q 3.5, k 3, nu 10", 3.5, 3, 10},
      {"q 4.2, k 5, nu 60", 4.2, 5, 60},
      {"q 1.2, k 2, nu 5", 1.2, 2, 5},
      {"q 11.24, k 20, nu 3", 11.24, 20, 3},
      {"q 8.331, k 3, nu 2", 8.331, 3, 2},
      {"q 5, k 2, nu 1", 5.0, 2, 1},
      {"q 30, k 5, nu 1, upper tail", 30.0, 5, 1},
      {"q 45, k 40, nu 1, upper tail", 45.0, 40, 1},
      {"q 3.31, k 3, nu 25 (last adaptive nu)", 3.31, 3, 25},
      {"q 3.31, k 3, nu 26 (first 100-panel nu)", 3.31, 3, 26},
      {"q 5.5, k 100, nu 120", 5.5, 100, 120},
      {"q 3.314, k 3, nu 32767", 3.314, 3, 32767},
      {"q 0", 0.0, 4, 10},
      {"q 50, k 3, nu 10, near 1", 50.0, 3, 10},
      {"q -1", -1.0, 4, 10},
      {"k 1, invalid", 3.0, 1, 10},
      {"nu 0, invalid", 3.0, 3, 0},
      {"q NaN", kNaN, 3, 10},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.q, c.k, c.nu));
}

// z 7 and z 0 fall outside the levels mentioned in their names, one at each end, so they pin the
// answer where no level brackets z.
GOLDEN(tailprob, DunnDistribution) {
  auto f = FN(DunnDistribution);
  struct {
    const char* name;
    double z;
    short k;
  } cases[] = {
      {"z 2.4, k 4", 2.4, 4},
      {"z 2.638, k 3", 2.638, 3},
      {"z 0.5, k 2", 0.5, 2},
      {"z 7, k 5, beyond the smallest level", 7.0, 5},
      {"z 0, below the largest level", 0.0, 3},
      {"z 3, k 100", 3.0, 100},
      {"k 1, invalid", 2.0, 1},
      {"z NaN", kNaN, 4},
  };
  for (const auto& c : cases) g.Case(c.name).Out("value", f(c.z, c.k));
}
