/*
 * Counts heap requests between FailAt and Disarm and makes one of them fail, so that a test can
 * drive a routine through its allocation failures. The replaced operator new forms ask FailNow
 * before taking memory, and EveryAllocationFails moves the armed position up by one per run until
 * the call completes. The state is three plain globals, so the call under test has to allocate
 * from one thread.
 */
#include "alloc_hook.hpp"

#include <cstdlib>
#include <new>

#include "numcore/tests/same_bits.hpp"

namespace {
long g_fail_at = -1;  // allocations left before the failing one; -1: never
long g_count = 0;
bool g_failed = false;

// True when this allocation is the armed one.
bool FailNow() {
  if (g_fail_at < 0) return false;
  ++g_count;
  // Passing 0 leaves the counter at -1, so one failure also disarms the hook. With k = 2 it goes
  // 2, 1, 0, the third request fails and later ones go uncounted.
  if (g_fail_at-- == 0) {
    g_failed = true;
    return true;
  }
  return false;
}
// malloc(0) may return null, which the callers would take for an exhausted heap.
void* Allocate(std::size_t size) { return std::malloc(size ? size : 1); }
}  // namespace

// The pair malloc/free backs every replaced form.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (FailNow()) throw std::bad_alloc();
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (FailNow()) throw std::bad_alloc();
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return FailNow() ? nullptr : Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return FailNow() ? nullptr : Allocate(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace alloc_hook {

void FailAt(long k) {
  g_failed = false;
  g_count = 0;
  g_fail_at = k;
}
void Disarm() { g_fail_at = -1; }
bool Failed() { return g_failed; }
long Count() { return g_count; }

Outcome EveryAllocationFails(const std::function<void()>& reset, const std::function<void()>& call,
                             const std::function<bool()>& reported,
                             const std::function<std::vector<double>()>& outputs, long limit) {
  Outcome o;
  std::vector<double> reference;
  if (outputs) {
    reset();
    call();
    reference = outputs();
  }
  for (long k = 0; k < limit; ++k) {
    reset();
    FailAt(k);
    call();
    // Both results are read and the hook disarmed before reported() and outputs() run, because
    // building a vector there allocates too.
    const long count = Count();
    const bool failed = Failed();
    Disarm();
    // A call with 3 allocations fails at k = 0, 1 and 2 and completes at k = 3 with a count of 3.
    if (!failed) {
      o.allocations = count;
      if (reported()) o.problem = "the call without a failure looks like a failure";
      return o;
    }
    if (!reported() && !(outputs && SameBits(outputs(), reference))) {
      o.problem = "allocation " + std::to_string(k) + " failed unreported";
      return o;
    }
  }
  o.problem = "more than " + std::to_string(limit) + " allocations";
  return o;
}

}  // namespace alloc_hook
