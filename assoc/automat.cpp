// Correlation matrix whose coefficient is chosen per pair by the kinds of
// the two variables.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assoc/matrices.hpp"
#include "numcore/boundary.hpp"
#include "numcore/correlation.hpp"
#include "numcore/correlation_columns.hpp"
#include "numcore/correlation_concordance.hpp"
#include "numcore/parallel.hpp"

namespace assoc {

namespace {
enum class Pick { Pearson, Kendall, PointFirst, PointSecond, Bravais, None };

// The coefficient of a pair of kinds, by these tests in order.
Pick Choose(short ka, short kb) {
  if (ka == kQuantitative && kb == kQuantitative) return Pick::Pearson;
  if ((ka == kOrdinal && kb != kDichotomous) || (ka != kDichotomous && kb == kOrdinal))
    return Pick::Kendall;
  if (ka == kDichotomous && kb != kDichotomous) return Pick::PointFirst;
  if (ka != kDichotomous && kb == kDichotomous) return Pick::PointSecond;
  if (ka == kDichotomous && kb == kDichotomous) return Pick::Bravais;
  return Pick::None;
}
}  // namespace

// For each pair a < b (a outer) the coefficient is chosen by these tests in
// order: both quantitative -> Pearson; an ordinal one and no dichotomous
// one -> Kendall; a dichotomous first variable -> Point(u, v); a
// dichotomous second variable -> Point(v, u); both dichotomous -> Bravais.
// A pair that passes none of them (a code outside 0..2 with 0 or with
// another such code) ends the call with kUnsupportedKind; a nonzero status
// of Kendall or Point ends it with that status.  R receives the pairs in
// order up to the failing one.
//
// The pairs are computed on several threads, each column centred (Pearson)
// or ranked (Kendall) once, Kendall's pairs counted from each column's sets
// of larger ranks where they fit; every coefficient is the one the pair's
// function gives.
short Automat(const double* X, short k, short n, const short* kinds, double* R) {
  const std::ptrdiff_t rows = n;
  const std::ptrdiff_t order = k;
  const std::ptrdiff_t pairs = order > 1 ? order * (order - 1) / 2 : 0;
  std::vector<short> first(static_cast<std::size_t>(pairs)), second(first.size());  // pair order
  std::vector<Pick> pick(first.size());
  bool any_pearson = false, any_kendall = false;
  {
    std::ptrdiff_t at = 0;
    for (short a = 0; a < k - 1; ++a) {
      for (short b = a + 1; b < k; ++b, ++at) {
        first[at] = a;
        second[at] = b;
        pick[at] = Choose(kinds[a], kinds[b]);
        any_pearson = any_pearson || pick[at] == Pick::Pearson;
        any_kendall = any_kendall || pick[at] == Pick::Kendall;
      }
    }
  }
  // Columns prepared once; below two observations the plain functions
  // give their NaN directly.
  const bool prepare = n >= 2;
  const numcore::CentredColumns<short> centred(X, n, prepare && any_pearson ? order : 0);
  const numcore::RankedColumns<short> ranked(X, n, prepare && any_kendall ? order : 0, true);
  const numcore::LargerRankSets<short> larger(ranked, prepare && any_kendall ? order : 0);

  std::vector<double> coefficient(first.size(), 0.0);
  std::vector<short> status(first.size(), numcore::kOk);
  // One task per first variable a: its pairs (a, b), b > a, start at
  // row_start(a); Kendall's pairs go through the count four at a time.
  auto row_start = [order](std::ptrdiff_t a) { return a * (2 * order - a - 1) / 2; };
  const double work = static_cast<double>(pairs) * rows * (any_kendall ? 30 : 1);
  numcore::ParallelFor(order > 1 ? order - 1 : 0, work, [&](std::ptrdiff_t a) {
    std::vector<numcore::KendallCounter> scratch;
    std::ptrdiff_t kendall[4];
    std::ptrdiff_t kendall_at[4];
    int waiting = 0;
    auto flush = [&] {
      if (waiting == 0) return;
      if (scratch.empty()) scratch = numcore::KendallScratch(rows);
      double tau[4];
      numcore::KendallOfColumns(ranked, a, ranked, kendall, waiting, scratch.data(), tau);
      for (int c = 0; c < waiting; ++c) coefficient[kendall_at[c]] = tau[c];
      waiting = 0;
    };
    for (std::ptrdiff_t at = row_start(a), b = a + 1; b < order; ++b, ++at) {
      const double* u = X + a * rows;
      const double* v = X + b * rows;
      double& c = coefficient[at];
      switch (pick[at]) {
        case Pick::Pearson:
          if (prepare) {
            double s = 0.0;
            const double* dv = centred.deviations.data() + b * rows;
            numcore::correlation_detail::DeviationProducts(centred.deviations.data() + a * rows,
                                                           &dv, 1, rows, &s);
            c = numcore::PearsonOfColumns(centred, a, centred, b, s);
          } else {
            c = numcore::PearsonCorrelation(u, v, n);
          }
          break;
        case Pick::Kendall:
          if (prepare && larger.Built()) {
            if (scratch.empty()) scratch = numcore::KendallScratch(rows);
            c = numcore::KendallOfColumnSets(ranked, larger, a, b, scratch.data());
          } else if (prepare) {
            kendall[waiting] = b;
            kendall_at[waiting++] = at;
            if (waiting == 4) flush();
          } else {
            status[at] = numcore::KendallTauB(u, v, n, &c);
          }
          break;
        case Pick::PointFirst:
          status[at] = numcore::PointBiserial(u, v, n, &c);
          break;
        case Pick::PointSecond:
          status[at] = numcore::PointBiserial(v, u, n, &c);
          break;
        case Pick::Bravais:
          c = numcore::BravaisCoefficient(u, n, v, n);
          break;
        case Pick::None:
          status[at] = kUnsupportedKind;
          break;
      }
    }
    flush();
  });

  for (std::ptrdiff_t at = 0; at < pairs; ++at) {
    if (status[at] != numcore::kOk) return status[at];
    R[first[at] + second[at] * order] = coefficient[at];
    R[second[at] + first[at] * order] = coefficient[at];
  }
  for (std::ptrdiff_t i = 0; i < order; ++i) R[i * (order + 1)] = 1.0;
  return numcore::kOk;
}

}  // namespace assoc
