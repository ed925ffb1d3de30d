/*
 * Records the rank-aggregation and scaling exports on small judgement matrices, adding each return
 * value first and then the filled part of its output arrays.
 */
#include "statsuite/consensus.h"

#include "battery.hpp"

namespace {
// Five objects ranked by three experts (one column per expert), with ties.
const double kJudgements[] = {3, 1, 2, 5, 4, 2, 1, 3, 5, 4, 3, 2, 2, 4, 5};
}  // namespace

BATTERY(consensus, MeanRank) {
  auto f = FN(MeanRank);
  double r[5];
  out.Add(f(kJudgements, 5, 3, r));
  out.Add(r, 5);
}
BATTERY(consensus, Concord) {
  auto f = FN(Concord);
  out.Add(f(kJudgements, 5, 3));
  // With one column per expert, a count of 2 simply leaves out the last five numbers.
  out.Add(f(kJudgements, 5, 2));
}
BATTERY(consensus, KemenyMedian) {
  auto f = FN(KemenyMedian);
  double r[5];
  out.Add(f(kJudgements, 5, 3, r));
  out.Add(r, 5);
}
BATTERY(consensus, KemenyMean) {
  auto f = FN(KemenyMean);
  // Sized for the seven-object call; the first call records five entries, as the other two are
  // still uninitialised.
  double r[7];
  out.Add(f(kJudgements, 5, 3, r));
  out.Add(r, 5);
  // Seven objects by two experts: 5040 candidates per call.
  const double x[] = {1, 2, 3, 4, 5, 6, 7, 7, 1, 6, 2, 5, 3, 4};
  out.Add(f(x, 7, 2, r));
  out.Add(r, 7);
}
BATTERY(consensus, Thurstone) {
  auto f = FN(Thurstone);
  const double x[] = {1, 2, 0, 3, 2, 1, 1, 0, 0, 1, 4, 2};
  double u[4], v[3];
  out.Add(f(x, 4, 3, u, v));
  out.Add(u, 4);
  out.Add(v, 3);
}
BATTERY(consensus, Thurstone27) {
  auto f = FN(Thurstone27);
  const double a[] = {4, 1, 0.5, 1, 3, 0.25, 0.5, 0.25, 2};
  // The eigenvalues are 1 and -1, equal in size, so neither direction dominates.
  const double alternating[] = {1, 0, 0, -1};
  double x[3];
  out.Add(f(a, 3, x));
  out.Add(x, 3);
  out.Add(f(alternating, 2, x));
  // Only two entries belong to this call; x[2] dates from the one before.
  out.Add(x, 2);
}
