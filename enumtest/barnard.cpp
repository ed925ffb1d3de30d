// Barnard's unconditional exact test of a 2×2 table: the tail probability of
// the pooled two-proportion z over every table with the observed column
// totals, maximised over a common success probability π.
#include <algorithm>
#include <cmath>
#include <vector>

#include "enumtest/enumtest.hpp"
#include "numcore/parallel.hpp"
#include "numcore/ranking.hpp"
#include "numcore/tie_tolerance.hpp"

namespace enumtest {

namespace {

// Step of the central difference in the slope, and the smallest left end of
// the refinement interval: 2h keeps every evaluated π at least h above 0.
constexpr double kSlopeStep = 0.00001;
constexpr double kLowestLeftEnd = 2 * kSlopeStep;

template <class LF>
double TableProbability(const LF& lf, double a, double b, double c, double d, double pi) {
  return std::exp(std::log(pi) * (a + b) + std::log(1 - pi) * (c + d) + lf(a + c) + lf(b + d) -
                  lf(a) - lf(b) - lf(c) - lf(d));
}

template <class LF>
double TailProbability(const LF& lf, double n1, double n2, double z0, double pi) {
  const double limit = z0 * (1 - numcore::kTieTolerance);
  double sum = 0;
  for (double i = 0; i <= n1; i += 1) {
    for (double j = 0; j <= n2; j += 1) {
      if (numcore::TwoProportionZ(i, j, n1 - i, n2 - j) >= limit) {
        sum += TableProbability(lf, i, j, n1 - i, n2 - j, pi);
      }
    }
  }
  return sum;
}

}  // namespace

// Probability of the table a b / c d when both columns are binomial with the
// same success probability π: C(n1, a) π^a (1−π)^c · C(n2, b) π^b (1−π)^d.
double BinomialTableProbability(double a, double b, double c, double d, double pi,
                                const LogFactorialTable& lf) {
  return TableProbability(lf, a, b, c, d, pi);
}

// Sum of the probabilities, at π, of the tables (i, j, n1 − i, n2 − j) whose
// z is at least z0·(1 − kTieTolerance): the tables at least as extreme as the
// observed one, with ties to z0 kept against rounding.
double BarnardTailProbability(double n1, double n2, double z0, double pi,
                              const LogFactorialTable& lf) {
  return TailProbability(lf, n1, n2, z0, pi);
}

namespace {

// Threads for a large table: the hardware's count, at most 8.
int Threads() { return numcore::WorkerThreads(8); }

// Largest number of tables whose mask and terms are kept.
constexpr double kMaxKeptTables = 1 << 24;

// exp(t) is exactly 0 below this point (the smallest subnormal is e^−745.13).
constexpr double kExpUnderflow = -746;

// BarnardTailProbability(n1, n2, z0, π, lf) for one table margin and many
// π, each sum bit-identical to it.  What does not depend on π is computed
// once: which tables count (their z against z0), the log-factorials of the
// cells, and for each i + j the part of the exponent before them (the
// plain formula's left-to-right order makes those first four terms depend
// on i + j alone).  operator() forms the terms at one π on threads, row by
// row, exp skipped where it gives exactly 0, and adds them serially in the
// plain order (a table that does not count adds +0, which changes no sum);
// Serial forms and adds them in one pass, skipping also the terms too small
// to change the sum so far, so that several π can be summed at once.
// Needs whole column totals; others take the plain sum.
class TailAtPi {
 public:
  TailAtPi(double n1, double n2, double z0, const LogFactorialTable& lf)
      : n1_(n1), n2_(n2), z0_(z0), lf_(lf) {
    const double cells = (n1 + 1) * (n2 + 1);
    kept_ = n1 == std::floor(n1) && n2 == std::floor(n2) && n1 >= 0 && n2 >= 0 &&
            cells <= kMaxKeptTables;
    if (!kept_) return;
    rows_ = static_cast<int>(n1) + 1;
    cols_ = static_cast<int>(n2) + 1;
    const double limit = z0 * (1 - numcore::kTieTolerance);
    counts_.resize(static_cast<std::size_t>(rows_) * cols_);
    ForRows([&](int from, int to) {
      for (int i = from; i < to; ++i)
        for (int j = 0; j < cols_; ++j)
          counts_[static_cast<std::size_t>(i) * cols_ + j] =
              numcore::TwoProportionZ(i, j, n1 - i, n2 - j) >= limit;
    });
    // The counting tables of each row as runs of consecutive j.
    rowRuns_.assign(static_cast<std::size_t>(rows_) + 1, 0);
    for (int i = 0; i < rows_; ++i) {
      rowRuns_[i] = runs_.size();
      const unsigned char* counts = counts_.data() + static_cast<std::size_t>(i) * cols_;
      for (int j = 0; j < cols_;) {
        if (!counts[j]) {
          ++j;
          continue;
        }
        int e = j;
        while (e + 1 < cols_ && counts[e + 1]) ++e;
        runs_.push_back({j, e});
        j = e + 1;
      }
    }
    rowRuns_[rows_] = runs_.size();
    for (int i = 0; i < rows_; ++i) {
      lfRow_.push_back(lf(i));
      lfRowRest_.push_back(lf(n1 - i));
    }
    for (int j = 0; j < cols_; ++j) {
      lfCol_.push_back(lf(j));
      lfColRest_.push_back(lf(n2 - j));
    }
    lfN1_ = lf(n1);
    lfN2_ = lf(n2);
    terms_.resize(counts_.size());
    first_.resize(rows_);
    last_.resize(rows_);
    second_.resize(rows_);
    end_.resize(rows_);
    lead_.resize(static_cast<std::size_t>(rows_ + cols_ - 1));
  }

