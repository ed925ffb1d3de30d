// Generated calls of the factor-analysis exports.  Size caps: the Jacobi
// decomposition searches all pairs for every rotation (up to 64 n^4 steps
// at its rotation limit), so orders are driven up to 24, and the
// maximum-likelihood iteration (up to 100000 steps at these orders, each
// with a decomposition) up to 8; both also at 182 and 32767, beyond the 32767
// element limit, which must be rejected before anything is read.
#include "statsuite/latent.h"

#include "robust.hpp"

namespace {
using robust::kIterative;
using robust::kSorting;

long Square(int n) { return n > 0 ? long{n} * n : 0; }
long Cells(int a, int b) { return a > 0 && b > 0 ? long{a} * b : 0; }
// Within the element limit the matrix is given in full; beyond it the
// export must reject the order unread, so only one element is given.
long Given(long cells) { return cells <= 32767 ? cells : 1; }
// A symmetric matrix with a unit diagonal more often than not.
std::vector<double> Correlation(robust::Gen& g, int n, bool rejected_beyond_limit = true) {
  const long cells = rejected_beyond_limit ? Given(Square(n)) : Square(n);
  auto R = g.Values(static_cast<int>(cells));
  if (cells < Square(n) || g.Chance(4)) return R;
  for (int i = 0; i < n; ++i) {
    R[i + i * n] = 1;
    for (int j = 0; j < i; ++j) R[i + j * n] = R[j + i * n] = std::tanh(R[j + i * n]);
  }
  return R;
}
}  // namespace

ROBUST(latent, Reduction, kSorting) {
  const short n = g.Short(24, {182, 32767});
  const auto R = Correlation(g, n);
  auto Rr = robust::Buffer(Given(Square(n)));
  FN(Reduction)(R.data(), Rr.data(), n, g.Short(5));
}
ROBUST(latent, PrincipalFactor, kIterative) {
  const short n = g.Short(24, {182, 32767});
  const auto R = Correlation(g, n);
  auto F = robust::Buffer(Given(Square(n)));
  short nf = -7;
  FN(PrincipalFactor)(R.data(), n, F.data(), &nf);
}
ROBUST(latent, PercentOfVariance, kSorting) {
  // No size limit: the diagonal of R is read in full.
  const short n = g.Short(24, {182}), nf = g.Short(24, {182});
  const auto R = Correlation(g, n, false);
  const auto F = g.Values(static_cast<int>(Cells(n, nf)));
  auto pct = robust::Buffer(nf);
  FN(PercentOfVariance)(R.data(), n, F.data(), pct.data(), nf);
}
ROBUST(latent, Varimax, kIterative) {
  const short n = g.Short(24, {32767});
  short m = g.Short(8, {2, 200, 32767});
  // A sweep rotates every pair of factors (n m^2 per sweep): more than 200
  // factors only where the size is rejected.
  if (Cells(n, m) <= 32767 && m > 200) m = 200;
  auto F = g.Values(static_cast<int>(Given(Cells(n, m))));
  FN(Varimax)(F.data(), n, m);
}
// A non-converging call runs the whole iteration limit of 1,000,000 steps:
// 10 to 30 s under the sanitizers at these orders, depending on the load
// of the tests running beside it.
ROBUST(latent, MaximumLikelihood, 60000) {
  const short n = g.Short(8, {182, 32767});
  const auto R = Correlation(g, n);
  auto F = robust::Buffer(Given(Square(n))), h = robust::Buffer(Given(n));
  short nf = -7;
  FN(MaximumLikelihood)(R.data(), n, F.data(), h.data(), g.Short(8), &nf);
}
ROBUST(latent, Krauth, kSorting) {
  const short n = g.Short(40, {181});
  auto A = g.Values(static_cast<int>(Square(n)));
  FN(Krauth)(A.data(), n);
}
ROBUST(latent, Gram, kSorting) {
  const short n = g.Short(40, {181});
  const auto A = Correlation(g, n);
  FN(Gram)(A.data(), n);
}
ROBUST(latent, VectorSum, robust::kClosedForm) {
  const short n = g.Short(100, {32767});
  const auto x = g.Values(n);
  FN(VectorSum)(x.data(), n);
}

// The iteration limits, each reached once.
ROBUST_FIXED(latent, Varimax, nan_criterion, kIterative) {
  double F[] = {0.8, std::nan(""), 0.3, 0.2, 0.7, 0.6};
  c.Expect(FN(Varimax)(F, 3, 2) == -2 && F[0] == 0.8, "a NaN loading is refused, F untouched");
}
ROBUST_FIXED(latent, MaximumLikelihood, iteration_limit, 20000) {
  // Two equal blocks: equal canonical roots, whose orientation keeps
  // changing, so the iterations run out.
  const double R[] = {1, .6, .1, .1, .6, 1, .1, .1, .1, .1, 1, .6, .1, .1, .6, 1};
  double F[16], h[4];
  short nf = -7;
  c.Expect(FN(MaximumLikelihood)(R, 4, F, h, 2, &nf) == -3 && nf == 2,
           "the iteration limit without convergence gives -3");
}
