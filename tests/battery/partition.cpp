#include "statsuite/partition.h"

#include "battery.hpp"

namespace {
// 8 objects x 3 variables by columns: two loose groups, a tie of objects
// 2 and 5, and 0/1 values in the last variable for the binary codes.
constexpr int kM = 8, kP = 3;
const double kData[] = {1.0, 1.4, 0.8, 5.2, 5.9, 0.8, 6.3, 1.1,  //
                        2.1, 2.6, 1.7, 7.4, 6.8, 1.7, 8.0, 2.3,  //
                        1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0};
// The distance codes: every named one and one Kemeny value.
const int kCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}  // namespace

BATTERY(partition, McQueen) {
  auto f = FN(McQueen);
  for (int code : kCodes) {
    int assignment[kM] = {};
    double centres[2 * kP] = {};
    out.Add(f(kData, kM, kP, 2, code, assignment, centres));
    out.Add(assignment, kM);
    out.Add(centres, 2 * kP);
  }
}
BATTERY(partition, King) {
  auto f = FN(King);
  for (int code : kCodes) {
    int first[kM - 1] = {}, second[kM - 1] = {};
    double dist[kM - 1] = {};
    out.Add(f(kData, kM, kP, code, first, second, dist));
    out.Add(first, kM - 1);
    out.Add(second, kM - 1);
    out.Add(dist, kM - 1);
  }
}
BATTERY(partition, Ward) {
  int first[kM - 1] = {}, second[kM - 1] = {};
  double crit[kM - 1] = {};
  out.Add(FN(Ward)(kData, kM, kP, first, second, crit));
  out.Add(first, kM - 1);
  out.Add(second, kM - 1);
  out.Add(crit, kM - 1);
}
