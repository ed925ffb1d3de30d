/*
 * Derives consensus rankings of one small expert table by several methods, with a measure of
 * agreement, then computes an eigenvector for a separate 2 by 2 matrix.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/consensus.h"

STATSUITE_DEMO(12, consensus) {
  auto mean_rank = DEMO_FN(library, MeanRank);
  auto concord = DEMO_FN(library, Concord);
  auto kemeny_median = DEMO_FN(library, KemenyMedian);
  auto kemeny_mean = DEMO_FN(library, KemenyMean);
  auto thurstone27 = DEMO_FN(library, Thurstone27);

  // Three experts rank four objects (one column per expert).
  const double x[] = {2, 1, 3, 4, 2, 1, 4, 3, 1, 2, 4, 3};
  double sums[4], median[4], mean[4];
  mean_rank(x, 4, 3, sums);
  const short expert = kemeny_median(x, 4, 3, median);
  kemeny_mean(x, 4, 3, mean);
  std::printf("  %-44s %g %g %g %g\n", "mean-rank consensus", sums[0], sums[1], sums[2], sums[3]);
  // The rank sums 5, 4, 11 and 10 differ from their mean 7.5 by squares totalling 37, so W = 12 *
  // 37 / (9 * 60) = 0.8222.
  std::printf("  %-44s %.6f\n", "Kendall's W", concord(x, 4, 3));
  std::printf("  %-44s expert %d: %g %g %g %g\n", "Kemeny median", expert, median[0], median[1],
              median[2], median[3]);
  std::printf("  %-44s %g %g %g %g\n", "Kemeny mean ranking", mean[0], mean[1], mean[2], mean[3]);

  // Symmetric, so storage by rows or columns is the same. Its largest eigenvalue is 3.618, with
  // components in the ratio 1 : 1.618.
  const double a[] = {2, 1, 1, 3};
  double v[2];
  const short status = thurstone27(a, 2, v);
  std::printf("  %-44s %.6f %.6f (status %d)\n", "dominant eigenvector of [[2,1],[1,3]]", v[0],
              v[1], status);
}
