// SingularValueDecomposition: A = U·S·Vᵀ through the eigen-decomposition of
// the cross-product matrix AᵀA.  V holds its eigenvectors, the singular
// values are the square roots of its eigenvalues, and U = A·(S·Vᵀ)⁻¹.
//
// Forming AᵀA squares the condition number: an eigenvalue of AᵀA carries an
// absolute error of about ε·‖A‖², so a singular value σ comes out with an
// error of about ε·σ₀²/σ, all digits of the small ones when the spread is
// wide.  The eigen-decomposition is kept wherever its error bound puts every
// σ within 1e-12·σ₀ of the exact value; otherwise S and V come from
// one-sided Jacobi rotations of A itself, which determine every σ to a few
// ε·σ₀ whatever the conditioning.  U is formed the same way in both cases.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/eigen.hpp"
#include "numcore/lanes.hpp"
#include "numcore/matrix.hpp"
#include "numcore/parallel.hpp"
#include "numcore/product.hpp"
#include "statsuite/trendfit.h"
#include "trendfit/decompositions.hpp"

namespace trendfit {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// The accuracy every singular value must reach, relative to σ₀.
constexpr double kSingularValueAccuracy = 1e-12;

// The serial sums over the rotated columns x and y that a later pass would
// form: Σ x_i·next_i and the sums of squares of x and y, each from 0 in
// ascending i.
struct RotatedSums {
  double product = 0, squares_x = 0, squares_y = 0;
};

// x ← c·x − s·y and y ← s·x + c·y over rows from .. count−1, W rows at a
// time (each lane rounds as the scalar expression does).
template <int W>
NUMCORE_INLINE void RotateRest(double* x, double* y, std::ptrdiff_t from, std::ptrdiff_t count,
                               double c, double s) {
  using L = numcore::detail::Lanes<W>;
  typename L::Vec cc, ss, a, b;
  L::Splat(c, cc);
  L::Splat(s, ss);
  std::ptrdiff_t i = from;
  for (; i + W <= count; i += W) {
    L::Load(x + i, a);
    L::Load(y + i, b);
    L::Store(x + i, cc * a - ss * b);
    L::Store(y + i, ss * a + cc * b);
  }
  for (; i < count; ++i) {
    const double a = x[i], b = y[i];
    x[i] = c * a - s * b;
    y[i] = s * a + c * b;
  }
}

// The rotation of columns x and y (count rows) and of the columns vx and vy
// of V (vcount rows) by the same c and s, as RotateRest forms each; V's
// rows go along in the same loop, where its latency-bound sums leave room.
// With kSums, the new columns' sums as well (the product only with
// kProduct), their terms formed in the lanes and added one by one.
template <int W, bool kSums, bool kProduct>
NUMCORE_INLINE RotatedSums RotateColumnsLanes(double* x, double* y, std::ptrdiff_t count,
                                              double* vx, double* vy, std::ptrdiff_t vcount,
                                              double c, double s, const double* next) {
  using L = numcore::detail::Lanes<W>;
  typename L::Vec cc, ss, a, b, z;
  L::Splat(c, cc);
  L::Splat(s, ss);
  double g = 0, sx = 0, sy = 0;
  std::ptrdiff_t i = 0;
  for (; i + W <= count; i += W) {
    L::Load(x + i, a);
    L::Load(y + i, b);
    const typename L::Vec u = cc * a - ss * b, v = ss * a + cc * b;
    L::Store(x + i, u);
    L::Store(y + i, v);
    if (i + W <= vcount) {
      L::Load(vx + i, a);
      L::Load(vy + i, b);
      L::Store(vx + i, cc * a - ss * b);
      L::Store(vy + i, ss * a + cc * b);
    }
    if constexpr (kProduct) {
      L::Load(next + i, z);
      const typename L::Vec un = u * z;
#pragma GCC unroll 4
      for (int l = 0; l < W; ++l) g += un[l];
    }
    if constexpr (kSums) {
      const typename L::Vec uu = u * u, vv = v * v;
#pragma GCC unroll 4
      for (int l = 0; l < W; ++l) {
        sx += uu[l];
        sy += vv[l];
      }
    }
  }
  // V's rows from the first that the loop left.
  RotateRest<W>(vx, vy, i <= vcount ? i : vcount - vcount % W, vcount, c, s);
  for (; i < count; ++i) {
    const double a = x[i], b = y[i];
    x[i] = c * a - s * b;
    y[i] = s * a + c * b;
    if constexpr (kProduct) g += x[i] * next[i];
    if constexpr (kSums) {
      sx += x[i] * x[i];
      sy += y[i] * y[i];
    }
  }
  return {g, sx, sy};
}

// RotateColumnsLanes four lanes wide, for processors with AVX2, and two.
template <bool kSums, bool kProduct>
NUMCORE_AVX2 RotatedSums RotateColumnsAvx2(double* x, double* y, std::ptrdiff_t count, double* vx,
                                           double* vy, std::ptrdiff_t vcount, double c, double s,
                                           const double* next) {
  return RotateColumnsLanes<4, kSums, kProduct>(x, y, count, vx, vy, vcount, c, s, next);
}

template <bool kSums, bool kProduct>
RotatedSums RotateColumns(int lanes, double* x, double* y, std::ptrdiff_t count, double* vx,
                          double* vy, std::ptrdiff_t vcount, double c, double s,
                          const double* next) {
  if (lanes == 4)
    return RotateColumnsAvx2<kSums, kProduct>(x, y, count, vx, vy, vcount, c, s, next);
  return RotateColumnsLanes<2, kSums, kProduct>(x, y, count, vx, vy, vcount, c, s, next);
}

// Right singular vectors and singular values of A (m x n) by one-sided
// Jacobi rotations of a copy W of A: pairs of columns are rotated until
// every pair is orthogonal to m·ε of the product of their norms; a column
// whose norm falls below ε·‖A‖_F counts as zero and is left.  Writes
// σ_j = ‖w_j‖ in decreasing order (the first of equal ones first) on the
// diagonal of S, zeros off it, and the rotations' product, its columns
// sorted with σ, to V.  kNoConvergence after kSweeps sweeps.  The
// rotations run `lanes` rows at a time (4 needs AVX2), as the processor
// allows where 0; every width gives the same bits.
short OneSidedJacobi(const double* A, short m, short n, double* S, double* V,
                     const std::atomic<bool>* stop = nullptr, int lanes = 0) {
  if (lanes == 0) lanes = numcore::detail::HasAvx2() ? 4 : 2;
  constexpr int kSweeps = 80;
  const std::ptrdiff_t rows = m;
  std::vector<double> W(A, A + rows * n), sigma(n);
  numcore::MatIdentity(V, n);
  const double tolerance = m * kEpsilon;
  double total = 0;
  for (double w : W) total += w * w;
  const double negligible = kEpsilon * kEpsilon * total;
  // A column's sum of squares is formed once, when first asked for, and
  // then by each rotation that changes the column, on the way: an unchanged
  // column gives the same sum, bit for bit.
  std::vector<double> squares_of(n);
  std::vector<char> current(n, 0);
  const auto squares = [&](short j) {
    if (!current[j]) {
      const double* w = W.data() + j * rows;
      double sum = 0;
      for (std::ptrdiff_t i = 0; i < rows; ++i) sum += w[i] * w[i];
      squares_of[j] = sum;
      current[j] = 1;
    }
    return squares_of[j];
  };
  // The product of column p with a later column: formed with the rotation
  // that last changed column p (the next column's, in the same loop), or,
  // after a pair left unrotated, for the next few columns side by side, each
  // sum in its own order.  Column p stays as it is until its next rotation.
  constexpr short kAhead = 4;
  double ahead[kAhead];
  short ahead_from = 0, ahead_count = 0;
  bool rotated_last = true;
  const auto product = [&](short p, short q) {
    if (q < ahead_from || q >= ahead_from + ahead_count) {
      const double* wp = W.data() + p * rows;
      const short count = rotated_last ? 1 : static_cast<short>(n - q < kAhead ? n - q : kAhead);
      if (count == kAhead) {
        const double *w0 = W.data() + q * rows, *w1 = w0 + rows, *w2 = w1 + rows, *w3 = w2 + rows;
        double g0 = 0, g1 = 0, g2 = 0, g3 = 0;
        for (std::ptrdiff_t i = 0; i < rows; ++i) {
          g0 += wp[i] * w0[i];
          g1 += wp[i] * w1[i];
          g2 += wp[i] * w2[i];
          g3 += wp[i] * w3[i];
        }
        ahead[0] = g0, ahead[1] = g1, ahead[2] = g2, ahead[3] = g3;
      } else {
        for (short t = 0; t < count; ++t) {
          const double* w = W.data() + (q + t) * rows;
          double g = 0;
          for (std::ptrdiff_t i = 0; i < rows; ++i) g += wp[i] * w[i];
          ahead[t] = g;
        }
      }
      ahead_from = q;
      ahead_count = count;
    }
    return ahead[q - ahead_from];
  };
  bool converged = false;
  for (int sweep = 0; sweep < kSweeps && !converged; ++sweep) {
    converged = true;
    for (short p = 0; p + 1 < n; ++p) {
      if (stop && stop->load(std::memory_order_relaxed)) return numcore::kNoConvergence;
      ahead_count = 0;
      rotated_last = true;
      for (short q = static_cast<short>(p + 1); q < n; ++q) {
        double* wp = W.data() + p * rows;
        double* wq = W.data() + q * rows;
        const double alpha = squares(p), beta = squares(q);
        if (alpha <= negligible || beta <= negligible) continue;
        const double gamma = product(p, q);
        if (!(std::fabs(gamma) > tolerance * std::sqrt(alpha) * std::sqrt(beta))) {
          rotated_last = false;
          continue;
        }
        converged = false;
        rotated_last = true;
        const double zeta = (beta - alpha) / (2 * gamma);
        const double t = (zeta >= 0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::hypot(1.0, zeta));
        const double c = 1 / std::hypot(1.0, t), s = c * t;
        // Column p's product with the next column and both columns' sums of
        // squares are formed on the way, each in its serial order, and V's
        // columns p and q rotated alongside.
        const bool next = q + 1 < n;
        double* vp = V + p * static_cast<std::ptrdiff_t>(n);
        double* vq = V + q * static_cast<std::ptrdiff_t>(n);
        const RotatedSums sums =
            next ? RotateColumns<true, true>(lanes, wp, wq, rows, vp, vq, n, c, s, wq + rows)
                 : RotateColumns<true, false>(lanes, wp, wq, rows, vp, vq, n, c, s, nullptr);
        squares_of[p] = sums.squares_x;
        squares_of[q] = sums.squares_y;
        if (next) {
          ahead[0] = sums.product;
          ahead_from = static_cast<short>(q + 1);
          ahead_count = 1;
        } else {
          ahead_count = 0;
        }
      }
    }
  }
  if (!converged) return numcore::kNoConvergence;
  for (short j = 0; j < n; ++j) sigma[j] = std::sqrt(squares(j));
  numcore::SortEigenDescending(sigma.data(), V, n);
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(n) * n; ++i) S[i] = 0.0;
  for (short j = 0; j < n; ++j) S[numcore::At(j, j, n)] = sigma[j];
  return numcore::kOk;
}

}  // namespace

