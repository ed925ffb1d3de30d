// A typical analysis with the statsuite libraries, in C++: the same four
// steps as analysis.c (two-sample tests, one-way ANOVA with pairwise
// comparisons, factor analysis with Varimax, clustering with a dendrogram),
// written with standard containers.  The libraries' functions are plain C;
// each writes its own significance convention, converted here to two-sided
// p-values.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "statsuite/assoc.h"
#include "statsuite/enumtest.h"
#include "statsuite/groupcomp.h"
#include "statsuite/latent.h"
#include "statsuite/meantest.h"
#include "statsuite/partition.h"
#include "statsuite/rankscore.h"
#include "statsuite/tailprob.h"

namespace {

using Sample = std::vector<double>;
// The libraries take counts as short, so a sample must hold no more than 32767 values for the cast
// to keep its size.
short size(const Sample& s) { return static_cast<short>(s.size()); }

// How each test's written significance becomes a two-sided p-value.
double from_level(double level) { return 2 * (1 - level); }  // P(T <= |t|), Phi(|z|)
// A signed z can fall in either tail, so the smaller side is doubled: levels 0.03 and 0.97 both
// give 0.06.
double from_signed(double level) { return 2 * std::min(level, 1 - level); }  // Phi(z)
// The cap matters when the tail exceeds one half: 0.6 would double to 1.2, which is no
// probability.
double from_tail(double tail) { return std::min(1.0, 2 * tail); }            // one-sided tail

// Runs the tests from a table, so another test needs just a row, provided it has exactly this
// five-argument signature.
void two_samples() {
  const Sample x{4.1, 5.3, 2.2, 6.8, 5.9, 3.4, 7.7, 4.6};
  const Sample y{6.2, 7.9, 5.1, 8.8, 9.4, 6.6, 7.3};
  struct Row {
    const char* name;
    double (*test)(const double*, short, const double*, short, double*);
    double (*to_p)(double);
  };
  // The converter must match what its test writes. A written 0.97 becomes 0.06 through from_level
  // but 1 through from_tail, and nothing in the types would catch a wrong pairing.
  const Row rows[] = {
      {"Student t (pooled)", StudentUnpairedTest, from_level},
      {"Welch t", WelchTest, from_level},
      {"Cochran-Cox t", CochranCoxTest, from_level},
      {"variance ratio F", FTest, from_tail},
      {"Mann-Whitney U", MannWhitneyTest, from_level},
      {"Van der Waerden", VanDerWaerdenTest, from_signed},
      {"Siegel-Tukey (scale)", SiegelTukeyTest, from_signed},
      {"exact Wilcoxon (count)", WilcoxonExact, from_tail},
      {"randomization (count)", RandomITest, from_tail},
  };
  std::printf("1. Two-sample comparison (n = %zu and %zu)\n", x.size(), y.size());
  std::printf("  %-24s %9s %9s\n", "test", "statistic", "p (2-s)");
  for (const Row& r : rows) {
    double written = 0;
    // The call is a statement of its own because it fills written, and the order in which printf's
    // arguments are evaluated is unspecified.
    const double statistic = r.test(x.data(), size(x), y.data(), size(y), &written);
    std::printf("  %-24s %9.4f %9.4f\n", r.name, statistic, r.to_p(written));
  }
  std::printf("\n");
}

// Lays the groups end to end with their sizes alongside, the layout ANOVA and Duncan receive, then
// prints F and the pairwise comparisons.
void one_way() {
  const std::vector<Sample> groups{{12.1, 14.3, 11.8, 13.0, 12.7, 13.9},
                                   {15.2, 14.8, 16.9, 15.5, 16.1, 14.6},
                                   {11.0, 10.4, 12.9, 11.7, 10.9, 12.2}};
  Sample pooled;
  std::vector<short> sizes;
  for (const Sample& g : groups) {
    pooled.insert(pooled.end(), g.begin(), g.end());
    sizes.push_back(size(g));
  }
  // Tukey gets a single group size, taken from the first group, so the groups above must stay
  // equally large.
  const short k = static_cast<short>(groups.size()), n = sizes[0];
  // Observations minus groups: 18 - 3 = 15 error degrees of freedom.
  const int df_error = static_cast<int>(pooled.size()) - k;
  std::printf("2. One-way analysis of variance (%d groups of %d)\n", k, n);
  const double F = ANOVA(pooled.data(), sizes.data(), k);
  std::printf("  ANOVA F = %.3f on %d and %d df, p = %.3g\n", F, k - 1, df_error,
              FDistribution(k - 1, df_error, F));

  const std::size_t pairs = static_cast<std::size_t>(k) * (k - 1) / 2;
  std::vector<double> q(pairs), d(pairs);
  std::vector<short> steps(pairs);
  // Duncan runs only if Tukey returned 0, and the buffers are printed only when both did.
  if (Tukey(pooled.data(), n, k, q.data()) != 0 ||
      Duncan(pooled.data(), sizes.data(), k, d.data(), steps.data()) != 0) {
    std::printf("  pairwise comparisons failed\n\n");
    return;
  }
  std::printf("  pair   Tukey q  p(Tukey)  Duncan  steps\n");
  // Runs through the pairs in the order 1-2, 1-3, 2-3, so for k = 3 the results sit at indices 0,
  // 1 and 2.
  std::size_t pair = 0;
  for (int i = 0; i < k; ++i)
    for (int j = i + 1; j < k; ++j, ++pair)
      std::printf("  %d-%d  %8.3f  %8.4f  %6.3f  %5d\n", i + 1, j + 1, q[pair],
                  1 - RangeStudentDistribution(q[pair], k, static_cast<short>(df_error)), d[pair],
                  steps[pair]);
  std::printf("\n");
}

// Passes the scores through a chain in which each call feeds the next: correlations R, reduced
// matrix Rr, factors F, then a rotated copy of the retained columns.
void factor_analysis() {
  const std::vector<std::string> names{"arithmetic", "algebra",  "geometry",
                                       "reading",    "spelling", "writing"};
  // One column per test, the twelve pupils in each: stored by columns.
  const std::vector<Sample> tests{{66, 63, 62, 66, 55, 58, 50, 62, 55, 57, 61, 68},
                                  {64, 66, 66, 63, 55, 60, 53, 64, 51, 63, 63, 66},
                                  {66, 59, 64, 63, 53, 58, 56, 65, 48, 59, 61, 63},
                                  {65, 65, 51, 60, 62, 61, 55, 72, 56, 56, 75, 61},
                                  {65, 62, 48, 57, 66, 64, 55, 69, 56, 60, 74, 63},
                                  {62, 66, 43, 52, 62, 59, 56, 74, 54, 56, 74, 63}};
  const short v = static_cast<short>(tests.size()), obs = size(tests[0]);
  Sample data;
  for (const Sample& t : tests) data.insert(data.end(), t.begin(), t.end());
  const std::vector<short> kinds(v, 0);  // all quantitative: Pearson
  // Parentheses make 36 zeros for v = 6; braces would select the initializer-list constructor
  // instead.
  Sample R(v * v), Rr(v * v), F(v * v);
  short nf = 0;
  std::printf("3. Factor analysis of %d tests (%d pupils)\n", v, obs);
  // The order is binding: each call reads what the one before it wrote, and nf is tested last,
  // once PrincipalFactor has set it. Fewer than two factors ends the section, since two are
  // rotated below.
  if (Automat(data.data(), v, obs, kinds.data(), R.data()) != 0 ||
      Reduction(R.data(), Rr.data(), v, 2) != 0 ||
      PrincipalFactor(Rr.data(), v, F.data(), &nf) != 0 || nf < 2) {
    std::printf("  the factor analysis failed\n\n");
    return;
  }
  const short m = 2;
  Sample pct(m);
  PercentOfVariance(R.data(), v, F.data(), pct.data(), m);
  // The loadings of the two retained factors are the first 2v elements of F.
  Sample loadings(F.begin(), F.begin() + v * m);
  // Rotates in place, on the copy, so F keeps the unrotated loadings.
  if (Varimax(loadings.data(), v, m) != 0) {
    std::printf("  Varimax did not converge\n\n");
    return;
  }
  std::printf("  rotated loadings (%.1f %% and %.1f %% of the variance before rotation)\n", pct[0],
              pct[1]);
  for (short i = 0; i < v; ++i) {
    // Stored by columns: test 0 has its loadings at 0 and 6. They are compared by size without
    // sign, and a tie goes to factor 2.
    const double a = loadings[i], b = loadings[v + i];
    std::printf("  %-11s %7.3f %7.3f  %s\n", names[i].c_str(), a, b,
                std::abs(a) > std::abs(b) ? "factor 1" : "factor 2");
  }
  std::printf("\n");
}

// A leaf has a label and keeps left = -1; a merged cluster has two children and a height. Children
// are indices rather than pointers, so they stay valid when the vector grows and moves its
// elements.
struct Node {
  std::string label;  // leaves
  int left = -1, right = -1;
  double height = 0;
};

// Prints a node, then its left and right subtrees, each a level deeper. The prefix holds the
// columns drawn by the ancestors, and the root has no branch mark.
void print_tree(const std::vector<Node>& nodes, int id, const std::string& prefix, bool root,
                bool last) {
  const Node& node = nodes[id];
  std::printf("  %s%s", prefix.c_str(), root ? "" : (last ? "`-- " : "+-- "));
  if (node.left < 0) {
    std::printf("%s\n", node.label.c_str());
    return;
  }
  std::printf("(%.3f)\n", node.height);
  // Adds four characters, the width of a branch mark. The bar continues down to a sibling still to
  // be printed; below a last child there are blanks.
  const std::string inner = root ? prefix : prefix + (last ? "    " : "|   ");
  print_tree(nodes, node.left, inner, false, false);
  print_tree(nodes, node.right, inner, false, true);
}

// Turns Ward's list of merges into a tree of nodes and prints it from the root.
void clustering() {
  const std::vector<std::string> labels{"A", "B", "C", "D", "E", "F", "G", "H"};
  const int m = static_cast<int>(labels.size()), p = 2;
  const Sample data{1.0, 1.5, 5.0, 6.0, 1.0, 4.2, 9.0, 5.6,   // first variable
                    1.0, 2.0, 5.0, 5.5, 0.4, 6.1, 0.0, 4.8};  // second variable
  // Joining m objects into one cluster takes m - 1 merges, here 7.
  std::vector<int> first(m - 1), second(m - 1);
  Sample criterion(m - 1);
  std::printf("4. Ward clustering of %d objects\n", m);
  if (Ward(data.data(), m, p, first.data(), second.data(), criterion.data()) != 0) {
    std::printf("  the clustering failed\n");
    return;
  }
  // Rebuild the tree from the merge list: positions refer to the current list
  // of clusters, which loses one entry per step.
  std::vector<Node> nodes;
  // Maps a position in the current cluster list to an index in nodes.
  std::vector<int> ids;
  // Leaves take indices 0 to 7 first, so the cluster of step s, counted from 0, becomes node 8 +
  // s.
  for (int i = 0; i < m; ++i) {
    nodes.push_back({labels[i]});
    ids.push_back(i);
  }
  for (int step = 0; step < m - 1; ++step) {
    // Both child ids are read here, before the next line overwrites one of them.
    nodes.push_back({"", ids[first[step]], ids[second[step]], criterion[step]});
    ids[first[step]] = static_cast<int>(nodes.size()) - 1;
    // Erasing comes last so that both positions still refer to the list before the merge. Merging
    // positions 2 and 3 in the first step turns 0 1 2 3 4 5 6 7 into 0 1 8 4 5 6 7.
    ids.erase(ids.begin() + second[step]);
  }
  std::printf("  dendrogram (Ward criterion in parentheses):\n");
  // After m - 1 erasures a single id is left, that of the root.
  print_tree(nodes, ids[0], "", true, true);
}

}  // namespace

// The sections share no data, and one that fails prints a message and returns, so the later ones
// still run and the exit status stays 0.
int main() {
  two_samples();
  one_way();
  factor_analysis();
  clustering();
}
