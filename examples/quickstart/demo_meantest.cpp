#include <cstdio>

#include "demo.hpp"
#include "statsuite/meantest.h"

// Two samples of unequal spread compared three ways: the pooled t test and
// two unequal-variance tests.  Each level L is P(T <= |t|); the two-sided
// p-value is 2(1 - L).
//
// Four exports share one signature, so Library::get is instantiated once for
// all of them; an optimiser that does not inline it then needs the address
// of each declaration, which this host does not link.  Hence the lookups
// name the type through decltype without taking an address.
#define MEANTEST_FN(fn) library.get(#fn, static_cast<decltype(&fn)>(nullptr))

STATSUITE_DEMO(4, meantest) {
  auto pooled = MEANTEST_FN(StudentUnpairedTest);
  auto welch = MEANTEST_FN(WelchTest);
  auto pagurova = MEANTEST_FN(PagurovaTest);
  auto ftest = MEANTEST_FN(FTest);
  const double x[] = {1, 2, 3, 4, 5};
  const double y[] = {2, 4, 6, 8, 10, 12};
  std::printf("  x = {1, 2, 3, 4, 5}, y = {2, 4, 6, 8, 10, 12}\n");
  std::printf("  %-10s %10s %10s %12s\n", "test", "t", "level", "two-sided p");
  const struct {
    const char* name;
    decltype(pooled) fn;
  } rows[] = {{"pooled", pooled}, {"Welch", welch}, {"Pagurova", pagurova}};
  for (const auto& r : rows) {
    double level = 0;
    const double t = r.fn(x, 5, y, 6, &level);
    std::printf("  %-10s %10.6f %10.6f %12.6f\n", r.name, t, level, 2 * (1 - level));
  }
  double tail = 0;
  const double f = ftest(x, 5, y, 6, &tail);
  std::printf("  %-10s F = %.4f, upper tail %.6f\n", "F test", f, tail);
}
