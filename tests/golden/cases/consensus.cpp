// Golden cases of libconsensus.
#include "statsuite/consensus.h"

#include <string>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
using Matrix = std::vector<double>;

// Five objects ranked by three experts (one column per expert), with ties.
const Matrix kJudgements = {3, 1, 2, 5, 4, 2, 1, 3, 5, 4, 3, 2, 2, 4, 5};
// Seven objects by two experts.
const Matrix kSeven = {1, 2, 3, 4, 5, 6, 7, 7, 1, 6, 2, 5, 3, 4};
// Three cyclic rankings of three objects: every strict ranking ties.
const Matrix kCyclic = {1, 2, 3, 2, 3, 1, 3, 1, 2};
// Three experts who agree exactly.
const Matrix kIdentical = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
// Every column constant.
const Matrix kConstant = Matrix(12, 7.0);
// Scores rather than ranks, with a tie and negative values.
const Matrix kScores = {0.5, -1.25, 0.5, 3.0, 2.0, -1.0, 2.0, 0.0};
const Matrix kSingle = {4.5};
// These builtins belong to GCC and Clang; std::numeric_limits offers the portable equivalents.
constexpr double kNaN = __builtin_nan("");
constexpr double kInf = __builtin_inf();
// Works on a copy, so the shared matrix stays intact. Columns are experts: element 7 is 5 + 2, the
// third object as scored by the second expert.
Matrix JudgementsWith(long at, double v) {
  Matrix X = kJudgements;
  X[at] = v;
  return X;
}

// m objects scored by k experts on a coarse grid, so ties are common.
Matrix Grid(short m, short k, unsigned seed) {
  // A new generator per call makes the matrix depend only on the arguments, not on which entries
  // ran earlier.
  golden::Lcg lcg(seed);
  return lcg.Values(static_cast<long>(m) * k, 0, 8, 1.0);
}

// m * k may be smaller than X: with k = 2 only the first 10 of the 15 judgements are used, which
// are whole columns.
struct RankCase {
  const char* name;
  Matrix X;
  short m, k;
};

// Builds new matrices on each call, so no entry can pass altered data to the next.
std::vector<RankCase> RankCases() {
  return {
      {"5 objects by 3 experts, ties", kJudgements, 5, 3},
      {"5 objects by the first 2 experts", kJudgements, 5, 2},
      {"7 objects by 2 experts", kSeven, 7, 2},
      {"cyclic 3x3", kCyclic, 3, 3},
      {"identical experts 4x3", kIdentical, 4, 3},
      {"every column constant 4x3", kConstant, 4, 3},
      {"scores with ties 4x2", kScores, 4, 2},
      {"one object", kSingle, 1, 1},
      {"one expert", kJudgements, 5, 1},
      {"grid scores 60x40", Grid(60, 40, 9), 60, 40},
      {"NaN score", JudgementsWith(7, kNaN), 5, 3},
      {"+Inf and -Inf scores (ordered)",
       [] {
         // The infinities go to different experts: element 3 is the first expert's fourth object,
         // and element 11 = 2 * 5 + 1 is the third expert's second.
         Matrix X = JudgementsWith(3, kInf);
         X[11] = -kInf;
         return X;
       }(),
       5, 3},
  };
}
}  // namespace

GOLDEN(consensus, MeanRank) {
  auto f = FN(MeanRank);
  for (const auto& c : RankCases()) {
    Matrix out(c.m, kUnset);
    // C++17 evaluates this chain from left to right, so f has filled out before the second Out
    // reads it.
    g.Case(c.name).Out("status", f(c.X.data(), c.m, c.k, out.data())).Out("out", out);
  }
  Matrix out(2, kUnset);
  g.Case("m = 0").Out("status", f(kJudgements.data(), 0, 3, out.data())).Out("out", out);
  g.Case("k = 0").Out("status", f(kJudgements.data(), 2, 0, out.data())).Out("out", out);
}

GOLDEN(consensus, Concord) {
  auto f = FN(Concord);
  // Two cases bracket Kendall's W. The cyclic rankings give every object the rank sum 6, hence W =
  // 0. The identical ones give sums 3, 6, 9 and 12, whose squared deviations total 45, and 12 * 45
  // / (9 * 60) = 1.
  for (const auto& c : RankCases()) g.Case(c.name).Out("W", f(c.X.data(), c.m, c.k));
  g.Case("m = 0").Out("W", f(kJudgements.data(), 0, 3));
  g.Case("k = 0").Out("W", f(kJudgements.data(), 5, 0));
}

GOLDEN(consensus, KemenyMedian) {
  auto f = FN(KemenyMedian);
  for (const auto& c : RankCases()) {
    Matrix out(c.m, kUnset);
    g.Case(c.name).Out("expert", f(c.X.data(), c.m, c.k, out.data())).Out("out", out);
  }
  Matrix out(2, kUnset);
  g.Case("m = 0").Out("expert", f(kJudgements.data(), 0, 3, out.data())).Out("out", out);
  g.Case("k = 0").Out("expert", f(kJudgements.data(), 2, 0, out.data())).Out("out", out);
}

