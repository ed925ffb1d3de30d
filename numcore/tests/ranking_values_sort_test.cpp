// The values-only descending sort must give the selection sort's array bit
// for bit, without heap memory, whatever the values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numcore/ranking.hpp"
#include "numcore/tests/same_bits.hpp"

namespace {

// The reference result: x is taken by value, so the caller's input stays intact for the fast sort.
// The callback is empty because no permutation or partner travels with the values.
std::vector<double> Literal(std::vector<double> x) {
  numcore::detail::SelectionSortScan<numcore::detail::Pick::LastMax>(
      x.data(), static_cast<numcore::detail::Index>(x.size()),
      [](numcore::detail::Index, numcore::detail::Index) {});
  return x;
}

TEST(SortDescendingValues, MatchesTheSelectionSortBitForBit) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    std::vector<double> x;
  };
  const Case cases[] = {
      {"distinct values", {3, -1, 7.5, 2, 0.25}},
      {"ties", {2, 5, 2, 5, 5, 1}},
      {"zeros of one sign", {0.0, 1, 0.0, -1}},
      {"zeros of both signs keep the scan's order", {0.0, -0.0, 1, -0.0, 0.0}},
      {"NaN takes the scan", {1, nan, 3, 2}},
      {"infinities", {-inf, 4, inf, 0.5}},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    std::vector<double> fast = c.x;
    numcore::SortDescendingValues(fast.data(), static_cast<short>(fast.size()));
    EXPECT_TRUE(SameBits(fast, Literal(c.x))) << c.what;
  }

  std::mt19937 rng(5);
  std::uniform_int_distribution<int> level(-4, 4), pick(0, 19);
  for (int trial = 0; trial < 2000; ++trial) {
    // Lengths run from 1 to 300 as the trials advance.
    std::vector<double> x(1 + trial % 300);
    for (double& v : x) {
      const int p = pick(rng);
      // Nine half-step levels make ties common, and level 0 yields +0 to meet the -0 drawn one
      // time in twenty. NaN is confined to every seventh trial, so most inputs have none.
      v = p == 0 ? -0.0 : p == 1 && trial % 7 == 0 ? nan : level(rng) * 0.5;
    }
    std::vector<double> fast = x;
    numcore::SortDescendingValues(fast.data(), static_cast<int>(fast.size()));
    ASSERT_TRUE(SameBits(fast, Literal(x))) << "trial " << trial;
  }
}

}  // namespace
