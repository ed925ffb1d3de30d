/*
 * Checks maximum likelihood factor analysis on small correlation matrices with known outcomes. One
 * test builds a matrix from chosen loadings and expects them back, first roughly, then to
 * reference digits, and finally through the likelihood equations. Others go through the statuses
 * 0, -2 and -3 and check the factor count reported with each, including the case where it is left
 * unwritten. The last runs one slow problem under a small step limit and then through the export,
 * which takes no limit argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "latent/factor.hpp"
#include "statsuite/latent.h"

namespace {

// Unit diagonal, R(i, j) = λi·λj: an exact one-factor structure.
std::vector<double> OneFactorMatrix(const std::vector<double>& lambda) {
  // Elements are stored by columns, R(i, j) at i + j·n. The loadings 0.9 and 0.8 give the
  // correlation 0.72; the diagonal is 1 instead of λi², and the difference is the uniqueness.
  const size_t n = lambda.size();
  std::vector<double> R(n * n);
  for (size_t j = 0; j < n; ++j) {
    for (size_t i = 0; i < n; ++i) R[i + j * n] = i == j ? 1.0 : lambda[i] * lambda[j];
  }
  return R;
}

TEST(MaximumLikelihood, RecoversOneFactorStructure) {
  const std::vector<double> lambda = {0.9, 0.8, 0.7, 0.6};
  const std::vector<double> R = OneFactorMatrix(lambda);
  std::vector<double> F(16), h(4), start(16);
  short nf = 0, m0 = 0;
  // The principal factors are kept in start so that the columns the iteration leaves alone can be
  // compared with them at the end.
  ASSERT_EQ(PrincipalFactor(R.data(), 4, start.data(), &m0), 0);
  ASSERT_EQ(MaximumLikelihood(R.data(), 4, F.data(), h.data(), 1, &nf), 0);
  ASSERT_EQ(nf, 1);
  // A factor and its negative reproduce the same correlations, so the comparison with lambda is
  // made up to sign. The reference digits below are compared without this correction and so fix
  // the sign too.
  const double sign = F[0] < 0 ? -1.0 : 1.0;
  for (int i = 0; i < 4; ++i) {
    // The tolerances leave room for the stopping rule: the first loading ends at 0.8974 instead of
    // 0.9, and its communality at 0.8054 instead of 0.81.
    EXPECT_NEAR(sign * F[i], lambda[i], 0.005) << "loading " << i;
    EXPECT_NEAR(h[i], lambda[i] * lambda[i], 0.01) << "communality " << i;
  }
  // Reference digits of the iteration (14 steps to a change < 0.001).
  const double want_F[4] = {0.89741942380975104, 0.80179842230918619, 0.70095202397561684,
                            0.60068778832826408};
  // With a single factor each communality is the square of its loading, for example 0.89742² =
  // 0.80536.
  const double want_h[4] = {0.80536162223102559, 0.64288071001750002, 0.49133373991551371,
                            0.36082581904670141};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(F[i], want_F[i], 1e-15) << "loading " << i;
    EXPECT_NEAR(h[i], want_h[i], 1e-15) << "communality " << i;
  }
  // Columns past the factor count keep the principal factors.
  for (int i = 4; i < 16; ++i) EXPECT_EQ(F[i], start[i]) << "element " << i;

  // The likelihood equations RΨ⁻¹Λ = Λ(1 + ΛᵀΨ⁻¹Λ) hold at the result to
  // the accuracy of the stopping rule.
  double theta = 0.0;
  // With one factor ΛᵀΨ⁻¹Λ is a single number, here about 7.47, with 1 - h[i] as the uniqueness of
  // variable i. The first variable alone contributes 0.8054 / 0.1946, about 4.14.
  for (int i = 0; i < 4; ++i) theta += F[i] * F[i] / (1.0 - h[i]);
  for (int i = 0; i < 4; ++i) {
    // lhs is element i of RΨ⁻¹Λ. For i = 0 both sides are near 0.8974 · 8.47 = 7.60, so the
    // tolerance of 0.01 is tight relative to them.
    double lhs = 0.0;
    for (int j = 0; j < 4; ++j) lhs += R[i + 4 * j] * F[j] / (1.0 - h[j]);
    EXPECT_NEAR(lhs, F[i] * (1.0 + theta), 0.01) << "equation " << i;
  }
}

TEST(MaximumLikelihood, FactorCountAndStatuses) {
  const std::vector<double> R3 = {1.0, 0.6, 0.3, 0.6, 1.0, 0.2, 0.3, 0.2, 1.0};
  // Eigenvalues 1.9, 1.9 and -0.8: two non-negative ones.
  const std::vector<double> indefinite = {1.0, 0.9, 0.9, 0.9, 1.0, -0.9, 0.9, -0.9, 1.0};
  // The eigenvalues are 1.8, 1.4, 0.4 and 0.4. Two principal factors therefore give every variable
  // the starting communality 0.45 + 0.35 = 0.8.
  const std::vector<double> blocks = {1.0, 0.6, 0.1, 0.1, 0.6, 1.0, 0.1, 0.1,
                                      0.1, 0.1, 1.0, 0.6, 0.1, 0.1, 0.6, 1.0};
  const std::vector<double> identity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Variable 0 (or 2) is uncorrelated with the others: its factor, of
  // eigenvalue 1, loads exactly 1 on it, so its communality is exactly 1.
  const std::vector<double> isolated_first = {1, 0, 0, 0, 1, 0.5, 0, 0.5, 1};
  // The eigenvalues are 1.5, 1 and 0.5, so k = 2 is needed to take in the factor of the isolated
  // variable; k = 1 would leave it out.
  const std::vector<double> isolated_last = {1, 0.5, 0, 0.5, 1, 0, 0, 0, 1};
  const struct {
    std::vector<double> R;
    short n, k;
    // The expected nf is listed for failures as well: once the iteration has a start, the factor
    // count is reported even when the status is -2 or -3.
    short status, nf;
    const char* why;
  } cases[] = {
      {R3, 3, 1, 0, 1, "one factor of three variables converges"},
      {R3, 3, 0, -2, 3, "k = 0 takes all m0 = 3 factors: communalities 1, Ψ singular"},
      {R3, 3, 5, -2, 3, "k >= m0 takes m0 as well"},
      {indefinite, 3, 0, 0, 2, "m0 counts the non-negative eigenvalues only"},
      {indefinite, 3, 3, 0, 2, "k = m0 is m0"},
      {{1.0, 0.5, 0.5, 1.0}, 2, 0, -2, 2, "communality 1 for the last variable"},
      {identity, 3, 1, -2, 1, "no common variance: ΛᵀΨ⁻¹Λ shrinks to singular"},
      {isolated_first, 3, 2, -2, 2, "a uniqueness of exactly 0 before the last variable is caught"},
      {isolated_last, 3, 2, -2, 2, "a uniqueness of exactly 0 for the last variable"},
      {blocks, 4, 2, -3, 2, "equal canonical roots: the estimates cycle between two states"},
  };
  for (const auto& c : cases) {
    std::vector<double> F(c.n * c.n), h(c.n);
    // No case expects -9, so a count that was never written fails the comparison.
    short nf = -9;
    EXPECT_EQ(MaximumLikelihood(c.R.data(), c.n, F.data(), h.data(), c.k, &nf), c.status) << c.why;
    EXPECT_EQ(nf, c.nf) << c.why;
  }
}

// With no factor to start from, the call returns -2 and leaves nf and h as they were, unlike the
// -2 cases above, which report a count. F is not checked.
TEST(MaximumLikelihood, NothingToFit) {
  const double negative = -1.0, empty = 1.0;
  double F = 5.0, h = 5.0;
  short nf = -9;
  EXPECT_EQ(MaximumLikelihood(&negative, 1, &F, &h, 0, &nf), -2) << "no non-negative eigenvalue";
  EXPECT_EQ(nf, -9);
  EXPECT_EQ(MaximumLikelihood(&empty, 0, &F, &h, 1, &nf), -2) << "no variables";
  EXPECT_EQ(nf, -9);
  // h is shared by both calls, so this one check covers them both.
  EXPECT_EQ(h, 5.0);
}

}  // namespace

TEST(MaximumLikelihood, SlowConvergenceIsNotCutShort) {
  // A two-factor correlation matrix of six variables that converges only
  // after more than 10000 steps (to a communality slightly above 1): every
  // problem gets up to 1000000 steps, so it ends with 0, not -3.
  const std::vector<double> R = {1,
                                 0.11303068024176122,
                                 0.64183468554296341,
                                 0.38574666166454996,
                                 0.60946015881558491,
                                 0.46215771472124628,
                                 0.11303068024176122,
                                 1,
                                 0.21066081209455775,
                                 0.29781792291445985,
                                 0.20489330223184166,
                                 0.32939918765481058,
                                 0.64183468554296341,
                                 0.21066081209455775,
                                 1,
                                 0.61389738700220142,
                                 0.46101766947160605,
                                 0.66029067557831167,
                                 0.38574666166454996,
                                 0.29781792291445985,
                                 0.61389738700220142,
                                 1,
                                 0.50452507802430246,
                                 0.86129680691981458,
                                 0.60946015881558491,
                                 0.20489330223184166,
                                 0.46101766947160605,
                                 0.50452507802430246,
                                 1,
                                 0.46393500643250113,
                                 0.46215771472124628,
                                 0.32939918765481058,
                                 0.66029067557831167,
                                 0.86129680691981458,
                                 0.46393500643250113,
                                 1};
  std::vector<double> F(36), h(6);
  short nf = 0;
  // The last argument is the step limit; reaching it without convergence gives -3.
  EXPECT_EQ(latent::MaximumLikelihood(R.data(), 6, F.data(), h.data(), 2, &nf,
                                      latent::kMaxLikelihoodMaxIterations),
            -3)
      << "the old bound of 10000 steps cut it short";
  // The same matrix and factor count now have to converge, which shows that the -3 above came from
  // the limit and not from a cycle.
  EXPECT_EQ(MaximumLikelihood(R.data(), 6, F.data(), h.data(), 2, &nf), 0);
  EXPECT_EQ(nf, 2);
  EXPECT_EQ(latent::MaxLikelihoodIterations(6, 2), 1000000);
  // Order 181 is the largest a matrix may have: 181² = 32,761 fits into 32,767 elements, while
  // 182² = 33,124 does not.
  EXPECT_EQ(latent::MaxLikelihoodIterations(181, 40), 1000000) << "the largest problems as well";
}
