// The C shims of libgroupcomp: each checks the layout its arguments
// describe, calls the routine that computes (groupcomp.hpp) and passes its
// result or status on, inside the one boundary guard.
#include <cstddef>

#include "groupcomp/groupcomp.hpp"
#include "groupcomp/layout.hpp"
#include "groupcomp/multivariate.hpp"
#include "numcore/boundary.hpp"
#include "statsuite/groupcomp.h"

using numcore::GuardNaN;
using numcore::GuardStatus;
using numcore::kDomain;
using numcore::kNaN;

namespace {
// The observations' count of a grouped sample whose layout has been checked.
std::ptrdiff_t Total(const short* sizes, short k) {
  // Summed in ptrdiff_t, so the total cannot wrap as a short would.
  std::ptrdiff_t total = 0;
  for (int i = 0; i < k; ++i) total += sizes[i];
  return total;
}
// True when none of the n values is NaN or infinite: the statistics formed
// from sums and variances have no value otherwise.
bool Finite(const double* x, std::ptrdiff_t n) { return !numcore::AnyNonFinite(x, n); }
}  // namespace

extern "C" {

// ---- Analysis of variance and homogeneity of variances ------------------

double ANOVA(const double* x, const short* sizes, short k) {
  return GuardNaN([&] {
    // The order matters: the layout check short-circuits, so sizes are summed and x is read only
    // once the sizes are known to be usable.
    if (!groupcomp::OneWayUsable(sizes, k) || !Finite(x, Total(sizes, k))) return kNaN;
    return groupcomp::ANOVA(x, sizes, k);
  });
}

double Bartlett(const double* x, const short* sizes, short k) {
  return GuardNaN([&] {
    // Each group needs two observations because its own variance divides by n - 1.
    if (groupcomp::UsableGroupedTotal(sizes, k, 2) < 0 || !Finite(x, Total(sizes, k))) return kNaN;
    return groupcomp::Bartlett(x, sizes, k);
  });
}

double Levene(const double* x, const short* sizes, short k) {
  return GuardNaN([&] {
    // Same entry condition as ANOVA: more observations than groups, so at least one degree of
    // freedom is left within groups.
    if (!groupcomp::OneWayUsable(sizes, k) || !Finite(x, Total(sizes, k))) return kNaN;
    return groupcomp::Levene(x, sizes, k);
  });
}

double CochraneG(const double* x, short n, short k) {
  return GuardNaN([&] {
    // The design is balanced, so a single product gives the number of values to scan. Both the
    // group size and the number of groups must be at least 2.
    const int N = groupcomp::UsableProduct(n, 2, k, 2);
    if (N < 0 || !Finite(x, N)) return kNaN;
    return groupcomp::CochraneG(x, n, k);
  });
}

short MANOVA(const double* x, short b, short t, double* f_columns, double* f_rows) {
  // The explicit return type converts both returns to short; deduction would require them to have
  // identical types.
  return GuardStatus([&]() -> short {
    const int N = groupcomp::UsableProduct(b, 2, t, 2);
    // A rejected call leaves f_columns and f_rows unwritten, so the caller must test the status
    // before reading them.
    if (N < 0 || !Finite(x, N)) return kDomain;
    return groupcomp::MANOVA(x, b, t, f_columns, f_rows);
  });
}

// ---- Rank-based k-sample tests ------------------------------------------

double KruskalWallis(const double* x, const short* sizes, short k) {
  return GuardNaN([&] {
    // A minimum size of 1 keeps the division of the squared rank sum by the group size defined.
    const int N = groupcomp::UsableGroupedTotal(sizes, k, 1);
    // Infinities are accepted because only the order of the values matters; a NaN has no place in
    // that order.
    if (N < 0 || numcore::AnyNaN(x, N)) return kNaN;
    return groupcomp::KruskalWallis(x, sizes, k);
  });
}

double JonckheereTerpstra(const double* x, const short* sizes, short k) {
  return GuardNaN([&] {
    // Empty groups are refused here, unlike in Dunn, which reports them pair by pair.
    const int N = groupcomp::UsableGroupedTotal(sizes, k, 1);
    if (N < 0 || numcore::AnyNaN(x, N)) return kNaN;
    return groupcomp::JonckheereTerpstra(x, sizes, k);
  });
}

double Friedman(const double* x, short b, short t) {
  return GuardNaN([&] {
    // One block is enough, but at least two treatments are needed for ranks within a block to
    // differ.
    const int N = groupcomp::UsableProduct(b, 1, t, 2);
    if (N < 0 || numcore::AnyNaN(x, N)) return kNaN;
    return groupcomp::Friedman(x, b, t);
  });
}

double Page(const double* x, short b, short t, double* L) {
  return GuardNaN([&] {
    const int N = groupcomp::UsableProduct(b, 1, t, 2);
    // An unusable layout returns NaN without touching L, whereas a NaN among the data also sets L
    // to NaN.
    if (N < 0) return kNaN;
    if (numcore::AnyNaN(x, N)) {
      numcore::PutNaN(L);
      return kNaN;
    }
    return groupcomp::Page(x, b, t, L);
  });
}

double CochraneQ(const double* x, short b, short t) {
  return GuardNaN([&] {
    const int N = groupcomp::UsableProduct(b, 1, t, 2);
    // Q is built from row and column totals, so infinities are refused too. Whether the values are
    // 0 or 1 is not tested; that coding is the caller's part.
    if (N < 0 || !Finite(x, N)) return kNaN;
    return groupcomp::CochraneQ(x, b, t);
  });
}

// ---- Multiple comparisons -----------------------------------------------

short Scheffe(const double* x, const short* sizes, short k, double* out) {
  return GuardStatus([&]() -> short {
    // kDomain is returned before out is written, so its previous contents remain.
    if (!groupcomp::OneWayUsable(sizes, k) || !Finite(x, Total(sizes, k))) return kDomain;
    return groupcomp::Scheffe(x, sizes, k, out);
  });
}

short ScheffePair(const double* x, short b, short t, double* row_out, double* col_out) {
  return GuardStatus([&]() -> short {
    // Two blocks and two treatments at least leave (b - 1)(t - 1) >= 1 residual degrees of
    // freedom.
    const int N = groupcomp::UsableProduct(b, 2, t, 2);
    if (N < 0 || !Finite(x, N)) return kDomain;
    return groupcomp::ScheffePair(x, b, t, row_out, col_out);
  });
}

short Dunn(const double* x, const short* sizes, short k, double* out) {
  return GuardStatus([&]() -> short {
    // This comes before the layout check, so k below 2 counts as success with out untouched.
    if (k < 2) return numcore::kOk;  // no pair to compare
    // A minimum of 0 lets empty groups through; the routine then gives NaN to just the pairs that
    // involve them.
    const int N = groupcomp::UsableGroupedTotal(sizes, k, 0);
    if (N < 0 || numcore::AnyNaN(x, N)) {
      // Negative sizes or too many observations (the layout cannot be
      // read), or a NaN among the observations.
      groupcomp::ForEachPair(k, [&](int, int, std::ptrdiff_t pair) { out[pair] = kNaN; });
      // Success is reported although every pair is NaN, so callers must look at the values as well
      // as the status. With k = 4, six elements have been filled.
      return numcore::kOk;
    }
    return groupcomp::Dunn(x, sizes, k, out);
  });
}

short Tukey(const double* x, short n, short k, double* out) {
  return GuardStatus([&]() -> short {
    // The comparison assumes equal group sizes, so one n serves for all k groups.
    const int N = groupcomp::UsableProduct(n, 2, k, 2);
    if (N < 0 || !Finite(x, N)) return kDomain;
    return groupcomp::Tukey(x, n, k, out);
  });
}

short Duncan(const double* x, const short* sizes, short k, double* out, short* steps) {
  return GuardStatus([&]() -> short {
    // On rejection neither out nor steps is written.
    if (!groupcomp::OneWayUsable(sizes, k) || !Finite(x, Total(sizes, k))) return kDomain;
    return groupcomp::Duncan(x, sizes, k, out, steps);
  });
}

// ---- Multivariate two-sample tests --------------------------------------

double Kullback(const double* X1, const double* X2, short n1, short n2, short p) {
  return GuardNaN([&] {
    if (!groupcomp::TwoSamplesUsable(n1, n2, p, 2)) return kNaN;
    // The shorts are promoted to int before multiplying, and 32767 squared still fits in 32 bits.
    if (!Finite(X1, n1 * p) || !Finite(X2, n2 * p)) return kNaN;
    return groupcomp::Kullback(X1, X2, n1, n2, p);
  });
}

double Hotelling(const double* X1, const double* X2, short n1, short n2, short p) {
  return GuardNaN([&] {
    // Two samples of one observation each are refused: the pooled covariance divides by n1 + n2 -
    // 2, which would be 0.
    if (!groupcomp::TwoSamplesUsable(n1, n2, p, 1) || n1 + n2 <= 2) return kNaN;
    if (!Finite(X1, n1 * p) || !Finite(X2, n2 * p)) return kNaN;
    return groupcomp::Hotelling(X1, X2, n1, n2, p);
  });
}

double JamesSue(const double* X1, const double* X2, short n1, short n2, short p) {
  return GuardNaN([&] {
    // The entry conditions match those of Hotelling, so both accept the same samples.
    if (!groupcomp::TwoSamplesUsable(n1, n2, p, 1) || n1 + n2 <= 2) return kNaN;
    if (!Finite(X1, n1 * p) || !Finite(X2, n2 * p)) return kNaN;
    return groupcomp::JamesSue(X1, X2, n1, n2, p);
  });
}

double PuriSenTamura(const double* X1, const double* X2, short n1, short n2, short p) {
  return GuardNaN([&] {
    if (!groupcomp::TwoSamplesUsable(n1, n2, p, 1)) return kNaN;
    // Only NaN is refused here; infinite values go through to the routine, as in the rank tests
    // above.
    if (numcore::AnyNaN(X1, n1 * p) || numcore::AnyNaN(X2, n2 * p)) return kNaN;
    return groupcomp::PuriSenTamura(X1, X2, n1, n2, p);
  });
}

double PuriSen(const double* X1, const double* X2, short n1, short n2, short p) {
  return GuardNaN([&] {
    // Same conditions as PuriSenTamura, so a pair of samples passes both checks or neither.
    if (!groupcomp::TwoSamplesUsable(n1, n2, p, 1)) return kNaN;
    if (numcore::AnyNaN(X1, n1 * p) || numcore::AnyNaN(X2, n2 * p)) return kNaN;
    return groupcomp::PuriSen(X1, X2, n1, n2, p);
  });
}

}  // extern "C"
