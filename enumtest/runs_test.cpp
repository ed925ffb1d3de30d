// Exact Wald–Wolfowitz runs test for two independent samples.
#include <cmath>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/gamma_beta.hpp"
#include "numcore/ranking.hpp"

namespace enumtest {

namespace {

// ln C(a, b) is defined for the split only when 0 <= b <= a.
bool Possible(int a, int b) { return b >= 0 && b <= a; }

template <class LF>
double LowerTail(const LF& lf, short nx, short ny, short R) {
  const double m = nx;
  const double n = ny;
  const double c0 = lf(n) + lf(m) + lf(m - 1) + lf(n - 1) - lf(m + n);
  double P = 0;
  // r is wider than R: R may be 32767, the largest runs count of a served
  // pool, and a 16-bit r would wrap before passing it.
  for (int r = 2; r <= R; ++r) {
    if (numcore::IsEven(static_cast<short>(r))) {
      const int k = r / 2;
      if (Possible(nx - 1, k - 1) && Possible(ny - 1, k - 1)) {
        P += 2 * std::exp(c0 - lf(k - 1) - lf(n - k) - lf(k - 1) - lf(m - k));
      }
    } else {
      const int k = (r + 1) / 2;
      double term = 0;
      if (Possible(nx - 1, k - 1) && Possible(ny - 1, k - 2)) {
        term += std::exp(c0 - lf(k - 2) - lf(n - k + 1) - lf(k - 1) - lf(m - k));
      }
      if (Possible(nx - 1, k - 2) && Possible(ny - 1, k - 1)) {
        term += std::exp(c0 - lf(k - 2) - lf(m - k + 1) - lf(k - 1) - lf(n - k));
      }
      P += term;
    }
  }
  return P;
}

}  // namespace

// P(runs <= R) for m = nx items of one kind and n = ny of the other in
// random order, summing the exact probabilities of r = 2 … R runs.  A term
// with an impossible split (a binomial coefficient C(a, b) with b > a)
// contributes 0.
double RunsLowerTail(short nx, short ny, short R, const LogFactorialTable& lf) {
  return LowerTail(lf, nx, ny, R);
}

// Pools x then y, sorts the pool with its permutation and counts the runs
// of sample labels in sorted order (tied values of the two samples keep the
// order the sort leaves them in).  p = P(runs <= R).  Needs nx, ny >= 1.
double WaldWolfowitzTest(const double* x, short nx, const double* y, short ny, double* p) {
  const short N = static_cast<short>(nx + ny);
  std::vector<double> pool(N);
  std::vector<short> perm(N);
  std::vector<unsigned char> label(N);
  numcore::PoolSamples(x, nx, y, ny, pool.data());
  numcore::SortAscending(pool.data(), N, perm.data(), short{1});
  for (int i = 0; i < N; ++i) label[i] = perm[i] < nx ? 1 : 2;
  short R = 1;
  for (int i = 1; i < N; ++i) {
    if (label[i] != label[i - 1]) ++R;
  }
  *p = RunsLowerTail(nx, ny, R, LogFactorialTable(N));
  return R;
}

}  // namespace enumtest
