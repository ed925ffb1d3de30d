// An exhausted heap at each allocation in turn: every export must report it
// (NaN, or the status -1) with its outputs untouched, let no exception out
// and leak nothing (the sanitizer build checks leaks).  The replacement
// operator new below fails on demand and is inert otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "statsuite/groupcomp.h"

namespace {
long g_fail_at = -1;  // allocations left before the failing one; -1: never
bool g_failed = false;
}  // namespace

// The pair malloc/free backs the replaced new/delete; GCC cannot see that
// they belong together once the operators are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (g_fail_at >= 0 && g_fail_at-- == 0) {
    g_failed = true;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Runs `call` with the n-th allocation failing, for n = 0, 1, ... until a
// call completes without reaching its failing allocation.  `reset` refills
// the caller's output buffers before each call, outside the failing window.
// `call` returns true when its result is the failure report with the
// outputs untouched; the completed call must return false.
void EveryAllocationFails(const char* name, const std::function<void()>& reset,
                          const std::function<bool()>& call) {
  for (long n = 0; n < 200; ++n) {
    reset();
    g_failed = false;
    g_fail_at = n;
    const bool reported = call();
    g_fail_at = -1;
    if (!g_failed) {
      EXPECT_FALSE(reported) << name << ": a call without failure looks like one";
      return;
    }
    EXPECT_TRUE(reported) << name << ": allocation " << n << " failed unreported";
  }
  ADD_FAILURE() << name << ": more than 200 allocations";
}

void EveryAllocationFails(const char* name, const std::function<bool()>& call) {
  EveryAllocationFails(
      name, [] {}, call);
}

TEST(GroupcompAllocation, FailuresAreReportedAtTheBoundary) {
  const double x[] = {4.2, 5.1, 3.9, 6.0, 5.5, 6.3, 7.1, 3.1, 2.8, 4.4, 3.9, 3.3};
  const short sizes[] = {4, 3, 5};
  const double table[] = {7.1, 6.8, 8.3, 7.7, 8.0, 7.9, 9.1, 8.2, 6.5, 6.9, 7.2, 7.4};
  const double x1[] = {2.1, 3.4, 1.9, 4.2, 2.8, 3.0, 2.2, 4.1, 3.3, 2.9};
  const double x2[] = {3.9, 5.1, 4.4, 3.6, 4.4, 3.8, 5.2, 4.9};

  using Grouped = double (*)(const double*, const short*, short);
  const std::pair<const char*, Grouped> grouped[] = {{"ANOVA", ::ANOVA},
                                                     {"Levene", ::Levene},
                                                     {"Bartlett", ::Bartlett},
                                                     {"KruskalWallis", ::KruskalWallis},
                                                     {"JonckheereTerpstra", ::JonckheereTerpstra}};
  for (const auto& entry : grouped) {
    const Grouped fn = entry.second;
    EveryAllocationFails(entry.first, [&] { return std::isnan(fn(x, sizes, 3)); });
  }
  EveryAllocationFails("CochraneG", [&] { return std::isnan(::CochraneG(x, 4, 3)); });
  EveryAllocationFails("Friedman", [&] { return std::isnan(::Friedman(table, 4, 3)); });
  EveryAllocationFails("CochraneQ", [&] { return std::isnan(::CochraneQ(table, 4, 3)); });
  EveryAllocationFails("Page", [&] {
    double L = -7;
    return std::isnan(::Page(table, 4, 3, &L)) && L == -7;
  });

  using TwoSample = double (*)(const double*, const double*, short, short, short);
  const std::pair<const char*, TwoSample> multivariate[] = {{"Kullback", ::Kullback},
                                                            {"Hotelling", ::Hotelling},
                                                            {"JamesSue", ::JamesSue},
                                                            {"PuriSenTamura", ::PuriSenTamura},
                                                            {"PuriSen", ::PuriSen}};
  for (const auto& entry : multivariate) {
    const TwoSample fn = entry.second;
    EveryAllocationFails(entry.first, [&] { return std::isnan(fn(x1, x2, 5, 4, 2)); });
  }

  const std::vector<double> untouched(6, -7);
  const std::vector<short> steps_untouched(6, -7);
  std::vector<double> out, columns;
  std::vector<short> steps;
  auto reset = [&] {
    out = untouched;
    columns = untouched;
    steps = steps_untouched;
  };
  double fc = -7, fr = -7;
  EveryAllocationFails(
      "MANOVA", [&] { fc = fr = -7; },
      [&] { return ::MANOVA(table, 4, 3, &fc, &fr) == -1 && fc == -7 && fr == -7; });
  EveryAllocationFails("ScheffePair", reset, [&] {
    return ::ScheffePair(table, 4, 3, out.data(), columns.data()) == -1 && out == untouched &&
           columns == untouched;
  });
  EveryAllocationFails("Scheffe", reset, [&] {
    return ::Scheffe(x, sizes, 3, out.data()) == -1 && out == untouched;
  });
  EveryAllocationFails("Dunn", reset,
                       [&] { return ::Dunn(x, sizes, 3, out.data()) == -1 && out == untouched; });
  EveryAllocationFails("Tukey", reset,
                       [&] { return ::Tukey(x, 4, 3, out.data()) == -1 && out == untouched; });
  EveryAllocationFails("Duncan", reset, [&] {
    return ::Duncan(x, sizes, 3, out.data(), steps.data()) == -1 && out == untouched &&
           steps == steps_untouched;
  });
}

}  // namespace
