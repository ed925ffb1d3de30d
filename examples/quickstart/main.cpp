// quickstart [LIBDIR]: loads each built statsuite library from LIBDIR (by
// default the build tree's lib/ directory), looks functions up by their
// plain names and prints a short worked table per library.
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "demo.hpp"
#include "statsuite/version.h"

namespace demo {
namespace {
struct Entry {
  int order;
  const char* lib;
  Section section;
};
// The function-local static is built on first use, so a section can register during static
// initialisation whatever order the source files are initialised in.
std::vector<Entry>& registry() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

// Keeps the lib pointer without copying the text, so it must stay valid until main has run. The
// constant result lets a call serve as a variable's initialiser.
bool add(int order, const char* lib, Section section) {
  registry().push_back({order, lib, section});
  return true;
}
}  // namespace demo

namespace {
void Usage(std::FILE* to, const char* self) {
  std::fprintf(to,
               "usage: %s [LIBDIR]\n"
               "Loads each statsuite library (lib<name>.so) from LIBDIR, by default\n"
               "%s, and prints a few worked calls of each.\n"
               "  -h, --help     this text\n"
               "  --version      the statsuite version\n",
               self, STATSUITE_LIB_DIR);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    Usage(stderr, argv[0]);
    return 2;
  }
  const std::string arg = argc > 1 ? argv[1] : "";
  if (arg == "-h" || arg == "--help") {
    Usage(stdout, argv[0]);
    return 0;
  }
  if (arg == "--version") {
    std::printf("statsuite %s\n", STATSUITE_VERSION_STRING);
    return 0;
  }
  // A directory whose name starts with a dash must be given as ./-name.
  if (!arg.empty() && arg[0] == '-') {
    std::fprintf(stderr, "%s: unknown option %s\n", argv[0], arg.c_str());
    Usage(stderr, argv[0]);
    return 2;
  }
  const std::string dir = arg.empty() ? STATSUITE_LIB_DIR : arg;
  std::printf("statsuite %s demo, libraries from %s\n\n", STATSUITE_VERSION_STRING, dir.c_str());
  auto entries = demo::registry();
  // Registration order may vary between builds; sorting by number fixes the output order.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.order < b.order; });
  int failures = 0;
  for (const auto& e : entries) {
    const std::string path = dir + "/lib" + e.lib + ".so";
    // RTLD_NOW makes an unresolved function fail here rather than in the middle of a section, and
    // RTLD_LOCAL keeps one library's symbols from satisfying another's.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
      ++failures;
      continue;
    }
    std::printf("== lib%s.so ==\n", e.lib);
    // An exception ends only this section: it counts as a failure and the loop goes on to the next
    // library.
    try {
      e.section(demo::Library(handle));
    } catch (const std::exception& ex) {
      std::fprintf(stderr, "%s: %s\n", e.lib, ex.what());
      ++failures;
    }
    std::printf("\n");
    // Function pointers obtained from the library are invalid from here on, so a section must not
    // keep them.
    dlclose(handle);
  }
  return failures == 0 ? 0 : 1;
}
