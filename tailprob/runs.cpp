#include <cmath>
#include <vector>

#include "tailprob/statistic_distributions.hpp"

namespace tailprob {

namespace {

// ln a! for a = 0 ... size - 1, each the same running sum of ln k that the
// core's LogFactorial forms, so every value is bit-identical to it; the
// table saves re-summing for every coefficient.
class LogFactorials {
 public:
  explicit LogFactorials(int size) : table_(size) {
    double sum = 0.0;
    for (int a = 0; a < size; ++a) {
      if (a > 0) sum += std::log(static_cast<double>(a));
      table_[a] = sum;
    }
  }
  double operator()(short a) const { return a < 2 ? 0.0 : table_[a]; }

  // ln C(a, b); only called with 0 <= b <= a.
  double LogBinomial(short a, short b) const {
    return (*this)(a) - (*this)(b) - (*this)(static_cast<short>(a - b));
  }
  // C(a, b) = exp(ln a! - ln b! - ln (a - b)!), and 0 when b > a.
  double Binomial(short a, short b) const { return b > a ? 0.0 : std::exp(LogBinomial(a, b)); }

 private:
  std::vector<double> table_;
};

}  // namespace

double RunsDistributionFunction(short n1, short n2, short r) {
  const short total = static_cast<short>(n1 + n2);
  const LogFactorials lf(total + 1);
  const auto c = [&lf](int a, int b) {
    return lf.Binomial(static_cast<short>(a), static_cast<short>(b));
  };

  // Above about 1030 items C(n1 + n2, n1) overflows a double, and the plain
  // quotient of sums would be inf/inf; then each term is divided by it in
  // logarithms instead.  Below that the terms are formed as written.
  const double arrangements = c(total, n1);
  const bool in_logs = !std::isfinite(arrangements);
  const double log_arrangements = lf.LogBinomial(total, n1);

  // C(a1, b1) C(a2, b2), the count of arrangements of one kind.  A product
  // with a vanishing factor is 0 without forming the other, which can
  // overflow on its own (C(1999, 999) for n1 = 2000, n2 = 1).
  const auto product = [&](int a1, int b1, int a2, int b2) {
    if (b1 > a1 || b2 > a2) return 0.0;
    if (in_logs)
      return std::exp(lf.LogBinomial(static_cast<short>(a1), static_cast<short>(b1)) +
                      lf.LogBinomial(static_cast<short>(a2), static_cast<short>(b2)) -
                      log_arrangements);
    return c(a1, b1) * c(a2, b2);
  };

  // R cannot exceed n1 + n2; every later term is an exact zero.
  const int last = r < total ? r : total;
  double sum = 0.0;
  for (int k = 2; k <= last; ++k) {
    if (k % 2 == 0) {
      const int m = k / 2;
      sum += 2.0 * product(n1 - 1, m - 1, n2 - 1, m - 1);
    } else {
      const int m = (k - 1) / 2;
      sum += product(n1 - 1, m, n2 - 1, m - 1) + product(n1 - 1, m - 1, n2 - 1, m);
    }
  }
  return in_logs ? sum : sum / arrangements;
}

}  // namespace tailprob
