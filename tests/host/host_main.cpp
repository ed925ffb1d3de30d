// host_<lib> LIB.so HEADER: loads one library alone, resolves every function
// its public header declares and calls one export through host_probe().
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "export_list.hpp"
#include "host.hpp"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s LIB.so HEADER\n", argv[0]);
    return 2;
  }
  void* handle = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    return 1;
  }
  int names = 0, missing = 0;
  for (const auto& name : host::ExportNames(argv[2])) {
    ++names;
    if (!dlsym(handle, name.c_str())) {
      std::fprintf(stderr, "missing export %s\n", name.c_str());
      ++missing;
    }
  }
  if (names == 0 || missing) return 1;
  if (!host_probe(handle)) return 1;
  std::printf("%s: %d exports resolved, probe call passed\n", argv[1], names);
  dlclose(handle);
  return 0;
}
