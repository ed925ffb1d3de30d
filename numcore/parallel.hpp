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

// Runs task(i, worker) for i = 0 .. count - 1 on up to `threads` threads,
// the calling one among them, handing the items out one at a time in
// increasing i; worker (0 .. threads - 1) names the thread that runs the
// item, for scratch of its own.  Every item runs exactly once.  An exception
// from a task (std::bad_alloc) is passed on to the caller after the threads
// have finished, the others stopping at their next item; a thread that
// cannot be started leaves its share to the others.
template <class Task>
void DealOut(int threads, std::ptrdiff_t count, Task task) {
  if (count < 2 || threads < 2) {
    for (std::ptrdiff_t i = 0; i < count; ++i) task(i, 0);
    return;
  }
  std::atomic<std::ptrdiff_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto worker = [&](int w) {
    try {
      for (std::ptrdiff_t i = next++; i < count; i = next++) task(i, w);
    } catch (...) {
      std::lock_guard<std::mutex> hold(failure_lock);
      if (!failure) failure = std::current_exception();
      next = count;  // the others stop at their next item
    }
  };
  std::vector<std::thread> pool;
  try {
    pool.reserve(static_cast<std::size_t>(threads - 1));
    for (int t = 1; t < threads; ++t) pool.emplace_back(worker, t);
  } catch (...) {
    // Fewer threads than asked for: the ones running share the work.
  }
  worker(0);
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

// DealOut's task(i) for i = 0 .. count - 1, on several threads when `work`
// (the caller's estimate of the operations involved) is large enough to
// repay them, on at most kMaxThreads.
template <class Task>
void ParallelFor(std::ptrdiff_t count, double work, Task task) {
  const int threads = work < 2.0e6 ? 1 : WorkerThreads(static_cast<int>(kMaxThreads));
  DealOut(threads, count, [&task](std::ptrdiff_t i, int) { task(i); });
}

}  // namespace numcore
