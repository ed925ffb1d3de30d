// quickstart [LIBDIR]: loads each built statsuite library from LIBDIR (by
// default the build tree's lib/ directory), looks functions up by their
// plain names and prints a short worked table per library.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo.hpp"

namespace demo {
namespace {
struct Entry {
  int order;
  const char* lib;
  Section section;
};
std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

bool add(int order, const char* lib, Section section) {
  registry().push_back({order, lib, section});
  return true;
}
}  // namespace demo

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : STATSUITE_LIB_DIR;
  auto entries = demo::registry();
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.order < b.order; });
  int failures = 0;
  for (const auto& e : entries) {
    const std::string path = dir + "/lib" + e.lib + ".so";
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
      ++failures;
      continue;
    }
    std::printf("== lib%s.so ==\n", e.lib);
    try {
      e.section(demo::Library(handle));
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "%s: %s\n", e.lib, ex.what());
      ++failures;
    }
    std::printf("\n");
    dlclose(handle);
  }
  return failures == 0 ? 0 : 1;
}
