// Exact Wilcoxon tests: the randomization tests run on the joint midranks of
// the pooled observations.
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"

namespace enumtest {

namespace {

// Midranks of x[0 … nx−1] followed by y[0 … ny−1], ranked jointly.
std::vector<double> JointRanks(const double* x, short nx, const double* y, short ny) {
  const short N = static_cast<short>(nx + ny);
  std::vector<double> ranks(N);
  numcore::PoolSamples(x, nx, y, ny, ranks.data());
  numcore::PooledMidranks(ranks.data(), N);
  return ranks;
}

}  // namespace

// RandomITest on the joint midranks: the rank sums take the part of the
// sample sums.  Needs nx, ny >= 1.
double WilcoxonExact(const double* x, short nx, const double* y, short ny, double* p) {
  const std::vector<double> ranks = JointRanks(x, nx, y, ny);
  return RandomITestWith(ranks.data(), nx, ranks.data() + nx, ny, p, CountHalfIntegerSubsets);
}

// RandomTest on rank(x[i]) − rank(y[i]), where the ranks are those of the 2n
// observations ranked jointly (not of the differences).  Serves n <= 16.
double WilcoxonSignedExact(const double* x, short n, const double* y, double* p) {
  if (n < 1) return RandomTest(x, n, y, p);
  const std::vector<double> ranks = JointRanks(x, n, y, n);
  return RandomTest(ranks.data(), n, ranks.data() + n, p);
}

}  // namespace enumtest
