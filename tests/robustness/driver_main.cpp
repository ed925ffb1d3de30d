// robustness LIBDIR SRCDIR [--rounds R] [--seed S] [--only NAME] [--verbose] LIB...
//
// Loads each library by path and runs every case registered for it: the
// generated ("random") case of an export R times, each round from its own
// seed derived from S, the case and the round, and every fixed case once.
// A round fails when a fixed case's check fails or the call takes longer
// than its family's bound; a sanitizer report or a crash ends the process.
// A watchdog ends the process when one call runs for 20 times its bound
// (at least a minute), naming the call, so a hang cannot stall the suite.
// Every export of each library's export list must have a generated case.
// --only NAME restricts the run to one export; --verbose prints every call
// before it is made (lib, export, tag, round), to name a crashing input.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "export_list.hpp"
#include "robust.hpp"

namespace {

std::uint64_t Hash(const std::string& s, std::uint64_t h = 1469598103934665603ull) {
  for (unsigned char b : s) {
    h ^= b;
    h *= 1099511628211ull;
  }
  return h;
}

using Clock = std::chrono::steady_clock;

// The call in flight, watched by a second thread.
struct Watch {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  bool busy = false;
  Clock::time_point start;
  double limit_ms = 0;
  std::string what;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: %s LIBDIR SRCDIR [--rounds R] [--seed S] [--only NAME] [--verbose] "
                 "LIB...\n",
                 argv[0]);
    return 2;
  }
  const std::string libdir = argv[1], srcdir = argv[2];
  int rounds = 200;
  std::uint64_t seed = 20261222;
  std::string only;
  bool verbose = false;
  std::vector<std::string> libs;
  for (int i = 3; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rounds" && i + 1 < argc)
      rounds = std::atoi(argv[++i]);
    else if (a == "--seed" && i + 1 < argc)
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (a == "--verbose")
      verbose = true;
    else
      libs.push_back(a);
  }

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
    for (const auto& e : robust::Entries())
      if (lib == e.lib && std::string(e.tag) == "random") covered.insert(e.name);
    failures += host::ReportUncovered("", srcdir, lib, covered, "generated case");
  }
  if (failures) return 1;

  Watch watch;
  std::thread watchdog([&] {
    std::unique_lock<std::mutex> lock(watch.mu);
    while (!watch.done) {
      watch.cv.wait_for(lock, std::chrono::milliseconds(200));
      if (!watch.busy) continue;
      const double ms =
          std::chrono::duration<double, std::milli>(Clock::now() - watch.start).count();
      if (ms > watch.limit_ms) {
        std::fprintf(stderr, "HANG: %s still running after %.0f ms\n", watch.what.c_str(), ms);
        std::fflush(stderr);
        std::_Exit(3);
      }
    }
  });

  struct Tally {
    long calls = 0;
    double max_ms = 0;
  };
  std::map<std::string, Tally> tally;
  long total_calls = 0;
  for (const auto& e : robust::Entries()) {
    if (!handles.count(e.lib)) continue;
    if (!only.empty() && only != e.name) continue;
    const battery::Library lib(handles[e.lib]);
    const bool generated = std::string(e.tag) == "random";
    const int n = generated ? rounds : 1;
    const std::string id = std::string(e.lib) + " " + e.name + " " + e.tag;
    for (int r = 0; r < n; ++r) {
      robust::Gen g(Hash(id, seed) + static_cast<std::uint64_t>(r));
      robust::Context c{lib, g};
      const std::string what = id + " round " + std::to_string(r);
      if (verbose) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::fflush(stderr);
      }
      {
        std::lock_guard<std::mutex> lock(watch.mu);
        watch.what = what;
        watch.limit_ms = std::max(60000.0, 20 * e.bound_ms);
        watch.start = Clock::now();
        watch.busy = true;
      }
      const auto t0 = Clock::now();
      e.run(c);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      {
        std::lock_guard<std::mutex> lock(watch.mu);
        watch.busy = false;
      }
      ++total_calls;
      Tally& t = tally[std::string(e.lib) + " " + e.name];
      ++t.calls;
      t.max_ms = std::max(t.max_ms, ms);
      if (!c.ok) {
        std::fprintf(stderr, "FAIL: %s: %s %s\n", what.c_str(), c.message.c_str(),
                     c.args.empty() ? "" : ("(arguments " + c.args + ")").c_str());
        ++failures;
      }
      if (ms > e.bound_ms) {
        std::fprintf(stderr, "SLOW: %s took %.1f ms (bound %.0f ms)\n", what.c_str(), ms,
                     e.bound_ms);
        ++failures;
      }
    }
  }
  {
    std::lock_guard<std::mutex> lock(watch.mu);
    watch.done = true;
  }
  watch.cv.notify_all();
  watchdog.join();

  for (const auto& [name, t] : tally)
    std::printf("%-40s %6ld calls  max %9.2f ms\n", name.c_str(), t.calls, t.max_ms);
  std::printf("%ld calls, %d failures\n", total_calls, failures);
  return failures == 0 ? 0 : 1;
}
