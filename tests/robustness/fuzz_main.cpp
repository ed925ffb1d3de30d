// libFuzzer entry point of one library (FUZZ_LIBRARY), built with the
// library's objects linked in: the first input byte picks one of the
// library's generated cases (the fixed ones draw nothing), the remaining
// bytes drive the Gen that draws its sizes and values.  The exports are looked up in the executable
// itself.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "robust.hpp"

namespace {
const std::vector<const robust::Entry*>& Cases() {
  static const std::vector<const robust::Entry*> cases = [] {
    std::vector<const robust::Entry*> v;
    for (const auto& e : robust::Entries())
      if (std::string(e.lib) == FUZZ_LIBRARY && std::string(e.tag) == "random") v.push_back(&e);
    return v;
  }();
  return cases;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const battery::Library lib(dlopen(nullptr, RTLD_NOW));
  const auto& cases = Cases();
  if (size < 1 || cases.empty()) return 0;
  const robust::Entry& e = *cases[data[0] % cases.size()];
  robust::Gen g(data + 1, size - 1);
  robust::Context c(lib, g);
  e.run(c);
  if (!c.ok) {
    std::fprintf(stderr, "%s %s %s: %s %s\n", e.lib, e.name, e.tag, c.message.c_str(),
                 c.args.c_str());
    std::abort();
  }
  return 0;
}
