// Generated calls of the location exports.  Size caps: the class-count
// searches build a histogram (and ClassesOptimal also runs a Kuiper test,
// two selection sorts of n values) per candidate, so their time grows as
// n^3: ClassesOptimal is driven up to n = 300, ShimazakiShinomoto up to
// 600.  The medians and quartiles sort one copy and are driven at the 32767
// limit; the medoid's pair sums are quadratic, driven up to 2000.
#include "statsuite/location.h"

#include "robust.hpp"

using robust::kSorting;

ROBUST(location, Median, kSorting) {
  const short n = g.Short(200, {32767});
  const auto x = g.Values(n);
  double m, lo, hi;
  FN(Median)(x.data(), n, g.Level(), &m, &lo, &hi);
}
ROBUST(location, PseudoMedian, kSorting) {
  const short n = g.Short(255, {256, 32767});
  const auto x = g.Values(n);
  double m, lo, hi;
  FN(PseudoMedian)(x.data(), n, g.Level(), &m, &lo, &hi);
}
ROBUST(location, MedianVar, kSorting) {
  const short n = g.Short(300, {2000});
  const auto x = g.Values(n);
  double a, b, d;
  FN(MedianVar)(x.data(), n, &a, &b, &d);
}
ROBUST(location, Inter, kSorting) {
  const short n = g.Short(200, {32767});
  const auto x = g.Values(n);
  double q1, q3;
  FN(Inter)(x.data(), n, &q1, &q3);
}
ROBUST(location, InterRange, kSorting) {
  const short n = g.Short(200, {32767});
  const auto x = g.Values(n);
  FN(InterRange)(x.data(), n);
}
ROBUST(location, ClassesOptimal, kSorting) {
  const short n = g.Short(120, {300});
  const auto x = g.Values(n);
  const short m = FN(ClassesOptimal)(x.data(), n);
  c.Expect(n < 3 ? m == n : (m >= 0 && m <= n), "class count outside 2 ... n");
}
ROBUST(location, ShimazakiShinomoto, kSorting) {
  const short n = g.Short(120, {600});
  const auto x = g.Values(n);
  auto cost = robust::Buffer(n - 2), width = robust::Buffer(n - 2);
  const short m = FN(ShimazakiShinomoto)(x.data(), n, cost.data(), width.data());
  c.Expect(n < 3 ? m == n : (m >= 0 && m <= n - 1), "class count outside 2 ... n - 1");
}
