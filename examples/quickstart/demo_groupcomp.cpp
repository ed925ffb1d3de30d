/*
 * Compares group means on tiny tables, from one-way tests through a two-way layout to a two-sample
 * T^2, with data small enough to check by hand.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/groupcomp.h"

STATSUITE_DEMO(8, groupcomp) {
  auto anova = DEMO_FN(library, ANOVA);
  auto kruskal = DEMO_FN(library, KruskalWallis);
  auto scheffe = DEMO_FN(library, Scheffe);
  auto manova = DEMO_FN(library, MANOVA);
  auto hotelling = DEMO_FN(library, Hotelling);

  // Three groups {1, 2, 3}, {4, 5, 6}, {7, 8, 10}.
  const double x[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  const short sizes[] = {3, 3, 3};
  // By hand: F = (60.222 / 2) / (8.667 / 6) = 20.846.
  std::printf("  %-46s %.4f\n", "one-way F, groups 123, 456, 7 8 10 (2, 6 df)", anova(x, sizes, 3));
  std::printf("  %-46s %.4f\n", "Kruskal-Wallis H, same groups (2 df)", kruskal(x, sizes, 3));
  double pairs[3];
  // The pairs are printed only on status 0; otherwise the row is left out and the section goes on.
  if (scheffe(x, sizes, 3, pairs) == 0) {
    std::printf("  %-46s %.4f %.4f %.4f\n", "Scheffe pairs (0,1) (0,2) (1,2)", pairs[0], pairs[1],
                pairs[2]);
  }
  // Two blocks by three treatments, stored by columns: (1, 2), (3, 5), (5, 8).
  const double table[] = {1, 2, 3, 5, 5, 8};
  double f_columns = 0, f_rows = 0;
  const short status = manova(table, 2, 3, &f_columns, &f_rows);
  std::printf("  %-46s %g, %g (status %d)\n", "two-way F: treatments, blocks", f_columns, f_rows,
              status);
  const double x1[] = {1, 2, 3};
  const double x2[] = {4, 5, 6, 8};
  // With one variable T^2 is the square of the pooled t: 3.75^2 / (2.15 * 7/12) = 11.21.
  std::printf("  %-46s %.4f\n", "Hotelling T^2, {1,2,3} vs {4,5,6,8}", hotelling(x1, x2, 3, 4, 1));
}
