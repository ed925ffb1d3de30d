// The studentized range distribution on few error degrees of freedom
// (nu <= 25), where the density of s = sqrt(chi²/nu) is too wide and
// P_k(q s) too steep for the fixed 50-panel rule: an adaptive Gauss-Kronrod
// rule in ln s over the region where the density lives, with P_k formed by
// Gauss-Legendre panels.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "numcore/worker_pool.hpp"
#include "tailprob/normal_range_few_df.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

namespace {

constexpr double kSqrtPi = 1.77245385090551602730;

// Gauss-Kronrod 7-15 nodes on [-1, 1] (positive half, centre last) and the
// weights of the Kronrod and of the embedded Gauss rule.
constexpr std::array<double, 8> kKronrodNode = {
    0.99145537112081263921, 0.94910791234275852453, 0.86486442335976907279, 0.74153118559939443986,
    0.58608723546769113029, 0.40584515137739716691, 0.20778495500789846760, 0.0};
constexpr std::array<double, 8> kKronrodWeight = {
    0.02293532201052922496, 0.06309209262997855329, 0.10479001032225018384, 0.14065325971552591875,
    0.16900472663926790283, 0.19035057806478540991, 0.20443294007529889241, 0.20948214108472782801};
constexpr std::array<double, 4> kGauss7Weight = {0.12948496616886969327, 0.27970539148927666790,
                                                 0.38183005050511894495, 0.41795918367346938776};

// ln Γ(nu/2) as the sum of the logarithms of the factors of Γ(nu/2).
double LogGammaHalf(int nu) {
  double lg = nu % 2 == 0 ? 0.0 : std::log(kSqrtPi);
  for (double t = nu % 2 == 0 ? 2.0 : 1.5; t <= nu / 2.0; t += 1) lg += std::log(t - 1);
  return lg;
}

// P(S > s) for S = sqrt(chi²_nu / nu): the chi-square upper tail at nu s²,
// in closed form for whole nu.
double ChiUpperTail(double s, int nu) {
  const double x = nu * s * s / 2;
  double sum = 0, term;
  if (nu % 2 == 0) {
    term = std::exp(-x);
    for (int j = 0; j < nu / 2; ++j) {
      sum += term;
      term *= x / (j + 1);
    }
    return sum < 1 ? sum : 1;
  }
  sum = std::erfc(std::sqrt(x));
  term = std::exp(-x) * std::sqrt(x) * 2 / kSqrtPi;  // e^-x x^(1/2) / Γ(3/2)
  for (int j = 0; j < (nu - 1) / 2; ++j) {
    sum += term;
    term *= x / (j + 1.5);
  }
  return sum < 1 ? sum : 1;
}

// The 15 abscissae of the Gauss-Kronrod 7-15 rule on [lo, hi]: the centre,
// then centre - half x_j and centre + half x_j for each node x_j.
constexpr int kRuleNodes = 15;
void KronrodAbscissae(double lo, double hi, double* x) {
  const double centre = (lo + hi) / 2, half = (hi - lo) / 2;
  x[0] = centre;
  for (int j = 0; j < 7; ++j) {
    x[1 + 2 * j] = centre - half * kKronrodNode[j];
    x[2 + 2 * j] = centre + half * kKronrodNode[j];
  }
}

struct Piece {
  double a, b, value, error;
};

// The rule on [lo, hi] from f at its abscissae (fx, as KronrodAbscissae
// orders them), summed node pair by node pair.
Piece KronrodPiece(double lo, double hi, const double* fx) {
  const double half = (hi - lo) / 2;
  double kronrod = fx[0] * kKronrodWeight[7], gauss = fx[0] * kGauss7Weight[3];
  for (int j = 0; j < 7; ++j) {
    const double sum = fx[1 + 2 * j] + fx[2 + 2 * j];
    kronrod += kKronrodWeight[j] * sum;
    if (j % 2 == 1) gauss += kGauss7Weight[j / 2] * sum;
  }
  return Piece{lo, hi, kronrod * half, std::fabs((kronrod - gauss) * half)};
}

// Adaptive Gauss-Kronrod 7-15 integration of f over [a, b] to an absolute
// tolerance: from four equal pieces, the one of largest error estimate is
// halved until the estimates add up to at most tol, or 400 pieces are in
// use.  The values of f that one step needs (60 for the first four pieces,
// 30 for two halves) are independent and formed on the shared workers.
template <class F>
double AdaptiveKronrod(const F& f, double a, double b, double tol) {
  constexpr int kStart = 4;
  double x[kStart * kRuleNodes], fx[kStart * kRuleNodes];
  // The pieces [ends[2r], ends[2r + 1]], r < n, each by the rule, into *out[r].
  const auto rules = [&](const double* ends, int n, Piece* const* out) {
    for (int r = 0; r < n; ++r) KronrodAbscissae(ends[2 * r], ends[2 * r + 1], x + r * kRuleNodes);
    auto value = [&](std::ptrdiff_t i) { fx[i] = f(x[i]); };
    numcore::ShareOut(n * kRuleNodes, value);
    for (int r = 0; r < n; ++r)
      *out[r] = KronrodPiece(ends[2 * r], ends[2 * r + 1], fx + r * kRuleNodes);
  };
  constexpr int kMaxPieces = 400;
  std::array<Piece, kMaxPieces> pieces;
  int count = 0;
  {
    double ends[2 * kStart];
    for (int i = 0; i < kStart; ++i) {
      ends[2 * i] = a + (b - a) * i / kStart;
      ends[2 * i + 1] = i + 1 == kStart ? b : a + (b - a) * (i + 1) / kStart;
    }
    Piece* out[kStart];
    for (int i = 0; i < kStart; ++i) out[i] = &pieces[count++];
    rules(ends, kStart, out);
  }
  for (;;) {
    double error = 0;
    int worst = 0;
    for (int i = 0; i < count; ++i) {
      error += pieces[i].error;
      if (pieces[i].error > pieces[worst].error) worst = i;
    }
    if (error <= tol || count + 1 >= kMaxPieces) break;
    const Piece p = pieces[worst];
    const double mid = (p.a + p.b) / 2;
    const double ends[4] = {p.a, mid, mid, p.b};
    Piece* out[2] = {&pieces[worst], &pieces[count++]};
    rules(ends, 2, out);
  }
  double value = 0;
  for (int i = 0; i < count; ++i) value += pieces[i].value;
  return value;
}

}  // namespace