  // Whether the tails are worth threads.
  bool Large() const { return kept_ && terms_.size() >= (std::size_t{1} << 15); }

  // The same sum formed by one thread term by term, without the buffers;
  // several may run at once.
  double Serial(double pi) const {
    if (!kept_) return BarnardTailProbability(n1_, n2_, z0_, pi, lf_);
    const double logPi = std::log(pi), logRest = std::log(1 - pi);
    double sum = 0;
    // A term below S·2^-54, S the sum so far, is below half a unit in the
    // last place of S, so adding it leaves S as it is: its exp is skipped.
    // e^-37.5 lies 6% below 2^-54, far more than the rounding of log and
    // exp; the bound from S at the start of a row holds for the whole row,
    // the sum only growing.
    double negligible = kExpUnderflow;
    for (int i = 0; i < rows_; ++i) {
      if (sum > 0) negligible = std::max(kExpUnderflow, std::log(sum) - 37.5);
      for (std::size_t r = rowRuns_[i]; r < rowRuns_[i + 1]; ++r) {
        for (int j = runs_[r].from; j <= runs_[r].to; ++j) {
          const double t =
              Lead(logPi, logRest, i + j) - lfRow_[i] - lfCol_[j] - lfRowRest_[i] - lfColRest_[j];
          if (t >= negligible) sum += std::exp(t);
        }
      }
    }
    return sum;
  }

  double operator()(double pi) {
    if (!kept_) return BarnardTailProbability(n1_, n2_, z0_, pi, lf_);
    const double logPi = std::log(pi), logRest = std::log(1 - pi);
    for (std::size_t s = 0; s < lead_.size(); ++s)
      lead_[s] = Lead(logPi, logRest, static_cast<int>(s));
    RunRows();
    double sum = 0;
    for (int i = 0; i < rows_; ++i) {
      const double* row = terms_.data() + static_cast<std::size_t>(i) * cols_;
      for (int j = first_[i]; j <= last_[i]; ++j) sum += row[j];
      for (int j = second_[i]; j <= end_[i]; ++j) sum += row[j];
    }
    return sum;
  }

 private:
  // ln π·(a + b) + ln(1 − π)·(c + d) + ln n1! + ln n2!, the first terms of
  // the plain exponent, for a + b = s.
  double Lead(double logPi, double logRest, int s) const {
    const double sd = s;
    return logPi * sd + logRest * ((n1_ + n2_) - sd) + lfN1_ + lfN2_;
  }

  // Terms of rows [from, to); first_/last_ bound each row's non-zero terms.
  void Rows(int from, int to) {
    for (int i = from; i < to; ++i) {
      double* row = terms_.data() + static_cast<std::size_t>(i) * cols_;
      // The non-zero terms of a row form two runs as a rule (the tables
      // that count lie on both sides of a band); a third run joins the
      // second, the zeros between adding nothing.
      int runs = 0, first = 0, last = -1, second = 0, end = -1;
      bool inRun = false;
      std::fill(row, row + cols_, 0.0);
      for (std::size_t r = rowRuns_[i]; r < rowRuns_[i + 1]; ++r) {
        for (int j = runs_[r].from; j <= runs_[r].to; ++j) {
          const double t = lead_[static_cast<std::size_t>(i + j)] - lfRow_[i] - lfCol_[j] -
                           lfRowRest_[i] - lfColRest_[j];
          if (t >= kExpUnderflow) row[j] = std::exp(t);
        }
      }
      for (int j = 0; j < cols_; ++j) {
        const double term = row[j];
        if (term != 0) {
          if (!inRun && runs < 2) {
            (runs == 0 ? first : second) = j;
            ++runs;
          }
          (runs == 1 ? last : end) = j;
          inRun = true;
        } else {
          inRun = false;
        }
      }
      first_[i] = first;
      last_[i] = last;
      second_[i] = second;
      end_[i] = end;
    }
  }

