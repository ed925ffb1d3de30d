// A few persistent worker threads for work split into many short items
// (single calls of well under a millisecond), where starting threads afresh
// on each call would cost more than the work they share.
//
// ShareOut(count, task) runs task(i) for i = 0 .. count - 1, each exactly
// once, on the calling thread and on whichever workers are free to join; it
// returns when every item has finished.  Items are handed out one at a time
// in increasing i, so the caller's results must not depend on which thread
// ran an item: callers compute independent values and combine them
// afterwards in a fixed order, which keeps them bit-identical to their
// serial form.
//
// The workers are started (with pthread_create, no operator new) on the
// first call and stopped when the library is unloaded or the process ends.
// The calling thread runs every item itself when the pool is in use by
// another call (concurrent or nested), in a child process after fork, when
// no worker could be started, or after the pool has been stopped.  Between
// calls the workers wait briefly for more work, then sleep.  task must not
// throw.
#pragma once

#include <cstddef>

namespace numcore {

// The most threads, the caller's among them, that ShareOut uses.
inline constexpr int kPoolThreads = 8;

void ShareOutErased(std::ptrdiff_t count, void (*run)(void*, std::ptrdiff_t), void* task);

template <class Task>
void ShareOut(std::ptrdiff_t count, Task& task) {
  ShareOutErased(
      count, [](void* t, std::ptrdiff_t i) { (*static_cast<Task*>(t))(i); }, &task);
}

}  // namespace numcore
