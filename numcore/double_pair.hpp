// Two doubles in one SSE2 register (a GCC and Clang vector extension), for
// loops whose elements are independent: each lane is rounded exactly as the
// scalar operation would round it, so paired code keeps the scalar bits.
#pragma once

#include <cstring>

namespace numcore::detail {

typedef double DoublePair __attribute__((vector_size(16)));

inline DoublePair LoadPair(const double* x) {
  DoublePair v;
  std::memcpy(&v, x, sizeof v);
  return v;
}
inline void StorePair(double* x, DoublePair v) { std::memcpy(x, &v, sizeof v); }

// |x| in each lane (the sign bit cleared, as std::fabs does).
inline DoublePair AbsPair(DoublePair x) {
  typedef long long Bits __attribute__((vector_size(16)));
  const Bits mask = {0x7fffffffffffffffLL, 0x7fffffffffffffffLL};
  return reinterpret_cast<DoublePair>(reinterpret_cast<Bits>(x) & mask);
}

}  // namespace numcore::detail
