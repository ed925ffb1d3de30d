// Sharing independent work out over a few threads.  The results of each
// item must not depend on the thread that computes it, so the callers stay
// bit-identical to their serial form.
#pragma once

#include <thread>
#include <vector>

namespace numcore {

// Threads for work worth sharing out: the hardware's count, at most limit.
inline int WorkerThreads(int limit) {
  const unsigned hw = std::thread::hardware_concurrency();
  const int available = hw > 0 ? static_cast<int>(hw) : 1;
  return available < limit ? available : limit;
}

// Runs body(first, stride) for first = 0 ... threads - 1, each call on its
// own thread (the first on the calling one), and waits for all of them; a
// share whose thread cannot be started runs on the calling thread.  body
// must not throw.
template <class Body>
void RunOnThreads(int threads, Body body) {
  std::vector<std::thread> pool;
  int started = 1;
  try {
    pool.reserve(threads);
    for (; started < threads; ++started) pool.emplace_back(body, started, threads);
  } catch (...) {
  }
  body(0, threads);
  for (int t = started; t < threads; ++t) body(t, threads);
  for (auto& th : pool) th.join();
}

}  // namespace numcore
