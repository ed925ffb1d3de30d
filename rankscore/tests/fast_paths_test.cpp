// The fast computations against the plain algorithms they replace, on
// generated data full of ties, zeros of both signs, NaN and infinities:
// every returned and written value must agree bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"
#include "numcore/tests/same_bits.hpp"
#include "statsuite/rankscore.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Values on a coarse grid (ties), with −0, +0, ±∞ and, when asked, NaN.
std::vector<double> Generate(std::mt19937& gen, int n, bool nan) {
  // Each special value has one chance in twenty. The other fifteen draws fall on 13 grid points
  // from -3 to 3 in steps of 0.5, so samples of more than a few values contain many ties.
  std::uniform_int_distribution<int> kind(0, 19), grid(-6, 6);
  std::vector<double> v(n);
  for (auto& e : v) {
    switch (kind(gen)) {
      case 0:
        e = 0.0;
        break;
      case 1:
        // -0.0 compares equal to +0.0 but has other bits, so a sort that places tied zeros
        // differently shows up in the thresholds. The grid cannot produce it, because the integer
        // 0 times 0.5 is +0.0.
        e = -0.0;
        break;
      case 2:
        e = kInf;
        break;
      case 3:
        e = -kInf;
        break;
      case 4:
        // The replacement lies off the 0.5 grid, so it ties only with other values from this case.
        e = nan ? kNaN : 0.25;
        break;
      default:
        e = grid(gen) * 0.5;
        break;
    }
  }
  return v;
}

// The plain ROC: the descending selection sort of the pool, then every
// share counted afresh at every threshold.
struct Curve {
  // 1 when the curve was traced by counting values at or below each threshold, 0 when by counting
  // those at or above it.
  short reversed;
  std::vector<double> tpr, fpr, thresholds;
  double auc, se;
};
Curve PlainRoc(const std::vector<double>& x, const std::vector<double>& y) {
  const short nx = static_cast<short>(x.size()), ny = static_cast<short>(y.size());
  const int n = nx + ny;
  // The pool must start as x followed by y: the order in which equal zeros of different sign enter
  // the sort can decide where each of them ends up.
  Curve c{0, std::vector<double>(n), std::vector<double>(n), x, 0, 0};
  c.thresholds.insert(c.thresholds.end(), y.begin(), y.end());
  numcore::detail::SelectionSortScan<numcore::detail::Pick::LastMax>(
      c.thresholds.data(), n, [](std::ptrdiff_t, std::ptrdiff_t) {});
  // Both directions include the threshold itself, so tied thresholds get equal shares. For s = {1,
  // 2, 2} and t = 2 the share is 2/3 from above and 1 from below.
  auto share = [](const std::vector<double>& s, double t, bool below) {
    int count = 0;
    for (double v : s)
      if (below ? v <= t : v >= t) ++count;
    return static_cast<double>(count) / static_cast<short>(s.size());
  };
  // Fills tpr and fpr and returns the trapezoid area under them. Thresholds descend, so fpr rises
  // with j when counting from above and falls when counting from below; swapping the terms of the
  // width keeps it non-negative in both cases.
  auto trace = [&](bool below) {
    for (int j = 0; j < n; ++j) {
      c.tpr[j] = share(x, c.thresholds[j], below);
      c.fpr[j] = share(y, c.thresholds[j], below);
    }
    double area = 0;
    for (int j = 0; j + 1 < n; ++j) {
      const double width = below ? c.fpr[j] - c.fpr[j + 1] : c.fpr[j + 1] - c.fpr[j];
      area += (c.tpr[j + 1] + c.tpr[j]) * width * 0.5;
    }
    return area;
  };
  double a = trace(false);
  // A second trace overwrites both share arrays, so they match the direction reported. For x =
  // {1}, y = {3} the first area is 0 and the reversed one 1. An area of exactly 0.5 is not
  // reversed.
  if (a < 0.5) {
    c.reversed = 1;
    a = trace(true);
  }
  c.auc = a;
  const double q1 = a / (2 - a), q2 = 2 * a * a / (1 + a);
  // Dividing by nx and then by ny is part of the reference: dividing by the product could round
  // differently, and the comparison is made on bits.
  c.se = std::sqrt((a * (1 - a) + (nx - 1) * (q1 - a * a) + (ny - 1) * (q2 - a * a)) / nx / ny);
  return c;
}

TEST(FastPaths, RocMatchesTheSelectionSortAndPlainCounts) {
  std::mt19937 gen(41);
  for (int trial = 0; trial < 400; ++trial) {
    // The two cycles of 37 and 53 have no common factor, so no pair of sizes recurs within the 400
    // trials, and samples of one value are included.
    const int nx = 1 + trial % 37, ny = 1 + (trial * 7) % 53;
    const auto x = Generate(gen, nx, false), y = Generate(gen, ny, false);
    const Curve want = PlainRoc(x, y);
    const int n = nx + ny;
    std::vector<double> tpr(n), fpr(n), thr(n);
    double auc = 0, se = 0;
    const short r = ROC(x.data(), static_cast<short>(nx), y.data(), static_cast<short>(ny),
                        tpr.data(), fpr.data(), thr.data(), &auc, &se);
    ASSERT_EQ(r, want.reversed) << trial;
    for (int j = 0; j < n; ++j) {
      ASSERT_TRUE(SameBits(thr[j], want.thresholds[j])) << trial << " threshold " << j;
      ASSERT_TRUE(SameBits(tpr[j], want.tpr[j])) << trial << " tpr " << j;
      ASSERT_TRUE(SameBits(fpr[j], want.fpr[j])) << trial << " fpr " << j;
    }
    ASSERT_TRUE(SameBits(auc, want.auc)) << trial;
    ASSERT_TRUE(SameBits(se, want.se)) << trial;
  }
}

