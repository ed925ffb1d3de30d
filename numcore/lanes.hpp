// W doubles side by side in one vector register (a GCC and Clang vector
// extension): two for SSE2, which every x86-64 processor has, four for AVX2.
// Each lane is rounded exactly as the scalar operation would round it, and
// no multiply-add is ever fused (neither the AVX2 target nor the build's
// contraction setting allows it), so lane code keeps the scalar bits on
// either width.
//
// Code generic in W is written with the always-inline helpers below and
// instantiated twice: with W = 2 in ordinary functions, and with W = 4
// inlined into a function compiled for AVX2 (NUMCORE_AVX2), called only
// where the processor has it (HasAvx2).  The helpers take and give vectors
// by reference: a 32-byte vector passed by value has another calling
// convention without AVX, which GCC would note in every ordinary function
// that instantiates them.
#pragma once

#include <cstring>

#define NUMCORE_INLINE inline __attribute__((always_inline))
// The target of the functions that run the four-lane code.
#define NUMCORE_AVX2 __attribute__((target("avx2")))

namespace numcore::detail {

// The vector types of W lanes, W doubles and the W 64-bit integers (0 or
// −1) that their comparisons give, and their lanes set from scalars.
template <int W>
struct LaneTypes;
template <>
struct LaneTypes<2> {
  typedef double Vec __attribute__((vector_size(16)));
  typedef long Mask __attribute__((vector_size(16)));
  static NUMCORE_INLINE void Splat(double x, Vec& v) {
    const double lanes[2] = {x, x};
    std::memcpy(&v, lanes, sizeof v);
  }
  static NUMCORE_INLINE void Count(double x, Vec& v) {
    const double lanes[2] = {x, x + 1};
    std::memcpy(&v, lanes, sizeof v);
  }
  static NUMCORE_INLINE bool Any(const Mask& m) { return (m[0] | m[1]) != 0; }
};
template <>
struct LaneTypes<4> {
  typedef double Vec __attribute__((vector_size(32)));
  typedef long Mask __attribute__((vector_size(32)));
  static NUMCORE_INLINE void Splat(double x, Vec& v) {
    const double lanes[4] = {x, x, x, x};
    std::memcpy(&v, lanes, sizeof v);
  }
  static NUMCORE_INLINE void Count(double x, Vec& v) {
    const double lanes[4] = {x, x + 1, x + 2, x + 3};
    std::memcpy(&v, lanes, sizeof v);
  }
  static NUMCORE_INLINE bool Any(const Mask& m) { return (m[0] | m[1] | m[2] | m[3]) != 0; }
};

template <int W>
struct Lanes {
  using Vec = typename LaneTypes<W>::Vec;
  using Mask = typename LaneTypes<W>::Mask;

  static NUMCORE_INLINE void Load(const double* x, Vec& v) { std::memcpy(&v, x, sizeof v); }
  static NUMCORE_INLINE void Store(double* x, const Vec& v) { std::memcpy(x, &v, sizeof v); }
  // Every lane x.
  static NUMCORE_INLINE void Splat(double x, Vec& v) { LaneTypes<W>::Splat(x, v); }
  // The lanes x, x + 1, ..., x + W − 1 (row numbers, exact).
  static NUMCORE_INLINE void Count(double x, Vec& v) { LaneTypes<W>::Count(x, v); }
  // |x| in each lane (the sign bit cleared, as std::fabs does).
  static NUMCORE_INLINE void Abs(const Vec& x, Vec& v) {
    v = reinterpret_cast<Vec>(reinterpret_cast<Mask>(x) & 0x7fffffffffffffffL);
  }
  // Whether any lane of a comparison holds.
  static NUMCORE_INLINE bool Any(const Mask& m) { return LaneTypes<W>::Any(m); }
};

// Whether this processor runs AVX2 code.
inline bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}

}  // namespace numcore::detail
