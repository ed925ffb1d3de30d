// Rank analogues of the two-sample location test for p-variate samples:
// the Puri-Sen-Tamura statistic on pooled midranks and the Puri-Sen
// statistic on the squared centred scores (R/(N + 1) - 0.5)^2.
#include <cstddef>
#include <vector>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "groupcomp/multivariate.hpp"
#include "numcore/matrix.hpp"
#include "numcore/parallel.hpp"
#include "numcore/ranking.hpp"

namespace groupcomp {
namespace {

enum class Score { Rank, SquaredCentred };

// For each variable v, pools its n1 values of X1 and then its n2 values of
// X2, ranks the pool (midranks) and scores the ranks.  V is the covariance
// matrix of the N pooled scores; a and b are the deviations of the mean
// score of sample 1 and of sample 2 from the pooled mean score.  Returns
// a'V^-1 a + b'V^-1 b, or NaN when V cannot be inverted.
double PooledScoreStatistic(const double* X1, const double* X2, short n1, short n2, short p,
                            Score score) {
  const short N = static_cast<short>(n1 + n2);
  const std::size_t column = static_cast<std::size_t>(N);
  std::vector<double> Z(column * p);  // N x p score matrix, sample 1 first
  // The variables are ranked independently, on several threads when large.
  numcore::ParallelFor(p, static_cast<double>(column) * p * 30, [&](std::ptrdiff_t v) {
    std::vector<short> perm(N);
    std::vector<double> sorted_ranks(N);
    double* z = Z.data() + v * column;
    numcore::PoolSamples(X1 + v * n1, n1, X2 + v * n2, n2, z);
    numcore::PooledMidranks(z, N, perm.data(), sorted_ranks.data());
    if (score == Score::SquaredCentred) {
      for (std::size_t i = 0; i < column; ++i) {
        const double c = z[i] / (N + 1) - 0.5;
        z[i] = c * c;
      }
    }
  });

  const std::vector<double> V = CovarianceMatrix(Z.data(), N, p);
  std::vector<double> inverse(V.size());
  std::vector<double> a(p), b(p);
  if (numcore::MatInvertCopy<short>(V.data(), inverse.data(), p) != 0) return kNaN;
  for (int v = 0; v < p; ++v) {
    const double* z = Z.data() + v * column;
    const double mean = numcore::VectorSum(z, N) / N;
    a[v] = numcore::VectorSum(z, n1) / n1 - mean;
    b[v] = numcore::VectorSum(z + n1, n2) / n2 - mean;
  }
  return QuadraticForm(a.data(), inverse.data(), p) + QuadraticForm(b.data(), inverse.data(), p);
}

}  // namespace

double PuriSenTamura(const double* X1, const double* X2, short n1, short n2, short p) {
  return PooledScoreStatistic(X1, X2, n1, n2, p, Score::Rank);
}

double PuriSen(const double* X1, const double* X2, short n1, short n2, short p) {
  return PooledScoreStatistic(X1, X2, n1, n2, p, Score::SquaredCentred);
}

}  // namespace groupcomp
