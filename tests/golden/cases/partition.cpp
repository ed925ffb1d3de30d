// Golden cases of libpartition.
#include "statsuite/partition.h"

#include <string>
#include <vector>

#include "golden.hpp"

namespace {
using golden::kUnset;
using Matrix = std::vector<double>;
using Ints = std::vector<int>;

// 8 objects x 3 variables by columns: two loose groups, a tie of objects
// 2 and 5, and 0/1 values in the last variable for the binary codes.
const Matrix kData = {1.0, 1.4, 0.8, 5.2, 5.9, 0.8, 6.3, 1.1,  //
                      2.1, 2.6, 1.7, 7.4, 6.8, 1.7, 8.0, 2.3,  //
                      1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0};
// With values stored by columns, object i of variable j (both from 0) is kData[i + 8 * j].
constexpr int kM = 8, kP = 3;
// The distance codes: every named one and one Kemeny value.
const int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// Five objects with every value equal.
const Matrix kEqual = Matrix(10, 3.5);
// kData with one value replaced.
Matrix DataWith(long at, double v) {
  // Works on a copy, so kData stays intact. The index is not checked and must be below 24.
  Matrix x = kData;
  x[at] = v;
  return x;
}
// Index 9 = 1 + 8 * 1 is object 1 of variable 1; index 20 below is object 4 of variable 2. Both
// lie inside the full 8x3 matrix.
const Matrix kNaNData = DataWith(9, __builtin_nan(""));
const Matrix kInfData = DataWith(20, __builtin_inf());
// Six objects of four 0/1 variables.
const Matrix kBinary = {1, 0, 1, 1, 0, 0,  //
                        1, 1, 0, 1, 0, 1,  //
                        0, 0, 1, 1, 1, 0,  //
                        1, 0, 0, 1, 0, 1};

// m objects by p variables on a grid in [−8, 8) with step 1/4 (ties occur).
Matrix Grid(int m, int p, unsigned seed) {
  golden::Lcg lcg(seed);
  // The product is formed in long, so large m and p do not overflow int. The same seed gives the
  // same matrix on each run.
  return lcg.Values(static_cast<long>(m) * p, -8, 8, 0.25);
}
}  // namespace

GOLDEN(partition, McQueen) {
  auto f = FN(McQueen);
  struct Case {
    // A std::string, since the names in the loop over the codes are put together at run time.
    std::string name;
    Matrix data;
    int m, p, K, code;
  };
  std::vector<Case> cases;
  for (int code : kCodes)
    cases.push_back({"8x3, K = 2, code " + std::to_string(code), kData, kM, kP, 2, code});
  const Matrix grid = Grid(300, 4, 3);
  // Rows with a smaller m or p read a prefix of the same storage, laid out anew by columns: "one
  // object" with p = 1 uses just data[0]. The last rows pass sizes of zero or a K above m, with
  // the data pointer still valid.
  cases.insert(cases.end(), {
                                {"8x3, K = 1", kData, kM, kP, 1, 0},
                                {"8x3, K = m", kData, kM, kP, kM, 0},
                                {"8x3, K = 3, code 2", kData, kM, kP, 3, 2},
                                {"one object", kData, 1, 1, 1, 0},
                                {"all equal, K = 2", kEqual, 5, 2, 2, 0},
                                {"all equal, code 2 (singular)", kEqual, 5, 2, 2, 2},
                                {"binary 6x4, K = 2, code 7", kBinary, 6, 4, 2, 7},
                                {"grid 300x4, K = 5", grid, 300, 4, 5, 0},
                                {"grid 300x4, K = 5, city-block", grid, 300, 4, 5, 1},
                                {"NaN in data", kNaNData, kM, kP, 2, 0},
                                {"+Inf in data, Kemeny", kInfData, kM, kP, 2, 11},
                                {"K = 0", kData, kM, kP, 0, 0},
                                {"K > m", kData, kM, kP, kM + 1, 0},
                                {"m = 0", kData, 0, kP, 1, 0},
                                {"p = 0", kData, kM, 0, 1, 0},
                            });
  for (const auto& c : cases) {
    // The clamped K and p size the buffers alone, so that no buffer is empty; the call below still
    // gets the original c.K and c.p. For K = 0 and p = 3, centres holds 3 elements.
    const int K = c.K > 0 ? c.K : 1;
    const int p = c.p > 0 ? c.p : 1;
    // -7 is no valid index, so entries that the call leaves unwritten stand out in the record, as
    // kUnset does for the centres.
    Ints assignment(c.m > 0 ? c.m : 1, -7);
    Matrix centres(static_cast<size_t>(K) * p, kUnset);
    const int s = f(c.data.data(), c.m, c.p, c.K, c.code, assignment.data(), centres.data());
    g.Case(c.name).Out("status", s).Out("assignment", assignment).Out("centres", centres);
  }
}

