// Data on a baseline far from 0: every statistic here is invariant under a
// common shift of all observations, so shifting by 1e8 standard deviations
// must leave results and levels unchanged to 1e-8 relative.  The samples lie
// on a grid of 1/1024, so that the shifted values are exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "statsuite/meantest.h"

namespace {

using Vec = std::vector<double>;

// Values on a grid of 1/1024 in [-4, 4) (sd about 2.3), from a fixed
// integer sequence.
Vec GridSample(std::uint64_t seed, int n, double skew = 0) {
  Vec v(n);
  for (auto& x : v) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double u = static_cast<double>((seed >> 33) % 8192) / 1024 - 4;
    x = u + (skew != 0 && u > 2 ? std::ldexp(std::floor(u * u * skew * 1024), -10) : 0);
  }
  return v;
}
Vec Shifted(Vec v, double c) {
  for (auto& x : v) x += c;
  return v;
}

struct Outcome {
  double value, level;
};

using TwoSample = double (*)(const double*, short, const double*, short, double*);
using OneSample = double (*)(const double*, short, const double*, double*);

void ExpectSame(Outcome plain, Outcome offset, const char* name, int n) {
  EXPECT_NEAR(offset.value, plain.value, 1e-8 * std::fabs(plain.value)) << name << ", n = " << n;
  EXPECT_NEAR(offset.level, plain.level, 1e-8 * std::fabs(plain.level)) << name << ", n = " << n;
}

TEST(OffsetData, ShiftBy1e8StandardDeviationsChangesNothing) {
  const double shift = 2.5e8;  // about 1e8 standard deviations
  struct Two {
    const char* name;
    TwoSample f;
  } two[] = {{"StudentUnpairedTest", StudentUnpairedTest},
             {"WelchTest", WelchTest},
             {"CochranCoxTest", CochranCoxTest},
             {"PagurovaTest", PagurovaTest},
             {"FTest", FTest},
             {"CramerTest", CramerTest}};
  struct One {
    const char* name;
    OneSample f;
  } one[] = {{"StudentTest", StudentTest}, {"ChenTest", ChenTest}};
  for (int n : {5, 12, 200, 32767}) {
    const Vec x = GridSample(1 + n, n, 0.5), y = GridSample(7 + n, n - 2 > 2 ? n - 2 : 3);
    const Vec xs = Shifted(x, shift), ys = Shifted(y, shift);
    // Move y's mean a little so the t statistics are not near 0.
    const Vec y1 = Shifted(y, 0.75), y1s = Shifted(y, shift + 0.75);
    const short n1 = static_cast<short>(x.size()), n2 = static_cast<short>(y.size());
    for (const auto& t : two) {
      Outcome p{}, o{};
      p.value = t.f(x.data(), n1, y1.data(), n2, &p.level);
      o.value = t.f(xs.data(), n1, y1s.data(), n2, &o.level);
      ExpectSame(p, o, t.name, n);
    }
    for (const auto& t : one) {
      const double mu = 0.375, mus = shift + 0.375;  // exact after the shift
      Outcome p{}, o{};
      p.value = t.f(x.data(), n1, &mu, &p.level);
      o.value = t.f(xs.data(), n1, &mus, &o.level);
      ExpectSame(p, o, t.name, n);
    }
    EXPECT_NEAR(Transgression(xs.data(), n1, y1s.data(), n2),
                Transgression(x.data(), n1, y1.data(), n2),
                1e-8 * Transgression(x.data(), n1, y1.data(), n2))
        << "Transgression, n = " << n;
  }
}

TEST(OffsetData, PairedDifferencesOnABaseline) {
  // The differences x - y sit near 1e8; their one-pass n*Q - S^2 cancels.
  // Against the same differences near 0, t scales with the mean difference.
  const Vec d = GridSample(5, 40);
  Vec x(40), y(40, 0.0), x0(40);
  for (int i = 0; i < 40; ++i) {
    x[i] = 1e8 + d[i];
    x0[i] = d[i];
  }
  double level = 0, level0 = 0;
  const double t = StudentPairedTest(x.data(), 40, y.data(), &level);
  const double t0 = StudentPairedTest(x0.data(), 40, y.data(), &level0);
  // t = |mean| / se; the standard error is the same for both.
  double mean0 = 0;
  for (double v : d) mean0 += v;
  mean0 /= 40;
  EXPECT_NEAR(t / t0, (1e8 + mean0) / std::fabs(mean0), 1e-8 * (1e8 / std::fabs(mean0)));
}

TEST(OffsetData, ConstantSamplesOnABaselineHaveZeroVariance) {
  const Vec c(7, 1e8 + 0.1), y = Shifted(GridSample(3, 9), 1e8);
  const double mu = 1e8;
  double level = 0;
  EXPECT_EQ(StudentTest(c.data(), 7, &mu, &level), 0);
  EXPECT_EQ(level, 0.5);
  EXPECT_EQ(FTest(c.data(), 7, y.data(), 9, &level), 0);
  EXPECT_EQ(level, 0.5);
  EXPECT_EQ(Transgression(c.data(), 7, y.data(), 9), 0);
}

}  // namespace
