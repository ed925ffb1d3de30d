#include <cstdio>

#include "demo.hpp"
#include "statsuite/meantest.h"

// Two samples of unequal spread compared three ways: the pooled t test and
// two unequal-variance tests.  Each level L is P(T <= |t|); the two-sided
// p-value is 2(1 - L).
STATSUITE_DEMO(4, meantest) {
  auto pooled = DEMO_FN(library, StudentUnpairedTest);
  auto welch = DEMO_FN(library, WelchTest);
  auto pagurova = DEMO_FN(library, PagurovaTest);
  auto ftest = DEMO_FN(library, FTest);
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
