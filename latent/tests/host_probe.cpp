/*
 * Looks up three exports through the given handle and tries them on one 2 x 2 correlation matrix,
 * whose eigenvalue 1.6 gives the loading √0.8 and 1.6 / 2 = 80 percent of the variance.
 */
#include "host.hpp"
#include "statsuite/latent.h"

bool host_probe(void* handle) {
  auto principal_factor = HOST_LOOKUP(handle, PrincipalFactor);
  auto percent = HOST_LOOKUP(handle, PercentOfVariance);
  auto gram = HOST_LOOKUP(handle, Gram);
  const double R[4] = {1.0, 0.6, 0.6, 1.0};
  double F[4] = {0, 0, 0, 0}, pct[2] = {0, 0};
  short nf = 0;
  if (principal_factor(R, 2, F, &nf) != 0 || nf != 2) return false;
  percent(R, 2, F, pct, nf);
  if (gram(R, 2) != 0) {
    std::fprintf(stderr, "Gram of a correlation matrix: not 0\n");
    return false;
  }
  return host::near(F[0], 0.894427191, 1e-9, "PrincipalFactor loading F(0, 0)") &&
         host::near(pct[0], 80.0, 1e-9, "PercentOfVariance of the first factor");
}
