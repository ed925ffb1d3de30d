// Many normal quantiles at once, each bit-identical to
// NormalQuantile: the normal scores of the rank tests.
#pragma once

#include <cstddef>

namespace numcore {

// q[i] = NormalQuantile(numerator[i] / denominator) for
// i = 0 … count−1, numerator ascending.  Consecutive targets share the first
// steps of their bisections, whose evaluations are reused, and long lists
// are split among threads; each quantile is computed exactly as alone.
// May throw std::bad_alloc or std::system_error (threads).
void NormalQuantilesOfRatios(const double* numerator, std::ptrdiff_t count, double denominator,
                           double* q);

}  // namespace numcore
