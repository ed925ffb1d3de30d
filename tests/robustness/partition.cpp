// Generated calls of the clustering exports, with every distance code and
// codes outside the list.  Size caps: the agglomerations search all pairs
// at every step (m^3 p) and k-means may run 10000 passes of m K p, so
// objects are driven up to 60 (200 for Ward) and variables up to 8.
#include "statsuite/partition.h"

#include "robust.hpp"

namespace {
using robust::kIterative;

long Cells(int a, int b) { return a > 0 && b > 0 ? long{a} * b : 0; }
int Code(robust::Gen& g) {
  return g.Chance(6) ? g.Pick({-1, 11, 1000, -2147483647 - 1}) : g.Below(11);
}
std::vector<double> Data(robust::Gen& g, int m, int p) {
  auto x = g.Values(static_cast<int>(Cells(m, p)));
  if (g.Chance(4))  // 0/1 profiles for the binary codes
    for (auto& v : x) v = v > 0 ? 1 : 0;
  return x;
}
}  // namespace

ROBUST(partition, McQueen, kIterative) {
  // Counts are 32-bit: one variable and up to three clusters also for
  // 70000 objects.
  const bool large = g.Chance(20);
  const int m = large ? 70000 : g.Count(60), p = large ? 1 : g.Count(8);
  const int K = large ? 1 + g.Below(3) : g.Count(8, {m, m + 1, 2147483647});
  const auto data = Data(g, m, p);
  auto assignment = robust::Buffer<int>(m);
  auto centres = robust::Buffer(K <= m ? Cells(K, p) : 0);
  FN(McQueen)(data.data(), m, p, K, Code(g), assignment.data(), centres.data());
}
ROBUST(partition, King, kIterative) {
  const int m = g.Count(60), p = g.Count(8);
  const auto data = Data(g, m, p);
  auto first = robust::Buffer<int>(m - 1), second = robust::Buffer<int>(m - 1);
  auto dist = robust::Buffer(m - 1);
  FN(King)(data.data(), m, p, Code(g), first.data(), second.data(), dist.data());
}
ROBUST(partition, Ward, kIterative) {
  const int m = g.Count(60, {200}), p = g.Count(8);
  const auto data = Data(g, m, p);
  auto first = robust::Buffer<int>(m - 1), second = robust::Buffer<int>(m - 1);
  auto crit = robust::Buffer(m - 1);
  FN(Ward)(data.data(), m, p, first.data(), second.data(), crit.data());
}

// The pass limit, reached once: under the phi distance the assignments of
// these 0/1-coded profiles cycle without the objective repeating.
ROBUST_FIXED(partition, McQueen, pass_limit, kIterative) {
  const double data[] = {0, 1, 0, 1, 1, 2, 0, 1, 2, 1};
  int assignment[5];
  double centres[6] = {-7, -7, -7, -7, -7, -7};
  c.Expect(FN(McQueen)(data, 5, 2, 3, 9, assignment, centres) == -3 && centres[0] == -7,
           "10000 passes without the objective repeating give -3, centres unwritten");
}
