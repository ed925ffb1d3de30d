#include "numcore/worker_pool.hpp"

#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace numcore {
namespace {

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  _mm_pause();
#else
  std::this_thread::yield();
#endif
}

// The processors this process may run on (its affinity mask, which a
// container or taskset may narrow below the machine's count): more workers
// than that would only take turns with the caller.
int UsableProcessors() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  const unsigned hw = std::thread::hardware_concurrency();
  return hw > 0 ? static_cast<int>(hw) : 1;
}

// How long an idle worker keeps looking for the next items before it
// sleeps: long enough to span the gaps between the batches of one call and
// between calls made in a loop.
constexpr auto kSpinTime = std::chrono::microseconds(200);

// One caller at a time hands out items (busy_); the others run theirs
// alone.  A call publishes its items and opens itself (closed_ = false);
// a worker counts itself in (inside_) before it looks whether the call is
// still open, and the caller, once it has closed the call, waits until no
// worker is inside.  So the items' description is never read after the
// call has returned, nor rewritten while a worker reads it.
class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() { Stop(); }

  // Runs the items on the caller and the workers; false when the pool
  // cannot take them now.
  bool Run(std::ptrdiff_t count, void (*run)(void*, std::ptrdiff_t), void* task) {
    bool expected = false;
    if (!busy_.compare_exchange_strong(expected, true)) return false;
    if (!started_) Start();
    if (stopped_ || workers_ == 0 || getpid() != owner_) {
      busy_.store(false);
      return false;
    }
    run_ = run;
    task_ = task;
    count_ = count;
    next_.store(0);
    closed_.store(false);
    bool sleeping;
    {
      std::lock_guard<std::mutex> hold(lock_);
      generation_.fetch_add(1);
      sleeping = sleepers_ > 0;
    }
    if (sleeping) wake_.notify_all();
    Work();
    closed_.store(true);
    // A worker still inside may have been preempted on this processor:
    // after a while the caller gives way to it.
    for (int spin = 0; inside_.load() != 0; ++spin) {
      if (spin < 4096)
        Pause();
      else
        std::this_thread::yield();
    }
    busy_.store(false);
    return true;
  }

 private:
  void Start() {
    started_ = true;
    owner_ = getpid();
    const int cpus = UsableProcessors();
    const int wanted = (cpus < kPoolThreads ? cpus : kPoolThreads) - 1;
    // The workers take no signals: the host's handlers run on its threads.
    sigset_t all, old;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &old);
    for (int t = 0; t < wanted; ++t) {
      if (pthread_create(&threads_[workers_], nullptr, &WorkerPool::Main, this) != 0) break;
      ++workers_;
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }

  // Stops and joins the workers, once no call is using them.  A child
  // process after fork has none of them (and perhaps a busy flag that no
  // thread will clear): it leaves them alone.
  void Stop() {
    if (!started_ || getpid() != owner_) return;
    bool expected = false;
    while (!busy_.compare_exchange_weak(expected, true)) {
      expected = false;
      Pause();
    }
    stopped_ = true;
    {
      std::lock_guard<std::mutex> hold(lock_);
      stop_.store(true);
    }
    wake_.notify_all();
    for (int t = 0; t < workers_; ++t) pthread_join(threads_[t], nullptr);
    busy_.store(false);
  }

  void Work() {
    for (std::ptrdiff_t i = next_.fetch_add(1); i < count_; i = next_.fetch_add(1)) run_(task_, i);
  }

  static void* Main(void* self) {
    static_cast<WorkerPool*>(self)->Serve();
    return nullptr;
  }

  void Serve() {
    std::uint64_t seen = 0;
    for (;;) {
      seen = AwaitCall(seen);
      if (stop_.load()) return;
      inside_.fetch_add(1);
      if (!closed_.load()) Work();
      inside_.fetch_sub(1);
    }
  }

  // Waits until a call newer than `seen` is published (or the pool stops),
  // spinning for a while first; returns the newest call's number.
  std::uint64_t AwaitCall(std::uint64_t seen) {
    const auto until = std::chrono::steady_clock::now() + kSpinTime;
    for (int spin = 0;; ++spin) {
      const std::uint64_t g = generation_.load();
      if (g != seen || stop_.load()) return g;
      if (spin % 256 == 255 && std::chrono::steady_clock::now() > until) break;
      Pause();
    }
    std::unique_lock<std::mutex> hold(lock_);
    ++sleepers_;
    wake_.wait(hold, [&] { return generation_.load() != seen || stop_.load(); });
    --sleepers_;
    return generation_.load();
  }

  std::atomic<bool> busy_{false};
  // Owned by the caller holding busy_.
  bool started_ = false, stopped_ = false;
  pid_t owner_ = 0;
  int workers_ = 0;
  pthread_t threads_[kPoolThreads]{};

  // The current call's items, written before closed_ opens it.
  void (*run_)(void*, std::ptrdiff_t) = nullptr;
  void* task_ = nullptr;
  std::ptrdiff_t count_ = 0;
  std::atomic<std::ptrdiff_t> next_{0};
  std::atomic<bool> closed_{true};
  std::atomic<int> inside_{0};

  std::mutex lock_;
  std::condition_variable wake_;
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<bool> stop_{false};
  int sleepers_ = 0;  // under lock_
};

WorkerPool pool;

}  // namespace

void ShareOutErased(std::ptrdiff_t count, void (*run)(void*, std::ptrdiff_t), void* task) {
  if (count > 1 && pool.Run(count, run, task)) return;
  for (std::ptrdiff_t i = 0; i < count; ++i) run(task, i);
}

}  // namespace numcore
