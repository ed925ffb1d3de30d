#include "numcore/inverse_normal_batch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <thread>
#include <vector>

#include "numcore/gamma_beta.hpp"

namespace numcore {

namespace {

// InverseNormalDistribution's bisection (numcore::Bisect on [−9, 9], width
// 1e-6) with its evaluations remembered by step: the bracket of each step
// is recorded, and a later target whose bracket at that step is the same
// takes the recorded value of the normal distribution at its midpoint
// instead of computing it again.  f(lo) is the value at the point lo was
// last moved to (or at −9), which the plain bisection recomputes.
class SharedBisection {
 public:
  double Quantile(double target) {
    double lo = -9, hi = 9;
    double fLo = LowEnd();
    double mid;
    std::size_t step = 0;
    do {
      const double fl = target - fLo;
      mid = (lo + hi) * 0.5;
      double fMid;
      if (step < known_ && steps_[step].lo == lo && steps_[step].hi == hi) {
        fMid = steps_[step].f;
      } else {
        fMid = NormalDistribution(mid);
        if (step < steps_.size()) {
          steps_[step] = {lo, hi, fMid};
          known_ = step + 1;
        }
      }
      ++step;
      const double s = (target - fMid) * fl;
      if (s == 0) return mid;
      if (s > 0) {
        lo = mid;
        fLo = fMid;
      } else {
        hi = mid;
      }
    } while (std::fabs(lo - hi) > 1e-6);
    return mid;
  }

 private:
  struct Step {
    double lo, hi, f;
  };
  double LowEnd() {
    if (!haveLow_) {
      low_ = NormalDistribution(-9);
      haveLow_ = true;
    }
    return low_;
  }
  std::array<Step, 64> steps_{};  // the 25 steps of the bracket [−9, 9]
  std::size_t known_ = 0;
  double low_ = 0;
  bool haveLow_ = false;
};

void Range(const double* numerator, std::ptrdiff_t from, std::ptrdiff_t to, double denominator,
           double* q) {
  SharedBisection b;
  for (std::ptrdiff_t i = from; i < to; ++i) q[i] = b.Quantile(numerator[i] / denominator);
}

}  // namespace

void InverseNormalOfRatios(const double* numerator, std::ptrdiff_t count, double denominator,
                           double* q) {
  constexpr std::ptrdiff_t kPerThread = 2048;
  const std::ptrdiff_t hardware = std::max(1u, std::thread::hardware_concurrency());
  const std::ptrdiff_t threads = std::min<std::ptrdiff_t>(std::min<std::ptrdiff_t>(hardware, 16),
                                                          (count + kPerThread - 1) / kPerThread);
  if (threads <= 1) {
    Range(numerator, 0, count, denominator, q);
    return;
  }
  std::vector<std::thread> pool;
  pool.reserve(static_cast<std::size_t>(threads - 1));
  const std::ptrdiff_t block = (count + threads - 1) / threads;
  try {
    for (std::ptrdiff_t t = 1; t < threads; ++t) {
      const std::ptrdiff_t from = std::min(count, t * block);
      const std::ptrdiff_t to = std::min(count, from + block);
      pool.emplace_back(Range, numerator, from, to, denominator, q);
    }
  } catch (...) {
    for (auto& th : pool) th.join();
    throw;
  }
  Range(numerator, 0, std::min(count, block), denominator, q);
  for (auto& th : pool) th.join();
}

}  // namespace numcore
