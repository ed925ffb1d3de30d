/*
 * Clusters one small data set in two ways, by k-means into two clusters and by Ward's hierarchical
 * merging, and prints both results.
 */
#include <cstdio>

#include "demo.hpp"
#include "statsuite/partition.h"

STATSUITE_DEMO(11, partition) {
  auto mcqueen = DEMO_FN(library, McQueen);
  auto ward = DEMO_FN(library, Ward);
  // Six objects on two variables (stored by columns): two visible groups.
  const double data[] = {1.0, 1.5, 2.0, 8.0, 8.5, 9.0,  //
                         1.0, 2.0, 1.5, 8.0, 9.5, 8.5};
  int assignment[6];
  double centres[4];
  const int status = mcqueen(data, 6, 2, 2, 0, assignment, centres);
  std::printf("  k-means, K = 2 (status %d): clusters", status);
  for (int a : assignment) std::printf(" %d", a);
  // The centres are stored by columns like the data, so with K = 2 the first centre is elements 0
  // and 2.
  std::printf("; centres (%.3f, %.3f) and (%.3f, %.3f)\n", centres[0], centres[2], centres[1],
              centres[3]);
  // Joining six objects into one cluster takes 6 - 1 = 5 merges.
  int first[5], second[5];
  double criterion[5];
  ward(data, 6, 2, first, second, criterion);
  std::printf("  Ward merges (positions at each step, criterion):");
  for (int i = 0; i < 5; ++i) std::printf(" (%d,%d) %.3f", first[i], second[i], criterion[i]);
  std::printf("\n");
}
