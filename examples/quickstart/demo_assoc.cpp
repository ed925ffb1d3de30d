/*
 * Prints correlation and similarity measures for small data sets written into the code. The
 * section is registered during static initialisation, and its body runs when called with an open
 * library. All exports are looked up first, so a missing one throws before anything is printed.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/assoc.h"

STATSUITE_DEMO(9, assoc) {
  auto pearson = DEMO_FN(library, Pearson);
  auto spearman = DEMO_FN(library, Spearman);
  auto kendall = DEMO_FN(library, Kendall);
  auto point = DEMO_FN(library, Point);
  auto gower = DEMO_FN(library, Gower);
  auto canonical = DEMO_FN(library, CanonicalCorrelationAnalysis);

  const double x[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3};
  const double y[] = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8};
  double rho = 0, tau = 0, r = 0;
  spearman(x, y, 10, &rho);
  kendall(x, y, 10, &tau);
  const double b[] = {0, 0, 1, 1};
  const double q[] = {1, 2, 3, 4};
  point(b, q, 4, &r);
  std::printf("  %-44s %.6f\n", "Pearson r, tied data (n = 10)", pearson(x, y, 10));
  std::printf("  %-44s %.6f\n", "Spearman rho with tie terms", rho);
  std::printf("  %-44s %.6f\n", "Kendall tau-b", tau);
  std::printf("  %-44s %.6f\n", "point-biserial, b = 0 0 1 1, y = 1 2 3 4", r);

  const double objects[] = {0, 5, 10};  // one quantitative variable
  const short kinds[] = {0};
  double S[9];
  gower(objects, 3, 1, kinds, S);
  // S is a 3 by 3 matrix stored by columns, S(i, j) at i + 3j: S(0,1) is S[3] and S(1,2) is S[7].
  std::printf("  %-44s %.2f %.2f %.2f\n", "Gower S(0,1) S(0,2) S(1,2), values 0 5 10", S[3], S[6],
              S[7]);

  // One X and one Y variable of correlation 0.6 over 10 objects.
  const double X[] = {1, 1, -1, -1, 0, 0, 0, 0, 0, 0};
  // Both means are 0 and both sums of squares 4, while the products sum to 2.4, hence 2.4 / 4 =
  // 0.6.
  const double Y[] = {1.4, -0.2, 0.2, -1.4, 0, 0, 0, 0, 0, 0};
  double cr = 0, B = 0, A = 0, chi2 = 0, df = 0;
  const short status = canonical(X, Y, 1, 1, 10, 0, &cr, &B, &A, &chi2, &df);
  std::printf("  %-44s %.6f (chi2 %.4f, df %.0f, status %d)\n", "canonical correlation", cr, chi2,
              df, status);
}
