#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "latent/factor.hpp"
#include "statsuite/latent.h"

namespace {

struct RotationCase {
  std::vector<double> F;  // n x m, column-major
  short n, m;
  std::vector<double> want;  // rotated loadings
  double tol;
  const char* why;
};

TEST(Varimax, KnownRotations) {
  const double c30 = std::cos(3.141592653589793 / 6), s30 = 0.5;
  const RotationCase cases[] = {
      {{0.3, -0.6, 0.9},
       3,
       1,
       {0.3, -0.6, 0.9},
       1e-15,
       "one factor: nothing to rotate, only normalised and back"},
      {{1, 1, 0, 0, 0, 0, 1, 1},
       4,
       2,
       {1, 1, 0, 0, 0, 0, 1, 1},
       0.0,
       "simple structure already: every angle is 0"},
      {{0.8 * c30, 0.7 * c30, -0.8 * s30, -0.7 * s30, 0.8 * s30, 0.7 * s30, 0.8 * c30, 0.7 * c30},
       4,
       2,
       {0.8, 0.7, 0, 0, 0, 0, 0.8, 0.7},
       1e-12,
       "simple structure turned by 30 degrees is turned back"},
      {{0.6, 0.6, 0.6, 0.6, 0.5, 0.5, -0.5, -0.5},
       4,
       2,
       {0.6, 0.6, 0.6, 0.6, 0.5, 0.5, -0.5, -0.5},
       1e-15,
       "num exactly 0: no rotation whatever the sign of den"},
      {{0, 0.8, 0.7, 0, 0, 0, 0, 0, 0, 0.8, 0.7, 0},
       6,
       2,
       {0, 0.8, 0.7, 0, 0, 0, 0, 0, 0, 0.8, 0.7, 0},
       0.0,
       "zero rows stay zero and do not disturb a simple structure"},
  };
  for (const auto& c : cases) {
    std::vector<double> F = c.F;
    ASSERT_EQ(Varimax(F.data(), c.n, c.m), 0) << c.why;
    for (size_t i = 0; i < F.size(); ++i)
      EXPECT_NEAR(F[i], c.want[i], c.tol) << c.why << ", element " << i;
  }
}

// Row norms, the products F·Fᵀ (an orthogonal rotation keeps them) and a
// stationary criterion: rotating the result again changes nothing.
TEST(Varimax, RotationIsOrthogonalAndStationary) {
  const short n = 6, m = 3;
  const std::vector<double> F0 = {0.70, 0.65,  0.60, 0.30,  0.25,  0.20,   //
                                  0.40, 0.35,  0.30, -0.55, -0.60, -0.50,  //
                                  0.10, -0.20, 0.15, 0.20,  -0.10, 0.30};
  std::vector<double> F = F0;
  ASSERT_EQ(Varimax(F.data(), n, m), 0);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      double before = 0.0, after = 0.0;
      for (int k = 0; k < m; ++k) {
        before += F0[i + n * k] * F0[j + n * k];
        after += F[i + n * k] * F[j + n * k];
      }
      EXPECT_NEAR(after, before, 1e-12) << "(" << i << ", " << j << ")";
    }
  }
  // Reference digits of the four sweeps, first factor.
  const double want[6] = {0.80945539121244048,  0.72638766876329397,   0.67781920361082504,
                          0.028486020219199971, -0.054581702229946162, -0.032555366757465259};
  for (int i = 0; i < n; ++i) EXPECT_NEAR(F[i], want[i], 1e-15) << "loading " << i;

  std::vector<double> again = F;
  ASSERT_EQ(Varimax(again.data(), n, m), 0);
  for (size_t i = 0; i < F.size(); ++i) EXPECT_NEAR(again[i], F[i], 1e-3) << "element " << i;
}

TEST(Varimax, SlowlyConvergingLoadingsConverge) {
  // Unstructured loadings, 47 variables on 8 factors, uniform in [-1, 1)
  // from a fixed 64-bit LCG: the criterion settles only after 1054 sweeps,
  // which must end in convergence, not in the sweep limit.
  std::uint64_t state = 5ULL * 1000003ULL + 21937ULL;
  const short n = 47, m = 8;
  std::vector<double> F(n * m);
  for (double& f : F) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    f = static_cast<double>(state >> 11) * 0x1p-52 - 1.0;
  }
  std::vector<double> norms(n, 0.0);
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < n; ++i) norms[i] += F[i + n * j] * F[i + n * j];
  ASSERT_EQ(Varimax(F.data(), n, m), 0);
  for (int i = 0; i < n; ++i) {
    double after = 0.0;
    for (int j = 0; j < m; ++j) after += F[i + n * j] * F[i + n * j];
    EXPECT_NEAR(after, norms[i], 1e-12) << "row " << i;
  }
}

TEST(Varimax, RowTooSmallToNormaliseKeepsItsLoadings) {
  // Row 0 has loadings (1e-170, 2e-170), whose squares underflow to a norm
  // of 0.  Its products vanish from every angle, so the other rows turn
  // exactly as beside a zero row, and row 0 is turned with them, keeping
  // its norm √5·1e-170 instead of being scaled back by 0.
  std::vector<double> tiny = {1e-170, 0.8, 0.7, 2e-170, 0.1, 0.2};
  std::vector<double> zero = {0.0, 0.8, 0.7, 0.0, 0.1, 0.2};
  ASSERT_EQ(Varimax(tiny.data(), 3, 2), 0);
  ASSERT_EQ(Varimax(zero.data(), 3, 2), 0);
  for (int i : {1, 2, 4, 5}) EXPECT_EQ(tiny[i], zero[i]) << "element " << i;
  EXPECT_EQ(zero[0], 0.0);
  EXPECT_EQ(zero[3], 0.0);
  const double a = tiny[0] * 1e170, b = tiny[3] * 1e170;
  EXPECT_NEAR(a * a + b * b, 5.0, 1e-12) << "row 0: " << tiny[0] << ", " << tiny[3];
}

TEST(Varimax, RejectedAndNonConvergentInput) {
  std::vector<double> F = {0.5, 0.5};
  EXPECT_EQ(Varimax(F.data(), 0, 2), -2) << "no variables";
  EXPECT_EQ(Varimax(F.data(), 2, 0), -2) << "no factors";
  EXPECT_EQ(Varimax(F.data(), 200, 200), -2) << "over 32,767 elements";
  EXPECT_EQ(F, (std::vector<double>{0.5, 0.5}));

  // The export refuses a NaN loading with F untouched; inside, a NaN
  // criterion (which can never converge) ends the sweeps at once with -3
  // rather than sweeping endlessly.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<double> G = {0.8, nan, 0.1, 0.2, 0.3, 0.4};
  EXPECT_EQ(Varimax(G.data(), 3, 2), -2);
  EXPECT_EQ(G[0], 0.8);
  EXPECT_EQ(latent::Varimax(G.data(), 3, 2), -3);
}

}  // namespace
