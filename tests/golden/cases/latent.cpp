// Golden cases of liblatent.
#include "statsuite/latent.h"

#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
using Matrix = std::vector<double>;

// A 4 x 4 correlation matrix with two clear factors, by columns.
const Matrix kR = {1.00, 0.72, 0.18, 0.25,  //
                   0.72, 1.00, 0.21, 0.30,  //
                   0.18, 0.21, 1.00, 0.64,  //
                   0.25, 0.30, 0.64, 1.00};
// Every correlation 1: singular, one factor of eigenvalue 3.
const Matrix kOnes = {1, 1, 1, 1, 1, 1, 1, 1, 1};
// The identity: three equal eigenvalues.
const Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Indefinite: eigenvalues 1 + 0.9·(2, −1, −1) include negative ones.
const Matrix kIndefinite = {1, 0.9, 0.9, 0.9, 1, -0.9, 0.9, -0.9, 1};
const Matrix kOne = {1.0};
const Matrix kZero3 = Matrix(9, 0.0);
constexpr double kNaN = __builtin_nan("");
constexpr double kInf = __builtin_inf();
// kR with one element replaced.
Matrix RWith(long at, double v) {
  Matrix R = kR;
  R[at] = v;
  return R;
}

// A one-factor correlation matrix of order n: r_ij = l_i·l_j off the
// diagonal, 1 on it, with loadings l on a grid in [0.3, 0.9).
Matrix OneFactor(short n, unsigned seed) {
  golden::Lcg lcg(seed);
  const Matrix l = lcg.Values(n, 0.3, 0.9, 1.0 / 64);
  Matrix R(static_cast<size_t>(n) * n);
  for (short i = 0; i < n; ++i)
    for (short j = 0; j < n; ++j) R[i + j * n] = i == j ? 1.0 : l[i] * l[j];
  return R;
}

// A symmetric matrix of order n with unit diagonal and off-diagonal values
// on a grid in [−0.5, 0.5).
Matrix Symmetric(short n, unsigned seed) {
  golden::Lcg lcg(seed);
  Matrix R(static_cast<size_t>(n) * n);
  for (short j = 0; j < n; ++j) {
    R[j + j * n] = 1.0;
    for (short i = 0; i < j; ++i) R[i + j * n] = R[j + i * n] = lcg.Grid(-0.5, 0.5, 1.0 / 256);
  }
  return R;
}

struct MatrixCase {
  const char* name;
  Matrix R;
  short n;
};

std::vector<MatrixCase> FactorCases() {
  return {
      {"two-factor 4x4", kR, 4},
      {"singular, every correlation 1", kOnes, 3},
      {"identity, equal eigenvalues", kIdentity, 3},
      {"indefinite 3x3", kIndefinite, 3},
      {"order 1", kOne, 1},
      {"zero 3x3", kZero3, 3},
      {"random symmetric 12x12", Symmetric(12, 11), 12},
      {"one-factor 16x16", OneFactor(16, 5), 16},
  };
}
}  // namespace

GOLDEN(latent, Reduction) {
  auto f = FN(Reduction);
  for (const auto& c : FactorCases()) {
    for (short method : {0, 1, 2, 3, 4}) {
      Matrix Rr(c.R.size(), kUnset);
      const short s = f(c.R.data(), Rr.data(), c.n, method);
      g.Case(std::string(c.name) + ", method " + std::to_string(method))
          .Out("status", s)
          .Out("Rr", Rr);
    }
  }
  // Sizes outside the limits write nothing.
  Matrix big(182 * 182, 0.5), Rr(4, kUnset);
  for (short n : {0, -1}) {
    g.Case("n = " + std::to_string(n)).Out("status", f(kR.data(), Rr.data(), n, 1)).Out("Rr", Rr);
  }
  g.Case("n = 182, over the element limit").Out("status", f(big.data(), Rr.data(), 182, 1));
  g.Out("Rr", Rr);
  for (short method : {0, 2, 4}) {
    const Matrix R = RWith(6, kNaN);
    Matrix out(16, kUnset);
    g.Case("NaN in R, method " + std::to_string(method))
        .Out("status", f(R.data(), out.data(), 4, method))
        .Out("Rr", out);
  }
  const Matrix Rinf = RWith(15, kInf);
  Matrix out(16, kUnset);
  g.Case("+Inf in R").Out("status", f(Rinf.data(), out.data(), 4, 1)).Out("Rr", out);
}

