/*
 * Records the comparisons of several groups, the pairwise follow-up procedures and the two-sample
 * multivariate tests. The data come in two layouts: groups of unequal size laid end to end with a
 * separate size array, and full tables stored by columns with their two dimensions. The arrays are
 * shared by many calls, so editing one value shifts the results of many exports at once.
 */
#include "statsuite/groupcomp.h"

#include "battery.hpp"

namespace {
// Three groups of sizes 5, 4, 6, stored group after group, with ties
// within and between groups.
const double kGrouped[] = {4.2, 5.1, 3.9, 4.2, 5.6,  //
                           6.3, 5.8, 7.0, 6.1,       //
                           5.1, 4.8, 6.6, 5.9, 7.2, 6.3};
// The sizes must add up to the length of kGrouped, 5 + 4 + 6 = 15, because they alone mark where
// each group starts.
const short kSizes[] = {5, 4, 6};
// Balanced: 3 groups of 5; also read as a 5 x 3 two-way table by columns.
const double kBalanced[] = {4.2, 5.1, 3.9, 4.7, 5.6,  //
                            6.3, 5.8, 7.0, 6.1, 6.8,  //
                            5.1, 4.8, 6.6, 5.9, 5.4};
// 6 subjects x 4 treatments of 0/1 responses, by columns.
const double kBinary[] = {1, 1, 0, 1, 1, 0,  //
                          0, 1, 0, 1, 0, 0,  //
                          1, 1, 1, 1, 1, 0,  //
                          0, 0, 0, 1, 0, 1};
// Two multivariate samples, 7 x 2 and 6 x 2, by columns.
const double kX1[] = {2.1, 3.4, 2.8, 4.0, 3.1, 2.5, 3.7,  //
                      1.0, 1.9, 1.2, 2.6, 1.8, 1.1, 2.0};
// Both samples need the same number of columns, but their row counts may differ.
const double kX2[] = {3.9, 4.6, 3.3, 5.2, 4.4, 4.1,  //
                      2.2, 2.9, 1.7, 3.5, 2.4, 2.8};
}  // namespace

BATTERY(groupcomp, ANOVA) { out.Add(FN(ANOVA)(kGrouped, kSizes, 3)); }
BATTERY(groupcomp, Bartlett) { out.Add(FN(Bartlett)(kGrouped, kSizes, 3)); }
BATTERY(groupcomp, Levene) { out.Add(FN(Levene)(kGrouped, kSizes, 3)); }
BATTERY(groupcomp, CochraneG) { out.Add(FN(CochraneG)(kBalanced, 5, 3)); }
BATTERY(groupcomp, MANOVA) {
  double fc = 0, fr = 0;
  out.Add(FN(MANOVA)(kBalanced, 5, 3, &fc, &fr));
  out.Add(fc);
  out.Add(fr);
}
BATTERY(groupcomp, KruskalWallis) { out.Add(FN(KruskalWallis)(kGrouped, kSizes, 3)); }
BATTERY(groupcomp, JonckheereTerpstra) { out.Add(FN(JonckheereTerpstra)(kGrouped, kSizes, 3)); }
BATTERY(groupcomp, Friedman) {
  out.Add(FN(Friedman)(kBalanced, 5, 3));
  // Responses of 0 and 1 force ties within every subject; the fourth subject has 1 under all
  // treatments and so is tied throughout.
  out.Add(FN(Friedman)(kBinary, 6, 4));
}
BATTERY(groupcomp, Page) {
  double L = 0;
  out.Add(FN(Page)(kBalanced, 5, 3, &L));
  out.Add(L);
}
BATTERY(groupcomp, CochraneQ) { out.Add(FN(CochraneQ)(kBinary, 6, 4)); }
BATTERY(groupcomp, Scheffe) {
  // Three groups make 3 * 2 / 2 = 3 pairs.
  double pairs[3] = {0, 0, 0};
  out.Add(FN(Scheffe)(kGrouped, kSizes, 3, pairs));
  out.Add(pairs, 3);
}
BATTERY(groupcomp, ScheffePair) {
  // One slot per pair: five rows give 5 * 4 / 2 = 10 and three columns give 3.
  double rows[10] = {}, cols[3] = {};
  out.Add(FN(ScheffePair)(kBalanced, 5, 3, rows, cols));
  out.Add(rows, 10);
  out.Add(cols, 3);
}
BATTERY(groupcomp, Dunn) {
  double pairs[3] = {0, 0, 0};
  out.Add(FN(Dunn)(kGrouped, kSizes, 3, pairs));
  out.Add(pairs, 3);
  // An empty middle group takes no values, so the third group starts at kGrouped[5], which is 6.3,
  // and nine numbers are used in all. pairs still holds the results of the first call when this
  // one begins.
  const short with_empty[] = {5, 0, 4};
  out.Add(FN(Dunn)(kGrouped, with_empty, 3, pairs));
  out.Add(pairs, 3);
}
BATTERY(groupcomp, Tukey) {
  double pairs[3] = {0, 0, 0};
  out.Add(FN(Tukey)(kBalanced, 5, 3, pairs));
  out.Add(pairs, 3);
}
BATTERY(groupcomp, Duncan) {
  double pairs[3] = {0, 0, 0};
  short steps[3] = {0, 0, 0};
  out.Add(FN(Duncan)(kGrouped, kSizes, 3, pairs, steps));
  out.Add(pairs, 3);
  out.Add(steps, 3);
}
BATTERY(groupcomp, Kullback) { out.Add(FN(Kullback)(kX1, kX2, 7, 6, 2)); }
BATTERY(groupcomp, Hotelling) { out.Add(FN(Hotelling)(kX1, kX2, 7, 6, 2)); }
BATTERY(groupcomp, JamesSue) {
  out.Add(FN(JamesSue)(kX1, kX2, 7, 6, 2));
  // The same samples in exchanged order; the sizes have to be exchanged with them.
  out.Add(FN(JamesSue)(kX2, kX1, 6, 7, 2));
}
BATTERY(groupcomp, PuriSenTamura) { out.Add(FN(PuriSenTamura)(kX1, kX2, 7, 6, 2)); }
BATTERY(groupcomp, PuriSen) { out.Add(FN(PuriSen)(kX1, kX2, 7, 6, 2)); }
