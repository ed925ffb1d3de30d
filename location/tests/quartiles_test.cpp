// Quartiles as medians of halves and the interquartile range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "statsuite/location.h"

namespace {

using Vec = std::vector<double>;

// Checks Inter and InterRange on hand-worked samples, some of them unsorted, and then on lengths
// too short to give two halves. The first test also compares the input with a copy taken
// beforehand, so sorting the caller's array in place would fail it. Exact equality works because
// these quartiles and their differences are representable in binary.
TEST(Inter, MediansOfTheHalves) {
  struct Case {
    Vec x;
    double q1, q3;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8}, 2.5, 6.5, "even n: halves {1..4} and {5..8}"},
      {{7, 1, 6, 2, 5, 3, 4}, 2, 6, "odd n: the median 4 belongs to neither half"},
      {{9, 1}, 1, 9, "n = 2: halves of one value each"},
      {{3, 3, 3, 3, 3}, 3, 3, "all values equal"},
      {{1, 2, 3, 4, 100, 200}, 2, 100, "halves of three: their middle values"},
  };
  for (const auto& c : cases) {
    const Vec before = c.x;
    const short n = static_cast<short>(c.x.size());
    double q1 = 0, q3 = 0;
    Inter(c.x.data(), n, &q1, &q3);
    EXPECT_EQ(q1, c.q1) << c.why;
    EXPECT_EQ(q3, c.q3) << c.why;
    EXPECT_EQ(InterRange(c.x.data(), n), c.q3 - c.q1) << c.why;
    EXPECT_EQ(c.x, before) << c.why;
  }
}

TEST(Inter, FewerThanTwoValuesGiveNaN) {
  const double x[] = {5};
  for (short n : {1, 0, -2}) {
    // Starting from 0 shows that the NaN was really written.
    double q1 = 0, q3 = 0;
    Inter(x, n, &q1, &q3);
    EXPECT_TRUE(std::isnan(q1) && std::isnan(q3)) << n;
    EXPECT_TRUE(std::isnan(InterRange(x, n))) << n;
  }
}

}  // namespace
