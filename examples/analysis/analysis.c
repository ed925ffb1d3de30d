/* A typical analysis with the statsuite libraries, in C:
 *   1. two samples compared by parametric, rank and exact tests;
 *   2. a one-way analysis of variance with pairwise comparisons;
 *   3. a factor analysis with Varimax rotation;
 *   4. a hierarchical clustering printed as a dendrogram.
 * Each test writes its own significance convention (a distribution-function
 * level, an upper tail, a one-sided proportion); the tables convert them to
 * two-sided p-values so that the tests can be read side by side. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#include "statsuite/assoc.h"
#include "statsuite/enumtest.h"
#include "statsuite/groupcomp.h"
#include "statsuite/latent.h"
#include "statsuite/meantest.h"
#include "statsuite/partition.h"
#include "statsuite/rankscore.h"
#include "statsuite/tailprob.h"

static double min2(double a, double b) { return a < b ? a : b; }

/* ---- 1. Two-sample comparison --------------------------------------- */

static void row(const char* test, double statistic, double p_two_sided, const char* from) {
  printf("  %-24s %9.4f %9.4f   %s\n", test, statistic, p_two_sided, from);
}

static void two_samples(void) {
  /* Yields (t/ha) of plots under two fertilisers. */
  const double x[] = {4.1, 5.3, 2.2, 6.8, 5.9, 3.4, 7.7, 4.6};
  const double y[] = {6.2, 7.9, 5.1, 8.8, 9.4, 6.6, 7.3};
  const short nx = 8, ny = 7;
  double p;
  printf("1. Two-sample comparison (n = %d and %d)\n", nx, ny);
  printf("  %-24s %9s %9s   %s\n", "test", "statistic", "p (2-s)", "from what the test writes");

  double t = StudentUnpairedTest(x, nx, y, ny, &p);
  row("Student t (pooled)", t, 2 * (1 - p), "2(1 - level)");
  t = WelchTest(x, nx, y, ny, &p);
  row("Welch t", t, 2 * (1 - p), "2(1 - level)");
  double f = FTest(x, nx, y, ny, &p);
  row("variance ratio F", f, min2(1, 2 * p), "2 x upper tail");
  double w = WilcoxonTest(x, nx, y, ny, &p, 1, 0);
  row("Wilcoxon rank sum", w, 2 * (1 - p), "2(1 - Phi(|z|))");
  double ab = AnsariBradleyTest(x, nx, y, ny, &p, 1);
  row("Ansari-Bradley (scale)", ab, 2 * min2(p, 1 - p), "2 min(Phi(z), 1 - Phi(z))");
  double d = SmirnovExactTest(x, nx, y, ny, &p);
  row("Smirnov", d, 1 - p, "1 - K(lambda)");
  double count = WilcoxonExact(x, nx, y, ny, &p);
  row("exact Wilcoxon (count)", count, min2(1, 2 * p), "2 x one-sided proportion");
  count = RandomITest(x, nx, y, ny, &p);
  row("randomization (count)", count, min2(1, 2 * p), "2 x one-sided proportion");
  printf("\n");
}

/* ---- 2. One-way analysis of variance -------------------------------- */

static void one_way(void) {
  /* Three diets, six animals each: weight gain (g), stored group after group. */
  enum { K = 3, N = 6 };
  const double gain[K * N] = {12.1, 14.3, 11.8, 13.0, 12.7, 13.9, 15.2, 14.8, 16.9,
                              15.5, 16.1, 14.6, 11.0, 10.4, 12.9, 11.7, 10.9, 12.2};
  const short sizes[K] = {N, N, N};
  const int df_error = K * (N - 1);
  printf("2. One-way analysis of variance (%d groups of %d)\n", K, N);
  double F = ANOVA(gain, sizes, K);
  printf("  ANOVA          F = %7.3f  on %d and %d df   p = %.3g\n", F, K - 1, df_error,
         FDistribution(K - 1, df_error, F));
  double lev = Levene(gain, sizes, K);
  printf("  Levene         F = %7.3f                   p = %.3g\n", lev,
         FDistribution(K - 1, df_error, lev));
  double b = Bartlett(gain, sizes, K);
  printf("  Bartlett   chi2 = %7.3f  on %d df         p = %.3g\n", b, K - 1,
         ChiSquareDistribution(K - 1, b));
  double h = KruskalWallis(gain, sizes, K);
  printf("  Kruskal-Wallis H = %6.3f  on %d df         p = %.3g\n", h, K - 1,
         ChiSquareDistribution(K - 1, h));

  double q[K * (K - 1) / 2], s[K * (K - 1) / 2], z[K * (K - 1) / 2];
  if (Tukey(gain, N, K, q) != 0 || Scheffe(gain, sizes, K, s) != 0 ||
      Dunn(gain, sizes, K, z) != 0) {
    printf("  pairwise comparisons failed\n\n");
    return;
  }
  printf("  pair   Tukey q  p(Tukey)   Scheffe  p(Scheffe)   Dunn z  level(Dunn)\n");
  int pair = 0;
  for (int i = 0; i < K; ++i)
    for (int j = i + 1; j < K; ++j, ++pair)
      printf("  %d-%d  %8.3f  %8.4f  %8.3f  %10.4f  %7.3f  %11.4f\n", i + 1, j + 1, q[pair],
             1 - RangeStudentDistribution(q[pair], K, df_error), s[pair],
             FDistribution(K - 1, df_error, s[pair] * s[pair] / (K - 1)), z[pair],
             DunnDistribution(z[pair], K));
  printf("\n");
}

