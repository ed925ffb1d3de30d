// host_<lib> LIB.so LIB.map: loads one library alone, resolves every name of
// its export list and calls one export through host_probe().
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <regex>
#include <string>

#include "host.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIB.so LIB.map\n", argv[0]);
    return 2;
  }
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  std::ifstream map(argv[2]);
  std::string line;
  bool global = false;
  int names = 0, missing = 0;
  const std::regex entry(R"(^\s*([A-Za-z_]\w*);)");
  while (std::getline(map, line)) {
    if (line.find("global:") != std::string::npos) { global = true; continue; }
    if (line.find("local:") != std::string::npos) break;
    std::smatch m;
    if (global && std::regex_search(line, m, entry)) {
      ++names;
      if (!dlsym(handle, m[1].str().c_str())) {
        std::fprintf(stderr, "missing export %s\n", m[1].str().c_str());
        ++missing;
      }
    }
  }
  if (names == 0 || missing) return 1;
  if (!host_probe(handle)) return 1;
  std::printf("%s: %d exports resolved, probe call passed\n", argv[1], names);
  dlclose(handle);
  return 0;
}
