/*
 * Prints distribution functions and quantiles of the tailprob library at familiar arguments, so
 * that the output can be held against printed tables. The functions differ in argument order and
 * in which tail they use, so each label states the convention of its call.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/tailprob.h"

STATSUITE_DEMO(2, tailprob) {
  auto normal = DEMO_FN(library, NormalDistribution);
  auto inverse_t = DEMO_FN(library, InverseTDistribution);
  auto chi_square = DEMO_FN(library, ChiSquareDistribution);
  std::printf("  %-44s %.7f\n", "Phi(1.96)", normal(1.96));
  std::printf("  %-44s %.6f\n", "97.5% t quantile, 10 df", inverse_t(10, 0.975));
  // 3.841459 is 1.959964 squared, the upper 5% point for 1 df, so this prints about 0.05.
  std::printf("  %-44s %.7f\n", "chi-square upper tail of 3.841459, 1 df", chi_square(1, 3.841459));
  auto chi_square_nc = DEMO_FN(library, ChiSquareDistributionNC);
  auto inverse_chi_square = DEMO_FN(library, InverseChiSquareDistribution);
  auto pagurova = DEMO_FN(library, InversePagurovaDistribution);
  auto lambda = DEMO_FN(library, LambdaDistribution);
  auto runs = DEMO_FN(library, InverseSerialDistribution);
  auto grubbs = DEMO_FN(library, SmirnovGrubbsDistribution);
  auto range = DEMO_FN(library, RangeStudentDistribution);
  auto dunn = DEMO_FN(library, DunnDistribution);
  std::printf("  %-44s %.6f\n", "5% chi-square point, 10 df", inverse_chi_square(10, 0.05));
  std::printf("  %-44s %.4f\n", "noncentral chi-square tail: 12, 4 df, nc 2",
              chi_square_nc(4, 2, 12));
  std::printf("  %-44s %.6f\n", "Pagurova 97.5% quantile, f1 5, f2 20, w 0.8",
              pagurova(5, 20, 0.8, 0.975));
  std::printf("  %-44s %.4f\n", "Kolmogorov K(1.36)", lambda(1.36));
  // Of the C(10,4) = 210 arrangements, 2 have two runs and 3 + 5 = 8 have three, giving 10/210 =
  // 0.047619.
  std::printf("  %-44s %.6f\n", "P(runs <= 3), 4 and 6 items", runs(4, 6, 3));
  std::printf("  %-44s %.4f\n", "Grubbs 5% critical value, n = 10", grubbs(10, 0.05));
  std::printf("  %-44s %.4f\n", "studentized range P(Q <= 3.877), k 3, 10 df", range(3.877, 3, 10));
  std::printf("  %-44s %.4f\n", "studentized range P(Q <= 3.4), k 3, 120 df", range(3.4, 3, 120));
  // 2.394 is the normal point with 0.05/6 in each tail, the Bonferroni 5% limit for three
  // comparisons.
  std::printf("  %-44s %.6f\n", "Dunn family-wise level of z = 2.394, k = 3", dunn(2.394, 3));
}
