// Gower's general similarity coefficient between objects.
#include <cmath>
#include <cstddef>

#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"

namespace assoc {

// X is p x n by columns: variable l of object j is X[l + j*p].  For each
// pair of objects a < b every variable adds a score and a weight:
// quantitative 1 - |y - x| / range (range 0: the values are equal and the
// score is 1), qualitative 1 for equal values, dichotomous counted only when
// one of the two is 1 (both 1 scores 1, 1 and 0 scores 0).  S(a, b) is the
// mean score over the counted variables.
short Gower(const double* X, short n, short p, const short* kinds, double* S) {
  auto ranges = numcore::correlation_detail::Scratch<double>(p);
  if (!ranges) return numcore::kNoMemory;
  const std::ptrdiff_t vars = p;
  const std::ptrdiff_t objects = n;
  if (objects > 0) {
    for (std::ptrdiff_t l = 0; l < vars; ++l) {
      double lo = X[l];
      double hi = X[l];
      for (std::ptrdiff_t j = 1; j < objects; ++j) {
        const double v = X[l + j * vars];
        if (v > hi) hi = v;
        if (v < lo) lo = v;
      }
      ranges[l] = hi - lo;
    }
  }
  for (std::ptrdiff_t a = 0; a < objects - 1; ++a) {
    for (std::ptrdiff_t b = a + 1; b < objects; ++b) {
      double score = 0.0;
      double weight = 0.0;
      for (std::ptrdiff_t l = 0; l < vars; ++l) {
        const double x = X[l + a * vars];
        const double y = X[l + b * vars];
        switch (kinds[l]) {
          case kQuantitative:
            score += ranges[l] == 0.0 ? 1.0 : 1.0 - std::fabs(y - x) / ranges[l];
            weight += 1.0;
            break;
          case kOrdinal:
            score += x == y ? 1.0 : 0.0;
            weight += 1.0;
            break;
          case kDichotomous:
            if (x == 1.0 && y == 1.0) {
              score += 1.0;
              weight += 1.0;
            } else if ((x == 1.0 && y == 0.0) || (x == 0.0 && y == 1.0)) {
              weight += 1.0;
            }
            break;
          default:
            return kUnsupportedKind;
        }
      }
      if (weight == 0.0) return numcore::kDomain;
      S[a + b * objects] = score / weight;
      S[b + a * objects] = score / weight;
    }
  }
  for (std::ptrdiff_t i = 0; i < objects; ++i) S[i * (objects + 1)] = 1.0;
  return 0;
}

}  // namespace assoc