// Whether the eigenvalues on the diagonal of the decomposed D (n x n, AᵀA
// after the rotations) give every singular value to kSingularValueAccuracy
// ·σ₀.  Each eigenvalue's error is bounded by the residual off-diagonal
// part E (‖E‖ by Weyl, or ‖E‖²/(gap − ‖E‖) for an eigenvalue isolated by
// more than 2‖E‖) plus the rounding of forming AᵀA and of the rotations,
// (m + 8n)·ε·‖A‖²_F.
bool EigenRouteReliable(const double* D, short m, short n, double trace) {
  const double off = numcore::OffDiagonalNorm(D, n);
  const double rounding = (m + 8.0 * n) * kEpsilon * trace;
  double largest = 0;
  for (short i = 0; i < n; ++i) largest = std::max(largest, D[numcore::At(i, i, n)]);
  const double limit = kSingularValueAccuracy * std::sqrt(largest);
  for (short i = 0; i < n; ++i) {
    const double d = D[numcore::At(i, i, n)];
    double gap = std::numeric_limits<double>::infinity();
    for (short j = 0; j < n; ++j)
      if (j != i) gap = std::min(gap, std::fabs(d - D[numcore::At(j, j, n)]));
    const double residual = gap > 2 * off ? std::min(off, off * off / (gap - off)) : off;
    const double e = residual + rounding;
    const double s = std::sqrt(std::max(d, 0.0));
    const double error =
        std::max(std::sqrt(std::max(d + e, 0.0)) - s, s - std::sqrt(std::max(d - e, 0.0)));
    if (!(error <= limit)) return false;
  }
  return true;
}

