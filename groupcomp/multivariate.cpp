// Two-sample tests on p-variate observations: Kullback's test of equal
// covariance matrices, and Hotelling's and James' tests of equal mean
// vectors (pooled, and separate covariance matrices).  X1 (n1 x p) and
// X2 (n2 x p) are stored by columns, one contiguous run per variable.
#include "groupcomp/multivariate.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "numcore/correlation_columns.hpp"
#include "numcore/crout_determinant.hpp"
#include "numcore/matrix.hpp"
#include "numcore/ranking.hpp"
#include "numcore/sums.hpp"

namespace groupcomp {

std::vector<double> CovarianceMatrix(const double* X, short n, short p) {
  std::vector<double> S(static_cast<std::size_t>(p) * p);
  const numcore::CentredColumns<short> columns(X, n, p);
  numcore::CovarianceMatrix(columns, p, S.data());
  return S;
}

double QuadraticForm(const double* d, const double* V, short p) {
  std::vector<double> row(p);
  numcore::MatMulTransA<short>(d, V, row.data(), 1, p, p);
  double q = 0;
  numcore::MatMul<short>(row.data(), d, &q, 1, p, 1);
  return q;
}

namespace {

// Each variable's values summed in order and divided by n.
std::vector<double> ColumnMeans(const double* X, short n, short p) {
  std::vector<double> m(p);
  for (int v = 0; v < p; ++v)
    m[v] = numcore::VectorSum(X + static_cast<std::ptrdiff_t>(v) * n, n) / n;
  return m;
}

// W = X'X - n m m': the cross product by MatMulTransA, the outer product by
// MatMulTransB, scaled by -n and added.  *cancelled is set when a diagonal
// element lost its digits to the subtraction ((X'X)_vv more than 4096 times
// W_vv: a variable far from 0 beside its spread, or constant).
std::vector<double> CentredCrossProducts(const double* X, short n, short p,
                                         const std::vector<double>& m, bool* cancelled) {
  const short pp = static_cast<short>(p * p);
  std::vector<double> W(pp);
  std::vector<double> outer(pp);
  numcore::MatMulTransA<short>(X, X, W.data(), p, n, p);
  std::vector<double> raw(p);
  for (int v = 0; v < p; ++v) raw[v] = W[static_cast<std::size_t>(v) * (p + 1)];
  numcore::MatMulTransB<short>(m.data(), m.data(), outer.data(), p, 1, p);
  numcore::VectorScale(outer.data(), pp, -static_cast<double>(n));
  numcore::VectorAdd(W.data(), outer.data(), pp);
  for (int v = 0; v < p; ++v) {
    if (numcore::Cancelled(W[static_cast<std::size_t>(v) * (p + 1)], raw[v])) *cancelled = true;
  }
  return W;
}

// W by ShiftedCrossProducts for every pair of variables (the sound form
// where CentredCrossProducts cancels).
std::vector<double> ShiftedCrossProductMatrix(const double* X, short n, short p) {
  std::vector<double> W(static_cast<std::size_t>(p) * p);
  for (int a = 0; a < p; ++a) {
    for (int b = 0; b < p; ++b) {
      W[static_cast<std::size_t>(b) * p + a] = numcore::ShiftedCrossProducts(
          X + static_cast<std::ptrdiff_t>(a) * n, X + static_cast<std::ptrdiff_t>(b) * n, n);
    }
  }
  return W;
}

// The two samples' centred cross-product matrices W1, W2 and the difference
// d of their mean vectors.  Where a one-pass W cancels, both W come from
// ShiftedCrossProductMatrix and d from means about each variable's first
// value in X1, so that offset data keep the digits of W and of d.
struct TwoSampleMoments {
  std::vector<double> W1, W2, d;
};
TwoSampleMoments Moments(const double* X1, const double* X2, short n1, short n2, short p) {
  const std::vector<double> m1 = ColumnMeans(X1, n1, p);
  const std::vector<double> m2 = ColumnMeans(X2, n2, p);
  bool cancelled = false;
  TwoSampleMoments t;
  t.W1 = CentredCrossProducts(X1, n1, p, m1, &cancelled);
  t.W2 = CentredCrossProducts(X2, n2, p, m2, &cancelled);
  t.d.resize(p);
  if (!cancelled) {
    for (int v = 0; v < p; ++v) t.d[v] = m1[v] - m2[v];
    return t;
  }
  t.W1 = ShiftedCrossProductMatrix(X1, n1, p);
  t.W2 = ShiftedCrossProductMatrix(X2, n2, p);
  for (int v = 0; v < p; ++v) {
    const double* x1 = X1 + static_cast<std::ptrdiff_t>(v) * n1;
    const double* x2 = X2 + static_cast<std::ptrdiff_t>(v) * n2;
    t.d[v] = numcore::MeanAbout(x1, n1, x1[0]) - numcore::MeanAbout(x2, n2, x1[0]);
  }
  return t;
}

// d' M^-1 d, or NaN when M cannot be inverted.
double MeanDistance(const std::vector<double>& M, const std::vector<double>& d, short p) {
  std::vector<double> inverse(M.size());
  if (numcore::MatInvertRelative<short>(M.data(), inverse.data(), p) != 0) return kNaN;
  return QuadraticForm(d.data(), inverse.data(), p);
}

}  // namespace

// (n1 - 1) ln(|S|/|S1|) + (n2 - 1) ln(|S|/|S2|), S1 and S2 the covariance
// matrices by Cov and S = ((n1 - 1) S1 + (n2 - 1) S2) / (n1 + n2 - 2); the
// determinants by Krauth in the order |S|, |S1|, |S2|.  A determinant that
// is not positive leaves the logarithms without a value: NaN.
double Kullback(const double* X1, const double* X2, short n1, short n2, short p) {
  std::vector<double> S1 = CovarianceMatrix(X1, n1, p);
  std::vector<double> S2 = CovarianceMatrix(X2, n2, p);
  std::vector<double> S(S1.size());
  const double df1 = n1 - 1;
  const double df2 = n2 - 1;
  const double df = n1 + n2 - 2;
  for (std::size_t i = 0; i < S.size(); ++i) S[i] = (df1 * S1[i] + df2 * S2[i]) / df;
  const double det = numcore::CroutDeterminant(S.data(), p);
  const double det1 = numcore::CroutDeterminant(S1.data(), p);
  const double det2 = numcore::CroutDeterminant(S2.data(), p);
  if (!(det > 0 && det1 > 0 && det2 > 0)) return kNaN;
  return df1 * std::log(det / det1) + df2 * std::log(det / det2);
}

// |n1 (n2 D^2 / (n1 + n2))| with D^2 = d' S^-1 d, S = (W1 + W2) / (n1 + n2 - 2).
double Hotelling(const double* X1, const double* X2, short n1, short n2, short p) {
  TwoSampleMoments t = Moments(X1, X2, n1, n2, p);
  std::vector<double>& S = t.W1;
  numcore::VectorAdd(S.data(), t.W2.data(), static_cast<short>(p * p));
  const double df = n1 + n2 - 2;
  for (double& s : S) s = s / df;
  const double d2 = MeanDistance(S, t.d, p);
  return std::fabs(n1 * (n2 * d2 / (n1 + n2)));
}

// |n1 (n1 D_J / (n1 + n2))| with D_J = d' U^-1 d, U = W1/n1 + W2/n2 (each
// cross-product matrix divided by its own sample size).
double JamesSue(const double* X1, const double* X2, short n1, short n2, short p) {
  const TwoSampleMoments t = Moments(X1, X2, n1, n2, p);
  std::vector<double> U(t.W1.size());
  for (std::size_t i = 0; i < U.size(); ++i) U[i] = t.W1[i] / n1 + t.W2[i] / n2;
  const double dj = MeanDistance(U, t.d, p);
  return std::fabs(n1 * (n1 * dj / (n1 + n2)));
}

bool TwoSamplesUsable(short n1, short n2, short p, short min_size) {
  if (n1 < min_size || n2 < min_size || p < 1) return false;
  const long total = static_cast<long>(n1) + n2;
  const long pp = static_cast<long>(p) * p;
  return total <= kMaxObservations && pp <= kMaxObservations;
}

}  // namespace groupcomp
