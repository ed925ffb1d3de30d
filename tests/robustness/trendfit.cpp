// Generated calls of the decomposition and the smoothing weights.  Size
// caps: the Jacobi decomposition of the n x n cross-product matrix searches
// all pairs for every rotation, so n is driven up to 20 (m up to 60), plus
// sizes beyond the 32767 element limit, rejected unread.
#include "statsuite/trendfit.h"

#include "robust.hpp"

namespace {
long Cells(int a, int b) { return a > 0 && b > 0 ? long{a} * b : 0; }
long Given(long cells) { return cells <= 32767 ? cells : 1; }
}  // namespace

ROBUST(trendfit, SingularValueDecomposition, robust::kIterative) {
  const short m = g.Short(60, {32767}), n = g.Short(20, {182, 32767});
  const auto A = g.Values(static_cast<int>(Given(Cells(m, n))));
  const bool served = Cells(m, n) <= 32767 && Cells(n, n) <= 32767;
  auto U = robust::Buffer(served ? Cells(m, n) : 0);
  auto S = robust::Buffer(served ? Cells(n, n) : 0), V = robust::Buffer(served ? Cells(n, n) : 0);
  FN(SingularValueDecomposition)(A.data(), m, n, U.data(), S.data(), V.data());
}
ROBUST(trendfit, Weights, robust::kSorting) {
  const short h = g.Short(40, {16383, 32767}), d = g.Short(12, {32767});
  const long n = 2L * h + 1, cols = long{d} + 1;
  const bool served = h >= 0 && d >= 0 && n * cols <= 32767 && cols * cols <= 32767;
  auto G = robust::Buffer(served ? cols * cols : 0);
  auto W = robust::Buffer(served ? std::max(cols * n, cols * cols) : 0);
  FN(Weights)(h, d, G.data(), W.data());
}
