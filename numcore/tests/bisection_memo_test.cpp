// Bisect keeps f(lo) from the step that moved lo; the plain scheme, which
// evaluates f(lo) afresh every step, is the reference, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "numcore/bisection.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

// Returns the last midpoint evaluated, not the centre of the final bracket, and takes at least one
// step however narrow the bracket is.
template <class F>
double PlainBisect(F f, double target, double lo, double hi, double tol = 1e-6) {
  double mid;
  do {
    const double fl = target - f(lo);
    mid = (lo + hi) * 0.5;
    const double s = (target - f(mid)) * fl;
    // Also taken when f(lo) itself equals the target: for the step function with target 0, f(0) =
    // 0 makes the product zero and the first midpoint, 0.5, is returned although f(0.5) = 0.5.
    if (s == 0) return mid;
    // A positive product puts f(mid) on the same side of the target as f(lo), so lo moves up. A
    // NaN product fails both tests and moves hi down.
    if (s > 0) {
      lo = mid;
    } else {
      hi = mid;
    }
  } while (std::fabs(lo - hi) > tol);
  return mid;
}

TEST(Bisection, KeptLowerValueGivesThePlainResult) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  std::mt19937 gen(3);
  std::uniform_real_distribution<double> level(0, 1);
  std::vector<double> targets = {0.0, -0.0, 1.0, 0.5, 0.25, nan, inf, -inf, 1e-300};
  for (int i = 0; i < 200; ++i) targets.push_back(level(gen));
  const auto normal = [](double z) { return numcore::NormalDistributionFunction(z); };
  const auto t3 = [](double t) { return numcore::TDistributionFunction(3, t); };
  const auto step = [](double x) {
    return x < 0.3 ? 0.0 : x < 0.7 ? 0.5 : 1.0;
  };  // flat parts: exact zeros
  // With target 1, lo moves to 0.5, then f(0.75) is NaN and hi drops to 0.75.
  const auto with_nan = [nan](double x) { return x > 0.6 ? nan : x; };
  for (double p : targets) {
    EXPECT_TRUE(SameBits(numcore::Bisect(normal, p, -9, 9), PlainBisect(normal, p, -9, 9))) << p;
    EXPECT_TRUE(SameBits(numcore::Bisect(t3, p, 0, 10000), PlainBisect(t3, p, 0, 10000))) << p;
    EXPECT_TRUE(SameBits(numcore::Bisect(step, p, 0, 1), PlainBisect(step, p, 0, 1))) << p;
    EXPECT_TRUE(
        SameBits(numcore::Bisect(with_nan, p, 0, 1, 1e-9), PlainBisect(with_nan, p, 0, 1, 1e-9)))
        << p;
  }
}

}  // namespace
