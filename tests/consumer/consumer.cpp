// Links libtailprob and librankscore at build time from C++ (through the
// umbrella target or pkg-config file), checks a worked value of each, and
// checks that statsuite/version.h agrees with the version of the package.
#include <statsuite/rankscore.h>
#include <statsuite/tailprob.h>
#include <statsuite/version.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

int main() {
  int failures = 0;
  const double p = ChiSquareDistribution(1, 3.841459);
  std::printf("chi-square upper tail of 3.841459 on 1 df = %.7f\n", p);
  if (std::fabs(p - 0.05) >= 1e-7) ++failures;

  double tail = 0;
  const double chi2 = McNemarTest(10, 4, &tail);
  std::printf("McNemar chi-square of 10 vs 4 = %.6f\n", chi2);
  if (std::fabs(chi2 - 36.0 / 14.0) >= 1e-12) ++failures;

  const std::string parts = std::to_string(STATSUITE_VERSION_MAJOR) + "." +
                            std::to_string(STATSUITE_VERSION_MINOR) + "." +
                            std::to_string(STATSUITE_VERSION_PATCH);
  std::printf("statsuite/version.h: %s (%d)\n", STATSUITE_VERSION_STRING, STATSUITE_VERSION);
  if (parts != STATSUITE_VERSION_STRING) ++failures;
  if (STATSUITE_VERSION !=
      STATSUITE_VERSION_MAJOR * 10000 + STATSUITE_VERSION_MINOR * 100 + STATSUITE_VERSION_PATCH)
    ++failures;
#ifdef PACKAGE_VERSION_STRING
  if (std::strcmp(PACKAGE_VERSION_STRING, STATSUITE_VERSION_STRING) != 0) {
    std::printf("the package reports %s, the header %s\n", PACKAGE_VERSION_STRING,
                STATSUITE_VERSION_STRING);
    ++failures;
  }
#endif
  return failures == 0 ? 0 : 1;
}
