#include "numcore/worker_pool.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace {

// Runs ShareOut over count items and checks that each ran exactly once.
void ExpectEveryItemOnce(std::ptrdiff_t count, const char* why) {
  std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
  auto task = [&](std::ptrdiff_t i) { ++runs[static_cast<std::size_t>(i)]; };
  numcore::ShareOut(count, task);
  for (std::ptrdiff_t i = 0; i < count; ++i)
    ASSERT_EQ(runs[static_cast<std::size_t>(i)], 1) << why << ": item " << i << " of " << count;
}

TEST(ShareOut, RunsEveryItemExactlyOnce) {
  for (std::ptrdiff_t count : {0, 1, 2, 7, 15, 30, 60, 201, 5000}) ExpectEveryItemOnce(count, "");
  // Calls in quick succession reuse the workers; a straggler of one call
  // must not run an item of the next.
  for (int round = 0; round < 2000; ++round) ExpectEveryItemOnce(30, "back to back");
}

// Several callers at once: one has the workers, the others run their items
// alone, and every caller still gets all of its items.
TEST(ShareOut, ConcurrentCallersEachGetTheirItems) {
  std::atomic<int> failures{0};
  std::vector<std::thread> callers;
  for (int t = 0; t < 6; ++t) {
    callers.emplace_back([&failures, t] {
      for (int round = 0; round < 200; ++round) {
        const std::ptrdiff_t count = 20 + t * 7 + round % 13;
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
        auto task = [&](std::ptrdiff_t i) { ++runs[static_cast<std::size_t>(i)]; };
        numcore::ShareOut(count, task);
        for (auto& r : runs)
          if (r != 1) ++failures;
      }
    });
  }
  for (auto& c : callers) c.join();
  EXPECT_EQ(failures, 0);
}

// An item may itself share out items: the inner call finds the pool busy
// and runs on its own thread instead of waiting for itself.
TEST(ShareOut, NestedCallsComplete) {
  constexpr int kOuter = 16, kInner = 40;
  std::vector<std::atomic<int>> runs(kOuter * kInner);
  auto outer = [&](std::ptrdiff_t i) {
    auto inner = [&](std::ptrdiff_t j) { ++runs[static_cast<std::size_t>(i * kInner + j)]; };
    numcore::ShareOut(kInner, inner);
  };
  numcore::ShareOut(kOuter, outer);
  for (auto& r : runs) EXPECT_EQ(r, 1);
}

// A child process after fork has none of the parent's workers: its calls
// run on its own thread and finish.
TEST(ShareOut, WorksInAForkedChild) {
  ExpectEveryItemOnce(100, "parent, before fork");  // the workers exist now
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    alarm(20);  // a hang ends the child with SIGALRM
    std::atomic<int> sum{0};
    auto task = [&](std::ptrdiff_t i) { sum += static_cast<int>(i); };
    numcore::ShareOut(100, task);
    _exit(sum == 4950 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  ExpectEveryItemOnce(100, "parent, after fork");
}

}  // namespace
