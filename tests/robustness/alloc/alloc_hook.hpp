// Allocation-failure injection for the test executables that link one
// library's objects: the replaced global operator new (every form) fails
// the k-th allocation after arming and is inert otherwise.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace alloc_hook {

// Arms the hook: allocation number k (0-based) from now on fails, by
// throwing std::bad_alloc or, for the nothrow forms, returning null.
void FailAt(long k);
// Disarms the hook.
void Disarm();
// Whether the armed failure has happened since FailAt.
bool Failed();
// Allocations since FailAt (counted while armed).
long Count();

struct Outcome {
  long allocations = 0;  // allocations of the call that completed
  std::string problem;   // empty when every failure was reported
};

// Runs `call` with allocation k failing, for k = 0, 1, ... until a call
// completes without reaching its failing allocation (at most `limit`).
// `reset` refills the outputs before each call, outside the armed window.
// `reported` judges the call just made: true when it reported the failure
// as its contract says (NaN, -1, the neutral value, outputs untouched).
// A routine may also survive a failed allocation by a fallback (the sorts
// fall back to their scan): a call whose outputs, as `outputs` lists them,
// are bit-identical to those of an unfailed call passes too.
// The completed call must not look like a failure.
Outcome EveryAllocationFails(const std::function<void()>& reset, const std::function<void()>& call,
                             const std::function<bool()>& reported,
                             const std::function<std::vector<double>()>& outputs, long limit = 400);

}  // namespace alloc_hook
