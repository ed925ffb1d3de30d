// k-means clustering: the first K objects seed the centres; each pass
// assigns every object to its nearest centre, moves every centre to the
// mean of its objects and stops when the total absolute deviation of the
// objects from their centres repeats exactly.
//
// The objects and centres are held by rows, so a profile is read in place;
// each cluster's members are listed in object order, so every centre sum
// and the objective add the same values in the same order as scanning all
// objects for each cluster would.  The distances of an object to the
// centres depend on nothing else, so for large inputs the assignment step
// runs on several threads; its result does not depend on how the objects
// are shared out.
#include "partition/kmeans.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <thread>
#include <vector>

#include "numcore/boundary.hpp"
#include "numcore/matrix.hpp"
#include "numcore/parallel.hpp"
#include "partition/distance.hpp"

namespace partition {
namespace {

constexpr unsigned kMaxThreads = 8;

// Nearest centre of each object e in [begin, end): the first centre with
// the strictly smallest distance (NaN distances never win), or a status.
// The Euclidean distance is written out as EuclideanDistance forms it (the
// same sum in the same order); acc holds K values.
int Nearest(const double* objects, const double* centres, const double* V, int p, int K, int code,
            int begin, int end, int* nearest, double* acc) {
  for (int e = begin; e < end; ++e) {
    const double* y = objects + static_cast<long>(e) * p;
    if (code == kEuclidean) {
      for (int k = 0; k < K; ++k) {
        const double* x = centres + static_cast<long>(k) * p;
        double sum = 0;
        for (int t = 0; t < p; ++t) {
          const double d = x[t] - y[t];
          sum += d * d;
        }
        acc[k] = std::sqrt(sum);
      }
    } else {
      for (int k = 0; k < K; ++k) {
        const int status =
            ProfileDistance(centres + static_cast<long>(k) * p, y, V, p, code, &acc[k]);
        if (status != 0) return status;
      }
    }
    int best = 0;
    for (int k = 1; k < K; ++k)
      if (acc[k] < acc[best]) best = k;
    nearest[e] = best;
  }
  return 0;
}

// The assignment step over all m objects, on threads when it is large;
// acc holds a block of AccStride(K) values (whole cache lines apart) for
// each of threads_wanted threads.
long AccStride(int K) { return (static_cast<long>(K) + 7) / 8 * 8 + 8; }

int AssignAll(const double* objects, const double* centres, const double* V, int m, int p, int K,
              int code, int* nearest, unsigned threads_wanted, double* acc) {
  if (threads_wanted <= 1) return Nearest(objects, centres, V, p, K, code, 0, m, nearest, acc);
  constexpr int kChunk = 2048;
  const std::ptrdiff_t chunks = (m + kChunk - 1) / kChunk;
  std::atomic<int> failure{0};
  numcore::DealOut(static_cast<int>(threads_wanted), chunks, [&](std::ptrdiff_t c, int worker) {
    const int begin = static_cast<int>(c) * kChunk;
    const int status = Nearest(objects, centres, V, p, K, code, begin, std::min(m, begin + kChunk),
                               nearest, acc + static_cast<long>(worker) * AccStride(K));
    if (status != 0) failure.store(status);
  });
  return failure.load();
}

}  // namespace

int McQueen(const double* data, int m, int p, int K, int code, int* assignment, double* centres,
            long parallel_from) {
  std::vector<double> inverse(1, 0.0);
  if (code == kMahalanobis) {
    std::vector<double> cov(static_cast<size_t>(p) * p);
    if (CovarianceMatrix(data, cov.data(), m, p) != 0) return numcore::kNoMemory;
    for (double& c : cov) c = std::fabs(c);
    inverse.resize(cov.size());
    const int status = numcore::MatInvertRelative(cov.data(), inverse.data(), p);
    if (status != 0) return status;
  }

  // The objects and the K centres (seeded from objects 0 … K−1) by rows.
  std::vector<double> objects(static_cast<size_t>(m) * p), centre(static_cast<size_t>(K) * p);
  for (int v = 0; v < p; ++v)
    for (int e = 0; e < m; ++e)
      objects[static_cast<size_t>(e) * p + v] = data[static_cast<long>(v) * m + e];
  for (int k = 0; k < K; ++k)
    for (int v = 0; v < p; ++v)
      centre[static_cast<size_t>(k) * p + v] = objects[static_cast<size_t>(k) * p + v];
  std::vector<int> nearest(m), start(static_cast<size_t>(K) + 1), members(m);

  const unsigned hardware = std::thread::hardware_concurrency();
  const unsigned threads_wanted = static_cast<long>(m) * K * p >= parallel_from
                                      ? std::min<unsigned>(hardware > 0 ? hardware : 1, kMaxThreads)
                                      : 1;
  std::vector<double> acc(AccStride(K) * threads_wanted);

  double previous = 0;
  for (long pass = 0; pass < kMaxPasses; ++pass) {
    const int status = AssignAll(objects.data(), centre.data(), inverse.data(), m, p, K, code,
                                 nearest.data(), threads_wanted, acc.data());
    if (status != 0) return status;
    for (int e = 0; e < m; ++e) assignment[e] = nearest[e];

    // Members of each cluster in object order.
    std::fill(start.begin(), start.end(), 0);
    for (int e = 0; e < m; ++e) ++start[assignment[e] + 1];
    for (int k = 0; k < K; ++k) start[k + 1] += start[k];
    {
      std::vector<int>& fill = nearest;  // reused as the insertion cursors
      for (int k = 0; k < K; ++k) fill[k] = start[k];
      for (int e = 0; e < m; ++e) members[fill[assignment[e]]++] = e;
    }
    // Centres move to the means of their objects; an empty centre gets 0.
    // Each variable's sum runs over the members in object order.
    for (int k = 0; k < K; ++k) {
      const int n = start[k + 1] - start[k];
      double* c = centre.data() + static_cast<size_t>(k) * p;
      for (int v = 0; v < p; ++v) c[v] = 0;
      for (int t = start[k]; t < start[k + 1]; ++t) {
        const double* x = objects.data() + static_cast<size_t>(members[t]) * p;
        for (int v = 0; v < p; ++v) c[v] += x[v];
      }
      for (int v = 0; v < p; ++v) c[v] = n > 0 ? c[v] / n : 0.0;
    }
    // Total absolute deviation of the objects from their new centres.
    double objective = 0;
    for (int v = 0; v < p; ++v) {
      const double* column = data + static_cast<long>(v) * m;
      for (int k = 0; k < K; ++k) {
        const double c = centre[static_cast<size_t>(k) * p + v];
        for (int t = start[k]; t < start[k + 1]; ++t)
          objective += std::fabs(c - column[members[t]]);
      }
    }
    // Equal, or unordered (a NaN), ends the search.
    if (!(objective < previous) && !(objective > previous)) {
      for (int v = 0; v < p; ++v)
        for (int k = 0; k < K; ++k)
          centres[static_cast<long>(v) * K + k] = centre[static_cast<size_t>(k) * p + v];
      return 0;
    }
    previous = objective;
  }
  return numcore::kNoConvergence;
}

}  // namespace partition
