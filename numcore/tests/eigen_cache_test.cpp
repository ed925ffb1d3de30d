// The Jacobi method with cached column maxima, two and four lanes wide,
// against the method as written (full pivot scan and norm after every
// rotation): the same rotations, the same bits in A, V and the rotation
// count, and the same status, on generated matrices with many equal magnitudes, NaN and
// infinite elements, unsymmetric input and unusual tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "numcore/eigen.hpp"
#include "numcore/tests/same_bits.hpp"
#include "numcore/tests/slow_build.hpp"

namespace {

// The method as written: the reference for the cached search.
template <class I>
I LiteralJacobi(double* A, numcore::SameIndex<I> n, double tol, I* rotations, double* V) {
  using numcore::MatIdentity;
  using numcore::OffDiagonalNorm;
  using numcore::SignOf;
  using numcore::detail::At;
  if (n < 1) {
    *rotations = 0;
    return 0;
  }
  if (n == 1) {
    V[0] = 1.0;
    *rotations = 1;
    return 0;
  }

  MatIdentity(V, n);
  *rotations = 0;
  const long long limit = numcore::kJacobiRotationsPerElement * n * n;
  long long applied = 0;
  for (;;) {
    // Pivot search over the flat indices p*n + q, p < q.
    I p = 0;
    I q = 1;
    double largest = std::fabs(A[At(1, 0, n)]);
    for (I i = 0; i < n - 1; ++i) {
      for (I j = i + 1; j < n; ++j) {
        const double mag = std::fabs(A[At(j, i, n)]);
        if (mag > largest) {
          largest = mag;
          p = i;
          q = j;
        }
      }
    }
    const double a = A[At(p, q, n)];
    const double app = A[At(p, p, n)];
    const double aqq = A[At(q, q, n)];

    const double theta =
        app == aqq ? SignOf(a) * 0.7853981633974483 : 0.5 * std::atan(2.0 * a / (app - aqq));
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double c2 = c * c;
    const double s2 = s * s;

    // A <- G' A G, every new element computed from the old values.
    for (I k = 0; k < n; ++k) {
      if (k == p || k == q) continue;
      const double akp = A[At(k, p, n)];
      const double akq = A[At(k, q, n)];
      const double wkp = c * akp + s * akq;
      const double wkq = -s * akp + c * akq;
      A[At(k, p, n)] = wkp;
      A[At(p, k, n)] = wkp;
      A[At(k, q, n)] = wkq;
      A[At(q, k, n)] = wkq;
    }
    A[At(p, p, n)] = c2 * app + 2.0 * a * c * s + s2 * aqq;
    A[At(q, q, n)] = s2 * app - 2.0 * a * c * s + c2 * aqq;
    const double apq = (c2 - s2) * a + c * s * (aqq - app);
    A[At(q, p, n)] = apq;
    A[At(p, q, n)] = apq;

    *rotations = static_cast<I>(*rotations + 1);
    ++applied;

    // V <- V G on columns p and q.  Each new element is the sum the full
    // product V*G accumulates from 0, p term first (0.0 + x keeps the same
    // signed zero as that product).
    for (I r = 0; r < n; ++r) {
      const double vp = V[At(r, p, n)];
      const double vq = V[At(r, q, n)];
      V[At(r, p, n)] = (0.0 + vp * c) + vq * s;
      V[At(r, q, n)] = (0.0 + vp * -s) + vq * c;
    }

    if (!(OffDiagonalNorm(A, n) > tol)) return 0;
    if (applied >= limit) return static_cast<I>(-3);
  }
}

// Bit for bit, except that any two NaNs match: the sign and payload of a NaN
// made from NaN and infinite operands depend on the order in which the
// compiler puts the operands of a commutative + or *, which may differ
// between two inlined copies of the same expression.

// A symmetric matrix whose entries come from a few levels (equal
// magnitudes, both signs), optionally with one NaN or infinite pair, or one
// unsymmetric element.
std::vector<double> Matrix(std::mt19937& rng, int n, int kind) {
  std::uniform_int_distribution<int> level(-3, 3);
  std::vector<double> a(static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i <= j; ++i) {
      const double v = kind == 0 ? 0.25 * level(rng) : std::ldexp(level(rng), level(rng));
      a[i + static_cast<size_t>(j) * n] = a[j + static_cast<size_t>(i) * n] = v;
    }
  }
  std::uniform_int_distribution<int> at(0, n - 1);
  const int r = at(rng), c = at(rng);
  if (kind == 2)
    a[r + static_cast<size_t>(c) * n] = a[c + static_cast<size_t>(r) * n] = std::nan("");
  if (kind == 3) a[r + static_cast<size_t>(c) * n] = a[c + static_cast<size_t>(r) * n] = INFINITY;
  if (kind == 4) a[r + static_cast<size_t>(c) * n] += 0.5;  // unsymmetric
  return a;
}

