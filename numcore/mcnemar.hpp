// McNemar's chi-square test of the two discordant counts of a paired 2×2
// table, without and with Yates' correction; rankscore and enumtest both
// export it.
#pragma once

namespace numcore {

struct McNemarResult {
  double chi2;
  double p;  // upper-tail chi-square probability on 1 df
};

// χ² = d²/(b + c) with d = |b − c|, or with yates d = |b − c| − 1 clamped
// at 0; 0 with p = 0.5 when b + c is exactly 0.
McNemarResult McNemarChiSquare(double b, double c, bool yates);

}  // namespace numcore