GOLDEN(consensus, KemenyMean) {
  auto f = FN(KemenyMean);
  for (const auto& c : RankCases()) {
    // 8! is 40,320, still quick to search, while 60! is out of reach. The limit drops the 60x40
    // grid, and an 8x5 grid stands in for it below.
    if (c.m > 8) continue;  // m! candidates
    Matrix out(c.m, kUnset);
    g.Case(c.name).Out("status", f(c.X.data(), c.m, c.k, out.data())).Out("out", out);
  }
  const Matrix eight = Grid(8, 5, 21);
  Matrix out(8, kUnset);
  g.Case("grid scores 8x5").Out("status", f(eight.data(), 8, 5, out.data())).Out("out", out);
  out.assign(2, kUnset);
  g.Case("m = 0").Out("status", f(kJudgements.data(), 0, 3, out.data())).Out("out", out);
  g.Case("k = 0").Out("status", f(kJudgements.data(), 2, 0, out.data())).Out("out", out);
}

GOLDEN(consensus, Thurstone) {
  auto f = FN(Thurstone);
  golden::Lcg lcg(31);
  struct {
    const char* name;
    Matrix X;
    short m, n;
  } cases[] = {
      {"4x3", {1, 2, 0, 3, 2, 1, 1, 0, 0, 1, 4, 2}, 4, 3},
      {"2x4, wide", {1, 0, 2, 1, 0, 3, 1, 1}, 2, 4},
      {"every element equal 3x3", Matrix(9, 2.0), 3, 3},
      {"zero 2x2", Matrix(4, 0.0), 2, 2},
      {"1x1", {-2.0}, 1, 1},
      {"grid 30x20", lcg.Values(600, -2, 2), 30, 20},
  };
  for (const auto& c : cases) {
    Matrix u(c.m, kUnset), v(c.n, kUnset);
    const short s = f(c.X.data(), c.m, c.n, u.data(), v.data());
    g.Case(c.name).Out("status", s).Out("u", u).Out("v", v);
  }
  // 182 * 182 = 33,124 passes 32,767, the largest 16-bit short, while 181 * 181 = 32,761 would
  // not.
  Matrix u(2, kUnset), v(2, kUnset), big(182 * 2, 1.0);
  g.Case("m = 0").Out("status", f(big.data(), 0, 2, u.data(), v.data())).Out("u", u).Out("v", v);
  g.Case("n = 0").Out("status", f(big.data(), 2, 0, u.data(), v.data())).Out("u", u).Out("v", v);
  // u has two elements although m is 182, so this case depends on f rejecting the size before it
  // writes.
  g.Case("182x2, products over the element limit")
      .Out("status", f(big.data(), 182, 2, u.data(), v.data()))
      .Out("u", u)
      .Out("v", v);
  for (double bad : {kNaN, kInf}) {
    Matrix X = {1, 2, 0, 3, 2, 1, 1, 0, 0, 1, 4, 2};
    X[5] = bad;
    // The vectors had two elements until now. Resizing also clears what the previous pass wrote.
    u.assign(4, kUnset);
    v.assign(3, kUnset);
    // Only a NaN differs from itself, so this picks the name. Compiler options that assume no NaNs
    // would break it.
    g.Case(bad != bad ? "NaN in X" : "+Inf in X")
        .Out("status", f(X.data(), 4, 3, u.data(), v.data()))
        .Out("u", u)
        .Out("v", v);
  }
}

GOLDEN(consensus, Thurstone27) {
  auto f = FN(Thurstone27);
  golden::Lcg lcg(41);
  // Repeated multiplication from (1, 1) behaves differently here: the second matrix swaps it with
  // (1, -1) endlessly, and the fourth sends it to (0, 0), which cannot be scaled to unit length.
  struct {
    const char* name;
    Matrix A;
    short n;
  } cases[] = {
      {"3x3 dominant eigenvalue", {4, 1, 0.5, 1, 3, 0.25, 0.5, 0.25, 2}, 3},
      {"eigenvalues 1 and -1, alternating", {1, 0, 0, -1}, 2},
      {"zero matrix", Matrix(4, 0.0), 2},
      {"maps the ones to zero", {1, -1, -1, 1}, 2},
      {"1x1", {-3.0}, 1},
      {"grid 20x20, non-negative", lcg.Values(400, 0, 2), 20},
  };
  for (const auto& c : cases) {
    Matrix x(c.n, kUnset);
    g.Case(c.name).Out("status", f(c.A.data(), c.n, x.data())).Out("x", x);
  }
  Matrix x(2, kUnset);
  g.Case("n = 0").Out("status", f(kJudgements.data(), 0, x.data())).Out("x", x);
  for (double bad : {kNaN, -kInf}) {
    Matrix A = {4, 1, 0.5, 1, 3, 0.25, 0.5, 0.25, 2};
    // Element 4 is the centre of the 3x3 matrix, so A stays symmetric.
    A[4] = bad;
    Matrix y(3, kUnset);
    g.Case(bad != bad ? "NaN in A" : "-Inf in A")
        .Out("status", f(A.data(), 3, y.data()))
        .Out("x", y);
  }
}
