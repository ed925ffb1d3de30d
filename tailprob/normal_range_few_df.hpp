// P_k(w), the distribution function of the range of k standard normal
// values, by Gauss-Legendre panels: the inner integral of the studentized
// range on few degrees of freedom (tailprob/range_few_df.cpp).
#pragma once

#include <array>
#include <cmath>
#include <limits>

namespace tailprob {

inline constexpr double kSqrtHalf = 0.70710678118654752440;
inline constexpr double kInvSqrt2Pi = 0.39894228040143267794;

// Eight-point Gauss-Legendre nodes and weights on [-1, 1] (positive half).
inline constexpr std::array<double, 4> kGl8Node = {0.18343464249564980494, 0.52553240991632898582,
                                                   0.79666647741362673959, 0.96028985649753623168};
inline constexpr std::array<double, 4> kGl8Weight = {
    0.36268378337836198297, 0.31370664587788728734, 0.22238103445337447054, 0.10122853629037625915};

// Standard normal lower and upper tails.
inline double LowerTail(double x) { return 0.5 * std::erfc(-x * kSqrtHalf); }
inline double UpperTail(double x) { return 0.5 * std::erfc(x * kSqrtHalf); }

// P_k(w) = k ∫ φ(z) (Φ(z + w) - Φ(z))^(k-1) dz by eight-point Gauss-Legendre
// on the 14 unit panels of [-7, 7] (beyond, k Φ(-7) is below 1.3e-10 for
// k <= 100), with the normal tails at the nodes formed once.
//
// For large w a node's difference of tails is known without forming the
// tail at z + w, and its term is tabulated as well: for z > 0 once
// w z + w²/2 >= 40, since Q(z + w)/Q(z) <= exp(-w z - w²/2) (Q(x) exp(x²/2)
// falls) is then below 2^-57, under half an ulp of Q(z), so Q(z) - Q(z + w)
// rounds to Q(z); for z < 0 once z + w >= 9, where Φ(z + w) = 1 - 1e-19
// rounds to 1.  The same values, so the same bits.
class NormalRange {
 public:
  explicit NormalRange(int k) : k_(k) {
    int i = 0;
    for (int panel = 0; panel < 14; ++panel) {
      const double centre = -6.5 + panel;
      for (int j = 0; j < 4; ++j) {
        for (double sign : {-1.0, 1.0}) {
          const double z = centre + sign * kGl8Node[j] * 0.5;
          z_[i] = z;
          weight_[i] = kGl8Weight[j] * 0.5 * kInvSqrt2Pi * std::exp(-z * z / 2);
          lower_[i] = LowerTail(z);
          upper_[i] = UpperTail(z);
          const double d = z > 0 ? upper_[i] : 1 - lower_[i];
          far_term_[i] = d > 0 ? weight_[i] * std::pow(d, k_ - 1) : 0;
          negligible_below_[i] =
              z > 0 ? 2 * far_term_[i] + 4 * std::numeric_limits<double>::denorm_min() : kNever;
          far_from_[i] = z > 0 ? std::sqrt(z * z + 80) - z : 9 - z;
          ++i;
        }
      }
    }
  }
  double operator()(double w) const {
    if (!(w > 0)) return 0;
    // 1 - P_k(w) <= C(k, 2) P(|Z1 - Z2| > w): from w = 13 on below 1e-16
    // for k <= 100, and 3e-11 for every k of a 16-bit count.
    if (w >= 13) return 1;
    double sum = 0;
    for (int i = 0; i < kNodes; ++i) {
      if (w >= far_from_[i]) {
        sum += far_term_[i];
        continue;
      }
      // A term that cannot change the sum is not formed (sum + t == sum for
      // every 0 <= t <= bound once sum + bound == sum).
      if (sum + negligible_below_[i] == sum) continue;
      const double z = z_[i];
      // The difference of the two tails on the side where they are small.
      const double d = z > 0 ? upper_[i] - UpperTail(z + w) : LowerTail(z + w) - lower_[i];
      if (d > 0) sum += weight_[i] * std::pow(d, k_ - 1);
    }
    const double p = k_ * sum;
    return p < 1 ? p : 1;
  }

 private:
  static constexpr int kNodes = 112;
  int k_;
  std::array<double, kNodes> z_, weight_, lower_, upper_;
  // From w = far_from_ on, the node's term is far_term_.
  std::array<double, kNodes> far_from_, far_term_;
  // A bound on the node's term at every w: for z > 0 the difference of the
  // tails is at most Q(z), so the term is at most far_term_ (twice it, and
  // a few subnormal steps, cover pow's rounding); for z < 0 none is used.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  std::array<double, kNodes> negligible_below_;
};

}  // namespace tailprob
