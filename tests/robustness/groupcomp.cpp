// Generated calls of the k-sample statistics.  Group sizes come from the
// edges (negative, 0, 1, 2) and from inside; the pooled rank sorts are
// quadratic, so pools are driven up to a few thousand values, plus single
// groups at the 32767 limit, which overflow the pool when combined and
// must be rejected.
#include "statsuite/groupcomp.h"

#include "robust.hpp"

namespace {
using robust::kIterative;
using robust::kSorting;

long Cells(int a, int b) { return a > 0 && b > 0 ? long{a} * b : 0; }
long Pairs(int k) { return k > 1 ? long{k} * (k - 1) / 2 : 0; }

struct Grouped {
  short k;
  std::vector<short> sizes;
  std::vector<double> x;
};
Grouped MakeGrouped(robust::Gen& g) {
  Grouped s;
  s.k = g.Short(8, {200});
  s.sizes.resize(s.k > 0 ? s.k : 0);
  long total = 0;
  for (auto& n : s.sizes) {
    n = g.Chance(40) ? 32767 : static_cast<short>(g.Count(g.Chance(10) ? 2000 : 12));
    if (n > 0) total += n;
  }
  s.x = g.Values(static_cast<int>(std::min(total, 70000L)));
  if (total > 70000) s.sizes.assign(s.sizes.size(), 1);  // keep the arrays honest
  return s;
}
// A balanced sample or two-way table: a x b values.
struct Table {
  short a, b;
  std::vector<double> x;
};
Table MakeTable(robust::Gen& g) {
  Table t;
  t.a = g.Short(30, {32767, 2000});
  t.b = g.Short(10, {2, 32767});
  if (Cells(t.a, t.b) > 70000) t.b = g.Pick<short>({0, -1, 1});
  t.x = g.Values(static_cast<int>(Cells(t.a, t.b)));
  if (g.Chance(3))  // 0/1 responses for Cochran's Q
    for (auto& v : t.x) v = v > 0 ? 1 : 0;
  return t;
}
struct TwoMatrices {
  short n1, n2, p;
  std::vector<double> X1, X2;
};
TwoMatrices MakeMatrices(robust::Gen& g) {
  TwoMatrices m;
  m.n1 = g.Short(30, {32767});
  m.n2 = g.Short(30, {32767});
  m.p = g.Short(6, {182, 32767});
  if (Cells(m.n1, m.p) > 70000 || Cells(m.n2, m.p) > 70000) m.p = g.Pick<short>({0, -1});
  m.X1 = g.Values(static_cast<int>(Cells(m.n1, m.p)));
  m.X2 = g.Values(static_cast<int>(Cells(m.n2, m.p)));
  return m;
}
}  // namespace

#define GROUPED(Name)                          \
  ROBUST(groupcomp, Name, kSorting) {          \
    const Grouped s = MakeGrouped(g);          \
    FN(Name)(s.x.data(), s.sizes.data(), s.k); \
  }
GROUPED(ANOVA)
GROUPED(Bartlett)
GROUPED(Levene)
GROUPED(KruskalWallis)
GROUPED(JonckheereTerpstra)

#define TABLE(Name)                   \
  ROBUST(groupcomp, Name, kSorting) { \
    const Table t = MakeTable(g);     \
    FN(Name)(t.x.data(), t.a, t.b);   \
  }
TABLE(CochraneG)
TABLE(Friedman)
TABLE(CochraneQ)

ROBUST(groupcomp, MANOVA, kSorting) {
  const Table t = MakeTable(g);
  double fc = -7, fr = -7;
  FN(MANOVA)(t.x.data(), t.a, t.b, &fc, &fr);
}
ROBUST(groupcomp, Page, kSorting) {
  const Table t = MakeTable(g);
  double L = -7;
  FN(Page)(t.x.data(), t.a, t.b, &L);
}
ROBUST(groupcomp, Scheffe, kSorting) {
  const Grouped s = MakeGrouped(g);
  auto out = robust::Buffer(Pairs(s.k));
  FN(Scheffe)(s.x.data(), s.sizes.data(), s.k, out.data());
}
ROBUST(groupcomp, ScheffePair, kSorting) {
  const Table t = MakeTable(g);
  // Beyond the 32767 limit nothing may be written: no room is given.
  const bool served = Cells(t.a, t.b) <= 32767 && t.a >= 2 && t.b >= 2;
  auto rows = robust::Buffer(served ? Pairs(t.a) : 0);
  auto cols = robust::Buffer(served ? Pairs(t.b) : 0);
  FN(ScheffePair)(t.x.data(), t.a, t.b, rows.data(), cols.data());
}
ROBUST(groupcomp, Dunn, kSorting) {
  const Grouped s = MakeGrouped(g);
  auto out = robust::Buffer(Pairs(s.k));
  FN(Dunn)(s.x.data(), s.sizes.data(), s.k, out.data());
}
ROBUST(groupcomp, Tukey, kSorting) {
  const Table t = MakeTable(g);
  const bool served = Cells(t.a, t.b) <= 32767 && t.a >= 2 && t.b >= 2;
  auto out = robust::Buffer(served ? Pairs(t.b) : 0);
  FN(Tukey)(t.x.data(), t.a, t.b, out.data());
}
ROBUST(groupcomp, Duncan, kSorting) {
  const Grouped s = MakeGrouped(g);
  auto out = robust::Buffer(Pairs(s.k));
  auto steps = robust::Buffer<short>(Pairs(s.k));
  FN(Duncan)(s.x.data(), s.sizes.data(), s.k, out.data(), steps.data());
}

#define MULTIVARIATE(Name)                               \
  ROBUST(groupcomp, Name, kIterative) {                  \
    const TwoMatrices m = MakeMatrices(g);               \
    FN(Name)(m.X1.data(), m.X2.data(), m.n1, m.n2, m.p); \
  }
MULTIVARIATE(Kullback)
MULTIVARIATE(Hotelling)
MULTIVARIATE(JamesSue)
MULTIVARIATE(PuriSenTamura)
MULTIVARIATE(PuriSen)
