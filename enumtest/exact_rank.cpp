// Exact Wilcoxon tests: the randomization tests run on the joint midranks of
// the pooled observations.
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/ranking.hpp"

namespace enumtest {

// RandomITest on the joint midranks: the rank sums take the part of the
// sample sums.  Needs nx, ny >= 1.
double WilcoxonExact(const double* x, short nx, const double* y, short ny, double* p) {
  const std::vector<double> ranks = numcore::JointMidranks(x, nx, y, ny);
  return RandomITestWith(ranks.data(), nx, ranks.data() + nx, ny, p, CountHalfIntegerSubsets);
}

// RandomTest on rank(x[i]) − rank(y[i]), where the ranks are those of the 2n
// observations ranked jointly (not of the differences).  Serves n <= 16.
double WilcoxonSignedExact(const double* x, short n, const double* y, double* p) {
  if (n < 1) return RandomTest(x, n, y, p);
  const std::vector<double> ranks = numcore::JointMidranks(x, n, y, n);
  return RandomTest(ranks.data(), n, ranks.data() + n, p);
}

}  // namespace enumtest
