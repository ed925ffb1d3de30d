// A NaN in any element an export reads gives NaN for a double result (and
// Krauth's factors), or -2 with the outputs untouched.  Coefficients formed
// from sums (Cov, Pearson, Fechner, Point's y, Krauth, Gram, Gower's
// quantitative variables, canonical correlations of Pearson and Fechner)
// treat an infinity the same way; ranks and zero counts take it as data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/assoc.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The mark of an untouched output. It is assigned and compared without arithmetic, so exact
// equality is reliable.
constexpr double kUnset = -1234.5;

// Works on its own copy, so the shared samples stay unchanged; a negative at returns the sample as
// it is.
std::vector<double> With(std::vector<double> v, double bad, int at) {
  if (at >= 0) v[at] = bad;
  return v;
}
const std::vector<double> kX = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
const std::vector<double> kY = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8};
const std::vector<double> kB = {0, 1, 0, 1, 1, 0, 0, 1, 1, 0};
// kX, kY and kB as the columns of a 10 x 3 matrix.
std::vector<double> Columns() {
  // Stored column after column, so element i of column c is at 10·c + i.
  std::vector<double> m(kX);
  m.insert(m.end(), kY.begin(), kY.end());
  m.insert(m.end(), kB.begin(), kB.end());
  return m;
}
// CCA's X (12 x 2) and Y (12 x 2).
const std::vector<double> kCX = {-1,   -0.3, 0.3,  -1.2, 0.2,  0,    0.1,  1.1,
                                 -1.2, 1.3,  -0.7, -1.1, -0.7, 0.3,  0.2,  -0.3,
                                 -1,   -0.6, 1.2,  0.2,  -0.6, -0.9, -0.2, -1.7};
const std::vector<double> kCY = {-1,   -0.85, 1.35,  0.4,   0,    -1.1,  0.95,  1.45,
                                 0.1,  1.35,  -0.75, 0.15,  1.29, 0.15,  -1,    0.95,
                                 0.46, -0.48, 2.04,  -0.96, 0.36, -2.83, -0.12, 0.81};

// A NaN written to an output also counts as a change, because it compares unequal to kUnset.
bool Unset(const std::vector<double>& v) {
  for (double d : v)
    if (d != kUnset) return false;
  return true;
}

using Check = std::function<bool(double bad, int at)>;
// The returned check holds its own copy of f, so it can be kept in the table after this call has
// ended.
Check NaNResult(std::function<double(double, int)> f) {
  return [f](double bad, int at) { return std::isnan(f(bad, at)); };
}
// Passes only if the status is −2 and the output still holds its mark; a refusal that had already
// written a value fails.
Check Refused(std::function<short(double, int, double*)> f) {
  return [f](double bad, int at) {
    double out = kUnset;
    return f(bad, at, &out) == -2 && out == kUnset;
  };
}
// The nine cells fit the 3 × 3 results of the Automat and Gower rows.
Check MatrixRefused(std::function<short(double, int, std::vector<double>&)> f) {
  return [f](double bad, int at) {
    std::vector<double> out(9, kUnset);
    return f(bad, at, out) == -2 && Unset(out);
  };
}
// The flag in_x says which of the two matrices gets the bad value; the code selects the
// coefficient.
Check CanonicalRefused(short code, bool in_x) {
  return [=](double bad, int at) {
    std::vector<double> r(2, kUnset), B(4, kUnset), A(4, kUnset), chi2(2, kUnset), df(2, kUnset);
    // The matrix not under test gets position −1, which leaves it intact, so a refusal can come
    // only from the other one.
    const auto X = With(kCX, bad, in_x ? at : -1), Y = With(kCY, bad, in_x ? -1 : at);
    const short s = CanonicalCorrelationAnalysis(X.data(), Y.data(), 2, 2, 12, code, r.data(),
                                                 B.data(), A.data(), chi2.data(), df.data());
    return s == -2 && Unset(r) && Unset(B) && Unset(A) && Unset(chi2) && Unset(df);
  };
}

// One case of the table: nan_check is run with a NaN and again with an infinity, and
// infinity_is_data says whether the second run must fail the check.
struct Row {
  const char* name;  // export and argument
  int at;
  Check nan_check;
  bool infinity_is_data;
};

