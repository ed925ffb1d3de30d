/* Links libtailprob at build time and prints two worked values. */
#include <math.h>
#include <statsuite/tailprob.h>
#include <stdio.h>

int main(void) {
  double phi = NormalDistribution(1.96);
  double t = InverseTDistribution(10, 0.975);
  printf("Phi(1.96) = %.7f, t(10, 0.975) = %.6f\n", phi, t);
  return fabs(phi - 0.9750021) < 1e-7 && fabs(t - 2.228139) < 1e-6 ? 0 : 1;
}
