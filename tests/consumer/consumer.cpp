// Links libtailprob at build time from C++ and checks a worked value.
#include <cmath>
#include <cstdio>

#include <statsuite/tailprob.h>

int main() {
  const double p = ChiSquareDistribution(1, 3.841459);
  std::printf("chi-square upper tail of 3.841459 on 1 df = %.7f\n", p);
  return std::fabs(p - 0.05) < 1e-7 ? 0 : 1;
}
