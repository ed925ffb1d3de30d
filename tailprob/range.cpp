#include <cmath>
#include <cstddef>
#include <vector>

#include "numcore/gamma_beta.hpp"
#include "numcore/worker_pool.hpp"
#include "tailprob/simpson.hpp"
#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

namespace {

constexpr double kLn2 = 0.693147180559945;
constexpr double kSqrtPi = 1.7724538;  // Γ(1/2), to eight digits

// Up to this many degrees of freedom the distribution is formed by the
// adaptive rule of range_few_df.cpp; beyond, by the 100-panel rule below.
constexpr short kFewDf = 25;

// ln Γ(nu/2) as the sum of the logarithms of the same product's factors,
// which stays finite for every nu.
double LogGammaHalf(short nu) {
  double lg = nu % 2 == 0 ? 0.0 : std::log(kSqrtPi);
  for (double t = nu % 2 == 0 ? 2.0 : 1.5; t <= nu / 2.0; t += 1) lg += std::log(t - 1);
  return lg;
}

// Φ(x) is exactly 1 from x = 9 on and exactly 0 up to x = -9: the
// incomplete gamma function's continued-fraction term falls below 2^-54 from
// |x| of about 8.25 on, so 1 minus it rounds to 1.
constexpr double kNormalSaturates = 9;

// NormalRangeDistribution with Φ(z) and exp(z²/2) at the nodes of its
// inner rule formed once: they do not depend on w.  Where z + w is at or
// beyond ±9, Φ(z + w) is exactly 1 or 0, and the node's value with it is
// tabulated too.  The same values, so the same bits.
class NormalRangeTable {
 public:
  explicit NormalRangeTable(short k) : k_(k), nodes_(-10.0, 10.0, 100) {
    for (double z : nodes_.ends) ends_.push_back(MakeNode(z));
    for (double z : nodes_.middles) middles_.push_back(MakeNode(z));
    for (double z : {nodes_.last_middle, nodes_.lower, nodes_.upper})
      others_.push_back(MakeNode(z));
  }
  double operator()(double w) const {
    const auto g = [w, this](const Node& n) {
      const double y = n.z + w;
      if (y >= kNormalSaturates) return n.at_one;
      if (y <= -kNormalSaturates) return n.at_zero;
      return std::pow(numcore::NormalDistributionFunction(y) - n.phi, k_ - 1) / n.exp_half_square;
    };
    double at_ends[kPanels], at_middles[kPanels];
    for (std::size_t i = 0; i < ends_.size(); ++i) {
      at_ends[i] = g(ends_[i]);
      at_middles[i] = g(middles_[i]);
    }
    return k_ * 0.39894229227932565 *
           nodes_.Sum(at_ends, at_middles, g(others_[0]), g(others_[1]), g(others_[2]));
  }

 private:
  static constexpr int kPanels = 49;  // interior ends of the 50-panel rule
  struct Node {
    double z, phi, exp_half_square;
    double at_one, at_zero;  // the node's value with Φ(z + w) = 1 and = 0
  };
  Node MakeNode(double z) const {
    const double phi = numcore::NormalDistributionFunction(z), e = std::exp(z * z / 2);
    return {z, phi, e, std::pow(1.0 - phi, k_ - 1) / e, std::pow(0.0 - phi, k_ - 1) / e};
  }
  short k_;
  SimpsonNodes nodes_;
  std::vector<Node> ends_, middles_, others_;
};

// The outer integrand P_k(q s) g_nu(s), with g_nu the density of
// sqrt(chi-square_nu / nu) written as exp(c(s)), c(s) containing -ln Γ(nu/2).
double RangeIntegrand(double s, double q, short nu, double log_gamma_half,
                      const NormalRangeTable& normal_range) {
  const double pk = normal_range(q * s);
  if (pk == 0) return 0.0;  // ln 0 = -inf: the integrand vanishes
  const double c = nu / 2.0 * (std::log(static_cast<double>(nu)) - kLn2 - s * s) + kLn2 +
                   (nu - 1) * std::log(s) - log_gamma_half;
  return std::exp(std::log(pk) + c);
}

}  // namespace

double NormalRangeDistributionFunction(double w, short k) {
  const auto integrand = [w, k](double z) {
    return std::pow(
               numcore::NormalDistributionFunction(z + w) - numcore::NormalDistributionFunction(z),
               k - 1) /
           std::exp(z * z / 2);
  };
  return k * 0.39894229227932565 * Simpson(integrand, -10.0, 10.0, 100);
}

double StudentizedRangeDistributionFunction(double q, short k, short nu) {
  // On few degrees of freedom a fixed rule over [0, 10] cannot follow the
  // density of s, nor P_k(q s) at large q (a 50-panel rule was off by up to
  // 2.6e-3 at nu = 2, 4e-4 at nu = 1 and 1e-4 for k = 20 up to nu = 10).
  if (nu <= kFewDf) return StudentizedRangeDistributionFunctionFewDf(q, k, nu);

  // The density of s has its mass within a few multiples of 1/sqrt(2 nu) of
  // 1; integrate over twelve of them on each side (cut at 0) on 100 panels,
  // with Γ(nu/2) in logarithms so that no nu overflows.  This rule is
  // accurate to far better than 1e-5, so an integral above 1 is rounding on
  // a value of 1, and is returned as 1.
  const double spread = 1 / std::sqrt(2.0 * nu);
  const double lower = std::fmax(1e-15, 1 - 12 * spread);
  const double upper = 1 + 12 * spread;
  const double log_gamma_half = LogGammaHalf(nu);
  const NormalRangeTable normal_range(k);
  const auto f = [&](double s) { return RangeIntegrand(s, q, nu, log_gamma_half, normal_range); };
  // The 201 values of the outer rule are independent: the shared workers
  // form them, and they are summed in Simpson's order.
  const SimpsonNodes nodes(lower, upper, 200);
  const std::size_t inner = nodes.ends.size();
  std::vector<double> at_ends(inner), at_middles(inner);
  double at_others[3];
  auto value = [&](std::ptrdiff_t j) {
    const std::size_t i = static_cast<std::size_t>(j);
    if (i < inner) {
      at_ends[i] = f(nodes.ends[i]);
    } else if (i < 2 * inner) {
      at_middles[i - inner] = f(nodes.middles[i - inner]);
    } else {
      const std::size_t o = i - 2 * inner;
      at_others[o] = f(o == 0 ? nodes.last_middle : o == 1 ? lower : upper);
    }
  };
  numcore::ShareOut(static_cast<std::ptrdiff_t>(2 * inner + 3), value);
  const double integral =
      nodes.Sum(at_ends.data(), at_middles.data(), at_others[0], at_others[1], at_others[2]);
  return integral > 1 ? 1.0 : integral;
}

}  // namespace tailprob
