// Golden cases of libassoc.
#include "statsuite/assoc.h"

#include <cmath>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;

// The battery's vectors: ten values with ties, and a 0/1 variable.
const double kX[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
const double kY[] = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8};
// Five zeros and five ones. The first seven values hold four zeros and the first six hold three,
// so the shortened cases still see both values.
const double kB[] = {0, 1, 0, 1, 1, 0, 0, 1, 1, 0};
// Zero variance, so a correlation with this vector has the form 0 / 0.
const double kConst[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
const double kAscending[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const double kDescending[] = {10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
const double kXNaN[] = {3, 1, 4, 1, NAN, 9, 2, 6, 5, 3};
const double kYInf[] = {2, 7, 1, 8, 2, 8, 1, INFINITY, 2, 8};
const double kBNaN[] = {0, 1, 0, 1, 1, 0, NAN, 1, 1, 0};
// The shift leaves covariance and correlation unchanged in exact arithmetic. Squares near 1e16
// exceed 2^53, about 9.007e15, so sums of raw squares lose the units that centring first would
// keep.
const double kXOffset[] = {1e8 + 3, 1e8 + 1, 1e8 + 4, 1e8 + 1, 1e8 + 5,
                           1e8 + 9, 1e8 + 2, 1e8 + 6, 1e8 + 5, 1e8 + 3};
// Scaling does not change a correlation, but (2e200)^2 is 4e400, beyond the largest double of
// about 1.8e308, so unscaled squares become infinite.
const double kYHuge[] = {2e200, 7e200, 1e200, 8e200, 2e200, 8e200, 1e200, 8e200, 2e200, 8e200};
// The opposite end: (2e-200)^2 is 4e-400 and underflows to zero, which makes a varying vector look
// constant.
const double kYTiny[] = {2e-200, 7e-200, 1e-200, 8e-200, 2e-200,
                         8e-200, 1e-200, 8e-200, 2e-200, 8e-200};
// -2.05 has no exact binary form, so a rounded mean of equal copies can differ from them in the
// last bit and leave a tiny variance where the true one is zero.
const double kMinus205[] = {-2.05, -2.05, -2.05, -2.05, -2.05, -2.05, -2.05, -2.05, -2.05, -2.05};
// 0.0 and -0.0 compare equal, so a test by value finds four zeros, while a test of the bits would
// separate one of them.
const double kSigned[] = {0.0, -0.0, 1, -1, 0.0, 2, -2, 0.0, 3, -3};

// A pair of vectors of 2000 values on a coarse grid (many ties).
struct Big {
  std::vector<double> x, y, b;
};
// One generator with a fixed seed supplies x, y and b in that order. Reordering the draws or
// changing a length alters the later vectors and the results recorded from them.
Big BigPair() {
  golden::Lcg lcg(31337);
  Big big;
  big.x = lcg.Values(2000, -8, 8, 0.25);
  big.y = lcg.Values(2000, -8, 8, 0.25);
  // Adding x to separately drawn y of the same spread gives a correlation near 1 / sqrt(2), about
  // 0.71. Sums of multiples of 0.25 stay exact, so ties survive.
  for (int i = 0; i < 2000; ++i) big.y[i] += big.x[i];
  big.b = lcg.Values(2000, 0, 2, 1.0);
  return big;
}

// The pointers refer to the constant arrays above and own nothing. n counts the leading values to
// use and may be less than an array holds, but not more.
struct PairCase {
  const char* name;
  const double *x, *y;
  short n;
};
// Both recording helpers below walk this table. The short lengths reach the edges of the formulas:
// one value makes an n - 1 divisor zero, and no values make a mean 0 / 0.
const PairCase kPairCases[] = {
    {"ten values with ties", kX, kY, 10},
    {"x against itself", kX, kX, 10},
    {"0/1 against y", kB, kY, 10},
    {"0/1 against x", kB, kX, 10},
    {"y against 0/1", kY, kB, 10},
    {"first 7 of x against 0/1", kX, kB, 7},
    {"first 9 of y against 0/1", kY, kB, 9},
    {"perfect order", kAscending, kAscending, 10},
    {"reversed order", kAscending, kDescending, 10},
    {"constant y", kX, kConst, 10},
    {"signed zeros", kSigned, kX, 10},
    {"two values", kX, kY, 2},
    {"one value", kX, kY, 1},
    {"no values", kX, kY, 0},
    {"a NaN in x", kXNaN, kY, 10},
    {"+inf in y", kX, kYInf, 10},
    {"a NaN in the 0/1 variable", kBNaN, kY, 10},
    {"offset x, baseline 1e8", kXOffset, kY, 10},
    {"y of magnitude 1e200", kX, kYHuge, 10},
    {"y of magnitude 1e-200", kX, kYTiny, 10},
    {"0/1 against y of magnitude 1e200", kB, kYHuge, 10},
    {"0/1 against eight copies of -2.05", kB, kMinus205, 8},
};

using PairStatistic = double (*)(const double*, const double*, short);
// For functions that return the statistic itself. The large pair stands outside the table because
// its vectors belong to a local Big, which must stay alive through the call.
void RecordPairs(PairStatistic f, golden::Recorder& g, const char* output) {
  for (const auto& c : kPairCases) g.Case(c.name).Out(output, f(c.x, c.y, c.n));
  const Big big = BigPair();
  g.Case("2000 values on a grid").Out(output, f(big.x.data(), big.y.data(), 2000));
}

using PairStatus = short (*)(const double*, const double*, short, double*);
// For functions that return a status and write the statistic through a pointer. v starts at kUnset
// in each run, so a call that writes nothing is visible in the record.
void RecordPairStatus(PairStatus f, golden::Recorder& g, const char* output) {
  auto run = [&](const char* name, const double* x, const double* y, short n) {
    double v = kUnset;
    const short status = f(x, y, n, &v);
    g.Case(name).Out("status", status).Out(output, v);
  };
  for (const auto& c : kPairCases) run(c.name, c.x, c.y, c.n);
  const Big big = BigPair();
  run("2000 values on a grid", big.x.data(), big.y.data(), 2000);
  // The first argument is now a large dichotomous variable, which Point can split into two groups.
  // For the rank statistics it means about a thousand equal values on each side.
  run("2000 values against 0/1", big.b.data(), big.y.data(), 2000);
}

// Unlike PairCase, each vector has its own length, so the two need not be matched element by
// element.
struct CountCase {
  const char* name;
  const double* x;
  short nx;
  const double* y;
  short ny;
};
const CountCase kCountCases[] = {
    {"0/1 of 10 against its first 6", kB, 10, kB, 6},
    {"first 4 of 0/1 against y", kB, 4, kY, 10},
    {"0/1 of 10 against y of 7", kB, 10, kY, 7},
    {"no zeros in either", kX, 10, kY, 10},
    {"signed zeros", kSigned, 10, kB, 10},
    {"empty x", kB, 0, kY, 10},
    {"both empty", kB, 0, kY, 0},
    {"a NaN in x", kBNaN, 10, kY, 10},
    {"a NaN in y", kB, 10, kXNaN, 10},
    {"+inf in y", kB, 10, kYInf, 10},
};

using CountStatistic = double (*)(const double*, short, const double*, short);
void RecordCounts(CountStatistic f, golden::Recorder& g) {
  for (const auto& c : kCountCases) g.Case(c.name).Out("value", f(c.x, c.nx, c.y, c.ny));
  const Big big = BigPair();
  // The second argument is the latter half of the first, so the two ranges overlap. This works
  // because f only reads them.
  g.Case("2000 values of 0/1").Out("value", f(big.b.data(), 2000, big.b.data() + 1000, 1000));
}

// The battery's data matrix: kX, kY and kB as three columns.
std::vector<double> ThreeColumns() {
  // Columns are appended whole, so variable j starts at element 10 * j. Automat relies on this
  // when it starts at X.data() + 10 to drop kX.
  std::vector<double> X;
  for (const double* c : {kX, kY, kB}) X.insert(X.end(), c, c + 10);
  return X;
}
}  // namespace

GOLDEN(assoc, Cov) { RecordPairs(FN(Cov), g, "covariance"); }
GOLDEN(assoc, Pearson) { RecordPairs(FN(Pearson), g, "r"); }
GOLDEN(assoc, Fechner) { RecordPairs(FN(Fechner), g, "coefficient"); }
GOLDEN(assoc, Spearman) { RecordPairStatus(FN(Spearman), g, "rho"); }
GOLDEN(assoc, Kendall) { RecordPairStatus(FN(Kendall), g, "tau"); }
GOLDEN(assoc, Point) { RecordPairStatus(FN(Point), g, "r"); }
GOLDEN(assoc, Bravais) { RecordCounts(FN(Bravais), g); }
GOLDEN(assoc, Rao) { RecordCounts(FN(Rao), g); }

GOLDEN(assoc, Automat) {
  auto f = FN(Automat);
  const std::vector<double> X = ThreeColumns();
  auto run = [&](const char* name, const double* data, short k, short n, const short* kinds) {
    // The size is at least 1, so even a k of zero would leave an element for stray writes to show
    // in. Entries left alone keep kUnset.
    std::vector<double> R(k > 0 ? k * k : 1, kUnset);
    const short status = f(data, k, n, kinds, R.data());
    g.Case(name).Out("status", status).Out("R", R);
  };
  const short mixed[] = {0, 1, 2};
  const short quantitative[] = {0, 0, 0};
  const short ordinal[] = {1, 1, 1};
  const short dichotomous[] = {2, 2, 2};
  // 7 lies outside the codes 0, 1 and 2. It sits in the middle of both arrays, so swapping its
  // neighbours changes which kind precedes it.
  const short odd_with_ordinal[] = {1, 7, 0};
  const short odd_with_quantitative[] = {0, 7, 1};
  const short b_first[] = {2, 0, 0};
  run("quantitative, ordinal, dichotomous", X.data(), 3, 10, mixed);
  run("all quantitative", X.data(), 3, 10, quantitative);
  run("all ordinal", X.data(), 3, 10, ordinal);
  run("all dichotomous", X.data(), 3, 10, dichotomous);
  run("kind 7 beside an ordinal", X.data(), 3, 10, odd_with_ordinal);
  run("kind 7 against a quantitative", X.data(), 3, 10, odd_with_quantitative);
  // kY becomes the first column, marked 2 although it contains no zero, and kB the second, marked
  // 0. With k = 2 the third kind has no column.
  run("a dichotomous column without zeros", X.data() + 10, 2, 10, b_first);
  run("one variable", X.data(), 1, 10, mixed);
  run("negative n", X.data(), 3, -1, mixed);
  std::vector<double> with_nan = X, with_inf = X;
  // Element 14 is 10 + 4, the fifth value of the second column. Ranking can place infinity as the
  // largest value, whereas centring on a mean gives inf - inf, a NaN, so the runs below use both
  // kinds.
  with_nan[14] = NAN;
  with_inf[14] = INFINITY;
  run("a NaN in column 2", with_nan.data(), 3, 10, mixed);
  run("+inf in column 2 (ordinal)", with_inf.data(), 3, 10, mixed);
  run("+inf in column 2 (quantitative)", with_inf.data(), 3, 10, quantitative);
  golden::Lcg lcg(99);
  const std::vector<double> wide = lcg.Values(500 * 12, -2, 2, 0.0625);
  std::vector<short> kinds(12);
  for (int i = 0; i < 12; ++i) kinds[i] = static_cast<short>(i % 2);
  run("500 x 12, quantitative and ordinal", wide.data(), 12, 500, kinds.data());
}

GOLDEN(assoc, Gower) {
  auto f = FN(Gower);
  // Three variables (quantitative, qualitative, dichotomous) of four objects.
  const double X[] = {0, 7, 0, 2, 7, 1, 4, 8, 1, 10, 8, 0};
  // Data here lie by rows, one object after another: (1, 3, 0) and (2, 4, 0). Gower's coefficient
  // leaves a shared zero of a dichotomous variable out of the comparison.
  const double zeros[] = {1, 3, 0, 2, 4, 0};  // two objects, dichotomous 0 and 0
  auto run = [&](const char* name, const double* data, short n, short p, const short* kinds) {
    std::vector<double> S(n > 0 ? n * n : 1, kUnset);
    const short status = f(data, n, p, kinds, S.data());
    g.Case(name).Out("status", status).Out("S", S);
  };
  const short kinds[] = {0, 1, 2};
  const short bad[] = {0, 5, 2};
  run("4 objects of 3 kinds", X, 4, 3, kinds);
  run("one object", X, 1, 3, kinds);
  run("a pair with no counted variable", zeros, 2, 3, kinds);
  run("kind code 5", X, 4, 3, bad);
  double with_nan[12], with_inf[12];
  for (int i = 0; i < 12; ++i) with_nan[i] = with_inf[i] = X[i];
  // By rows of three, element 7 is 2 * 3 + 1, the qualitative value of the third object, and
  // element 6 is its quantitative value.
  with_nan[7] = NAN;
  with_inf[6] = INFINITY;
  run("a NaN in the data", with_nan, 4, 3, kinds);
  run("+inf in the quantitative variable", with_inf, 4, 3, kinds);
  golden::Lcg lcg(5);
  const std::vector<double> many = lcg.Values(3 * 20, 0, 2, 1.0);
  run("20 objects on 0/1 values", many.data(), 20, 3, kinds);
}

GOLDEN(assoc, Krauth) {
  auto f = FN(Krauth);
  struct {
    const char* name;
    std::vector<double> A;
    short n;
  } cases[] = {
      {"3 x 3 positive definite", {4, 1, 2, 1, 5, 3, 2, 3, 6}, 3},
      {"singular: a zero column", {0, 0, 0, 1, 2, 3, 4, 5, 6}, 3},
      {"zero pivot needing an exchange", {0, 1, 1, 0}, 2},
      {"1 x 1", {-2.5}, 1},
      {"empty", {7}, 0},
      {"a NaN", {4, 1, 2, 1, NAN, 3, 2, 3, 6}, 3},
      {"+inf", {4, 1, 2, 1, 5, 3, 2, 3, INFINITY}, 3},
  };
  // The reference must not be const, because f receives A as writable storage and its contents
  // afterwards are recorded as the factors. The empty case still holds one element, 7, which shows
  // whether n = 0 leaves storage alone.
  for (auto& c : cases) {
    // This has to run before c.A is recorded. By hand, the first matrix gives 4 * 21 - 1 * 0 + 2 *
    // (-7) = 70, and the exchange case gives -1.
    const double det = f(c.A.data(), c.n);
    g.Case(c.name).Out("determinant", det).Out("factors", c.A);
  }
}

GOLDEN(assoc, Gram) {
  auto f = FN(Gram);
  struct {
    const char* name;
    std::vector<double> A;
    short n;
  } cases[] = {
      {"3 x 3 positive definite", {4, 1, 2, 1, 5, 3, 2, 3, 6}, 3},
      {"indefinite 2 x 2", {1, 2, 2, 1}, 2},
      {"not symmetric", {1, 2, 3, 1}, 2},
      {"semidefinite", {1, 1, 1, 1}, 2},
      {"empty", {0}, 0},
      {"a NaN on the diagonal", {1, 0, 0, NAN}, 2},
      {"+inf on the diagonal", {INFINITY, 0, 0, 1}, 2},
  };
  // The determinants tell the small symmetric cases apart: {1, 2, 2, 1} gives 1 - 4 = -3, so it is
  // indefinite, and {1, 1, 1, 1} gives 0, so it is only semidefinite.
  for (const auto& c : cases) g.Case(c.name).Out("status", f(c.A.data(), c.n));
}

GOLDEN(assoc, CanonicalCorrelationAnalysis) {
  auto f = FN(CanonicalCorrelationAnalysis);
  const double X[] = {-1,   -0.3, 0.3, -1.2, 0.2, 0,    0.1, 1.1, -1.2, 1.3,  -0.7, -1.1,
                      -0.7, 0.3,  0.2, -0.3, -1,  -0.6, 1.2, 0.2, -0.6, -0.9, -0.2, -1.7};
  const double Y[] = {-1,   -0.85, 1.35, 0.4,  0,    -1.1,  0.95, 1.45,  0.1,  1.35,  -0.75, 0.15,
                      1.29, 0.15,  -1,   0.95, 0.46, -0.48, 2.04, -0.96, 0.36, -2.83, -0.12, 0.81};
  auto run = [&](const char* name, const double* x, const double* y, short p, short q, short n,
                 short code) {
    const long m = p > q ? p : q;
    // A has room for the larger of p and q times q: 2 for 2 against 1, and 40 for 8 against 5. The
    // q = 0 run still gets one element per output.
    std::vector<double> r(q > 0 ? q : 1, kUnset), B(q > 0 ? q * q : 1, kUnset),
        A(m > 0 ? m * q : 1, kUnset), chi2(q > 0 ? q : 1, kUnset), df(q > 0 ? q : 1, kUnset);
    const short status =
        f(x, y, p, q, n, code, r.data(), B.data(), A.data(), chi2.data(), df.data());
    g.Case(name)
        .Out("status", status)
        .Out("r", r)
        .Out("B", B)
        .Out("A", A)
        .Out("chi2", chi2)
        .Out("df", df);
  };
  run("2 against 2, Pearson", X, Y, 2, 2, 12, 0);
  run("2 against 2, Spearman", X, Y, 2, 2, 12, 2);
  run("2 against 2, Kendall", X, Y, 2, 2, 12, 3);
  run("2 against 2, Fechner", X, Y, 2, 2, 12, 1);
  run("2 against 1, Pearson", X, Y, 2, 1, 12, 0);
  // Both canonical correlations are 1 in theory, so the usual chi-square, which takes the
  // logarithm of 1 - r^2, meets ln 0.
  run("X against itself (r = 1)", X, X, 2, 2, 12, 0);
  run("Rao (singular)", X, Y, 2, 2, 12, 4);
  run("Bravais (singular)", X, Y, 2, 2, 12, 9);
  run("q = 0", X, Y, 2, 0, 12, 0);
  double y_nan[24], y_inf[24];
  for (int i = 0; i < 24; ++i) y_nan[i] = y_inf[i] = Y[i];
  y_nan[5] = NAN;
  y_inf[5] = INFINITY;
  run("a NaN in Y, Spearman", X, y_nan, 2, 2, 12, 2);
  run("+inf in Y, Pearson", X, y_inf, 2, 2, 12, 0);
  run("+inf in Y, Spearman", X, y_inf, 2, 2, 12, 2);
  golden::Lcg lcg(2024);
  const std::vector<double> x = lcg.Values(300 * 8, -3, 3, 0.0625);
  std::vector<double> y = lcg.Values(300 * 5, -3, 3, 0.0625);
  // Each y column gets its own noise plus x column j and half of column j + 3. At j = 4 that reads
  // column 7, the last of eight, so more y columns would need more x columns.
  for (int j = 0; j < 5; ++j)
    for (int i = 0; i < 300; ++i) y[j * 300 + i] += x[j * 300 + i] + 0.5 * x[(j + 3) * 300 + i];
  run("300 x 8 against 300 x 5, Pearson", x.data(), y.data(), 8, 5, 300, 0);
  run("300 x 8 against 300 x 5, Spearman", x.data(), y.data(), 8, 5, 300, 2);
}
