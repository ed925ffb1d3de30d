// Quartiles as the medians of the lower and upper halves of the sorted
// sample, and the interquartile range.
#include <vector>

#include "location/location.hpp"
#include "numcore/ranking.hpp"

namespace location {

// The halves hold h = n/2 values each: s[0 .. h-1] and the h largest
// s[n-h .. n-1]; for odd n the median s[h] belongs to neither.  Each
// quartile is the Median of its half (limits at 0.95, discarded).
void Inter(const double* x, short n, double* q1, double* q3) {
  const short h = n / 2;
  std::vector<double> s(x, x + n);
  numcore::SortAscending(s.data(), n, nullptr, 0);
  double lower, upper;
  Median(s.data() + (n - h), h, 0.95, q3, &lower, &upper);
  Median(s.data(), h, 0.95, q1, &lower, &upper);
}

double InterRange(const double* x, short n) {
  double q1, q3;
  Inter(x, n, &q1, &q3);
  return q3 - q1;
}

}  // namespace location
