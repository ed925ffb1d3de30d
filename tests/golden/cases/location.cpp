// Golden cases of liblocation.
#include "golden.hpp"
#include "statsuite/location.h"

namespace {
using golden::kUnset;
// Twelve values with a tie (2.4 twice) and an outlier.
const double kSample[] = {3.1, 2.4, 5.9, 2.4, 4.4, 1.7, 3.8, 9.6, 2.9, 4.1, 3.3, 0.8};
const double kEqual[] = {2.5, 2.5, 2.5, 2.5, 2.5};
}  // namespace

GOLDEN(location, Median) {
  auto f = FN(Median);
  struct {
    const char* name;
    const double* x;
    short n;
    double conf;
  } cases[] = {
      {"12 values with a tie, conf 0.95", kSample, 12, 0.95},
      {"11 values (odd n), conf 0.90", kSample, 11, 0.90},
      {"one value", kSample, 1, 0.95},
      {"two values", kSample, 2, 0.95},
      {"all equal", kEqual, 5, 0.95},
      {"empty sample", kSample, 0, 0.95},
  };
  for (const auto& c : cases) {
    double m = kUnset, lo = kUnset, hi = kUnset;
    f(c.x, c.n, c.conf, &m, &lo, &hi);
    g.Case(c.name).Out("median", m).Out("lower", lo).Out("upper", hi);
  }
}