// JacobiEigen with the cached method of one width (2 or 4 lanes) whatever
// the processor would choose, for 2 <= n <= kPivotCacheMax.
template <class I>
I CachedOfWidth(int width, double* A, I n, double tol, I* rotations, double* V) {
  numcore::MatIdentity(V, n);
  *rotations = 0;
  const long long limit = numcore::kJacobiRotationsPerElement * n * n;
  return width == 4 ? numcore::detail::JacobiCachedAvx2<I>(A, n, tol, rotations, V, limit)
                    : numcore::detail::JacobiCachedSse2<I>(A, n, tol, rotations, V, limit);
}

// JacobiEigen as dispatched, and each width this processor runs, against
// the literal method.
template <class I>
void Compare(const std::vector<double>& in, int n, double tol, const char* what, int trial) {
  std::vector<double> a2 = in, v2(in.size(), -7);
  I r2 = -5;
  const I s2 = LiteralJacobi<I>(a2.data(), static_cast<I>(n), tol, &r2, v2.data());
  const bool cached = n >= 2 && n <= numcore::kPivotCacheMax;
  for (int width : {0, 2, 4}) {
    if (width != 0 && (!cached || (width == 4 && !numcore::detail::HasAvx2()))) continue;
    std::vector<double> a1 = in, v1(in.size(), -7);
    I r1 = -5;
    const I s1 = width == 0
                     ? numcore::JacobiEigen<I>(a1.data(), static_cast<I>(n), tol, &r1, v1.data())
                     : CachedOfWidth<I>(width, a1.data(), static_cast<I>(n), tol, &r1, v1.data());
    ASSERT_EQ(s1, s2) << what << " trial " << trial << " n " << n << " width " << width;
    ASSERT_EQ(r1, r2) << what << " trial " << trial << " n " << n << " width " << width;
    ASSERT_TRUE(SameBitsOrBothNaN(a1, a2))
        << what << " trial " << trial << " n " << n << " width " << width;
    ASSERT_TRUE(SameBitsOrBothNaN(v1, v2))
        << what << " trial " << trial << " n " << n << " width " << width;
  }
}

TEST(JacobiCache, RotatedEntryEqualToTheCachedMaximumWinsByItsEarlierRow) {
  // Pivot (1, 2) with equal diagonal: the rotation by pi/4 turns A(1, 0)
  // into w, which equals A(3, 0), the cached maximum of column 0; the scan
  // takes the earlier row 1 as the next pivot.
  const double theta = 0.7853981633974483;
  const double w = std::cos(theta) * 0.6 + std::sin(theta) * 0.6;
  const std::vector<double> a = {1,   0.6, 0.6, w, 0.6, 1, 2, 0,  //
                                 0.6, 2,   1,   0, w,   0, 0, 1};
  Compare<short>(a, 4, 1e-6, "tie", 0);
}

