/*
 * Looks up Spearman and Krauth through a host handle, calls both on small inputs, and succeeds
 * only if both known results come back.
 */
#include "host.hpp"
#include "statsuite/assoc.h"

bool host_probe(void* handle) {
  auto spearman = HOST_LOOKUP(handle, Spearman);
  auto krauth = HOST_LOOKUP(handle, Krauth);
  const double x[] = {1, 2, 2, 3};
  const double y[] = {1, 2, 3, 4};
  double rho = 0;
  double A[] = {2, 1, 1, 3};
  return spearman(x, y, 4, &rho) == 0 && host::near(rho, 0.9, 1e-15, "Spearman with a tie in x") &&
         host::near(krauth(A, 2), 5.0, 1e-15, "Krauth([[2, 1], [1, 3]])");
}
