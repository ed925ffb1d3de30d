// The mean-ranking search with incrementally updated integer totals against
// the literal search (each candidate scored by summing its Kemeny distances
// afresh): the same first best ranking on generated expert tables with heavy
// ties and NaN entries.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "consensus/kemeny.hpp"
#include "kemeny_literal.hpp"

namespace {

TEST(KemenyIncremental, SameFirstBestRankingAsTheLiteralSearch) {
  std::mt19937 gen(11);
  struct Shape {
    int trials, mLo, mHi;
  } shapes[] = {{1500, 1, 5}, {120, 6, 7}, {4, 8, 8}, {1, 9, 9}};
  for (const auto& shape : shapes) {
    for (int trial = 0; trial < shape.trials; ++trial) {
      const short m =
          static_cast<short>(std::uniform_int_distribution<int>(shape.mLo, shape.mHi)(gen));
      const short k = static_cast<short>(1 + trial % 6);
      const int levels = 1 + trial % 4;  // 1: every expert ties every object
      std::uniform_int_distribution<int> value(1, levels);
      std::vector<double> x(static_cast<std::size_t>(m) * k);
      for (auto& v : x) v = value(gen);
      if (trial % 9 == 4) x[trial % x.size()] = std::nan("");
      if (trial % 11 == 5) x[(trial / 11) % x.size()] = trial % 2 ? INFINITY : -0.0;
      std::vector<double> fast(m, -1), literal(m, -2);
      ASSERT_EQ(consensus::KemenyMean(x.data(), m, k, fast.data()), 0);
      ASSERT_EQ(consensus_test::KemenyMeanLiteral(x.data(), m, k, literal.data()), 0);
      ASSERT_EQ(fast, literal) << "m " << m << " k " << k << " trial " << trial;
    }
  }
}

// The median's pairwise distances, through the pair sign bits and through
// dense ranks (a zero budget forces the ranks wherever no NaN occurs),
// against the direct sum over all ordered pairs: the same expert and the
// same copied column on tables full of ties, ±0, infinities and NaN.
TEST(KemenyMedianFast, SameExpertAsTheLiteralSum) {
  std::mt19937 gen(23);
  const double inf = std::numeric_limits<double>::infinity();
  const double special[] = {0.0, -0.0, inf, -inf, std::nan(""), 1e308, -1e308};
  for (int trial = 0; trial < 3000; ++trial) {
    const short m =
        static_cast<short>(std::uniform_int_distribution<int>(1, trial < 2900 ? 12 : 300)(gen));
    const short k = static_cast<short>(std::uniform_int_distribution<int>(1, 9)(gen));
    const int levels = 1 + trial % 5;
    std::uniform_int_distribution<int> value(0, levels), pick(0, 6), chance(0, 9);
    std::vector<double> x(static_cast<std::size_t>(m) * k);
    const bool with_nan = trial % 3 == 0;
    for (auto& v : x) {
      v = value(gen) - levels / 2.0;
      if (chance(gen) == 0) {
        v = special[pick(gen)];
        if (std::isnan(v) && !with_nan) v = -0.0;
      }
    }
    std::vector<double> literal(m, -1), bits(m, -2), ranks(m, -3);
    const short want = consensus_test::KemenyMedianLiteral(x.data(), m, k, literal.data());
    ASSERT_EQ(consensus::KemenyMedian(x.data(), m, k, bits.data()), want) << "trial " << trial;
    ASSERT_EQ(consensus::KemenyMedian(x.data(), m, k, ranks.data(), 0), want) << "trial " << trial;
    for (short i = 0; i < m; ++i) {
      ASSERT_EQ(std::signbit(bits[i]), std::signbit(literal[i])) << "trial " << trial;
      ASSERT_EQ(std::signbit(ranks[i]), std::signbit(literal[i])) << "trial " << trial;
    }
  }
}

}  // namespace
