// The golden table's vocabulary.
//
// A golden case is one call of one export with fixed inputs; every value it
// returns or writes is recorded under a name, so that the table reads as
// "export | case | output | index | hex value | decimal value" and a change
// of digits reads as "WelchTest / offset data / p changed from … to …".
//
//   GOLDEN(location, Median) {
//     auto f = FN(Median);
//     double m = golden::kUnset, lo = golden::kUnset, hi = golden::kUnset;
//     g.Case("twelve values with a tie, conf 0.95");
//     f(kSample, 12, 0.95, &m, &lo, &hi);
//     g.Out("median", m).Out("lower", lo).Out("upper", hi);
//   }
//
// Outputs a call may leave unwritten are preset to kUnset, so the table
// shows which ones it wrote.  Inputs are literals or come from Lcg, whose
// sequence is integer arithmetic and so the same on every platform.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battery.hpp"

namespace golden {

// Written into output arrays before a call; a value left at kUnset was not
// written by the export.
constexpr double kUnset = -1234.5;

struct Line {
  std::string export_name, case_name, output;
  long index;
  std::string hex, decimal;
};

class Recorder {
 public:
  explicit Recorder(const char* export_name) : export_(export_name) {}
  // Starts a case; its name must be unique within the export.
  Recorder& Case(std::string name) {
    case_ = std::move(name);
    return *this;
  }
  Recorder& Out(const char* name, double v) { return Push(name, 0, Hex(v), Dec(v)); }
  Recorder& Out(const char* name, float v) { return Out(name, static_cast<double>(v)); }
  Recorder& Out(const char* name, long long v) {
    return Push(name, 0, std::to_string(v), std::to_string(v));
  }
  Recorder& Out(const char* name, long v) { return Out(name, static_cast<long long>(v)); }
  Recorder& Out(const char* name, int v) { return Out(name, static_cast<long long>(v)); }
  Recorder& Out(const char* name, short v) { return Out(name, static_cast<long long>(v)); }
  template <class T>
  Recorder& Out(const char* name, const T* values, long count) {
    for (long i = 0; i < count; ++i) {
      Out(name, values[i]);
      lines_.back().index = i;
    }
    return *this;
  }
  template <class T>
  Recorder& Out(const char* name, const std::vector<T>& values) {
    return Out(name, values.data(), static_cast<long>(values.size()));
  }
  const std::vector<Line>& Lines() const { return lines_; }

  static std::string Hex(double v);
  static std::string Dec(double v);

 private:
  Recorder& Push(const char* name, long index, std::string hex, std::string dec) {
    lines_.push_back({export_, case_, name, index, std::move(hex), std::move(dec)});
    return *this;
  }
  std::string export_, case_;
  std::vector<Line> lines_;
};

// A fixed linear congruential sequence (Knuth's MMIX constants) for inputs
// larger than a literal table; values are multiples of 1/1024, exact in
// double, so ties occur and no rounding depends on the platform.
class Lcg {
 public:
  explicit Lcg(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return state_ >> 33;
  }
  // A whole number in [0, n).
  long Below(long n) { return static_cast<long>(Next() % static_cast<std::uint64_t>(n)); }
  // A value in [lo, hi) on the grid of `step` (a power of two keeps it exact).
  double Grid(double lo, double hi, double step = 1.0 / 1024) {
    const long cells = static_cast<long>((hi - lo) / step);
    return lo + static_cast<double>(Below(cells)) * step;
  }
  std::vector<double> Values(long n, double lo, double hi, double step = 1.0 / 1024) {
    std::vector<double> v(static_cast<size_t>(n));
    for (auto& x : v) x = Grid(lo, hi, step);
    return v;
  }

 private:
  std::uint64_t state_;
};

using Call = void (*)(const battery::Library&, Recorder&);

struct Entry {
  const char* lib;
  const char* name;
  Call call;
};

bool Register(const char* lib, const char* name, Call call);
const std::vector<Entry>& Entries();

}  // namespace golden

#define GOLDEN_CAT2(a, b) a##b
#define GOLDEN_CAT(a, b) GOLDEN_CAT2(a, b)

// GOLDEN(lib, Export) { ... } defines the golden cases of one export;
// `lib` (the loaded library) and `g` (the recorder) are in scope.
#define GOLDEN(library, fn)                                                             \
  static void GOLDEN_CAT(golden_call_, fn)(const battery::Library&, golden::Recorder&); \
  static const bool GOLDEN_CAT(golden_registered_, fn) =                                \
      golden::Register(#library, #fn, &GOLDEN_CAT(golden_call_, fn));                   \
  static void GOLDEN_CAT(golden_call_, fn)(const battery::Library& lib, golden::Recorder& g)