double StudentizedRangeDistributionFunctionFewDf(double q, short k, short nu) {
  if (q == 0) return 0;
  const NormalRange normal_range(k);
  // ln of the density of s times s (the Jacobian of u = ln s):
  // ln c + nu ln s - nu s²/2, c = nu^(nu/2) / (Γ(nu/2) 2^(nu/2 - 1)).
  const double log_c = nu / 2.0 * std::log(static_cast<double>(nu)) - LogGammaHalf(nu) -
                       (nu / 2.0 - 1) * std::log(2.0);
  // Below s_lo the mass of s is under 1e-11 (P(a, x) <= x^a / Γ(a + 1));
  // above s_up under 1e-13.  Beyond 13/q, P_k(q s) is 1 and the integral
  // there is the tail of s.
  const double s_lo = std::sqrt(2.0 / nu) * std::exp((std::log(1e-11) + LogGammaHalf(nu + 2)) / nu);
  double s_up = 1;
  while (ChiUpperTail(s_up, nu) > 1e-13) s_up += 0.125;
  const double s_hi = std::fmin(s_up, 13 / q);
  if (!(s_hi > s_lo)) return ChiUpperTail(s_hi, nu);
  const auto f = [&](double u) {
    const double s = std::exp(u);
    return normal_range(q * s) * std::exp(log_c + nu * u - nu * s * s / 2);
  };
  const double p =
      AdaptiveKronrod(f, std::log(s_lo), std::log(s_hi), 1e-9) + ChiUpperTail(s_hi, nu);
  return p < 1 ? p : 1;
}

}  // namespace tailprob
