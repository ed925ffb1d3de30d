// Generated calls of the coefficients and matrices.  Kendall's pair loop is
// quadratic: vectors are driven up to 2000 values (the one-pass
// coefficients at 32767).  Matrix orders are driven up to 20, with the
// stated limit 181 and one beyond it, 182.
#include "statsuite/assoc.h"

#include "robust.hpp"

namespace {
using robust::kClosedForm;
using robust::kIterative;
using robust::kSorting;

// 181 squared is 32761, which still fits in a short; 182 squared is 33124 and does not, so the two
// orders sit on either side of that bound.
short Order(robust::Gen& g) { return g.Short(20, {181, 182}); }
// One code per variable. The usual bounds are 0 and 2; on the g.Chance(5) branch they widen to -1
// and 4, so codes beyond both usual ends also reach the exports.
std::vector<short> Kinds(robust::Gen& g, int k) {
  return g.Chance(5) ? g.Shorts(k, -1, 4) : g.Shorts(k, 0, 2);
}
}  // namespace

ROBUST(assoc, Cov, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n), y = g.Values(n);
  FN(Cov)(x.data(), y.data(), n);
}
ROBUST(assoc, Pearson, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n), y = g.Values(n);
  FN(Pearson)(x.data(), y.data(), n);
}
ROBUST(assoc, Spearman, kSorting) {
  const short n = g.Short(100, {2000});
  const auto x = g.Values(n), y = g.Values(n);
  // -7 lies outside [-1, 1], so a rho the call never wrote is recognisable. The case checks no
  // result; it passes when the call returns within its time bound.
  double rho = -7;
  FN(Spearman)(x.data(), y.data(), n, &rho);
}
ROBUST(assoc, Kendall, kSorting) {
  const short n = g.Short(100, {2000});
  const auto x = g.Values(n), y = g.Values(n);
  double tau = -7;
  FN(Kendall)(x.data(), y.data(), n, &tau);
}
ROBUST(assoc, Fechner, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n), y = g.Values(n);
  FN(Fechner)(x.data(), y.data(), n);
}
ROBUST(assoc, Point, kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto b = g.Values(n), y = g.Values(n);
  double r = -7;
  FN(Point)(b.data(), y.data(), n, &r);
}
ROBUST(assoc, Bravais, kClosedForm) {
  const short nx = g.Short(100, {32767}), ny = g.Short(100, {32767});
  const auto x = g.Values(nx), y = g.Values(ny);
  FN(Bravais)(x.data(), nx, y.data(), ny);
}
ROBUST(assoc, Rao, kClosedForm) {
  const short nx = g.Short(100, {32767}), ny = g.Short(100, {32767});
  const auto x = g.Values(nx), y = g.Values(ny);
  FN(Rao)(x.data(), nx, y.data(), ny);
}
ROBUST(assoc, Automat, kSorting) {
  const short k = Order(g), n = g.Short(30);
  // Both signs are tested because two negative sizes would multiply to a positive count: -2 and -3
  // would ask for 6 values.
  const auto X = g.Values(n > 0 && k > 0 ? n * k : 0);
  const auto kinds = Kinds(g, k);
  auto R = robust::Buffer(k > 0 ? long{k} * k : 0);
  FN(Automat)(X.data(), k, n, kinds.data(), R.data());
}
ROBUST(assoc, Gower, kSorting) {
  const short n = Order(g), p = g.Short(10);
  const auto X = g.Values(n > 0 && p > 0 ? n * p : 0);
  const auto kinds = Kinds(g, p);
  auto S = robust::Buffer(n > 0 ? long{n} * n : 0);
  FN(Gower)(X.data(), n, p, kinds.data(), S.data());
}
ROBUST(assoc, Krauth, kSorting) {
  const short n = Order(g);
  auto A = g.Values(n > 0 ? n * n : 0);
  FN(Krauth)(A.data(), n);
}
ROBUST(assoc, Gram, kSorting) {
  const short n = Order(g);
  auto A = g.Values(n > 0 ? n * n : 0);
  // Copies one triangle onto the other and leaves the diagonal: with n = 3, A[2] takes A[6]. For n
  // <= 0 the loops do not run.
  if (g.Chance(2))  // symmetric, so the determinants are reached
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < i; ++j) A[i + j * n] = A[j + i * n];
  FN(Gram)(A.data(), n);
}
ROBUST(assoc, CanonicalCorrelationAnalysis, kIterative) {
  const short p = g.Short(8, {181, 182}), q = g.Short(8);
  const short n = g.Short(40);
  const auto X = g.Values(n > 0 && p > 0 ? n * p : 0);
  const auto Y = g.Values(n > 0 && q > 0 ? n * q : 0);
  // Clamped before multiplying, since a negative q would otherwise give a positive qq * qq: -3
  // would ask for 9 elements.
  const long qq = q > 0 ? q : 0, pp = p > 0 ? p : 0;
  auto r = robust::Buffer(qq), B = robust::Buffer(qq * qq), A = robust::Buffer(pp * qq);
  auto chi2 = robust::Buffer(qq), df = robust::Buffer(qq);
  // g.Short(6) is the only draw among the arguments, so their unspecified evaluation order cannot
  // change what a seed produces.
  FN(CanonicalCorrelationAnalysis)
  (X.data(), Y.data(), p, q, n, g.Short(6), r.data(), B.data(), A.data(), chi2.data(), df.data());
}
