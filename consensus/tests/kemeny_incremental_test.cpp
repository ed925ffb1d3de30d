// The mean-ranking search with incrementally updated integer totals against
// the literal search (each candidate scored by summing its Kemeny distances
// afresh): the same first best ranking on generated expert tables with heavy
// ties and NaN entries.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "consensus/kemeny.hpp"
#include "kemeny_literal.hpp"

namespace {

TEST(KemenyIncremental, SameFirstBestRankingAsTheLiteralSearch) {
  std::mt19937 gen(11);
  struct Shape {
    int trials, mLo, mHi;
  } shapes[] = {{1500, 1, 5}, {120, 6, 7}, {4, 8, 8}};
  for (const auto& shape : shapes) {
    for (int trial = 0; trial < shape.trials; ++trial) {
      const short m = static_cast<short>(std::uniform_int_distribution<int>(shape.mLo, shape.mHi)(gen));
      const short k = static_cast<short>(1 + trial % 6);
      const int levels = 1 + trial % 4;  // 1: every expert ties every object
      std::uniform_int_distribution<int> value(1, levels);
      std::vector<double> x(static_cast<std::size_t>(m) * k);
      for (auto& v : x) v = value(gen);
      if (trial % 9 == 4) x[trial % x.size()] = std::nan("");
      std::vector<double> fast(m, -1), literal(m, -2);
      ASSERT_EQ(consensus::KemenyMean(x.data(), m, k, fast.data()), 0);
      ASSERT_EQ(consensus_test::KemenyMeanLiteral(x.data(), m, k, literal.data()), 0);
      ASSERT_EQ(fast, literal) << "m " << m << " k " << k << " trial " << trial;
    }
  }
}

}  // namespace
