// Generated calls of the six transformation families: estimates (a fixed
// number of bisection steps over the sample), log-likelihoods and single
// transforms, samples driven at the 32767 limit.
#include "statsuite/normalize.h"

#include "robust.hpp"

namespace {
double Parameter(robust::Gen& g) { return g.Chance(3) ? g.Special() : (g.Unit() - 0.5) * 6; }
}  // namespace

#define FAMILY(Name)                                        \
  ROBUST(normalize, Name, robust::kSorting) {               \
    const short n = g.Short(100, {32767});                  \
    const auto x = g.Values(n);                             \
    FN(Name)(x.data(), n);                                  \
  }                                                         \
  ROBUST(normalize, Name##ML, robust::kClosedForm) {        \
    const short n = g.Short(100, {32767});                  \
    const auto x = g.Values(n);                             \
    FN(Name##ML)(x.data(), n, Parameter(g));                \
  }                                                         \
  ROBUST(normalize, Name##Transform, robust::kClosedForm) { \
    FN(Name##Transform)(g.Scalar(), Parameter(g));          \
  }

FAMILY(BoxCox)
FAMILY(Asinh)
FAMILY(ZellnerRevankar)
FAMILY(YeoJohnson)
FAMILY(JohnDraper)
FAMILY(Manly)
