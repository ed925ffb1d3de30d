// The O(n log n) sorts against the quadratic selection sorts they replace:
// the same final array and the same permutation (or partner array), bit for
// bit, on generated inputs full of ties, NaN, signed zeros and infinities.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "numcore/ranking.hpp"
#include "numcore/tests/same_bits.hpp"
#include "numcore/tests/slow_build.hpp"

namespace {

// The literal selection sorts: at step i the candidate starts at i and moves
// to j when the rule holds; x[i] is then swapped with it, always.
enum class Rule { Ascending, Descending, Paired };

bool Moves(Rule r, double c, double v) {
  switch (r) {
    case Rule::Ascending:
      return c > v;
    case Rule::Descending:
      return c <= v;
    case Rule::Paired:
      return c >= v;
  }
  return false;
}

template <class I>
void LiteralSort(Rule r, std::vector<double>& x, std::vector<I>& partner, std::vector<double>& y) {
  const std::size_t n = x.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t cand = i;
    for (std::size_t j = i + 1; j < n; ++j) {
      if (Moves(r, x[cand], x[j])) cand = j;
    }
    std::swap(x[i], x[cand]);
    if (r == Rule::Paired) {
      std::swap(y[i], y[cand]);
    } else {
      std::swap(partner[i], partner[cand]);
    }
  }
}

// Values from a small pool so that ties are the rule; the pool holds
// −0 and +0 (equal, different bits), infinities and NaN.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  std::vector<double> Sample(std::size_t n) {
    const double specials[] = {0.0,
                               -0.0,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               1.5,
                               -2.25};
    // Pool sizes from 1 (all equal) to many distinct values.
    const int distinct = std::uniform_int_distribution<int>(1, 1 + static_cast<int>(n / 2))(rng_);
    const bool withSpecials = std::uniform_int_distribution<int>(0, 2)(rng_) == 0;
    std::uniform_int_distribution<int> pick(0, distinct - 1);
    std::uniform_int_distribution<int> special(0, 6);
    std::vector<double> x(n);
    for (auto& v : x) {
      if (withSpecials && pick(rng_) % 5 == 0) {
        v = specials[special(rng_)];
      } else {
        v = 0.5 * pick(rng_) - 3;
      }
    }
    return x;
  }

  std::size_t Size(std::size_t lo, std::size_t hi) {
    return std::uniform_int_distribution<std::size_t>(lo, hi)(rng_);
  }

 private:
  std::mt19937 rng_;
};

// Runs one input through the fast sort and the literal one; true when the
// results agree bit for bit.
template <class I>
bool Agrees(Rule r, const std::vector<double>& in) {
  const I n = static_cast<I>(in.size());
  std::vector<double> fast = in, slow = in;
  std::vector<I> fastPerm(in.size()), slowPerm(in.size());
  for (std::size_t k = 0; k < in.size(); ++k) slowPerm[k] = static_cast<I>(k);
  std::vector<double> fastY(in.size()), slowY(in.size());
  for (std::size_t k = 0; k < in.size(); ++k) fastY[k] = slowY[k] = static_cast<double>(k);

  switch (r) {
    case Rule::Ascending:
      numcore::SortAscending<I>(fast.data(), n, fastPerm.data(), 1);
      break;
    case Rule::Descending:
      numcore::SortDescending<I>(fast.data(), n, fastPerm.data(), 1);
      break;
    case Rule::Paired:
      numcore::SortAscendingPaired<I>(fast.data(), fastY.data(), n);
      break;
  }
  LiteralSort(r, slow, slowPerm, slowY);
  if (r == Rule::Paired) return SameBits(fast, slow) && SameBits(fastY, slowY);
  return SameBits(fast, slow) && fastPerm == slowPerm;
}

template <class I>
class FastSort : public ::testing::Test {};
using IndexTypes = ::testing::Types<short, int>;
TYPED_TEST_SUITE(FastSort, IndexTypes);

const Rule kRules[] = {Rule::Ascending, Rule::Descending, Rule::Paired};
const char* Name(Rule r) {
  return r == Rule::Ascending    ? "SortAscending"
         : r == Rule::Descending ? "SortDescending"
                                 : "SortAscendingPaired";
}

TYPED_TEST(FastSort, HandPickedInputsWhereTheFastSortMustFollowTheScan) {
  using I = TypeParam;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::vector<double> head;  // repeated to pass the fast-path threshold
    const char* why;
  } cases[] = {
      {{nan, 1, 0}, "a NaN at the step position keeps its place; later NaNs are skipped"},
      {{0.0, -0.0}, "signed zeros tie: the tie rule, not the sign, decides"},
      {{2, 2, 1}, "swaps carry earlier equal values behind later ones"},
      {{5}, "all equal"},
      {{nan}, "all NaN"},
      {{3, nan, -1, nan, 3, 7}, "NaN between equal values"},
  };
  for (const auto& c : cases) {
    for (std::size_t n : {std::size_t{65}, std::size_t{130}, std::size_t{257}}) {
      std::vector<double> in;
      while (in.size() < n) in.insert(in.end(), c.head.begin(), c.head.end());
      in.resize(n);
      for (Rule r : kRules) EXPECT_TRUE(Agrees<I>(r, in)) << Name(r) << " n=" << n << ": " << c.why;
    }
  }
}

TYPED_TEST(FastSort, ThousandsOfGeneratedInputsWithHeavyTies) {
  using I = TypeParam;
  Generator gen(20261222u + sizeof(I));
  // Sizes on both sides of the threshold of the fast path.
  for (int iter = 0; iter < 3000; ++iter) {
    const auto in = gen.Sample(gen.Size(0, 300));
    for (Rule r : kRules) {
      ASSERT_TRUE(Agrees<I>(r, in)) << Name(r) << " iteration " << iter << " n=" << in.size();
    }
  }
#ifdef STATSUITE_SLOW_BUILD
  const int medium = 10;
#else
  const int medium = 60;
#endif
  for (int iter = 0; iter < medium; ++iter) {
    const auto in = gen.Sample(gen.Size(1000, 4100));
    for (Rule r : kRules) ASSERT_TRUE(Agrees<I>(r, in)) << Name(r) << " n=" << in.size();
  }
}

TEST(FastSort, LargestShortCount) {
  // n = 32767, the largest 16-bit count: one input per sort (the literal
  // reference is quadratic, so the sanitized build uses a size just past the
  // largest power of two below it instead).
#ifdef STATSUITE_SLOW_BUILD
  const std::size_t n = 16385;
#else
  const std::size_t n = 32767;
#endif
  Generator gen(7u);
  for (Rule r : kRules) {
    const auto in = gen.Sample(n);
    EXPECT_TRUE(Agrees<short>(r, in)) << Name(r);
  }
}

}  // namespace
