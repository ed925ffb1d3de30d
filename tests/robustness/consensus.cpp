// Generated calls of the rank aggregation and Thurstone scaling.  Size
// caps: the Kemeny mean visits all m! rankings and is driven up to m = 9;
// the Kemeny median compares every pair of columns (k^2 m^2 in its
// scratch-free fallback), driven up to 60; the Jacobi decompositions of Thurstone search all pairs
// for every rotation (up to 64 max(m, n)^4 steps at the rotation limit), driven up to 40 by 40.
#include "statsuite/consensus.h"

#include <cmath>

#include "robust.hpp"

namespace {
using robust::kExhaustive;
using robust::kIterative;
using robust::kSorting;

long Cells(int a, int b) { return a > 0 && b > 0 ? long{a} * b : 0; }
}  // namespace

ROBUST(consensus, MeanRank, kSorting) {
  const short m = g.Short(60, {1000}), k = g.Short(20);
  const auto X = g.Values(Cells(m, k));
  auto out = robust::Buffer(m);
  FN(MeanRank)(X.data(), m, k, out.data());
}
ROBUST(consensus, Concord, kSorting) {
  const short m = g.Short(60, {1000}), k = g.Short(20);
  const auto X = g.Values(Cells(m, k));
  const double w = FN(Concord)(X.data(), m, k);
  c.Expect(std::isnan(w) || (w >= -1e-12 && w <= 1 + 1e-12), "W outside [0, 1]");
}
ROBUST(consensus, KemenyMedian, kSorting) {
  const short m = g.Short(60), k = g.Short(60);
  const auto X = g.Values(Cells(m, k));
  auto out = robust::Buffer(m);
  const short s = FN(KemenyMedian)(X.data(), m, k, out.data());
  bool nan = false;
  for (double v : X) nan = nan || std::isnan(v);
  c.Expect(s == -2 ? (m < 1 || k < 1 || nan) : (s >= 1 && s <= k), "status outside -2, 1 ... k");
}
ROBUST(consensus, KemenyMean, kExhaustive) {
  const short m = g.Short(9, {-32768}), k = g.Short(12);
  const auto X = g.Values(Cells(m, k));
  auto out = robust::Buffer(m);
  FN(KemenyMean)(X.data(), m, k, out.data());
}
ROBUST(consensus, Thurstone, kIterative) {
  const short m = g.Short(40), n = g.Short(40);
  const auto X = g.Values(Cells(m, n));
  auto u = robust::Buffer(m), v = robust::Buffer(n);
  FN(Thurstone)(X.data(), m, n, u.data(), v.data());
}
ROBUST(consensus, Thurstone27, kIterative) {
  const short n = g.Short(60, {181});
  const auto A = g.Values(Cells(n, n));
  auto x = robust::Buffer(n);
  FN(Thurstone27)(A.data(), n, x.data());
}

// The iteration limit of the power method, reached once: eigenvalues 1 and
// -1, so the iterates alternate.
ROBUST_FIXED(consensus, Thurstone27, iteration_limit, kIterative) {
  const double A[] = {1, 0, 0, -1};
  double x[2];
  c.Expect(FN(Thurstone27)(A, 2, x) == -3, "300 alternating iterates give -3");
}