/* ---- 3. Factor analysis --------------------------------------------- */

static void factor_analysis(void) {
  /* Six test scores of twelve pupils, one column per test (by columns). */
  enum { OBS = 12, VARS = 6 };
  const double scores[VARS][OBS] = {
      {66, 63, 62, 66, 55, 58, 50, 62, 55, 57, 61, 68},  /* arithmetic */
      {64, 66, 66, 63, 55, 60, 53, 64, 51, 63, 63, 66},  /* algebra */
      {66, 59, 64, 63, 53, 58, 56, 65, 48, 59, 61, 63},  /* geometry */
      {65, 65, 51, 60, 62, 61, 55, 72, 56, 56, 75, 61},  /* reading */
      {65, 62, 48, 57, 66, 64, 55, 69, 56, 60, 74, 63},  /* spelling */
      {62, 66, 43, 52, 62, 59, 56, 74, 54, 56, 74, 63}}; /* writing */
  const char* names[VARS] = {"arithmetic", "algebra", "geometry", "reading", "spelling", "writing"};
  const short kinds[VARS] = {0, 0, 0, 0, 0, 0};
  double R[VARS * VARS], Rr[VARS * VARS], F[VARS * VARS], pct[VARS];
  short nf = 0;
  printf("3. Factor analysis of %d tests (%d pupils)\n", VARS, OBS);
  if (Automat(&scores[0][0], VARS, OBS, kinds, R) != 0 || Reduction(R, Rr, VARS, 2) != 0 ||
      PrincipalFactor(Rr, VARS, F, &nf) != 0 || nf < 2) {
    printf("  the factor analysis failed\n\n");
    return;
  }
  const short m = 2;                     /* retain two factors: the first two columns of F */
  PercentOfVariance(R, VARS, F, pct, m); /* shares of the trace of R */
  printf("  principal factors: %.1f %% and %.1f %% of the total variance\n", pct[0], pct[1]);
  double unrotated[VARS * 2];
  for (int i = 0; i < VARS * 2; ++i) unrotated[i] = F[i];
  short status = Varimax(F, VARS, m);
  if (status != 0) {
    printf("  Varimax returned %d\n\n", status);
    return;
  }
  printf("  %-11s %8s %8s   %8s %8s   %s\n", "test", "F1", "F2", "V1", "V2", "communality");
  for (int i = 0; i < VARS; ++i)
    printf("  %-11s %8.3f %8.3f   %8.3f %8.3f   %8.3f\n", names[i], unrotated[i],
           unrotated[VARS + i], F[i], F[VARS + i], F[i] * F[i] + F[VARS + i] * F[VARS + i]);
  printf("\n");
}

/* ---- 4. Hierarchical clustering ------------------------------------- */

enum { OBJECTS = 8 };
static const char* object_names[OBJECTS] = {"A", "B", "C", "D", "E", "F", "G", "H"};
static int left_child[OBJECTS - 1], right_child[OBJECTS - 1];
static double height[OBJECTS - 1];

/* Node ids: 0 .. OBJECTS-1 are the objects, OBJECTS + i the cluster of step i. */
static void print_node(int id, char* prefix, int depth, int last) {
  printf("  %s%s", prefix, depth == 0 ? "" : (last ? "`-- " : "+-- "));
  if (id < OBJECTS) {
    printf("%s\n", object_names[id]);
    return;
  }
  int step = id - OBJECTS;
  printf("(%.3f)\n", height[step]);
  int len = 0;
  while (prefix[len]) ++len;
  if (depth > 0) {
    prefix[len] = last ? ' ' : '|';
    prefix[len + 1] = ' ';
    prefix[len + 2] = ' ';
    prefix[len + 3] = ' ';
    prefix[len + 4] = '\0';
  }
  print_node(left_child[step], prefix, depth + 1, 0);
  print_node(right_child[step], prefix, depth + 1, 1);
  prefix[len] = '\0';
}

static void clustering(void) {
  /* Eight sites described by two standardised measurements (by columns). */
  const double data[2 * OBJECTS] = {1.0, 1.5, 5.0, 6.0, 1.0, 4.2, 9.0, 5.6,
                                    1.0, 2.0, 5.0, 5.5, 0.4, 6.1, 0.0, 4.8};
  int first[OBJECTS - 1], second[OBJECTS - 1];
  printf("4. Hierarchical clustering of %d objects (merging into centroids, Euclidean)\n", OBJECTS);
  if (King(data, OBJECTS, 2, 0, first, second, height) != 0) {
    printf("  the clustering failed\n");
    return;
  }
  /* The merge list names clusters by their position in the shrinking list of
   * clusters: rebuild the tree by keeping that list of node ids. */
  int ids[OBJECTS];
  for (int i = 0; i < OBJECTS; ++i) ids[i] = i;
  printf("  step  merged           distance\n");
  for (int step = 0, count = OBJECTS; step < OBJECTS - 1; ++step, --count) {
    left_child[step] = ids[first[step]];
    right_child[step] = ids[second[step]];
    printf("  %4d  positions %d, %d  %8.3f\n", step + 1, first[step], second[step], height[step]);
    ids[first[step]] = OBJECTS + step;
    for (int j = second[step]; j + 1 < count; ++j) ids[j] = ids[j + 1];
  }
  char prefix[4 * OBJECTS + 8] = "";
  printf("  dendrogram (merge distance in parentheses):\n");
  print_node(ids[0], prefix, 0, 1);
}

int main(void) {
  two_samples();
  one_way();
  factor_analysis();
  clustering();
  return 0;
}
