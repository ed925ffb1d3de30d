// Exported shims of the clustering procedures.  No exception crosses the
// C boundary: an allocation failure anywhere inside reports −1.
#include "partition/hierarchical.hpp"
#include "partition/kmeans.hpp"
#include "statsuite/partition.h"

extern "C" {

int McQueen(const double* data, int m, int p, int K, int code, int* assignment, double* centres) {
  try {
    return partition::McQueen(data, m, p, K, code, assignment, centres);
  } catch (...) {
    return -1;
  }
}

int King(const double* data, int m, int p, int code, int* first, int* second, double* dist) {
  try {
    return partition::King(data, m, p, code, first, second, dist);
  } catch (...) {
    return -1;
  }
}

int Ward(const double* data, int m, int p, int* first, int* second, double* criterion) {
  try {
    return partition::Ward(data, m, p, first, second, criterion);
  } catch (...) {
    return -1;
  }
}

}  // extern "C"
