#include <cmath>

#include "enumtest/enumtest.hpp"

namespace enumtest {

// ln of the factorial of the largest whole number not above x, as a running
// sum of ln j for j = 1, 2, … (0 when x < 1).  Callers keep x within the
// table totals they serve (kMaxTotal), so the loop is short.
double LogFactorialReal(double x) {
  double sum = 0;
  for (double j = 1; j <= x; j += 1) sum += std::log(j);
  return sum;
}

}  // namespace enumtest
