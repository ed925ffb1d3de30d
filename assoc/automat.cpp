// Correlation matrix whose coefficient is chosen per pair by the kinds of
// the two variables.
#include <cstddef>

#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"

namespace assoc {

// For each pair a < b the columns are copied into u and v and the
// coefficient is chosen by these tests in order: both quantitative ->
// Pearson; an ordinal one and no dichotomous one -> Kendall; a dichotomous
// first variable -> Point(u, v); a dichotomous second variable ->
// Point(v, u); both dichotomous -> Bravais.  A pair that passes none of
// them (a code outside 0..2 with 0 or with another such code) ends the call
// with -3; a nonzero status of Kendall or Point ends it with that status.
short Automat(const double* X, short k, short n, const short* kinds, double* R) {
  auto u = numcore::correlation_detail::Scratch<double>(n);
  auto v = numcore::correlation_detail::Scratch<double>(n);
  if (!u || !v) return numcore::kNoMemory;
  const std::ptrdiff_t rows = n;
  const std::ptrdiff_t order = k;
  for (short a = 0; a < k - 1; ++a) {
    for (short b = a + 1; b < k; ++b) {
      numcore::VecCopy(X + a * rows, u.get(), n);
      numcore::VecCopy(X + b * rows, v.get(), n);
      const short ka = kinds[a];
      const short kb = kinds[b];
      double coefficient = 0.0;
      short status = 0;
      if (ka == kQuantitative && kb == kQuantitative) {
        coefficient = numcore::PearsonCorrelation(u.get(), v.get(), n);
      } else if ((ka == kOrdinal && kb != kDichotomous) || (ka != kDichotomous && kb == kOrdinal)) {
        status = numcore::KendallTauB(u.get(), v.get(), n, &coefficient);
      } else if (ka == kDichotomous && kb != kDichotomous) {
        status = numcore::PointBiserial(u.get(), v.get(), n, &coefficient);
      } else if (ka != kDichotomous && kb == kDichotomous) {
        status = numcore::PointBiserial(v.get(), u.get(), n, &coefficient);
      } else if (ka == kDichotomous && kb == kDichotomous) {
        coefficient = numcore::BravaisCoefficient(u.get(), n, v.get(), n);
      } else {
        return kUnsupportedKind;
      }
      if (status != 0) return status;
      R[a + b * order] = coefficient;
      R[b + a * order] = coefficient;
    }
  }
  for (std::ptrdiff_t i = 0; i < order; ++i) R[i * (order + 1)] = 1.0;
  return 0;
}

}  // namespace assoc