GOLDEN(partition, King) {
  auto f = FN(King);
  struct Case {
    std::string name;
    Matrix data;
    int m, p, code;
  };
  std::vector<Case> cases;
  for (int code : kCodes)
    cases.push_back({"8x3, code " + std::to_string(code), kData, kM, kP, code});
  const Matrix grid = Grid(120, 5, 8);
  // For "two objects" with p = 1 the values are kData[0] and kData[1], 1.0 and 1.4. In the row of
  // one object with NaN, m * p is 3, so the NaN at index 9 lies beyond the object's values.
  cases.insert(cases.end(), {
                                {"two objects", kData, 2, 1, 0},
                                {"one object", kData, 1, kP, 0},
                                {"all equal", kEqual, 5, 2, 0},
                                {"all equal, code 2 (singular)", kEqual, 5, 2, 2},
                                {"all equal, code 4", kEqual, 5, 2, 4},
                                {"binary 6x4, code 9", kBinary, 6, 4, 9},
                                {"no variables", kData, 4, 0, 0},
                                {"grid 120x5, Euclidean", grid, 120, 5, 0},
                                {"grid 120x5, Spearman", grid, 120, 5, 5},
                                {"grid 120x5, Kendall", grid, 120, 5, 6},
                                {"grid 120x5, Kemeny", grid, 120, 5, 11},
                                {"NaN in data", kNaNData, kM, kP, 0},
                                {"+Inf in data, Spearman", kInfData, kM, kP, 5},
                                {"NaN in data, one object (not read)", kNaNData, 1, kP, 0},
                                {"p < 0", kData, kM, -1, 0},
                            });
  for (const auto& c : cases) {
    // Joining m objects into one takes m - 1 steps, so 8 objects need 7 entries. With m = 1 there
    // is no step, and the single spare entry keeps its marker and shows that nothing was written.
    const size_t steps = c.m > 1 ? c.m - 1 : 1;
    Ints first(steps, -7), second(steps, -7);
    Matrix dist(steps, kUnset);
    const int s = f(c.data.data(), c.m, c.p, c.code, first.data(), second.data(), dist.data());
    g.Case(c.name).Out("status", s).Out("first", first).Out("second", second).Out("dist", dist);
  }
}

GOLDEN(partition, Ward) {
  auto f = FN(Ward);
  struct {
    const char* name;
    // Held by value, so the temporary returned by Grid lives as long as the table.
    Matrix data;
    int m, p;
  } cases[] = {
      {"8x3", kData, kM, kP},
      {"two objects", kData, 2, 1},
      {"one object", kData, 1, kP},
      {"all equal", kEqual, 5, 2},
      {"no variables", kData, 4, 0},
      {"grid 150x4", Grid(150, 4, 12), 150, 4},
      {"NaN in data", kNaNData, kM, kP},
      {"+Inf in data", kInfData, kM, kP},
      {"p < 0", kData, kM, -1},
  };
  for (const auto& c : cases) {
    // Sized as for King, one entry per join: 150 objects give 149. The three output arrays must
    // have the same length, as one step fills the same position in each.
    const size_t steps = c.m > 1 ? c.m - 1 : 1;
    Ints first(steps, -7), second(steps, -7);
    Matrix crit(steps, kUnset);
    // No distance code is passed here, and the third output is recorded as the criterion instead
    // of a distance.
    const int s = f(c.data.data(), c.m, c.p, first.data(), second.data(), crit.data());
    g.Case(c.name)
        .Out("status", s)
        .Out("first", first)
        .Out("second", second)
        .Out("criterion", crit);
  }
}
