// Many normal quantiles at once, each bit-identical to
// NormalQuantile: the normal scores of the rank tests.
#pragma once

#include <cstddef>

namespace numcore {

// q[i] = NormalQuantile(numerator[i] / denominator) for
// i = 0 … count−1, numerator ascending.  Consecutive targets share the first
// steps of their bisections, whose evaluations are reused, and long lists
// are split among threads; each quantile is computed exactly as alone.
// Throws nothing: a block whose thread cannot be started is done on the
// calling thread.
void NormalQuantilesOfRatios(const double* numerator, std::ptrdiff_t count, double denominator,
                             double* q);

}  // namespace numcore