// The plain normal-score statistics: one inverse-normal bisection per score.
double PlainVanDerWaerden(const std::vector<double>& x, const std::vector<double>& y, double* p) {
  const short nx = static_cast<short>(x.size()), ny = static_cast<short>(y.size());
  const short n = static_cast<short>(nx + ny);
  std::vector<double> r(x);
  r.insert(r.end(), y.begin(), y.end());
  numcore::PooledMidranks(r.data(), n);
  // x was placed first in the pool, so its midranks are the first nx entries. Dividing a rank
  // between 1 and n by n + 1 keeps the argument strictly inside (0, 1), where the quantile is
  // finite.
  double s = 0;
  for (short i = 0; i < nx; ++i) s += numcore::NormalQuantile(r[i] / (n + 1));
  double a = 0;
  // The variance uses the untied ranks 1 to n, so ties change s but not v. For one value in each
  // sample, x below y, the scores are ∓0.4307, v = 0.1855 and s/sqrt(v) = -1.
  for (int j = 1; j <= n; ++j) {
    const double q = numcore::NormalQuantile(static_cast<double>(j) / (n + 1));
    a += q * q;
  }
  const double v = nx * a * ny / n / (n - 1);
  *p = v > 0 ? numcore::NormalDistributionFunction(s / std::sqrt(v)) : kNaN;
  return s;
}

// Squared normal scores make both ends of the pool count alike, so the sum reacts to spread rather
// than to location. Unlike the plain scores their mean is not 0, so the expectation e is
// subtracted, and the level is the upper tail.
double PlainKlotz(const std::vector<double>& x, const std::vector<double>& y, double* p) {
  const short nx = static_cast<short>(x.size()), ny = static_cast<short>(y.size());
  const short n = static_cast<short>(nx + ny);
  std::vector<double> r(x);
  r.insert(r.end(), y.begin(), y.end());
  numcore::PooledMidranks(r.data(), n);
  double k = 0;
  for (short i = 0; i < nx; ++i) {
    const double q = numcore::NormalQuantile(r[i] / (n + 1));
    k += q * q;
  }
  double s2 = 0, s4 = 0;
  for (int j = 1; j <= n; ++j) {
    const double q = numcore::NormalQuantile(static_cast<double>(j) / (n + 1));
    s2 += q * q;
    s4 += q * q * q * q;
  }
  const double e = nx * s2 / n;
  // With one value in each sample both squared scores agree and v vanishes up to rounding; the
  // check on v keeps the division below from being made for v = 0.
  const double v = nx * s4 * ny / n / (n - 1) - ny * (e * e) / nx / (n - 1);
  *p = v > 0 ? 1 - numcore::NormalDistributionFunction((k - e) / std::sqrt(v)) : kNaN;
  return k;
}

TEST(FastPaths, NormalScoresMatchOneBisectionPerScore) {
  std::mt19937 gen(43);
  using Plain = double (*)(const std::vector<double>&, const std::vector<double>&, double*);
  using Export = double (*)(const double*, short, const double*, short, double*);
  // Each plain function is paired with the exported one it checks, so both run on the same
  // generated samples.
  const struct {
    Plain plain;
    Export fast;
  } tests[] = {{PlainVanDerWaerden, VanDerWaerdenTest}, {PlainKlotz, KlotzTest}};
  for (int trial = 0; trial < 60; ++trial) {
    // Sizes up to 6000, so that the quantiles are shared among threads.
    const int nx = 1 + (trial * 97) % (trial % 3 == 0 ? 3000 : 40);
    const int ny = 1 + (trial * 61) % (trial % 3 == 0 ? 3000 : 30);
    const auto x = Generate(gen, nx, trial % 5 == 4), y = Generate(gen, ny, false);
    // The flag is read from the data, not from the trial number, because a small sample generated
    // with NaN allowed may contain none.
    bool nan = false;
    for (double v : x) nan = nan || std::isnan(v);
    for (const auto& t : tests) {
      double pWant = 0, pGot = 0;
      double want = t.plain(x, y, &pWant);
      if (nan) want = pWant = kNaN;  // NaN data: NaN by the policy
      const double got =
          t.fast(x.data(), static_cast<short>(nx), y.data(), static_cast<short>(ny), &pGot);
      ASSERT_TRUE(SameBitsOrBothNaN(got, want))
          << trial << " " << nx << " " << ny << " " << got << " " << want;
      ASSERT_TRUE(SameBitsOrBothNaN(pGot, pWant)) << trial;
    }
  }
}

}  // namespace