GOLDEN(latent, PrincipalFactor) {
  auto f = FN(PrincipalFactor);
  for (const auto& c : FactorCases()) {
    Matrix F(c.R.size(), kUnset);
    short nf = -1;
    const short s = f(c.R.data(), c.n, F.data(), &nf);
    g.Case(c.name).Out("status", s).Out("F", F).Out("nf", nf);
  }
  Matrix F(4, kUnset);
  short nf = -1;
  g.Case("n = 0").Out("status", f(kR.data(), 0, F.data(), &nf)).Out("F", F).Out("nf", nf);
  for (double bad : {kNaN, kInf}) {
    const Matrix R = RWith(9, bad);
    Matrix out(16, kUnset);
    short count = -1;
    g.Case(bad != bad ? "NaN in R" : "+Inf in R")
        .Out("status", f(R.data(), 4, out.data(), &count))
        .Out("F", out)
        .Out("nf", count);
  }
}

GOLDEN(latent, PercentOfVariance) {
  auto pf = FN(PrincipalFactor);
  auto f = FN(PercentOfVariance);
  for (const auto& c : FactorCases()) {
    Matrix F(c.R.size(), 0.0);
    short nf = 0;
    pf(c.R.data(), c.n, F.data(), &nf);
    Matrix pct(c.n, kUnset);
    f(c.R.data(), c.n, F.data(), pct.data(), nf);
    g.Case(c.name).Out("pct", pct);
  }
  // Every column of a full loading matrix, negative eigenvalues included.
  Matrix F(9, 0.0);
  short nf = 0;
  pf(kIndefinite.data(), 3, F.data(), &nf);
  Matrix pct(3, kUnset);
  f(kIndefinite.data(), 3, F.data(), pct.data(), 3);
  g.Case("indefinite 3x3, all three columns").Out("pct", pct);
  pct.assign(3, kUnset);
  f(kR.data(), 0, kR.data(), pct.data(), 2);
  g.Case("n = 0, nf = 2").Out("pct", pct);
  pct.assign(3, kUnset);
  f(kR.data(), 4, kR.data(), pct.data(), 0);
  g.Case("nf = 0, nothing written").Out("pct", pct);
  Matrix F4(16, 0.0);
  short n4 = 0;
  pf(kR.data(), 4, F4.data(), &n4);
  const Matrix Rnan = RWith(5, kNaN);
  pct.assign(4, kUnset);
  f(Rnan.data(), 4, F4.data(), pct.data(), 4);
  g.Case("NaN on the diagonal of R").Out("pct", pct);
  const Matrix Roff = RWith(1, kNaN);
  pct.assign(4, kUnset);
  f(Roff.data(), 4, F4.data(), pct.data(), 4);
  g.Case("NaN off the diagonal of R (not read)").Out("pct", pct);
  F4[13] = kNaN;
  pct.assign(4, kUnset);
  f(kR.data(), 4, F4.data(), pct.data(), 4);
  g.Case("NaN in the last column of F").Out("pct", pct);
}

GOLDEN(latent, Varimax) {
  auto pf = FN(PrincipalFactor);
  auto f = FN(Varimax);
  struct {
    const char* name;
    Matrix R;
    short n, m;
  } cases[] = {
      {"two-factor 4x4, 2 factors", kR, 4, 2},
      {"two-factor 4x4, 1 factor", kR, 4, 1},
      {"two-factor 4x4, all 4 columns", kR, 4, 4},
      {"identity, 3 factors", kIdentity, 3, 3},
      {"random symmetric 24x24, 5 factors", Symmetric(24, 11), 24, 5},
  };
  for (const auto& c : cases) {
    Matrix F(static_cast<size_t>(c.n) * c.n, 0.0);
    short nf = 0;
    pf(c.R.data(), c.n, F.data(), &nf);
    const short s = f(F.data(), c.n, c.m);
    g.Case(c.name).Out("status", s).Out("F", F.data(), static_cast<long>(c.n) * c.m);
  }
  // A zero row stays zero; a row of loadings whose squares underflow keeps them.
  Matrix zero_row = {0.8, 0.0, 0.6, 1e-200, 0.3, 0.0, -0.7, 1e-200};
  g.Case("a zero row and a tiny row").Out("status", f(zero_row.data(), 4, 2)).Out("F", zero_row);
  Matrix zeros(6, 0.0);
  g.Case("all loadings 0").Out("status", f(zeros.data(), 3, 2)).Out("F", zeros);
  Matrix F = {0.5, 0.25};
  g.Case("m = 0").Out("status", f(F.data(), 2, 0)).Out("F", F);
  g.Case("n = 0").Out("status", f(F.data(), 0, 1)).Out("F", F);
  Matrix Fnan = {0.8, kNaN, 0.3, 0.2, 0.7, 0.6};
  g.Case("NaN loading").Out("status", f(Fnan.data(), 3, 2)).Out("F", Fnan);
  Matrix Finf = {0.8, 0.1, 0.3, 0.2, 0.7, -kInf};
  g.Case("-Inf loading").Out("status", f(Finf.data(), 3, 2)).Out("F", Finf);
}

