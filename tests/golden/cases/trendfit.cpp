// Golden cases of libtrendfit.
#include "statsuite/trendfit.h"

#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
using Matrix = std::vector<double>;

// 6 observations of 3 variables, by columns, full rank.
const Matrix kA = {2.0, 1.0, 0.5, 3.0, 1.5, 2.5,  //
                   1.0, 0.0, 2.0, 1.0, 3.0, 0.5,  //
                   0.5, 2.5, 1.0, 0.0, 1.0, 2.0};
}  // namespace

GOLDEN(trendfit, SingularValueDecomposition) {
  auto f = FN(SingularValueDecomposition);
  // Only the 40x8 case draws from this generator, 40 * 8 = 320 values. Another draw placed before
  // it would shift its inputs and change its rows.
  golden::Lcg lcg(17);
  // The first six columns of the 9 x 9 Hilbert matrix (condition 3e6).
  Matrix hilbert(54);
  // Storage is by columns, so row i of column j sits at i + 9 * j: i 0, j 1 lands at index 9 with
  // the value 1/2.
  for (int j = 0; j < 6; ++j)
    for (int i = 0; i < 9; ++i) hilbert[i + 9 * j] = 1.0 / (i + j + 1);
  struct {
    const char* name;
    Matrix A;
    short m, n;
  } cases[] = {
      {"6x3 full rank", kA, 6, 3},
      {"repeated column, rank 2", {1, 2, 3, 4, 1, 2, 3, 4, 0, 1, 0, 1}, 4, 3},
      {"fewer rows than columns", {1, 2, 3, 4, 5, 6}, 2, 3},
      {"every element equal", Matrix(12, 2.5), 4, 3},
      {"1x1", {-3.0}, 1, 1},
      {"zero 3x2", Matrix(6, 0.0), 3, 2},
      {"grid 40x8", lcg.Values(320, -4, 4), 40, 8},
      {"Hilbert 9x9, first six columns (ill-conditioned)", hilbert, 9, 6},
      {"NaN in A", {2.0, 1.0, 0.5, __builtin_nan(""), 1.5, 2.5}, 3, 2},
      {"+Inf in A", {2.0, 1.0, 0.5, 3.0, 1.5, __builtin_inf()}, 3, 2},
  };
  for (const auto& c : cases) {
    // U has the shape of A, m by n, while S and V are n by n. The presets must precede the call,
    // or unwritten elements could not be told apart.
    Matrix U(static_cast<size_t>(c.m) * c.n, kUnset), S(static_cast<size_t>(c.n) * c.n, kUnset),
        V(S.size(), kUnset);
    const short s = f(c.A.data(), c.m, c.n, U.data(), S.data(), V.data());
    g.Case(c.name).Out("status", s).Out("U", U).Out("S", S).Out("V", V);
  }
  // Four elements are enough only because these calls must return before writing: a 182x182 run
  // that went ahead would overrun all three buffers.
  Matrix U(4, kUnset), S(4, kUnset), V(4, kUnset);
  // 182 * 182 = 33124 exceeds 32767, whereas 181 * 181 = 32761 would not.
  Matrix big(182 * 182, 1.0);
  g.Case("m = 0").Out("status", f(kA.data(), 0, 2, U.data(), S.data(), V.data()));
  g.Out("U", U).Out("S", S).Out("V", V);
  g.Case("n = 0").Out("status", f(kA.data(), 2, 0, U.data(), S.data(), V.data()));
  g.Out("U", U).Out("S", S).Out("V", V);
  g.Case("182x182, over the element limit")
      .Out("status", f(big.data(), 182, 182, U.data(), S.data(), V.data()));
  g.Out("U", U).Out("S", S).Out("V", V);
}

GOLDEN(trendfit, Weights) {
  auto f = FN(Weights);
  struct {
    const char* name;
    short h, d;
  } cases[] = {
      {"h = 3, d = 0", 3, 0},
      {"h = 3, d = 2", 3, 2},
      {"h = 3, d = 3", 3, 3},
      {"h = 0, d = 0", 0, 0},
      {"h = 1, d = 2 (interpolation)", 1, 2},
      {"h = 1, d = 3 (more coefficients than points)", 1, 3},
      {"h = 10, d = 5", 10, 5},
      {"h = 50, d = 12 (inverse overflows or is singular)", 50, 12},
      {"h = -1", -1, 0},
      {"d = -1", 3, -1},
      {"h = 200, d = 81 (over the element limit)", 200, 81},
  };
  for (const auto& c : cases) {
    // For h 3 and d 2 this gives n 7 and k 3, so G takes 9 elements and W 21.
    const long n = 2L * c.h + 1, k = c.d + 1L;
    const long gsize = k > 0 ? k * k : 1;
    // W needs the larger of n * k and k * k. With h 1 and d 3, n is 3 and k is 4, so 16 wins over
    // 12. Invalid h or d falls back to 1 element, which keeps the sizes positive.
    const long wsize = n > 0 && k > 0 ? (n * k > k * k ? n * k : k * k) : 1;
    Matrix G(gsize, kUnset), W(wsize, kUnset);
    const short s = f(c.h, c.d, G.data(), W.data());
    g.Case(c.name).Out("status", s);
    // Over the limit nothing is written: the leading elements show it.
    const bool over = n * k > 32767;
    // For h 200 and d 81 the product is 401 * 82 = 32882, and recording everything would add tens
    // of thousands of preset rows.
    g.Out("G", G.data(), over ? 4 : gsize).Out("W", W.data(), over ? 4 : wsize);
  }
}