  void RunRows() {
    ForRows([this](int from, int to) { Rows(from, to); });
  }

  // Runs rows(from, to) over all rows in blocks, on threads for a large
  // table.
  template <class RowsOf>
  void ForRows(RowsOf rows) {
    const std::size_t cells = static_cast<std::size_t>(rows_) * cols_;
    const int threads = cells < (std::size_t{1} << 15) ? 1 : Threads();
    if (threads == 1) {
      rows(0, rows_);
      return;
    }
    constexpr int kBlock = 16;
    numcore::DealOut(threads, (rows_ + kBlock - 1) / kBlock, [&](std::ptrdiff_t block, int) {
      const int from = static_cast<int>(block) * kBlock;
      rows(from, std::min(rows_, from + kBlock));
    });
  }

  double n1_, n2_, z0_;
  const LogFactorialTable& lf_;
  bool kept_ = false;
  int rows_ = 0, cols_ = 0;
  std::vector<unsigned char> counts_;  // whether table (i, j) counts
  struct Run {
    int from, to;
  };
  std::vector<Run> runs_;             // the counting tables, row by row
  std::vector<std::size_t> rowRuns_;  // runs_[rowRuns_[i] … rowRuns_[i + 1]) of row i
  std::vector<double> lfRow_, lfRowRest_, lfCol_, lfColRest_, terms_, lead_;
  std::vector<int> first_, last_, second_, end_;  // the runs of non-zero terms
  double lfN1_ = 0, lfN2_ = 0;
};

// tail.Serial at every π of the list, the π dealt to threads one at a time.
void SerialTails(const TailAtPi& tail, const std::vector<double>& pis, std::vector<double>& out) {
  out.assign(pis.size(), 0);
  numcore::DealOut(tail.Large() ? Threads() : 1, static_cast<std::ptrdiff_t>(pis.size()),
                   [&](std::ptrdiff_t k, int) { out[k] = tail.Serial(pis[k]); });
}

// Central difference of the tail probability around π (unscaled).
double BarnardSlope(TailAtPi& tail, double pi, double h) {
  if (!tail.Large()) return tail(pi + h) - tail(pi - h);
  // The two tails at once, each summed serially by its own thread.
  double above = 0, below = 0;
  numcore::DealOut(2, 2, [&](std::ptrdiff_t k, int) {
    (k == 0 ? above : below) = tail.Serial(k == 0 ? pi + h : pi - h);
  });
  return above - below;
}

}  // namespace

// Grid search over π = 0.01, 0.02, … (repeated addition, so 0.49 is the last
// point and 0.5 is never evaluated), keeping the first largest tail; then a
// bisection on the sign of the slope over pi ± 0.01 until the interval is at
// most 0.0001 wide (or the slope product is exactly 0, or not a number).  The
// left end is kept at least 2h, so the refinement never evaluates π <= 0.
// Writes the tail at the final π and that π; returns the observed z.
double BarnardTest(double a, double b, double c, double d, double* p, double* pi) {
  const double z0 = numcore::TwoProportionZ(a, b, c, d);
  const double n1 = a + c;
  const double n2 = b + d;
  const LogFactorialTable lf(std::max(n1, n2));
  TailAtPi tail(n1, n2, z0, lf);
  // The grid's tails are independent: they are summed on threads, each
  // serially, and then compared in grid order.
  std::vector<double> grid, tails;
  for (double x = 0.01; x <= 0.5; x += 0.01) grid.push_back(x);
  SerialTails(tail, grid, tails);
  double best = 0;
  double at = 0.01;
  for (std::size_t k = 0; k < grid.size(); ++k) {
    const double P = tails[k];
    if (P > best) {
      best = P;
      at = grid[k];
    }
  }

  const double h = kSlopeStep;
  double lo = std::max(at - 0.01, kLowestLeftEnd);
  double hi = at + 0.01;
  double sLo = BarnardSlope(tail, lo, h);
  do {
    const double mid = (lo + hi) * 0.5;
    at = mid;
    const double s = BarnardSlope(tail, mid, h);
    if (sLo * s > 0) {
      lo = mid;
      sLo = s;
    } else if (sLo * s < 0) {
      hi = mid;
    } else {
      break;
    }
  } while (hi - lo > 0.0001);

  *p = tail(at);
  *pi = at;
  return z0;
}

}  // namespace enumtest
