/*
 * Checks SingularValueDecomposition on column-major matrices against small exact factors, stored
 * reference digits, LAPACK values and the rotations of A. Decompose sizes the outputs and calls
 * the export, and Product multiplies them back for comparison with the input. A singular input
 * returns -2 but still fills S, so the singular-value tests read S whatever the status, while the
 * generated matrices are multiplied back only after status 0. The random generator has a fixed
 * seed, so a trial number identifies the same matrix on a repeated run with the same library.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "statsuite/trendfit.h"
#include "trendfit/decompositions.hpp"

namespace {

// U is m x n, S and V are n x n, all by columns, so singular value k sits at S[k·(n + 1)].
struct Decomposition {
  short status;
  std::vector<double> U, S, V;
};

Decomposition Decompose(const std::vector<double>& A, short m, short n) {
  Decomposition d{0, std::vector<double>(m * n), std::vector<double>(n * n),
                  std::vector<double>(n * n)};
  d.status = SingularValueDecomposition(A.data(), m, n, d.U.data(), d.S.data(), d.V.data());
  return d;
}

// U·S·Vᵀ, m x n.
std::vector<double> Product(const Decomposition& d, short m, short n) {
  std::vector<double> A(m * n, 0.0);
  // Sums over the whole of S and not just its diagonal, so a value left off the diagonal would
  // spoil the product.
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j)
      for (int k = 0; k < n; ++k)
        for (int l = 0; l < n; ++l)
          A[i + m * j] += d.U[i + m * k] * d.S[k + n * l] * d.V[j + n * l];
  return A;
}

// The expected signs follow from U = A·(S·Vᵀ)⁻¹. For A = (−2), AᵀA = 4 gives σ = 2 and V = 1,
// hence U = −2/2 = −1.
TEST(SingularValueDecomposition, SmallExactCases) {
  const struct {
    std::vector<double> A;
    short m, n;
    std::vector<double> U, S, V;
    const char* why;
  } cases[] = {
      {{3, 0, 0, 4},
       2,
       2,
       {0, 1, 1, 0},
       {4, 0, 0, 3},
       {0, 1, 1, 0},
       "diag(3, 4): the larger singular value first, columns exchanged"},
      {{3, 4}, 2, 1, {0.6, 0.8}, {5}, {1}, "one column: σ = |a|, U = a/σ"},
      {{-2}, 1, 1, {-1}, {2}, {1}, "1 x 1: the sign goes to U"},
  };
  for (const auto& c : cases) {
    const Decomposition d = Decompose(c.A, c.m, c.n);
    ASSERT_EQ(d.status, 0) << c.why;
    for (size_t i = 0; i < c.U.size(); ++i)
      EXPECT_NEAR(d.U[i], c.U[i], 1e-15) << c.why << ", U " << i;
    for (size_t i = 0; i < c.S.size(); ++i)
      EXPECT_NEAR(d.S[i], c.S[i], 1e-15) << c.why << ", S " << i;
    for (size_t i = 0; i < c.V.size(); ++i)
      EXPECT_NEAR(d.V[i], c.V[i], 1e-15) << c.why << ", V " << i;
  }
}

TEST(SingularValueDecomposition, GeneralMatrix) {
  // Four observations of three variables.
  const std::vector<double> A = {2.0, 1.0, 0.5, -1.0, 0.0, 3.0, 1.0, 2.0, 1.0, -1.0, 4.0, 0.5};
  const Decomposition d = Decompose(A, 4, 3);
  ASSERT_EQ(d.status, 0);
  // Reference digits of the decomposition; they agree with an
  // independent SVD (4.43416915, 3.63777752, 2.3674287) to 1e-8.
  const double sigma[3] = {4.434169152387095, 3.6377775196698288, 2.367428699117154};
  // Negating a column of both U and V gives an equally valid decomposition, so these digits also
  // pin the sign the routine gives the first pair.
  const double v0[3] = {0.2102268555109389, 0.3746750320971556, 0.9030079122272286};
  const double u0[4] = {0.2984689076501813, 0.09725475613464607, 0.9227929671015698,
                        0.223407617245204};
  // With n = 3 the diagonal elements are 0, 4 and 8.
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(d.S[k * 4], sigma[k], 1e-14) << "σ" << k;
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(d.V[i], v0[i], 1e-14) << "V(" << i << ", 0)";
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(d.U[i], u0[i], 1e-14) << "U(" << i << ", 0)";
  EXPECT_EQ(d.S[1], 0.0) << "column 0 of S is cleared below the diagonal";
  EXPECT_EQ(d.S[2], 0.0);

  // U·S·Vᵀ gives A back (U is A·(S·Vᵀ)⁻¹), and V is orthogonal.
  const std::vector<double> back = Product(d, 4, 3);
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(back[i], A[i], 1e-12) << "element " << i;
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      double dot = 0.0;
      // Dot product of columns a and b of V: 1 for a column with itself, 0 for two different ones.
      for (int i = 0; i < 3; ++i) dot += d.V[i + 3 * a] * d.V[i + 3 * b];
      EXPECT_NEAR(dot, a == b ? 1.0 : 0.0, 1e-12) << "VᵀV(" << a << ", " << b << ")";
    }
  }
}

// A zero singular value leaves S·Vᵀ without an inverse, hence status -2, yet S must still be
// right. In the first case the squares sum to 14 + 49·14 = 700 and the rank is 1, so σ₀ = √700.
TEST(SingularValueDecomposition, RankDeficientMatrices) {
  const struct {
    std::vector<double> A;
    short m, n;
    double largest;
    const char* why;
  } cases[] = {
      {{1, 2, 3, 7, 14, 21},
       3,
       2,
       std::sqrt(700.0),
       "second column 7 times the first: the eigenvalue 0 of AᵀA rounds to -3.6e-15"},
      {{1, 2, 3, 4, 1, 0, 1, 0, 2, 2, 4, 4}, 4, 3, -1.0, "third column the sum of the others"},
      {{1, 2}, 1, 2, std::sqrt(5.0), "fewer observations than variables"},
      {{0, 0, 0, 0}, 2, 2, 0.0, "zero matrix"},
  };
  for (const auto& c : cases) {
    const Decomposition d = Decompose(c.A, c.m, c.n);
    EXPECT_EQ(d.status, -2) << c.why;
    // A negative value marks a case with no reference for σ₀; 0 is a real expectation, used by the
    // zero matrix.
    if (c.largest >= 0.0) {
      EXPECT_NEAR(d.S[0], c.largest, 1e-12) << c.why;
    }
    // The zero singular value comes from the rotations of A: a rounding
    // residue of a few ε·σ₀ (0 for the zero matrix), never NaN.
    const int last = (c.n - 1) * (c.n + 1);
    EXPECT_GE(d.S[last], 0.0) << c.why;
    // The bound is relative above σ₀ = 1 and absolute below it: about 2.6e-14 for √700, and 1e-15
    // for the zero matrix, where a purely relative bound would be 0.
    EXPECT_LE(d.S[last], 1e-15 * (d.S[0] > 1 ? d.S[0] : 1)) << c.why << ": smallest σ";
  }
}

// Singular values by LAPACK's dgesdd (numpy.linalg.svd 1.24, Debian's
// python3-numpy) for matrices whose entries are exact or correctly rounded
// doubles.  Through the eigenvalues of AᵀA the small ones lost most of their
// digits (Hilbert columns: σ₅ 2.5e-5 for 5.2e-7); every one must be within
// 1e-12·σ₀ of the reference.
struct Reference {
  const char* name;
  std::vector<double> A;
  short m, n;
  // Holds n values in descending order, even when m < n: the 2 x 3 case has rank at most 2, so its
  // third value is 0.
  std::vector<double> sigma;
};

// Neighbouring columns are nearly parallel, so the singular values fall off quickly although no
// column is small.
std::vector<double> Hilbert(short m, short n) {
  std::vector<double> A(m * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i) A[i + m * j] = 1.0 / (i + j + 1);
  return A;
}
// A(i, j) = (i/8)^j by repeated multiplication (exact).
std::vector<double> Vandermonde(short m, short n) {
  // The powers stay exact because i/8 is a binary fraction and the largest numerator used, 11⁶ =
  // 1,771,561, fits easily in a double.
  std::vector<double> A(m * n);
  for (int i = 0; i < m; ++i) {
    double p = 1.0;
    for (int j = 0; j < n; ++j) {
      A[i + m * j] = p;
      p *= i / 8.0;
    }
  }
  return A;
}
std::vector<double> ScaledColumns() {
  std::vector<double> A(24);
  // The scales are powers of two and the factors whole numbers from 1 to 5, so the entries are
  // exact. Row 1, column 2 has 13 mod 5 = 3, giving 4·2⁻²⁰.
  const double scale[3] = {1.0, 1.0 / 1024, 1.0 / 1048576};
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 3; ++j) A[i + 8 * j] = (1 + (7 * i + 3 * j) % 5) * scale[j];
  return A;
}

TEST(SingularValueDecomposition, EverySingularValueWithinE12OfLapack) {
  const Reference cases[] = {
      {"Hilbert 9x9, first six columns",
       Hilbert(9, 6),
       9,
       6,
       {1.6684331941591775, 0.2773726800377167, 0.022237220315310873, 0.0010846928251766841,
        3.2437879873785215e-05, 5.2348642274070048e-07}},
      {"Hilbert 9x9",
       Hilbert(9, 9),
       9,
       9,
       {1.7258826609018467, 0.32163312229920676, 0.031038925781268302, 0.0019789338602159024,
        8.7580850514589365e-05, 2.6730134106042807e-06, 5.3856133487376228e-08,
        6.4609052860388733e-10, 3.4996815207364465e-12}},
      {"Vandermonde 12x7 at t = i/8",
       Vandermonde(12, 7),
       12,
       7,
       {12.563162459793936, 3.3011910386563805, 1.23203352445835, 0.32640696117826778,
        0.06651213702661235, 0.0098998465569243334, 0.00090963573570104924}},
      {"rank 3 of 4 columns (column 2 = column 0 + column 1)",
       {1, 2, 3, 4, 5, 2, 0, 1, 3, 1, 3, 2, 4, 7, 6, 1, 1, 0, 2, 5},
       5,
       4,
       {14.175418557624525, 3.2642959019252396, 1.8444188734743314, 5.6081992655415284e-16}},
      {"columns scaled by 1, 2^-10, 2^-20",
       ScaledColumns(),
       8,
       3,
       {9.4868351272986526, 0.0060427738861248944, 4.9901475321984716e-06}},
      {"6x3 full rank (well conditioned)",
       {2.0, 1.0, 0.5, 3.0, 1.5, 2.5, 1.0, 0.0, 2.0, 1.0, 3.0, 0.5, 0.5, 2.5, 1.0, 0.0, 1.0, 2.0},
       6,
       3,
       {6.1174988433442081, 2.7192481029611795, 2.383673143747755}},
      {"2x3, fewer rows", {1, 4, 2, 5, 3, 6}, 2, 3, {9.5080320006957244, 0.77286963567348432, 0}},
  };
  for (const auto& c : cases) {
    // The status is not checked, because the rank 3 and 2 x 3 cases are singular and only their
    // singular values matter here.
    const Decomposition d = Decompose(c.A, c.m, c.n);
    for (int k = 0; k < c.n; ++k)
      EXPECT_NEAR(d.S[k * (c.n + 1)], c.sigma[k], 1e-12 * c.sigma[0]) << c.name << ", σ" << k;
  }
}

// Generated matrices whose column scales spread over up to 16 decades: the
// export's singular values (by whichever route it takes) agree with the
// rotations of A to 1e-12·σ₀, and U·S·Vᵀ gives A back.
TEST(SingularValueDecomposition, AgreesWithRotationsOfAOnGeneratedMatrices) {
  std::mt19937 gen(5);
  std::uniform_int_distribution<int> entry(-64, 64), rows(1, 14), cols(1, 8), decades(0, 16);
  for (int trial = 0; trial < 400; ++trial) {
    const short m = static_cast<short>(rows(gen)), n = static_cast<short>(cols(gen));
    const int spread = decades(gen);
    std::vector<double> A(m * n);
    for (int j = 0; j < n; ++j) {
      // Scales fall evenly in the exponent: spread 12 over four columns gives 1, 1e-4, 1e-8 and
      // 1e-12. A single column divides by 1, which avoids 0/0.
      const double scale = std::pow(10.0, -spread * j / (n > 1 ? n - 1.0 : 1.0));
      for (int i = 0; i < m; ++i) A[i + m * j] = entry(gen) / 16.0 * scale;
    }
    // Trials 3, 10, 17 and so on get the dependent column. With n = 2 both terms are column 0, so
    // the last column is twice the first.
    if (trial % 7 == 3 && n > 1) {  // an exactly dependent column
      for (int i = 0; i < m; ++i) A[i + m * (n - 1)] = A[i] + A[i + m * (n - 2)];
    }
    const Decomposition d = Decompose(A, m, n);
    std::vector<double> S(n * n), V(n * n);
    ASSERT_EQ(trendfit::SingularValuesByRotationsOfA(A.data(), m, n, S.data(), V.data()), 0);
    // If A is zero the tolerance is 0 too, and both routes must give exactly 0.
    for (int k = 0; k < n; ++k)
      ASSERT_NEAR(d.S[k * (n + 1)], S[k * (n + 1)], 1e-12 * S[0])
          << "trial " << trial << " " << m << "x" << n << " spread " << spread << " σ" << k;
    // U comes from an inverse and means nothing when that failed. A wide spread of singular values
    // costs digits in the inverse, so the bound here is looser than the one for S.
    if (d.status == 0) {
      const std::vector<double> back = Product(d, m, n);
      for (int i = 0; i < m * n; ++i)
        ASSERT_NEAR(back[i], A[i], 1e-9 * (S[0] > 0 ? S[0] : 1)) << "trial " << trial;
    }
  }
}

// 200 x 200 is 40,000 elements, while the buffers hold four, so the sizes have to be refused
// before any element is read or written.
TEST(SingularValueDecomposition, RejectedSizes) {
  std::vector<double> A(4, 1.0), U(4, 9.0), S(4, 9.0), V(4, 9.0);
  EXPECT_EQ(SingularValueDecomposition(A.data(), 0, 2, U.data(), S.data(), V.data()), -2);
  EXPECT_EQ(SingularValueDecomposition(A.data(), 2, 0, U.data(), S.data(), V.data()), -2);
  EXPECT_EQ(SingularValueDecomposition(A.data(), 200, 200, U.data(), S.data(), V.data()), -2)
      << "over 32,767 elements";
  EXPECT_EQ(S, std::vector<double>(4, 9.0)) << "nothing written";
}

}  // namespace
