#include "numcore/parallel.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <new>
#include <vector>

namespace {

// Every item exactly once, each on a worker in range, whatever the number
// of threads and items (fewer items than threads, none, one).
TEST(DealOut, RunsEveryItemOnceOnAWorkerInRange) {
  for (int threads : {1, 2, 3, 8}) {
    for (std::ptrdiff_t count : {0, 1, 2, 5, 1000}) {
      std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
      std::atomic<int> badWorker{0};
      numcore::DealOut(threads, count, [&](std::ptrdiff_t i, int worker) {
        ++runs[i];
        if (worker < 0 || worker >= threads) ++badWorker;
      });
      for (std::ptrdiff_t i = 0; i < count; ++i)
        EXPECT_EQ(runs[i], 1) << "threads " << threads << " count " << count << " item " << i;
      EXPECT_EQ(badWorker, 0) << "threads " << threads << " count " << count;
    }
  }
}

// Per-worker scratch is what the callers rely on: no two items of one
// worker overlap in time.
TEST(DealOut, AWorkersItemsDoNotOverlap) {
  constexpr int kThreads = 4;
  std::atomic<int> busy[kThreads] = {};
  std::atomic<int> overlaps{0};
  numcore::DealOut(kThreads, 4000, [&](std::ptrdiff_t, int worker) {
    if (busy[worker]++ != 0) ++overlaps;
    --busy[worker];
  });
  EXPECT_EQ(overlaps, 0);
}

// A task's exception reaches the caller once the threads are done, on
// one thread and on several.
TEST(DealOut, PassesATasksExceptionOn) {
  for (int threads : {1, 4}) {
    std::atomic<int> ran{0};
    EXPECT_THROW(numcore::DealOut(threads, 100,
                                  [&](std::ptrdiff_t i, int) {
                                    ++ran;
                                    if (i == 10) throw std::bad_alloc();
                                  }),
                 std::bad_alloc)
        << threads;
    EXPECT_GE(ran, 1);
  }
}

// ParallelFor below its work threshold runs the items in order on the
// calling thread.
TEST(ParallelFor, SmallWorkRunsInOrder) {
  std::vector<std::ptrdiff_t> order;
  numcore::ParallelFor(50, 1000.0, [&](std::ptrdiff_t i) { order.push_back(i); });
  ASSERT_EQ(order.size(), 50u);
  for (std::ptrdiff_t i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
}

// RunOnThreads gives each share its first index once, with the stride.
TEST(RunOnThreads, EveryShareOnce) {
  for (int threads : {1, 3, 8}) {
    std::vector<std::atomic<int>> shares(static_cast<std::size_t>(threads));
    std::atomic<int> badStride{0};
    numcore::RunOnThreads(threads, [&](int first, int stride) {
      ++shares[first];
      if (stride != threads) ++badStride;
    });
    for (int t = 0; t < threads; ++t) EXPECT_EQ(shares[t], 1) << threads << " share " << t;
    EXPECT_EQ(badStride, 0);
  }
}

}  // namespace
