// Transforms of one value and the profile log-likelihood.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "normalize/normalize.hpp"

namespace {

using Transform = double (*)(double, double);

// Values that can be worked out by hand, chosen to reach the special parameters, where the general
// formula would divide by 0, as well as the general branches.
TEST(Transforms, SpecialValues) {
  struct Case {
    Transform f;
    // For Asinh and Zellner–Revankar the lambda column holds θ.
    double x, lambda, want;
    const char* why;
  } cases[] = {
      {normalize::BoxCoxTransform, 4, 0.5, 2, "(√4 − 1)/0.5"},
      {normalize::BoxCoxTransform, 5, 0, std::log(5.0), "λ = 0 is ln x"},
      {normalize::BoxCoxTransform, 2, -1, 0.5, "(1/2 − 1)/−1"},
      {normalize::YeoJohnsonTransform, -1, 0.5, -(std::pow(2.0, 1.5) - 1) / 1.5, "negative branch"},
      {normalize::YeoJohnsonTransform, 3, 0, std::log(4.0), "λ = 0, x >= 0: ln(x + 1)"},
      {normalize::YeoJohnsonTransform, -1, 2, -std::log(2.0), "λ = 2, x < 0: −ln(1 − x)"},
      {normalize::YeoJohnsonTransform, 1, 2, 1.5, "((1 + 1)² − 1)/2"},
      {normalize::YeoJohnsonTransform, 0, 0.7, 0, "zero maps to zero"},
      {normalize::ManlyTransform, 3.5, 0, 3.5, "λ = 0 is the identity"},
      {normalize::ManlyTransform, 1, 1, std::exp(1.0) - 1, "(e − 1)/1"},
      {normalize::AsinhTransform, 1, 1, std::log(1 + std::sqrt(2.0)), "asinh(1)"},
      {normalize::AsinhTransform, 2, 0.5, std::log(1 + std::sqrt(2.0)) / 0.5, "asinh(θx)/θ"},
      {normalize::ZellnerRevankarTransform, 2, 0.25, std::log(2.0) + 1, "ln x + θx²"},
      {normalize::JohnDraperTransform, 3, 0, std::log(4.0), "λ = 0: ln(a + 1)"},
      {normalize::JohnDraperTransform, -3, 0.5, -2, "−((√4) − 1)/0.5"},
  };
  // The tolerance is absolute; the wanted values are all below 4 in size, so 1e-12 allows for a
  // few rounding errors in pow and log but not for a wrong branch.
  for (const auto& c : cases) EXPECT_NEAR(c.f(c.x, c.lambda), c.want, 1e-12) << c.why;
}

TEST(Transforms, JohnDraperIsOdd) {
  // 0 takes the logarithmic case, while 1e-9 lies just beside it, where (a + 1)^λ − 1 cancels
  // heavily.
  for (double lambda : {-2.0, -0.3, 0.0, 1e-9, 0.5, 1.7}) {
    for (double x : {1e-12, 0.25, 1.0, 3.0, 250.0}) {
      // Exact equality, not nearness: whatever rounding error the transform makes at x must appear
      // unchanged, with the sign flipped, at −x.
      EXPECT_EQ(normalize::JohnDraperTransform(-x, lambda),
                -normalize::JohnDraperTransform(x, lambda))
          << "x=" << x << " lambda=" << lambda;
    }
  }
  EXPECT_EQ(normalize::JohnDraperTransform(-0.0, 0.5), 0) << "−0 takes the sign +1";
}

TEST(Transforms, AsinhHasNoSpecialCaseAtZero) {
  // An estimate does not meet this case, because its bracket for θ starts at 1e-7.
  EXPECT_TRUE(std::isnan(normalize::AsinhTransform(1, 0))) << "0/0";
}

// Parameters at which each transform is at most a shift, so the variance is that of the raw values
// and L = J − (n/2)·ln v reduces to −5·ln v.
TEST(ProfileLogLikelihood, ValuesOnOneToTen) {
  const std::vector<double> x = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The squared deviations from 5.5 add up to 82.5, and dividing by n − 1 = 9 gives 55/6.
  const double v = 55.0 / 6;  // the variance of 1 … 10, untransformed up to a shift
  struct Case {
    double (*ml)(const double*, short, double);
    double lambda, want;
    const char* why;
  } cases[] = {
      {normalize::BoxCoxML, 1, -5 * std::log(v), "λ = 1 is a shift: J = 0"},
      {normalize::BoxCoxML, 1, -11.0778686, "the same to the printed digits"},
      {normalize::ManlyML, 0, -5 * std::log(v), "λ = 0 is the identity, J = 0"},
      {normalize::JohnDraperML, 1, -5 * std::log(v), "λ = 1 is a shift for x >= 0"},
      {normalize::YeoJohnsonML, 1, -5 * std::log(v), "λ = 1 is the identity for x >= 0"},
  };
  // The tolerance is set by the row with a printed constant, which has seven decimals and so may
  // be off by 5e-8.
  for (const auto& c : cases) EXPECT_NEAR(c.ml(x.data(), 10, c.lambda), c.want, 1e-7) << c.why;
}

// Every family's log-likelihood, its Jacobian included, at general parameters
// and at the special cases of its transform.  References: NumPy with the
// simplified Jacobians ((λ − 1)·ln(x + 1), λ·x, …) and a two-pass variance.
TEST(ProfileLogLikelihood, EveryFamilyAtGeneralAndSpecialParameters) {
  // Box–Cox and Zellner–Revankar need x > 0 and get this sample; the other families get the mixed
  // one.
  const std::vector<double> positive = {0.4, 0.9, 1.3, 2.2, 3.7, 6.1};
  // Both signs are present so that one call runs both branches of Yeo–Johnson and adds up their
  // Jacobian terms.
  const std::vector<double> mixed = {-1.5, -0.2, 0.3, 0.9, 2.4, 4.0};
  struct Case {
    double (*ml)(const double*, short, double);
    const std::vector<double>* x;
    double lambda, want;
    const char* why;
  } cases[] = {
      {normalize::BoxCoxML, &positive, -0.5, -3.7825714532365726, "general λ"},
      {normalize::BoxCoxML, &positive, 0, -3.068914148921565, "λ = 0: the logarithm"},
      {normalize::AsinhML, &mixed, 0.5, -4.1822911718864955, "J = −0.5·Σ ln(1 + θ²x²)"},
      {normalize::AsinhML, &mixed, 1.5, -4.658124070270084, "larger scale"},
      {normalize::ZellnerRevankarML, &positive, 0.3, -5.063509868120005, "J = Σ ln(1/x + 2θx)"},
      {normalize::YeoJohnsonML, &mixed, 0, -5.104763088253862, "λ = 0: ln(x + 1) for x >= 0"},
      {normalize::YeoJohnsonML, &mixed, 0.5, -3.94877432188715, "both branches general"},
      {normalize::YeoJohnsonML, &mixed, 2, -6.934589814617455, "λ = 2: −ln(1 − x) for x < 0"},
      {normalize::JohnDraperML, &mixed, 0, -4.370287713949556, "λ = 0: J = Σ ln(1/(a + 1))"},
      {normalize::JohnDraperML, &mixed, 0.5, -4.022661973110731, "general λ, both signs"},
      {normalize::ManlyML, &mixed, -0.7, -6.4135432717780585, "J = Σ ln(e^(λx)) = λ·Σ x"},
  };
  // These parameters are either special cases or far from them, so the plain formulas lose few
  // digits and 1e-12 can be asked.
  for (const auto& c : cases) {
    EXPECT_NEAR(c.ml(c.x->data(), static_cast<short>(c.x->size()), c.lambda), c.want, 1e-12)
        << c.why;
  }
}

TEST(ProfileLogLikelihood, BoxCoxJacobianIsFormedOnce) {
  // (λ − 1)·Σ ln x: at λ = 0 on a sample whose logs are ±1, J = −Σ ln x = 0
  // and v is the variance of {−1, 1}.
  const std::vector<double> x = {std::exp(-1.0), std::exp(1.0)};
  // The logs −1 and 1 have mean 0 and squares adding up to 2; divided by n − 1 = 1 that gives v =
  // 2, so the result is −ln 2, about −0.693.
  EXPECT_NEAR(normalize::BoxCoxML(x.data(), 2, 0), -2 * (0.5 * std::log(2.0)), 1e-12);
}

}  // namespace

