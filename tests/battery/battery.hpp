// The battery: one fixed call (or a few) of every export of the suite,
// made through the shipped shared libraries loaded by path.  Each call
// records its results byte for byte (doubles by their bit patterns,
// statuses, counts, output arrays), so that runs can be compared exactly:
// across builds (the digest) and across threads.
#pragma once
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace battery {

class Output {
 public:
  template <class T>
  void Add(T value) {
    unsigned char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
    // The same value as text, for the golden table's view of a battery call.
    // (hex and decimal, separated by a tab).
    char text[96];
    if constexpr (std::is_floating_point_v<T>)
      std::snprintf(text, sizeof text, "%a\t%.17g", static_cast<double>(value),
                    static_cast<double>(value));
    else
      std::snprintf(text, sizeof text, "%lld\t%lld", static_cast<long long>(value),
                    static_cast<long long>(value));
    values_.emplace_back(text);
  }
  template <class T>
  void Add(const T* values, long count) {
    for (long i = 0; i < count; ++i) Add(values[i]);
  }
  template <class T>
  void Add(const std::vector<T>& values) {
    Add(values.data(), static_cast<long>(values.size()));
  }
  const std::vector<unsigned char>& Bytes() const { return bytes_; }
  const std::vector<std::string>& Values() const { return values_; }

 private:
  std::vector<unsigned char> bytes_;
  std::vector<std::string> values_;
};

class Library {
 public:
  explicit Library(void* handle) : handle_(handle) {}
  template <class F>
  F Get(const char* name, F /*declared*/) const {
    void* p = dlsym(handle_, name);
    if (!p) throw std::runtime_error(std::string("missing export ") + name);
    return reinterpret_cast<F>(p);
  }

 private:
  void* handle_;
};

using Call = void (*)(const Library&, Output&);

struct Entry {
  const char* lib;
  const char* name;
  Call call;
};

bool Register(const char* lib, const char* name, Call call);
const std::vector<Entry>& Entries();

}  // namespace battery

#define BATTERY_CAT2(a, b) a##b
#define BATTERY_CAT(a, b) BATTERY_CAT2(a, b)

// BATTERY(lib, Export) { auto f = FN(Export); out.Add(f(...)); }
// defines the battery call of one export; `lib` and `out` are in scope.
#define BATTERY(library, fn)                                                             \
  static void BATTERY_CAT(battery_call_, fn)(const battery::Library&, battery::Output&); \
  static const bool BATTERY_CAT(battery_registered_, fn) =                               \
      battery::Register(#library, #fn, &BATTERY_CAT(battery_call_, fn));                 \
  static void BATTERY_CAT(battery_call_, fn)(const battery::Library& lib, battery::Output& out)

// The export `fn` of the library in scope, typed as its declaration.
#define FN(fn) lib.Get(#fn, decltype(&fn){})
