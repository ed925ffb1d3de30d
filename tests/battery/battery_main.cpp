// battery LIBDIR SRCDIR (--digest | --threads N --rounds R) LIB...
//
// --digest      prints one FNV-1a digest per library and one for the whole
//               battery; builds that compute the same digits print the same
//               lines.
// --threads N   runs every call of the battery on N threads at once, R
//               rounds each, and fails unless every result is bit-identical
//               to the single-threaded one.
// Both modes first check that every name of each library's export list has
// a battery call.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "battery.hpp"
#include "export_list.hpp"

namespace {

std::uint64_t Fnv1a(std::uint64_t h, const std::vector<unsigned char>& bytes) {
  for (unsigned char b : bytes) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

struct Loaded {
  const battery::Entry* entry;
  battery::Library lib;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: %s LIBDIR SRCDIR (--digest | --threads N --rounds R) LIB...\n",
                 argv[0]);
    return 2;
  }
  const std::string libdir = argv[1], srcdir = argv[2], mode = argv[3];
  int threads = 0, rounds = 0, first_lib = 4;
  if (mode == "--threads") {
    if (argc < 8) return 2;
    threads = std::atoi(argv[4]);
    rounds = std::atoi(argv[6]);
    first_lib = 7;
  }
  std::vector<std::string> libs(argv + first_lib, argv + argc);

  int failures = 0;
  std::map<std::string, void*> handles;
  for (const auto& lib : libs) {
    const std::string path = libdir + "/lib" + lib + ".so";
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!h) {
      std::fprintf(stderr, "cannot load %s: %s\n", path.c_str(), dlerror());
      return 1;
    }
    handles[lib] = h;
    std::set<std::string> covered;
    for (const auto& e : battery::Entries())
      if (lib == e.lib) covered.insert(e.name);
    failures += host::ReportUncovered("", srcdir, lib, covered, "battery call");
  }
  if (failures) return 1;

  std::vector<Loaded> calls;
  for (const auto& e : battery::Entries())
    if (handles.count(e.lib)) calls.push_back({&e, battery::Library(handles[e.lib])});

  std::vector<std::vector<unsigned char>> reference(calls.size());
  for (size_t i = 0; i < calls.size(); ++i) {
    battery::Output out;
    calls[i].entry->call(calls[i].lib, out);
    reference[i] = out.Bytes();
  }

  if (mode == "--digest") {
    std::map<std::string, std::uint64_t> per_lib;
    std::uint64_t all = 1469598103934665603ull;
    for (size_t i = 0; i < calls.size(); ++i) {
      auto [it, fresh] = per_lib.try_emplace(calls[i].entry->lib, 1469598103934665603ull);
      it->second = Fnv1a(it->second, reference[i]);
      all = Fnv1a(all, reference[i]);
    }
    for (const auto& [lib, h] : per_lib)
      std::printf("%-10s %016llx\n", lib.c_str(), static_cast<unsigned long long>(h));
    std::printf("%-10s %016llx (%zu calls)\n", "all", static_cast<unsigned long long>(all),
                calls.size());
    return 0;
  }

  std::atomic<int> mismatches{0};
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      for (int r = 0; r < rounds; ++r) {
        // Each thread walks the calls from a different starting point, so
        // that different exports overlap in time.
        for (size_t k = 0; k < calls.size(); ++k) {
          const size_t i = (k + static_cast<size_t>(t) * 7) % calls.size();
          battery::Output out;
          calls[i].entry->call(calls[i].lib, out);
          if (out.Bytes() != reference[i]) {
            if (mismatches.fetch_add(1) < 10)
              std::fprintf(stderr, "%s %s differs on a thread\n", calls[i].entry->lib,
                           calls[i].entry->name);
          }
        }
      }
    });
  }
  for (auto& th : pool) th.join();
  std::printf("%zu calls x %d threads x %d rounds: %d mismatches\n", calls.size(), threads, rounds,
              mismatches.load());
  return mismatches == 0 ? 0 : 1;
}
