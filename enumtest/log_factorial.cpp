#include <cmath>

#include "enumtest/enumtest.hpp"
#include "numcore/gamma_beta.hpp"

namespace enumtest {

// The running sums of numcore::LogFactorialFloor, recorded at every whole
// number up to top.
LogFactorialTable::LogFactorialTable(double top) {
  const double last = top >= 1 ? std::floor(top) : 0;
  sums_.reserve(static_cast<std::size_t>(last) + 1);
  double sum = 0;
  sums_.push_back(sum);
  for (double j = 1; j <= last; j += 1) {
    sum += std::log(j);
    sums_.push_back(sum);
  }
}

double LogFactorialTable::operator()(double x) const {
  if (!(x >= 1)) return 0;
  const double whole = std::floor(x);
  if (whole < static_cast<double>(sums_.size())) return sums_[static_cast<std::size_t>(whole)];
  return numcore::LogFactorialFloor(x);
}

}  // namespace enumtest