namespace {

TEST(ProfileLogLikelihood, KeepsThePlainFormulasNearZero) {
  // The exported log-likelihood uses (x^λ − 1)/λ even where it cancels (only
  // the estimates switch to the cancellation-free form).
  const std::vector<double> x = {0.3, 1.7, 2.2, 0.9, 4.1};
  // Here x^λ differs from 1 by about 1e-8, so the subtraction leaves only about half of the 16
  // digits. The noise is large enough to tell the plain form from the expm1 form.
  const double lambda = 1e-8;
  // Running sums of y, y² and ln x, gathered in a single pass.
  double S = 0, Q = 0, J = 0;
  for (double v : x) {
    const double y = (std::pow(v, lambda) - 1) / lambda;
    S += y;
    Q += y * y;
    J += std::log(v);
  }
  // The factor is applied once, after the loop. Multiplying each term instead could round
  // differently and break the exact comparison below.
  J = (lambda - 1) * J;
  // n = 5: the variance is (Q − S²/n)/(n − 1), and L = J − n·(½·ln v).
  const double want = J - 5 * (0.5 * std::log((Q - S * S / 5) / 4));
  // Bit-for-bit agreement holds only while this test does the same operations in the same order as
  // the library, so neither side can be rearranged alone, even into an algebraically equal form.
  EXPECT_EQ(normalize::BoxCoxML(x.data(), 5, lambda), want);
}

}  // namespace