TEST(JacobiCache, NaNAndInfiniteEntriesTogether) {
  // A NaN pair and infinite entries in one matrix: rotations produce NaNs of
  // both signs (inf - inf, 0 * inf) next to propagated ones.
  const double nan = std::nan(""), inf = INFINITY, tiny = 4.9406564584124654e-324;
  const struct {
    std::vector<double> a;
    double tol;
    const char* why;
  } cases[] = {
      {{-0.75, 0, nan, 0, -inf, inf, nan, inf, 0.25}, tiny, "NaN pair beside an infinite block"},
      {{inf, inf, nan, inf, -0x1p-1008, -0x1p-1007, nan, -0x1p-1007, 0x0.000cp-1022},
       3.0,
       "infinite pivot among subnormal and tiny entries"},
      {{-7 * tiny, inf, -tiny, inf, -inf, nan, -tiny, nan, 4 * tiny},
       1e-6,
       "infinities of both signs, NaN pair, subnormal diagonal"},
  };
  for (const auto& c : cases) {
    Compare<short>(c.a, 3, c.tol, c.why, 0);
    Compare<int>(c.a, 3, c.tol, c.why, 0);
  }
}

// Inputs that the bounded norm test must treat like the plain one: signed
// zeros among few levels, elements whose squares overflow, matrices whose
// norm lies within rounding of the tolerance, and tiny elements whose
// squares underflow.
std::vector<double> EdgeMatrix(std::mt19937& rng, int n, int kind, double* tol) {
  std::uniform_int_distribution<int> level(-2, 2);
  std::uniform_int_distribution<int> coin(0, 1);
  std::vector<double> a(static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i <= j; ++i) {
      double v;
      if (kind == 0)
        v = level(rng) == 0 ? (coin(rng) ? 0.0 : -0.0) : 0.5 * level(rng);
      else if (kind == 1)
        v = std::ldexp(level(rng), 600 + 8 * level(rng));
      else if (kind == 2)
        v = i == j ? 1.0 + j : 1e-7 * level(rng);
      else
        v = std::ldexp(level(rng), -540 + level(rng));
      a[i + static_cast<size_t>(j) * n] = a[j + static_cast<size_t>(i) * n] = v;
    }
  }
  if (kind == 0 && n > 1) a[1] = -a[1] == 0 ? -a[n] : a[1];  // a signed-zero mismatch
  *tol = kind == 2 ? 1e-7 * std::sqrt(n * (n - 1) / 2.0) : kind == 3 ? 0x1p-1040 : 1e-6;
  return a;
}

TEST(JacobiCache, SignedZerosOverflowAndTolerancesAtTheNorm) {
  std::mt19937 rng(4181);
  for (int trial = 0; trial < 800; ++trial) {
    const int n = 2 + trial % 23;
    const int kind = trial % 4;
    double tol;
    const auto a = EdgeMatrix(rng, n, kind, &tol);
    Compare<short>(a, n, tol, "edge", trial);
    // Tolerances just around the matrix's own norm after a few rotations.
    if (kind == 2) {
      Compare<short>(a, n, tol * (1 + 1e-15), "edge, tol above", trial);
      Compare<short>(a, n, tol * (1 - 1e-15), "edge, tol below", trial);
      Compare<short>(a, n, 0.0, "edge, tol 0", trial);
    }
  }
}

TEST(JacobiCache, SameRotationsAsTheFullScan) {
  std::mt19937 rng(181);
  const double tols[] = {1e-6, 1e-6, 1e-6, 0.0, -1.0, 3.0, std::nan("")};
  for (int trial = 0; trial < 1500; ++trial) {
    const int n = 1 + trial % 14;
    const int kind = trial % 5;
    const double tol = tols[trial % 7];
    const auto a = Matrix(rng, n, kind);
    Compare<short>(a, n, tol, "short", trial);
    if (trial % 10 == 0) Compare<int>(a, n, tol, "int", trial);
  }
#ifdef STATSUITE_SLOW_BUILD
  const int sizes[] = {30, 45};
#else
  const int sizes[] = {40, 64, 100};
#endif
  for (int n : sizes) {
    for (int kind : {0, 1, 2, 3, 4}) Compare<short>(Matrix(rng, n, kind), n, 1e-6, "large", n);
  }
  // Beyond the cache's order the 32-bit instance runs the plain scans.
  Compare<int>(Matrix(rng, 260, 0), 260, 1e9, "uncached", 260);
}

}  // namespace
