// The normal scores Φ⁻¹(R/(N + 1)) of midranks R, computed once per
// distinct rank: the van der Waerden and Klotz tests need them for every
// rank 1 … N and for each sample value.
#pragma once

#include <vector>

namespace rankscore {

class NormalScores {
 public:
  // The scores of the ranks 1 … n and of the half ranks among
  // ranks[0 … count−1] (midranks: whole numbers or halves in [1, n]).
  NormalScores(const double* ranks, short count, short n);
  // Φ⁻¹(rank/(n + 1)) exactly as InverseNormalDistribution gives it.
  double operator()(double rank) const {
    const double twice = rank * 2;
    return at_[static_cast<std::size_t>(twice)];
  }

 private:
  std::vector<double> at_;  // by twice the rank
};

}  // namespace rankscore
