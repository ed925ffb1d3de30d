// The exported C functions of enumtest.  Each checks its arguments against
// the limits the header states, runs the enumeration and writes its outputs
// through the boundary's one null-pointer rule (a null output pointer is not
// written); input outside the limits, and an exhausted heap, give NaN in the
// result and every out-value.
#include <cmath>
#include <initializer_list>

#include "enumtest/enumtest.hpp"
#include "numcore/boundary.hpp"
#include "numcore/mcnemar.hpp"
#include "statsuite/enumtest.h"

namespace {

using numcore::kNaN;
using numcore::Put;
using numcore::PutNaN;

// True when every count is finite and non-negative and they total at most
// kMaxTotal (the counts of a table, or the discordant pair counts).
bool CountsServed(std::initializer_list<double> counts) {
  double sum = 0;
  for (double v : counts) {
    if (!(v >= 0) || !std::isfinite(v)) return false;
    sum += v;
  }
  return sum <= enumtest::kMaxTotal;
}

bool SamplesServed(short nx, short ny) {
  return nx >= 1 && ny >= 1 && nx + ny <= enumtest::kMaxTotal;
}

// Sizes served and no NaN in either sample: the tests on ranks and order,
// where infinities keep their place.
bool RanksServed(const double* x, short nx, const double* y, short ny) {
  return SamplesServed(nx, ny) && !numcore::AnyNaN(x, nx) && !numcore::AnyNaN(y, ny);
}

// Sizes served and every value finite: the tests on sums of the data.
bool SumsServed(const double* x, short nx, const double* y, short ny) {
  return SamplesServed(nx, ny) && !numcore::AnyNonFinite(x, nx) && !numcore::AnyNonFinite(y, ny);
}

// Runs compute(&value), a routine that returns its result and writes one
// out-value, when the input is served; writes the value through p.
template <class Compute>
double WithOneOut(bool served, double* p, Compute compute) noexcept {
  if (!served) {
    PutNaN(p);
    return kNaN;
  }
  return numcore::GuardNaN(
      [&] {
        double value = kNaN;
        const double result = compute(&value);
        Put(p, value);
        return result;
      },
      p);
}

// As WithOneOut for a routine that writes two out-values.
template <class Compute>
double WithTwoOuts(bool served, double* p, double* q, Compute compute) noexcept {
  if (!served) {
    PutNaN(p, q);
    return kNaN;
  }
  return numcore::GuardNaN(
      [&] {
        double first = kNaN, second = kNaN;
        const double result = compute(&first, &second);
        Put(p, first);
        Put(q, second);
        return result;
      },
      p, q);
}

}  // namespace

extern "C" {

// ---- Randomization tests and exact rank tests ----

double RandomITest(const double* x, short nx, const double* y, short ny, double* p) {
  return WithOneOut(SumsServed(x, nx, y, ny), p,
                    [&](double* out) { return enumtest::RandomITest(x, nx, y, ny, out); });
}

double RandomTest(const double* x, short n, const double* y, double* p) {
  const bool served = n <= enumtest::kMaxSignedPairs && !numcore::AnyNonFinite(x, n) &&
                      !numcore::AnyNonFinite(y, n);
  return WithOneOut(served, p, [&](double* out) { return enumtest::RandomTest(x, n, y, out); });
}

double WilcoxonExact(const double* x, short nx, const double* y, short ny, double* p) {
  return WithOneOut(RanksServed(x, nx, y, ny), p,
                    [&](double* out) { return enumtest::WilcoxonExact(x, nx, y, ny, out); });
}

double WilcoxonSignedExact(const double* x, short n, const double* y, double* p) {
  const bool served =
      n <= enumtest::kMaxSignedPairs && !numcore::AnyNaN(x, n) && !numcore::AnyNaN(y, n);
  return WithOneOut(served, p,
                    [&](double* out) { return enumtest::WilcoxonSignedExact(x, n, y, out); });
}

// ---- Exact tests of 2×2 tables ----

double FisherTest(double a, double b, double c, double d, double* negativePart,
                  double* positivePart) {
  return WithTwoOuts(
      CountsServed({a, b, c, d}), negativePart, positivePart,
      [&](double* neg, double* pos) { return enumtest::FisherTest(a, b, c, d, neg, pos); });
}

double BarnardTest(double a, double b, double c, double d, double* p, double* pi) {
  return WithTwoOuts(CountsServed({a, b, c, d}), p, pi, [&](double* tail, double* at) {
    return enumtest::BarnardTest(a, b, c, d, tail, at);
  });
}

double McNemarExact(double b, double c, double* p) {
  return WithOneOut(CountsServed({b, c}), p,
                    [&](double* out) { return enumtest::McNemarExact(b, c, out); });
}

double McNemarTest(double b, double c, double* p) {
  if (numcore::AnyNaN({b, c})) {
    PutNaN(p);
    return kNaN;
  }
  const numcore::McNemarResult r = numcore::McNemarChiSquare(b, c, false);
  Put(p, r.p);
  return r.chi2;
}

double McNemarYates(double b, double c, double* p) {
  if (numcore::AnyNaN({b, c})) {
    PutNaN(p);
    return kNaN;
  }
  const numcore::McNemarResult r = numcore::McNemarChiSquare(b, c, true);
  Put(p, r.p);
  return r.chi2;
}

// ---- Exact sign and runs tests ----

double SignTest(const double* x, short n, const double* y, double* p) {
  const bool served = !numcore::AnyNaN(x, n) && !numcore::AnyNaN(y, n);
  return WithOneOut(served, p, [&](double* out) { return enumtest::SignTest(x, n, y, out); });
}

double WaldWolfowitzTest(const double* x, short nx, const double* y, short ny, double* p) {
  return WithOneOut(RanksServed(x, nx, y, ny), p,
                    [&](double* out) { return enumtest::WaldWolfowitzTest(x, nx, y, ny, out); });
}

}  // extern "C"
