// The robustness driver's vocabulary: a source of generated inputs and the
// registry of cases.
//
// A case makes ONE call of one export with inputs drawn from a Gen: sizes
// from the edges (negative, 0, 1, 2, the 16-bit limits where the case
// allows them) and from inside the domain, values from one of several
// styles (smooth, heavily tied, all equal, 0/1, with NaN and infinities,
// huge, tiny, subnormal).  Every array handed to an export has exactly the
// size the export may touch under its stated limits, allocated on the heap,
// so a read or write past it is a sanitizer report.
//
// The same cases serve the fixed-seed ctest driver (Gen from a seed) and
// the libFuzzer entry points (Gen from the fuzzer's bytes).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "battery.hpp"

namespace robust {

class Gen {
 public:
  explicit Gen(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  Gen(const std::uint8_t* data, std::size_t size) : data_(data), size_(size), bytes_(true) {}

  std::uint64_t Next() {
    if (bytes_) {
      std::uint64_t v = 0;
      const std::size_t take = std::min<std::size_t>(8, size_ - pos_);
      std::memcpy(&v, data_ + pos_, take);
      pos_ += take;
      return v;
    }
    // splitmix64: fixed, portable, and the same sequence in every build.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // A whole number in [0, n), n >= 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Chance(int one_in) { return Below(one_in) == 0; }
  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  template <class T>
  T Pick(std::initializer_list<T> options) {
    return options.begin()[Below(static_cast<int>(options.size()))];
  }

  // A count: an edge value, a value inside [0, cap], or one of the
  // `limits` (sizes beyond the export's stated limits, e.g. 32767, which
  // it must reject without touching memory it was not given).
  int Count(int cap, std::initializer_list<int> limits = {}) {
    switch (Below(10)) {
      case 0:
        return Pick({-32768, -7, -1, 0});
      case 1:
        return Pick({0, 1, 2, 3});
      case 2:
        if (limits.size()) return limits.begin()[Below(static_cast<int>(limits.size()))];
        return cap;
      case 3:
        return cap;
      default:
        return Below(std::min(cap, 40) + 1);
    }
  }
  short Short(int cap, std::initializer_list<int> limits = {}) {
    return static_cast<short>(Count(cap, limits));
  }

  // One scalar from the whole double line, edges included.
  double Special() {
    constexpr double inf = std::numeric_limits<double>::infinity();
    return Pick({std::nan(""), inf,     -inf,    0.0,      -0.0,   1.0,     -1.0,
                 0.5,          1e308,   -1e308,  1e-308,   5e-324, -5e-324, 1e154,
                 1e-154,       32767.0, 32768.0, -32769.0, 2.5,    1e16});
  }
  double Scalar() {
    switch (Below(4)) {
      case 0:
        return Special();
      case 1:
        return Below(41) - 20;
      default:
        return (Unit() - 0.3) * Pick({1.0, 10.0, 1000.0});
    }
  }
  // A probability or level: mostly inside (0, 1), sometimes on or beyond
  // its edges.
  double Level() {
    if (Chance(3)) return Pick({0.0, 1.0, -0.5, 1.5, 1e-300, 1.0 - 1e-16, std::nan("")});
    return Unit();
  }
  // A count passed as a double (table cells): whole, mostly small.
  double Cell() {
    if (Chance(5)) return Special();
    if (Chance(6)) return Pick({-1.0, 2.5, 200.0, 32768.0});
    return Below(25);
  }

  // n values in one style.
  std::vector<double> Values(int n) {
    std::vector<double> v(static_cast<std::size_t>(std::max(n, 0)));
    const int style = Below(10);
    const double level = Scalar();
    for (std::size_t i = 0; i < v.size(); ++i) {
      switch (style) {
        case 0:
          v[i] = Below(5);
          break;  // heavy ties
        case 1:
          v[i] = level;
          break;  // all equal
        case 2:
          v[i] = Below(2);
          break;  // 0/1
        case 3:
          v[i] = Chance(5) ? Special() : Unit();
          break;  // specials mixed in
        case 4:
          v[i] = (Unit() - 0.5) * 1e300;
          break;  // huge
        case 5:
          v[i] = Unit() * 1e-300;
          break;  // tiny
        case 6:
          v[i] = static_cast<double>(i);
          break;  // increasing
        case 7:
          v[i] = std::ldexp(Unit() - 0.5, Below(200) - 100);
          break;  // wide exponents
        default:
          v[i] = (Unit() - 0.5) * 10;
          break;  // smooth
      }
    }
    return v;
  }
  std::vector<short> Shorts(int n, int lo, int hi) {
    std::vector<short> v(static_cast<std::size_t>(std::max(n, 0)));
    for (auto& s : v) s = static_cast<short>(lo + Below(hi - lo + 1));
    return v;
  }

 private:
  std::uint64_t state_ = 0;
  const std::uint8_t* data_ = nullptr;
  std::size_t size_ = 0, pos_ = 0;
  bool bytes_ = false;
};

// An output buffer of `n` elements (0 when n < 0), pre-filled so that a
// result read back is always defined.
template <class T = double>
std::vector<T> Buffer(long n, T fill = T(-7)) {
  return std::vector<T>(static_cast<std::size_t>(std::max(n, 0L)), fill);
}

// Per-call time bounds of the families (milliseconds, sanitizer build).
constexpr double kClosedForm = 250;   // formulas, fixed-length loops and quadratures
constexpr double kSorting = 2000;     // selection sorts and pair loops at the size caps
constexpr double kIterative = 3000;   // eigen-decompositions, fixed-point iterations
constexpr double kExhaustive = 3000;  // complete enumerations at their size caps

struct Context {
  Context(const battery::Library& library, Gen& gen) : lib(library), g(gen) {}
  const battery::Library& lib;
  Gen& g;
  // Deterministic cases check what the contract promises; a false check is
  // a failure of the driver.
  bool ok = true;
  std::string message;
  void Expect(bool condition, const char* what) {
    if (!condition && ok) {
      ok = false;
      message = what;
    }
  }
  // Records scalar arguments, printed with a failed check.
  template <class... T>
  void Note(T... values) {
    args.clear();
    (Append(static_cast<double>(values)), ...);
  }
  void Append(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g ", v);
    args += text;
  }
  std::string args;
};

using Case = void (*)(Context&);

struct Entry {
  const char* lib;
  const char* name;  // the export called
  const char* tag;   // "random" for generated inputs, else the fixed case
  double bound_ms;
  Case run;
};

bool Register(const Entry& e);
const std::vector<Entry>& Entries();

}  // namespace robust

#define ROBUST_CAT2(a, b) a##b
#define ROBUST_CAT(a, b) ROBUST_CAT2(a, b)

// ROBUST(lib, Export, bound) { ...one call with inputs from g... }
// ROBUST_FIXED(lib, Export, tag, bound) { ...a fixed call, c.Expect(...)... }
// In the body `lib` is the library, `g` the generator and `c` the context.
#define ROBUST_BODY(library, fn, tagname, tagstr, bound)                                        \
  static void ROBUST_CAT(robust_##fn##_, tagname)(robust::Context&, const battery::Library&,    \
                                                  robust::Gen&);                                \
  static const bool ROBUST_CAT(robust_registered_##fn##_, tagname) =                            \
      robust::Register({#library, #fn, tagstr, bound, [](robust::Context& c) {                  \
                          ROBUST_CAT(robust_##fn##_, tagname)(c, c.lib, c.g);                   \
                        }});                                                                    \
  static void ROBUST_CAT(robust_##fn##_, tagname)([[maybe_unused]] robust::Context & c,         \
                                                  [[maybe_unused]] const battery::Library& lib, \
                                                  [[maybe_unused]] robust::Gen& g)
#define ROBUST(library, fn, bound) ROBUST_BODY(library, fn, random, "random", bound)
#define ROBUST_FIXED(library, fn, tag, bound) ROBUST_BODY(library, fn, tag, #tag, bound)
