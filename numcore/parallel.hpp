// Sharing independent work out over a few threads.  Each item is computed
// exactly as on one thread, so the results do not depend on the number of
// threads or their timing and the callers stay bit-identical to their
// serial form.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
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

// Largest number of threads a call uses.
inline constexpr unsigned kMaxThreads = 8;

// Runs task(i) for i = 0 .. count - 1, on several threads when `work` (the
// caller's estimate of the operations involved) is large enough to repay
// them.  Tasks are handed out in increasing i; every task runs exactly
// once.  An exception from a task (std::bad_alloc) is passed on to the
// caller after the threads have finished; a thread that cannot be started
// leaves its share to the others.
template <class Task>
void ParallelFor(std::ptrdiff_t count, double work, Task task) {
  unsigned threads = std::thread::hardware_concurrency();
  threads = std::min(threads == 0 ? 1u : threads, kMaxThreads);
  if (work < 2.0e6) threads = 1;
  if (count < 2 || threads < 2) {
    for (std::ptrdiff_t i = 0; i < count; ++i) task(i);
    return;
  }
  std::atomic<std::ptrdiff_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto worker = [&] {
    try {
      for (std::ptrdiff_t i = next++; i < count; i = next++) task(i);
    } catch (...) {
      std::lock_guard<std::mutex> hold(failure_lock);
      if (!failure) failure = std::current_exception();
      next = count;  // the others stop at their next task
    }
  };
  std::vector<std::thread> pool;
  try {
    pool.reserve(threads - 1);
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  } catch (...) {
    // Fewer threads than asked for: the ones running share the work.
  }
  worker();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace numcore
