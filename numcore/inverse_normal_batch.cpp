#include "numcore/inverse_normal_batch.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "numcore/bisection.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/parallel.hpp"

namespace numcore {

namespace {

// The normal distribution function with the values of the last bisection
// remembered call by call: numcore::Bisect evaluates f at −9 and then at
// each step's midpoint, and neighbouring targets take the same first steps,
// so a call whose argument equals the one the previous bisection passed at
// the same call takes the value recorded then (the function is pure: the
// same argument, the same value).
class RememberedNormal {
 public:
  void Restart() { call_ = 0; }
  double operator()(double z) {
    const std::size_t k = call_++;
    if (k < known_ && calls_[k].z == z) return calls_[k].f;
    const double f = NormalDistributionFunction(z);
    if (k < calls_.size()) {
      calls_[k] = {z, f};
      known_ = k + 1;
    }
    return f;
  }

 private:
  struct Call {
    double z, f;
  };
  std::array<Call, 64> calls_{};  // the 26 calls of a bisection of [−9, 9]
  std::size_t known_ = 0, call_ = 0;
};

// NormalQuantile's bisection (the same bracket and width) with
// the remembered evaluations.
void Range(const double* numerator, std::ptrdiff_t from, std::ptrdiff_t to, double denominator,
           double* q) {
  RememberedNormal f;
  for (std::ptrdiff_t i = from; i < to; ++i) {
    f.Restart();
    q[i] = Bisect(std::ref(f), numerator[i] / denominator, -9, 9);
  }
}

}  // namespace

void NormalQuantilesOfRatios(const double* numerator, std::ptrdiff_t count, double denominator,
                             double* q) {
  constexpr std::ptrdiff_t kPerThread = 2048;
  const std::ptrdiff_t threads =
      std::min<std::ptrdiff_t>(WorkerThreads(16), (count + kPerThread - 1) / kPerThread);
  if (threads <= 1) {
    Range(numerator, 0, count, denominator, q);
    return;
  }
  // One block of the quantiles a thread; a block whose thread cannot be
  // started is done on this one.
  const std::ptrdiff_t block = (count + threads - 1) / threads;
  RunOnThreads(static_cast<int>(threads), [&](int t, int) {
    const std::ptrdiff_t from = std::min(count, t * block);
    Range(numerator, from, std::min(count, from + block), denominator, q);
  });
}

}  // namespace numcore
