// The per-sample sums that every test of this library starts from, and the
// rule that decides when a variance term counts as zero.
#pragma once

namespace meantest {

// S = sum of x and Q = sum of x^2, accumulated in index order from 0, with
// the one-pass mean and unbiased variance formed from them.
struct SampleSums {
  short n = 0;
  double s = 0;
  double q = 0;
  bool constant = true;  // all values exactly equal

  SampleSums(const double* x, short count) : n(count) {
    for (short i = 0; i < count; ++i) {
      s += x[i];
      q += x[i] * x[i];
      if (x[i] != x[0]) constant = false;
    }
  }
  double Mean() const { return s / n; }
  // (Q - n*m*m)/(n - 1): the one-pass form, with its rounding behaviour.
  // A constant sample has variance exactly 0; the one-pass form would leave
  // a rounding residue of either sign (about 1e-18 for five copies of 0.1).
  double Variance() const {
    if (constant && n >= 2) return 0;
    const double m = Mean();
    return (q - n * m * m) / (n - 1);
  }
};

// A variance term counts as zero when it is zero, when rounding in the
// one-pass form has pushed it below zero, or when a sample holds fewer than
// two values (its variance is 0/0).  A NaN from non-finite data is not zero:
// it runs through to the result.
inline bool VanishingVariance(double term, short n1, short n2 = 2) {
  return n1 < 2 || n2 < 2 || term <= 0;
}

}  // namespace meantest
