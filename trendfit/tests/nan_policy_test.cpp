// The NaN policy: a NaN or an infinity in the matrix given to
// SingularValueDecomposition gives -2 with every output untouched (Weights
// reads no floating-point argument).  Run with the bad value first and last.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "statsuite/trendfit.h"

namespace {

constexpr double kSentinel = -1234.5;

bool Untouched(const std::vector<double>& x) {
  for (double v : x)
    if (v != kSentinel) return false;
  return true;
}

TEST(NanPolicy, SingularValueDecompositionRefusesNonFiniteData) {
  const std::vector<double> A = {2.0, 1.0, 0.5, 3.0, 1.5, 2.5, 1.0, 0.0, 2.0,
                                 1.0, 3.0, 0.5, 0.5, 2.5, 1.0, 0.0, 1.0, 2.0};
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    for (size_t at : {size_t{0}, A.size() - 1}) {
      auto X = A;
      X[at] = bad;
      std::vector<double> U(18, kSentinel), S(9, kSentinel), V(9, kSentinel);
      EXPECT_EQ(SingularValueDecomposition(X.data(), 6, 3, U.data(), S.data(), V.data()), -2)
          << bad << " at " << at;
      EXPECT_TRUE(Untouched(U) && Untouched(S) && Untouched(V)) << bad << " at " << at;
    }
  }
}

}  // namespace
