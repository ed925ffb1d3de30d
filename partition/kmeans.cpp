// k-means clustering: the first K objects seed the centres; each pass
// assigns every object to its nearest centre, moves every centre to the
// mean of its objects and stops when the total absolute deviation of the
// objects from their centres repeats exactly.
#include <cmath>
#include <new>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "partition/distance.hpp"
#include "partition/kmeans.hpp"

namespace partition {

int McQueen(const double* data, int m, int p, int K, int code, int* assignment, double* centres) {
  std::vector<double> inverse(1, 0.0);
  if (code == kMahalanobis) {
    std::vector<double> cov(static_cast<size_t>(p) * p);
    if (CovarianceMatrix(data, cov.data(), m, p) != 0) return numcore::kNoMemory;
    for (double& c : cov) c = std::fabs(c);
    inverse.resize(cov.size());
    const int status = numcore::MatInvertCopy(cov.data(), inverse.data(), p);
    if (status != 0) return status;
  }

  // Working matrix: the m objects, then the K centres (seeded from objects
  // 0 … K−1), one column per variable.
  const long h = static_cast<long>(m) + K;
  std::vector<double> work(h * p);
  for (int v = 0; v < p; ++v) {
    for (int e = 0; e < m; ++e) work[v * h + e] = data[static_cast<long>(v) * m + e];
    for (int k = 0; k < K; ++k) work[v * h + m + k] = data[static_cast<long>(v) * m + k];
  }
  std::vector<double> x(p), y(p), sum(p);
  std::vector<int> count(K);
  // Only the centre-to-object distances are ever read, so only those are
  // computed (each in the orientation the full matrix would hold it).
  std::vector<double> dist(static_cast<size_t>(K) * m);

  double previous = 0;
  for (long pass = 0; pass < kMaxPasses; ++pass) {
    for (int k = 0; k < K; ++k) {
      GatherProfile(work.data(), static_cast<int>(h), p, m + k, x.data());
      for (int e = 0; e < m; ++e) {
        GatherProfile(work.data(), static_cast<int>(h), p, e, y.data());
        const int status = ProfileDistance(x.data(), y.data(), inverse.data(), p, code,
                                           &dist[static_cast<size_t>(k) * m + e]);
        if (status != 0) return status;
        GatherProfile(work.data(), static_cast<int>(h), p, m + k, x.data());
      }
    }
    // Nearest centre; equal distances go to the lowest-numbered centre.
    for (int e = 0; e < m; ++e) {
      int best = 0;
      for (int k = 1; k < K; ++k) {
        if (dist[static_cast<size_t>(k) * m + e] < dist[static_cast<size_t>(best) * m + e]) best = k;
      }
      assignment[e] = best;
    }
    // Centres move to the means of their objects; an empty centre gets 0.
    for (int k = 0; k < K; ++k) {
      for (int v = 0; v < p; ++v) {
        double s = 0;
        int n = 0;
        for (int e = 0; e < m; ++e) {
          if (assignment[e] == k) {
            s += data[static_cast<long>(v) * m + e];
            ++n;
          }
        }
        work[v * h + m + k] = n > 0 ? s / n : 0.0;
      }
    }
    // Total absolute deviation of the objects from their new centres.
    double objective = 0;
    for (int v = 0; v < p; ++v) {
      for (int k = 0; k < K; ++k) {
        for (int e = 0; e < m; ++e) {
          if (assignment[e] == k) {
            objective += std::fabs(work[v * h + m + k] - data[static_cast<long>(v) * m + e]);
          }
        }
      }
    }
    // Equal, or unordered (a NaN), ends the search.
    if (!(objective < previous) && !(objective > previous)) {
      for (int v = 0; v < p; ++v)
        for (int k = 0; k < K; ++k) centres[static_cast<long>(v) * K + k] = work[v * h + m + k];
      return 0;
    }
    previous = objective;
  }
  return numcore::kNoConvergence;
}

}  // namespace partition
