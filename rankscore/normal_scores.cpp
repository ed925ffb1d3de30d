/*
 * Builds a lookup table of normal quantiles: the constructor gathers the ranks, converts them in
 * two batches and stores each result under twice its rank, where operator() reads it back.
 */
#include "rankscore/normal_scores.hpp"

#include <algorithm>

#include "numcore/inverse_normal_batch.hpp"

namespace rankscore {

NormalScores::NormalScores(const double* ranks, short count, short n) {
  // Every whole rank, then the half ranks that occur, each list ascending.
  std::vector<double> wanted(static_cast<std::size_t>(n));
  for (int j = 1; j <= n; ++j) wanted[j - 1] = j;
  std::vector<double> halves;
  for (short i = 0; i < count; ++i)
    if (ranks[i] != static_cast<double>(static_cast<int>(ranks[i]))) halves.push_back(ranks[i]);
  std::sort(halves.begin(), halves.end());
  halves.erase(std::unique(halves.begin(), halves.end()), halves.end());
  wanted.insert(wanted.end(), halves.begin(), halves.end());

  std::vector<double> q(wanted.size());
  const double denominator = n + 1;
  numcore::NormalQuantilesOfRatios(wanted.data(), n, denominator, q.data());
  numcore::NormalQuantilesOfRatios(wanted.data() + n, static_cast<std::ptrdiff_t>(halves.size()),
                                   denominator, q.data() + n);
  // Doubling turns half ranks into whole indices: for n = 4, rank 2.5 goes to slot 5 and rank 4 to
  // slot 8 of 10. A half rank that was not among ranks keeps 0.0, so looking it up returns 0
  // without any error.
  at_.assign(2 * static_cast<std::size_t>(n) + 2, 0.0);
  for (std::size_t k = 0; k < wanted.size(); ++k)
    at_[static_cast<std::size_t>(wanted[k] * 2)] = q[k];
}

}  // namespace rankscore