short SingularValuesByRotationsOfA(const double* A, short m, short n, double* S, double* V,
                                   int lanes) {
  return OneSidedJacobi(A, m, n, S, V, nullptr, lanes);
}

short SingularValueDecomposition(const double* A, short m, short n, double* U, double* S,
                                 double* V) {
  const std::ptrdiff_t nn = static_cast<std::ptrdiff_t>(n) * n;
  std::vector<double> P(nn), Q(nn), T(static_cast<std::ptrdiff_t>(m > n ? m : n) * n);

  // S = AᵀA (from Aᵀ by columns, each sum as MatMulTransA forms it) and its
  // eigen-decomposition.
  for (std::ptrdiff_t j = 0; j < n; ++j)
    for (std::ptrdiff_t i = 0; i < m; ++i) T[j + i * n] = A[i + j * m];
  numcore::MatMulByColumns(T.data(), A, S, n, m, n);
  double trace = 0;
  for (short i = 0; i < n; ++i) trace += S[numcore::At(i, i, n)];
  // Large matrices start the rotations of A on a second thread beside the
  // eigen-decomposition, into their own S and V, and stop them once the
  // eigenvalues prove reliable; where they do not, the rotations' results
  // are taken as if they had run afterwards.
  constexpr short kThreadedOrder = 24;
  const bool beside = n >= kThreadedOrder && numcore::WorkerThreads(2) == 2;
  std::vector<double> S2(beside ? nn : 0), V2(beside ? nn : 0);
  std::atomic<bool> stop{false};
  short eigen_status = 0, side_status = 0;
  bool reliable = false, side_failed = false;
  const auto work = [&](int which, int stride) {
    for (; which < 2; which += stride) {
      if (which == 0) {
        short rotations = 0;
        eigen_status = numcore::JacobiEigen(S, n, 1.0e-6, &rotations, V);
        reliable = eigen_status == 0 && EigenRouteReliable(S, m, n, trace);
        if (eigen_status != 0 || reliable) stop.store(true, std::memory_order_relaxed);
      } else if (beside) {
        try {
          side_status = OneSidedJacobi(A, m, n, S2.data(), V2.data(), &stop);
        } catch (...) {  // std::bad_alloc: the rotations run again below
          side_failed = true;
        }
      }
    }
  };
  if (beside)
    numcore::RunOnThreads(2, work);
  else
    work(0, 2);
  if (eigen_status != 0) return eigen_status;

  if (reliable) {
    // Eigenvalues to the front of S, sorted decreasing with the columns of
    // V, then back onto the diagonal; column 0 below the diagonal ends zero.
    for (short i = 1; i < n; ++i) S[i] = S[static_cast<std::ptrdiff_t>(i) * (n + 1)];
    numcore::SortEigenDescending(S, V, n);
    for (short i = 1; i < n; ++i) {
      S[static_cast<std::ptrdiff_t>(i) * (n + 1)] = S[i];
      S[i] = 0.0;
    }
    // Singular values.  Rounding can leave the eigenvalue of a rank-deficient
    // A slightly negative; it counts as a zero singular value.
    for (short i = 0; i < n; ++i) {
      double& d = S[static_cast<std::ptrdiff_t>(i) * (n + 1)];
      d = d < 0.0 ? 0.0 : std::sqrt(d);
    }
  } else if (beside && !side_failed) {
    // As OneSidedJacobi leaves them: V always, S on success.
    std::copy(V2.begin(), V2.end(), V);
    if (side_status != 0) return side_status;
    std::copy(S2.begin(), S2.end(), S);
  } else {
    const short status = OneSidedJacobi(A, m, n, S, V);
    if (status != 0) return status;
  }

  // U = A·(S·Vᵀ)⁻¹, S·Vᵀ from Vᵀ by columns.
  for (std::ptrdiff_t j = 0; j < n; ++j)
    for (std::ptrdiff_t i = 0; i < n; ++i) T[j + i * n] = V[i + j * n];
  numcore::MatMulByColumns(S, T.data(), P.data(), n, n, n);
  short status = numcore::MatInvertCopy(P.data(), Q.data(), n);
  if (status == 0 && numcore::AnyNonFinite(Q.data(), nn)) status = numcore::kDomain;  // overflowed
  numcore::MatMulByColumns(A, Q.data(), U, m, n, n);
  return status;
}

}  // namespace trendfit