// Each lambda builds its altered sample as a temporary, which lives until the export called in the
// same expression has returned.
const Row kRows[] = {
    {"Cov x", 3,
     NaNResult([](double v, int at) { return Cov(With(kX, v, at).data(), kY.data(), 10); }), false},
    {"Cov y", 9,
     NaNResult([](double v, int at) { return Cov(kX.data(), With(kY, v, at).data(), 10); }), false},
    {"Pearson x", 0,
     NaNResult([](double v, int at) { return Pearson(With(kX, v, at).data(), kY.data(), 10); }),
     false},
    {"Pearson y", 5,
     NaNResult([](double v, int at) { return Pearson(kX.data(), With(kY, v, at).data(), 10); }),
     false},
    {"Fechner x", 2,
     NaNResult([](double v, int at) { return Fechner(With(kX, v, at).data(), kY.data(), 10); }),
     false},
    {"Fechner y", 7,
     NaNResult([](double v, int at) { return Fechner(kX.data(), With(kY, v, at).data(), 10); }),
     false},
    {"Spearman x", 4, Refused([](double v, int at, double* o) {
       return Spearman(With(kX, v, at).data(), kY.data(), 10, o);
     }),
     true},
    {"Spearman y", 1, Refused([](double v, int at, double* o) {
       return Spearman(kX.data(), With(kY, v, at).data(), 10, o);
     }),
     true},
    {"Kendall x", 6, Refused([](double v, int at, double* o) {
       return Kendall(With(kX, v, at).data(), kY.data(), 10, o);
     }),
     true},
    {"Kendall y", 9, Refused([](double v, int at, double* o) {
       return Kendall(kX.data(), With(kY, v, at).data(), 10, o);
     }),
     true},
    {"Point b", 3, Refused([](double v, int at, double* o) {
       return Point(With(kB, v, at).data(), kX.data(), 10, o);
     }),
     true},
    {"Point y", 8, Refused([](double v, int at, double* o) {
       // Here kX serves as the measured variable beside the 0/1 sample kB, and it is the side on
       // which an infinity is refused.
       return Point(kB.data(), With(kX, v, at).data(), 10, o);
     }),
     false},
    {"Bravais x", 2,
     NaNResult([](double v, int at) { return Bravais(With(kB, v, at).data(), 10, kY.data(), 10); }),
     true},
    {"Bravais y", 4,
     NaNResult([](double v, int at) { return Bravais(kB.data(), 10, With(kY, v, at).data(), 10); }),
     true},
    {"Rao x", 5,
     NaNResult([](double v, int at) { return Rao(With(kB, v, at).data(), 10, kY.data(), 10); }),
     true},
    {"Automat X", 17, MatrixRefused([](double v, int at, std::vector<double>& R) {
       // Position 17 is row 7 of the second column (17 = 10 + 7), the one of kind 1.
       const short kinds[] = {0, 1, 2};
       return Automat(With(Columns(), v, at).data(), 3, 10, kinds, R.data());
     }),
     true},
    {"Gower X (a quantitative variable)", 3,
     MatrixRefused([](double v, int at, std::vector<double>& S) {
       // The values run object by object, so position 3 is the first variable, of kind 0, of the
       // second object.
       const double X[] = {0, 7, 0, 2, 7, 1, 4, 8, 1};  // 3 variables of 3 objects
       const short kinds[] = {0, 1, 2};
       return Gower(With({X, X + 9}, v, at).data(), 3, 3, kinds, S.data());
     }),
     false},
    {"Krauth A", 4,
     [](double v, int at) {
       // Krauth overwrites its matrix with the factors, so the altered copy needs a name: its nine
       // cells are inspected after the call, and each must be NaN as well as the determinant.
       std::vector<double> A = With({4, 1, 2, 1, 5, 3, 2, 3, 6}, v, at);
       const double det = Krauth(A.data(), 3);
       for (double a : A)
         if (!std::isnan(a)) return false;
       return std::isnan(det);
     },
     false},
    {"Gram A", 8,
     [](double v, int at) {
       // Gram has no separate output argument here, so the status alone is checked.
       return Gram(With({4, 1, 2, 1, 5, 3, 2, 3, 6}, v, at).data(), 3) == -2;
     },
     false},
    {"CanonicalCorrelationAnalysis X, Pearson", 13, CanonicalRefused(0, true), false},
    {"CanonicalCorrelationAnalysis Y, Pearson", 2, CanonicalRefused(0, false), false},
    {"CanonicalCorrelationAnalysis X, Spearman", 20, CanonicalRefused(2, true), true},
    {"CanonicalCorrelationAnalysis Y, Kendall", 7, CanonicalRefused(3, false), true},
};

TEST(NaNPolicy, EveryExportRefusesNaNData) {
  for (const Row& r : kRows) {
    EXPECT_TRUE(r.nan_check(kNaN, r.at)) << r.name;
    // Repeats the check with the sign bit of the NaN flipped and at element 0, so that neither the
    // sign nor the position may matter.
    EXPECT_TRUE(r.nan_check(-kNaN, 0)) << r.name << " (-NaN first)";
  }
}

TEST(NaNPolicy, InfinityIsDataOnlyForRanksAndZeroCounts) {
  for (const Row& r : kRows) {
    // The same check is expected to fail where infinity is data: it then returns false as soon as
    // the result is not a NaN, the status is not −2 or an output was written.
    EXPECT_EQ(r.nan_check(kInf, r.at), !r.infinity_is_data) << r.name;
  }
}

// Rao does not read y: only its length enters.
TEST(NaNPolicy, RaoReadsNoElementOfY) {
  const std::vector<double> y = With(kY, kNaN, 3);
  // NaN never equals NaN, so this equality also requires Rao to return a number while y holds a
  // NaN.
  EXPECT_EQ(Rao(kB.data(), 10, y.data(), 10), Rao(kB.data(), 10, kY.data(), 10));
}

}  // namespace
