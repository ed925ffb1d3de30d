// The per-sample sums that every test of this library starts from, and the
// rule that decides when a variance term counts as zero.
#pragma once

#include "numcore/shifted_sums_of.hpp"
#include "numcore/sums.hpp"

namespace meantest {

// S = sum of x and Q = sum of x^2, accumulated in index order from 0, with
// the one-pass mean and unbiased variance formed from them.
//
// Offset data.  Where the one-pass sum of squares Q - n*m*m has cancelled
// (numcore::Cancelled: Q more than 4096 times larger, or not positive),
// the sample sits on a baseline far from its spread; the variance is then
// the shifted two-pass sum over n - 1, and MeanDifference and MeanLess form
// the means about the first value so that their differences keep their
// digits.  Elsewhere the one-pass arithmetic stands, bit for bit.
struct SampleSums {
  const double* x;
  short n = 0;
  double s = 0;
  double q = 0;
  bool constant = true;  // all values exactly equal
  bool offset = false;   // the one-pass variance cancelled: shifted forms in use
  double variance = 0;

  SampleSums(const double* values, short count) : x(values), n(count) {
    for (short i = 0; i < count; ++i) {
      s += x[i];
      q += x[i] * x[i];
      if (x[i] != x[0]) constant = false;
    }
    // A constant sample has variance exactly 0; the one-pass form would
    // leave a rounding residue of either sign (about 1e-18 for five copies
    // of 0.1).
    if (constant && n >= 2) return;
    const double m = Mean();
    const double ss = q - n * m * m;
    if (n >= 2 && numcore::Cancelled(ss, q)) {
      offset = true;
      variance = numcore::ShiftedSumOfSquares(x, n) / (n - 1);
    } else {
      variance = ss / (n - 1);
    }
  }
  double Mean() const { return s / n; }
  // (Q - n*m*m)/(n - 1), or the shifted form on offset data.
  double Variance() const { return variance; }
};

// m_a - m_b: the one-pass means' difference, or on offset data (either
// sample) (a_0 - b_0) + (mean of a - a_0) - (mean of b - b_0).
inline double MeanDifference(const SampleSums& a, const SampleSums& b) {
  if ((a.offset || b.offset) && a.n >= 1 && b.n >= 1) {
    return (a.x[0] - b.x[0]) +
           (numcore::MeanAboutFirst(a.x, a.n) - numcore::MeanAboutFirst(b.x, b.n));
  }
  return a.Mean() - b.Mean();
}

// m - mu, on offset data as (x_0 - mu) + (mean of x - x_0).
inline double MeanLess(const SampleSums& a, double mu) {
  if (a.offset) return (a.x[0] - mu) + numcore::MeanAboutFirst(a.x, a.n);
  return a.Mean() - mu;
}

// A variance term counts as zero when it is zero, when rounding in the
// one-pass form has pushed it below zero, or when a sample holds fewer than
// two values (its variance is 0/0).  A NaN from non-finite data is not zero:
// it runs through to the result.
inline bool VanishingVariance(double term, short n1, short n2 = 2) {
  return n1 < 2 || n2 < 2 || term <= 0;
}

}  // namespace meantest
