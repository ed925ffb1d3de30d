// The exported C functions of meantest: each refuses NaN and infinite data
// and a NaN hypothesised mean (NaN result and level), reads the mean through
// its pointer, calls the internal test and writes the level through `out`
// unless it is null.  Nothing here allocates or throws; the guard keeps the
// boundary sealed all the same.
#include <cmath>

#include "meantest/meantest.hpp"
#include "numcore/boundary.hpp"
#include "statsuite/meantest.h"

namespace {

using numcore::AnyNonFinite;
using numcore::GuardNaN;
using numcore::kNaN;
using numcore::Put;
using numcore::PutNaN;

using OneSample = double (*)(const double*, short, double, double*);
using TwoSample = double (*)(const double*, short, const double*, short, double*);

double RunOneSample(OneSample test, const double* x, short n, const double* mu, double* out) {
  return GuardNaN(
      [&] {
        if (AnyNonFinite(x, n) || std::isnan(*mu)) {
          PutNaN(out);
          return kNaN;
        }
        double level;
        const double r = test(x, n, *mu, &level);
        Put(out, level);
        return r;
      },
      out);
}

double RunTwoSample(TwoSample test, const double* x, short n1, const double* y, short n2,
                    double* out) {
  return GuardNaN(
      [&] {
        if (AnyNonFinite(x, n1) || AnyNonFinite(y, n2)) {
          PutNaN(out);
          return kNaN;
        }
        double level;
        const double r = test(x, n1, y, n2, &level);
        Put(out, level);
        return r;
      },
      out);
}

}  // namespace

extern "C" {

double StudentTest(const double* x, short n, const double* mu, double* out) {
  return RunOneSample(meantest::StudentTest, x, n, mu, out);
}
double StudentPairedTest(const double* x, short n, const double* y, double* out) {
  return RunTwoSample([](const double* a, short na, const double* b, short,
                         double* o) { return meantest::StudentPairedTest(a, na, b, o); },
                      x, n, y, n, out);
}
double StudentUnpairedTest(const double* x, short n1, const double* y, short n2, double* out) {
  return RunTwoSample(meantest::StudentUnpairedTest, x, n1, y, n2, out);
}
double WelchTest(const double* x, short n1, const double* y, short n2, double* out) {
  return RunTwoSample(meantest::WelchTest, x, n1, y, n2, out);
}
double CochranCoxTest(const double* x, short n1, const double* y, short n2, double* out) {
  return RunTwoSample(meantest::CochranCoxTest, x, n1, y, n2, out);
}
double PagurovaTest(const double* x, short n1, const double* y, short n2, double* out) {
  return RunTwoSample(meantest::PagurovaTest, x, n1, y, n2, out);
}
double FTest(const double* x, short n1, const double* y, short n2, double* out) {
  return RunTwoSample(meantest::FTest, x, n1, y, n2, out);
}
double CramerTest(const double* x, short n1, const double* y, short n2, double* out) {
  return RunTwoSample(meantest::CramerTest, x, n1, y, n2, out);
}
double ChenTest(const double* x, short n, const double* mu, double* out) {
  return RunOneSample(meantest::ChenTest, x, n, mu, out);
}
double Transgression(const double* x, short n1, const double* y, short n2) {
  return GuardNaN([&] {
    if (AnyNonFinite(x, n1) || AnyNonFinite(y, n2)) return kNaN;
    return meantest::Transgression(x, n1, y, n2);
  });
}

}  // extern "C"
