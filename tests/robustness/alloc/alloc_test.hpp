// The check every allocation test makes: each allocation of the call fails
// in turn, and every failure is reported at the boundary.
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "alloc_hook.hpp"

// `outputs` lists what the call wrote, for the fallback comparison; when
// it is not given, a call must report every failure.
inline void CheckAllocations(const char* name, const std::function<void()>& reset,
                             const std::function<void()>& call,
                             const std::function<bool()>& reported,
                             const std::function<std::vector<double>()>& outputs = {},
                             long limit = 400) {
  const alloc_hook::Outcome o =
      alloc_hook::EveryAllocationFails(reset, call, reported, outputs, limit);
  EXPECT_EQ(o.problem, "") << name;
  EXPECT_GT(o.allocations, 0) << name << ": the call allocates nothing, so nothing was tested";
}

// An export that documents that it allocates nothing.
inline void CheckNoAllocation(const char* name, const std::function<void()>& call) {
  alloc_hook::FailAt(1L << 40);
  call();
  const long count = alloc_hook::Count();
  alloc_hook::Disarm();
  EXPECT_EQ(count, 0) << name;
}