GOLDEN(latent, MaximumLikelihood) {
  auto f = FN(MaximumLikelihood);
  struct {
    const char* name;
    Matrix R;
    short n, k;
  } cases[] = {
      {"two-factor 4x4, k = 2", kR, 4, 2},
      {"two-factor 4x4, k = 1", kR, 4, 1},
      {"two-factor 4x4, k = 0 (all factors)", kR, 4, 0},
      {"singular, every correlation 1", kOnes, 3, 1},
      {"identity, k = 1", kIdentity, 3, 1},
      {"order 1", kOne, 1, 0},
      {"zero 3x3, k = 1", kZero3, 3, 1},
      {"one-factor 20x20, k = 1", OneFactor(20, 7), 20, 1},
  };
  for (const auto& c : cases) {
    Matrix F(static_cast<size_t>(c.n) * c.n, kUnset), h(c.n, kUnset);
    short nf = -1;
    const short s = f(c.R.data(), c.n, F.data(), h.data(), c.k, &nf);
    g.Case(c.name).Out("status", s).Out("F", F).Out("h", h).Out("nf", nf);
  }
  Matrix F(4, kUnset), h(2, kUnset);
  short nf = -1;
  g.Case("n = 0").Out("status", f(kR.data(), 0, F.data(), h.data(), 1, &nf));
  g.Out("F", F).Out("h", h).Out("nf", nf);
  for (double bad : {kNaN, kInf}) {
    const Matrix R = RWith(3, bad);
    Matrix F2(16, kUnset), h2(4, kUnset);
    short count = -1;
    g.Case(bad != bad ? "NaN in R" : "+Inf in R")
        .Out("status", f(R.data(), 4, F2.data(), h2.data(), 2, &count));
    g.Out("F", F2).Out("h", h2).Out("nf", count);
  }
}

GOLDEN(latent, Krauth) {
  auto f = FN(Krauth);
  struct {
    const char* name;
    Matrix A;
    short n;
  } cases[] = {
      {"two-factor 4x4", kR, 4},
      {"singular, every element 1", kOnes, 3},
      {"zero pivot, nonsingular", {0, 1, 1, 0}, 2},
      {"zero first column", {0, 0, 1, 2}, 2},
      {"order 1", {-2.5}, 1},
      {"random symmetric 24x24", Symmetric(24, 11), 24},
  };
  for (auto c : cases) {
    const double d = f(c.A.data(), c.n);
    g.Case(c.name).Out("det", d).Out("A", c.A);
  }
  Matrix A = {3.0};
  g.Case("n = 0").Out("det", f(A.data(), 0)).Out("A", A);
  Matrix An = RWith(10, kNaN);
  g.Case("NaN in A").Out("det", f(An.data(), 4)).Out("A", An);
}

GOLDEN(latent, Gram) {
  auto f = FN(Gram);
  struct {
    const char* name;
    Matrix A;
    short n;
  } cases[] = {
      {"two-factor 4x4", kR, 4},
      {"not symmetric", {1, 2, 3, 4}, 2},
      {"indefinite 3x3", kIndefinite, 3},
      {"singular, every element 1", kOnes, 3},
      {"negative 1x1", {-1.0}, 1},
      {"zero 3x3", kZero3, 3},
      {"one-factor 30x30", OneFactor(30, 5), 30},
  };
  for (const auto& c : cases) g.Case(c.name).Out("status", f(c.A.data(), c.n));
  g.Case("n = 0").Out("status", f(kR.data(), 0));
  const Matrix An = RWith(10, kNaN);
  g.Case("NaN in A").Out("status", f(An.data(), 4));
}

GOLDEN(latent, VectorSum) {
  auto f = FN(VectorSum);
  const Matrix cancel = {1e16, 1.0, -1e16, 2.5};
  golden::Lcg lcg(3);
  const Matrix many = lcg.Values(5000, -100, 100);
  g.Case("16 correlations").Out("sum", f(kR.data(), 16));
  g.Case("cancelling large values, index order").Out("sum", f(cancel.data(), 4));
  g.Case("5000 grid values").Out("sum", f(many.data(), 5000));
  g.Case("n = 0").Out("sum", f(kR.data(), 0));
  g.Case("n = -3").Out("sum", f(kR.data(), -3));
  const Matrix xn = RWith(7, kNaN), xi = RWith(7, kInf);
  g.Case("NaN in x").Out("sum", f(xn.data(), 16));
  g.Case("+Inf in x").Out("sum", f(xi.data(), 16));
}
