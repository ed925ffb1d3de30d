// Canonical correlation analysis and the generalized eigenproblem under it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assoc/generalized_eigen.hpp"
#include "numcore/matrix.hpp"
#include "statsuite/assoc.h"

namespace {

using Vec = std::vector<double>;
// Written into every output before a call, so an element that still holds it was never stored. No
// expected result in these tests equals -99.
constexpr double kUnset = -99.0;

// a and b have zero means, equal norms and a'b = 0, so 0.6a + 0.8b has
// correlation 0.6 with a.
const Vec kA = {1, 1, -1, -1, 0, 0, 0, 0, 0, 0};
const Vec kB = {1, -1, 1, -1, 0, 0, 0, 0, 0, 0};
// Its zero mean and zero products with kA and kB make it a third independent variable. Its
// non-zero entries fall only where the other two are 0.
const Vec kC = {0, 0, 0, 0, 1, -1, 0, 0, 0, 0};  // orthogonal to both

// Reads b up to the length of a, so b must be at least as long. A NaN factor makes every element
// NaN, even where the vector holds 0, because NaN * 0 is NaN.
Vec Combine(double s, const Vec& a, double t, const Vec& b) {
  Vec out(a.size());
  for (size_t i = 0; i < a.size(); ++i) out[i] = s * a[i] + t * b[i];
  return out;
}

// Stacks two variables into one column-major data matrix: the n observations of the first, then
// the n of the second.
Vec Concat(const Vec& a, const Vec& b) {
  Vec out = a;
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// A has one column of p weights per canonical pair and B one column of q weights, with q pairs in
// all. The sizes are products of p and q, so negative counts must not reach this constructor: they
// would turn into huge or misleading vector lengths.
struct Outputs {
  Vec r, B, A, chi2, df;
  Outputs(short p, short q)
      : r(q, kUnset), B(q * q, kUnset), A(p * q, kUnset), chi2(q, kUnset), df(q, kUnset) {}
};

// The library takes B before A, and r, chi2 and df around them. All are plain double pointers, so
// the compiler would accept a swapped pair without complaint.
short Analyse(const Vec& X, const Vec& Y, short p, short q, short n, short code, Outputs& o) {
  return CanonicalCorrelationAnalysis(X.data(), Y.data(), p, q, n, code, o.r.data(), o.B.data(),
                                      o.A.data(), o.chi2.data(), o.df.data());
}

// With one variable on each side both correlation matrices are 1, so the normalised weights can
// only be 1 or -1 and r is the absolute correlation of the two variables.
TEST(CanonicalCorrelation, SinglePairOfKnownCorrelation) {
  struct Case {
    const char* why;
    double sign;
  };
  for (const Case c :
       {Case{"correlation 0.6", 1.0}, Case{"correlation -0.6: r stays positive, A = -1", -1.0}}) {
    SCOPED_TRACE(c.why);
    // The sign touches only the kA part, so y keeps its norm: 0.36 * 4 + 0.64 * 4 = 4, the same as
    // kA.
    const Vec y = Combine(c.sign * 0.6, kA, 0.8, kB);
    Outputs o(1, 1);
    ASSERT_EQ(Analyse(kA, y, 1, 1, 10, 0, o), 0);
    EXPECT_NEAR(o.r[0], 0.6, 1e-14);
    EXPECT_NEAR(o.B[0], 1.0, 1e-14);
    // The sign of the correlation is carried by A while B stays positive, which is how r can be
    // reported as a positive number.
    EXPECT_NEAR(o.A[0], c.sign, 1e-14);
    // The 0.64 is 1 - 0.6^2. The factor 10 - 1 comes from n - h with h = (1 + 1 + 1) / 2 = 1 in
    // integer division.
    EXPECT_NEAR(o.chi2[0], 4.0165839236557757, 1e-12);  // -(10 - 1) ln 0.64
    EXPECT_EQ(o.df[0], 1.0);
  }
}

// Fechner shows the path with numbers: x and y fall on the same side of their means in seven of
// eight observations, so the coefficient is (7 - 1) / 8 = 0.75, r is 0.75 and chi2 is -7 ln(1 -
// 0.5625).
TEST(CanonicalCorrelation, CodeSelectsTheCoefficient) {
  // No ties, so every coefficient of a variable with itself is 1 and the
  // single canonical correlation is |coefficient(x, y)|.
  const Vec x = {1.2, 3.4, 2.2, 5.9, 4.1, 0.3, 7.7, 6.5};
  const Vec y = {2.0, 2.9, 1.1, 6.3, 3.3, 0.7, 5.5, 7.9};
  const short n = 8;
  double rho = 0, tau = 0;
  Spearman(x.data(), y.data(), n, &rho);
  Kendall(x.data(), y.data(), n, &tau);
  struct Case {
    const char* why;
    short code;
    double coefficient;
  };
  const Case cases[] = {
      {"0 Pearson", 0, Pearson(x.data(), y.data(), n)},
      {"1 Fechner", 1, Fechner(x.data(), y.data(), n)},
      {"2 Spearman", 2, rho},
      {"3 Kendall", 3, tau},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Outputs o(1, 1);
    ASSERT_EQ(Analyse(x, y, 1, 1, n, c.code, o), 0);
    EXPECT_NEAR(o.r[0], std::fabs(c.coefficient), 1e-14);
    EXPECT_NEAR(o.chi2[0], -(n - 1) * std::log(1 - c.coefficient * c.coefficient), 1e-12);
  }
}

// X and Y each hold two columns of 12 observations. The larger correlation comes first, and the
// columns of A and B follow that same order.
TEST(CanonicalCorrelation, TwoSetsOfTwoAgainstReference) {
  // Reference correlations and weights (on standardized variables, up to the
  // sign of each pair) from an independent statistics package.
  const Vec X = {-1,   -0.3, 0.3, -1.2, 0.2, 0,    0.1, 1.1, -1.2, 1.3,  -0.7, -1.1,
                 -0.7, 0.3,  0.2, -0.3, -1,  -0.6, 1.2, 0.2, -0.6, -0.9, -0.2, -1.7};
  const Vec Y = {-1,   -0.85, 1.35, 0.4,  0,    -1.1,  0.95, 1.45,  0.1,  1.35,  -0.75, 0.15,
                 1.29, 0.15,  -1,   0.95, 0.46, -0.48, 2.04, -0.96, 0.36, -2.83, -0.12, 0.81};
  const short n = 12;
  Outputs o(2, 2);
  ASSERT_EQ(Analyse(X, Y, 2, 2, n, 0, o), 0);
  EXPECT_NEAR(o.r[0], 0.81157633606272073, 1e-9);
  EXPECT_NEAR(o.r[1], 0.38853506798669851, 1e-9);
  // h = (2 + 2 + 1) / 2 = 2 in integer division, so the factor is n - 2.
  EXPECT_NEAR(o.chi2[0], 12.385133393176561, 1e-7);
  // Each statistic covers its own pair and the later ones. The first is -10 ln((1 - 0.8116^2)(1 -
  // 0.3885^2)) = 12.385; dropping the first pair leaves -10 ln(1 - 0.3885^2) = 1.636.
  EXPECT_NEAR(o.chi2[1], 1.6364838951582166, 1e-7);
  // The degrees of freedom shrink with each pair removed: 2 * 2 = 4, then 1 * 1 = 1.
  EXPECT_EQ(o.df, (Vec{4, 1}));

  // Stored by columns like A and B: elements 0 and 1 are the weights of the first pair, 2 and 3
  // those of the second.
  const Vec xw = {-1.0320249414149649, 0.36093525642393753, -0.093594216816636114,
                  -0.97137073138646024};
  const Vec yw = {-0.31828634303036607, 0.83635153918282379, -1.0302879528837174,
                  -0.68067287658866416};
  for (int j = 0; j < 2; ++j) {
    // An eigenvector is fixed only up to its sign, so the sign is read from the first Y weight of
    // the pair. The same sign must then fit both A and B: flipping just one of them would turn the
    // correlation negative.
    const double sign = (o.B[2 * j] > 0) == (yw[2 * j] > 0) ? 1.0 : -1.0;
    for (int i = 0; i < 2; ++i) {
      EXPECT_NEAR(o.B[i + 2 * j], sign * yw[i + 2 * j], 1e-8);
      EXPECT_NEAR(o.A[i + 2 * j], sign * xw[i + 2 * j], 1e-8);
    }
  }

  // Normalisation: a' Rxx a = b' Ryy b = 1 for every pair.
  auto correlations = [n](const Vec& Z) {
    // Recomputes the 2 x 2 correlation matrix from the raw columns, so the normalisation is
    // checked without relying on any matrix the analysis produced.
    Vec R(4);
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 2; ++j) R[i + 2 * j] = Pearson(Z.data() + i * n, Z.data() + j * n, n);
    return R;
  };
  const Vec Rxx = correlations(X), Ryy = correlations(Y);
  for (int j = 0; j < 2; ++j) {
    double qa = 0, qb = 0;
    for (int i = 0; i < 2; ++i)
      for (int k = 0; k < 2; ++k) {
        // Adds the four terms of the quadratic form for pair j; i + 2 * k addresses row i, column
        // k.
        qa += o.A[i + 2 * j] * Rxx[i + 2 * k] * o.A[k + 2 * j];
        qb += o.B[i + 2 * j] * Ryy[i + 2 * k] * o.B[k + 2 * j];
      }
    EXPECT_NEAR(qa, 1.0, 1e-12);
    EXPECT_NEAR(qb, 1.0, 1e-12);
  }
}

// A singular matrix, or an eigenvalue outside the open interval (0, 1), ends the analysis before
// the chi-square step. With q > p the rank is at most p, so for p = 1 and q = 2 one of the two
// eigenvalues has to be 0.
TEST(CanonicalCorrelation, DegenerateProblemsReportMinusTwo) {
  const Vec y6 = Combine(0.6, kA, 0.8, kB);
  struct Case {
    const char* why;
    Vec X, Y;
    short p, q;
  };
  const Case cases[] = {
      {"eigenvalue exactly 1: Y equal to X", kA, kA, 1, 1},
      {"eigenvalue 0: uncorrelated sets", kA, kB, 1, 1},
      {"q > p: a zero eigenvalue", kA, Concat(y6, kC), 1, 2},
      {"Rxx singular: a repeated X variable", Concat(kA, kA), y6, 2, 1},
      {"Ryy singular: a repeated Y variable", Concat(kA, kB), Concat(y6, y6), 2, 2},
      {"NaN in the data: a NaN eigenvalue is not inside (0, 1)", Combine(1, kA, NAN, kC), y6, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Outputs o(c.p, c.q);
    EXPECT_EQ(Analyse(c.X, c.Y, c.p, c.q, 10, 0, o), -2);
    // Only chi2 is required to be unwritten here. The other outputs are left unchecked, because
    // they may already hold intermediate results when the failure is found.
    EXPECT_EQ(o.chi2, Vec(c.q, kUnset));
  }
}

TEST(CanonicalCorrelation, NegativeCountsAreRejectedUnread) {
  // A negative order would square to a positive size in the inversion of
  // Rxx, and a negative n would address columns before X and Y.
  struct Case {
    const char* why;
    short p, q, n;
  };
  const Case cases[] = {
      {"p < 0", -3, 2, 10}, {"p = 0", 0, 1, 10}, {"q < 0", 2, -1, 10}, {"n < 0", 2, 2, -5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Sized for valid 2 x 2 counts whatever the case passes, so the vectors can be built and every
    // element can be checked as untouched.
    Outputs o(2, 2);
    EXPECT_EQ(Analyse(Concat(kA, kB), Concat(kB, kC), c.p, c.q, c.n, 0, o), -2);
    EXPECT_EQ(o.A, Vec(4, kUnset));
    EXPECT_EQ(o.B, Vec(4, kUnset));
    EXPECT_EQ(o.r, Vec(2, kUnset));
  }
}

TEST(CanonicalCorrelation, UnlistedCodeSelectsBravais) {
  // Bravais of a variable with itself is negative (-2/sqrt(ab)), so Ryy is
  // not positive definite; A and B are left holding Rxy and Ryy.
  const Vec x = {0, 1, 0, 2, 3, 0};
  const Vec y = {1, 0, 0, 5, 0, 0};
  // Codes 0 to 3 are the listed coefficients; these three values, one of them negative, stand for
  // everything else.
  for (short code : {5, 7, -1}) {
    SCOPED_TRACE(code);
    Outputs o(1, 1);
    EXPECT_EQ(Analyse(x, y, 1, 1, 6, code, o), -2);
    EXPECT_EQ(o.A[0], Bravais(x.data(), 6, y.data(), 6));
    // y has four zeros and two non-zeros, so this entry is -2 / sqrt(4 * 2), about -0.707: a
    // negative radicand for the Cholesky step.
    EXPECT_EQ(o.B[0], Bravais(y.data(), 6, y.data(), 6));
  }
}

TEST(GeneralizedEigen, SolvesMxEqualsLambdaSx) {
  // M = [[4, 1], [1, 3]], S = [[2, 0.5], [0.5, 1]]: check M x = lambda S x
  // and X' S X = I.
  const Vec M0 = {4, 1, 1, 3}, S0 = {2, 0.5, 0.5, 1};
  // The solver works in place, leaving the eigenvalues on the diagonal of M and the eigenvectors
  // in the columns of S. The originals are kept for checking the equation.
  Vec M = M0, S = S0;
  ASSERT_EQ(assoc::GeneralizedEigen(M.data(), S.data(), 2, 1e-6), 0);
  for (int j = 0; j < 2; ++j) {
    // In a column-major 2 x 2 matrix the diagonal elements are 0 and 3.
    const double lambda = M[3 * j];
    for (int i = 0; i < 2; ++i) {
      double mx = 0, sx = 0;
      for (int k = 0; k < 2; ++k) {
        mx += M0[i + 2 * k] * S[k + 2 * j];
        sx += S0[i + 2 * k] * S[k + 2 * j];
      }
      EXPECT_NEAR(mx, lambda * sx, 1e-12);
    }
    for (int l = 0; l < 2; ++l) {
      // The eigenvectors are orthonormal with respect to S rather than the identity, so the
      // original S0 stands in the middle of the product.
      double xsx = 0;
      for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 2; ++k) xsx += S[i + 2 * j] * S0[i + 2 * k] * S[k + 2 * l];
      EXPECT_NEAR(xsx, j == l ? 1.0 : 0.0, 1e-12);
    }
  }
}

// In the first case the last radicand is 5 - 1 * 1 = 4, giving 2. For {1, 2, 2, 1} it is 1 - 2 * 2
// = -3 and the matrix is rejected. A zero radicand is accepted, but a later row that would have to
// divide by it is not.
TEST(Cholesky, FactorsAndRejections) {
  struct Case {
    const char* why;
    short n;
    Vec S;
    short status;
    Vec L;
  };
  const Case cases[] = {
      {"[[4, 2], [2, 5]] = L L' with L = [[2, 0], [1, 2]]", 2, {4, 2, 2, 5}, 0, {2, 1, 0, 2}},
      {"the upper triangle is not read", 2, {4, 2, 99, 5}, 0, {2, 1, 0, 2}},
      {"negative radicand", 2, {1, 2, 2, 1}, -2, {}},
      {"zero radicand in the last row passes", 2, {1, 1, 1, 1}, 0, {1, 1, 0, 0}},
      {"zero divisor from an earlier zero radicand", 3, {1, 1, 1, 1, 1, 1, 1, 1, 2}, -2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Prefilled so that the comparison also proves that zeros are written above the diagonal.
    Vec L(c.n * c.n, kUnset);
    EXPECT_EQ(assoc::Cholesky(c.S.data(), L.data(), c.n), c.status);
    if (c.status == 0) {
      EXPECT_EQ(L, c.L);
    }
  }
}

// Element (i, j) moves from i + 2j to j + 3i. The value 3, in row 0 and column 1, goes from index
// 2 to index 1.
TEST(MatTranspose, RectangularByColumns) {
  const Vec src = {1, 2, 3, 4, 5, 6};  // 2 x 3: rows (1 3 5), (2 4 6)
  Vec dst(6);
  assoc::MatTranspose(src.data(), dst.data(), 2, 3);
  EXPECT_EQ(dst, (Vec{1, 3, 5, 2, 4, 6}));
}

}  // namespace
