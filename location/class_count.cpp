// Two choices of a histogram's class count: the smallest count whose
// histogram the Kuiper test cannot tell from the data, and the minimum of
// the Shimazaki-Shinomoto cost.  Both sort the sample once and count the
// classes of every candidate by one sweep over it (location/class_sweep.hpp);
// the results are those of a fresh EqualWidthHistogram and Kuiper test per
// candidate, bit for bit.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "location/class_sweep.hpp"
#include "location/location.hpp"
#include "numcore/ecdf.hpp"
#include "numcore/parallel.hpp"
#include "numcore/ranking.hpp"

namespace location {

namespace {

std::vector<double> SortedCopy(const double* x, short n) {
  std::vector<double> s(x, x + n);
  numcore::SortAscending(s.data(), n, nullptr, 0);
  return s;
}

// Threads for a sweep over n values per class count: one below a few
// thousand values, at most four.
int SweepThreads(short n) { return n < 2048 ? 1 : numcore::WorkerThreads(4); }

// A sweep of the classes merged with the distinct values mispredicts a
// branch at about every non-empty class; where the classes outnumber the
// distinct values by this factor the merge is faster than a bucket search
// per class.
constexpr int kMergeClassesPerValue = 5;

// ClassesOptimal's candidates run a few at a time on several threads once
// a candidate's pass (over its classes and the distinct values) is this long.
constexpr int kThreadedCandidateSize = 16384;

}  // namespace

// For m = 2, 3, ... n - 1: replace each value by its class midpoint (counts[j]
// copies of mids[j], class after class) and compare that reconstruction with
// the data by the two-sample Kuiper test; the first m with p > 0.05 wins.
// A reconstruction at distance 0 has p = 0, so it does not pass.  Returns n
// when no class count passes.  Finite data only (the shim refuses others).
//
// The sample is sorted once and taken as its distinct values, each with the
// number of values up to it.  The midpoints rise with j, so the
// reconstruction is sorted as built: runs of equal values.  The Kuiper
// distances are differences of the two distribution functions at the pooled
// values, so they follow from the distinct values and the runs alone, with
// the same divisions as the two-sample test over the elements.  Where the
// distinct values and classes are many, a few consecutive class counts are
// tried at once on as many threads and the first that passes is kept.
short ClassesOptimal(const double* x, short n) {
  if (n < 3) return n;
  const double lo = numcore::MinOf(x, n), hi = numcore::MaxOf(x, n);
  const std::vector<double> s = SortedCopy(x, n);
  std::vector<double> value;  // distinct values of s, ascending
  std::vector<int> up_to;     // number of values of s at or below each
  for (int i = 0; i < n; ++i) {
    if (i + 1 == n || !(s[i + 1] == s[i])) {
      value.push_back(s[i]);
      up_to.push_back(i + 1);
    }
  }
  const int distinct = static_cast<int>(value.size());
  const double ne = static_cast<double>(n) * n / (n + n);
  struct Scratch {
    std::vector<int> counts;
    std::vector<double> mids;
  };
  const int threads = SweepThreads(n);
  std::vector<Scratch> scratch(threads);
  for (auto& sc : scratch) {
    sc.counts.resize(n);
    sc.mids.resize(n);
  }
  const auto passes = [&](short m, Scratch& sc) {
    int* counts = sc.counts.data();
    double* mids = sc.mids.data();
    // Counts as EqualWidthHistogram's: the values below each accumulated
    // edge, from the distinct values.
    const double w = (hi - lo) / m;
    double edge = lo;
    int p = 0, previous = 0;
    for (short j = 1; j < m; ++j) {
      mids[j - 1] = edge + w * 0.5;
      edge += w;
      while (p < distinct && value[p] < edge) ++p;
      const int below = p > 0 ? up_to[p - 1] : 0;
      counts[j - 1] = below - previous;
      previous = below;
    }
    mids[m - 1] = edge + w * 0.5;
    counts[m - 1] = n - previous;
    // The Kuiper distances: the suprema of F_x - F_r and F_r - F_x over the
    // pooled values in ascending order, each difference taken once every copy
    // of the current value is consumed from both samples, over the sample's
    // distinct values and the reconstruction's non-empty runs.
    double x_over_r = 0, r_over_x = 0;
    int k = 0, x_up_to = 0, r_up_to = 0;
    short j = 0;
    while (k < distinct || j < m) {
      if (j < m && counts[j] == 0) {
        ++j;
        continue;
      }
      const double v = j >= m || (k < distinct && value[k] <= mids[j]) ? value[k] : mids[j];
      while (k < distinct && !(value[k] > v)) x_up_to = up_to[k++];
      while (j < m && !(mids[j] > v)) r_up_to += counts[j++];
      const double d = static_cast<double>(x_up_to) / n - static_cast<double>(r_up_to) / n;
      if (d > x_over_r) x_over_r = d;
      if (-d > r_over_x) r_over_x = -d;
    }
    return numcore::KuiperTailSum(std::sqrt(ne) * (x_over_r + r_over_x)) > 0.05;
  };
  // A width of 0 (all values equal, or a range so small that the width
  // underflows) stays 0 for every larger m, and so does the reconstruction
  // (n copies of min x) and its p: the search ends at the first such m.
  int last = n - 1;
  for (int m = 2; m < n; ++m) {
    if ((hi - lo) / static_cast<short>(m) == 0) {
      last = m;
      break;
    }
  }
  // A candidate's pass costs about distinct + m steps; below
  // kThreadedCandidateSize the threads cost more than they share out.
  std::vector<char> passed(threads);
  for (int m0 = 2; m0 <= last;) {
    const int batch = distinct + m0 < kThreadedCandidateSize ? 1 : threads;
    numcore::RunOnThreads(batch, [&](int t, int) {
      passed[t] = m0 + t <= last && passes(static_cast<short>(m0 + t), scratch[t]);
    });
    for (int t = 0; t < batch; ++t)
      if (passed[t]) return static_cast<short>(m0 + t);
    m0 += batch;
  }
  return n;
}

namespace {

// The sorted sample as its distinct values, ascending, each with the number
// of values below it, closed by +inf (with n below it) so that a sweep
// needs no bounds test.
struct DistinctValues {
  explicit DistinctValues(const std::vector<double>& s) {
    const int n = static_cast<int>(s.size());
    for (int i = 0; i < n; ++i) {
      if (i == 0 || !(s[i] == s[i - 1])) {
        value.push_back(s[i]);
        below.push_back(i);
      }
    }
    count = static_cast<int>(value.size());
    value.push_back(std::numeric_limits<double>::infinity());
    below.push_back(n);
  }
  int count;  // without the closing +inf
  std::vector<double> value;
  std::vector<int> below;
};

// Where the distinct values below a point begin: K buckets of equal width
// between min and max, and for each bucket b the number of distinct values
// whose bucket is below b.  The bucket of a value, trunc((v - lo) K/(hi -
// lo)) held to [0, K], never falls as v rises, so every value of a lower
// bucket than e's lies below e: that count is where the values at or above
// e can start.
class BucketIndex {
 public:
  BucketIndex(const DistinctValues& d, double lo, double hi)
      : d_(d), lo_(lo), scale_(8.0 * d.count / (hi - lo)), start_(8 * d.count + 1) {
    int i = 0;
    for (int b = 0; b <= buckets(); ++b) {
      while (i < d.count && Bucket(d.value[i]) < b) ++i;
      start_[b] = i;
    }
  }
  // The number of values below e.
  int Below(double e) const {
    const double* value = d_.value.data();
    int i = start_[Bucket(e)];
    // Buckets are fine enough that most hold no value or one.
    if (!(value[i] < e)) return d_.below[i];
    if (!(value[i + 1] < e)) return d_.below[i + 1];
    i += 2;
    int step = 2;
    while (i + step < d_.count && value[i + step] < e) step *= 2;
    const int end = i + step < d_.count ? i + step : d_.count;
    return d_.below[std::lower_bound(value + i, value + end, e) - value];
  }

 private:
  int buckets() const { return static_cast<int>(start_.size()) - 1; }
  int Bucket(double v) const {
    const double g = (v - lo_) * scale_;
    if (!(g >= 0)) return 0;
    if (!(g < buckets())) return buckets();
    return static_cast<int>(g);
  }
  const DistinctValues& d_;
  double lo_, scale_;
  std::vector<int> start_;
};

// Entry m − 2 of a Shimazaki-Shinomoto sweep once its last class is known:
// the last count n − previous joins the squared deviations, then the
// variance (divisor m), the width as the difference of the first two
// midpoints and the cost (2·mean − v)/width².
void FinishShimazakiEntry(short n, double lo, short m, double w, double mean, double squares,
                          int previous, double* cost, double* width) {
  const double dev = (n - previous) - mean;
  squares += dev * dev;
  const double v = squares / m;
  const double delta = ((lo + w) + w * 0.5) - (lo + w * 0.5);
  width[m - 2] = delta;
  cost[m - 2] = (2 * mean - v) / delta / delta;
}

// The Shimazaki-Shinomoto entry of class count m with the arithmetic of a
// fresh EqualWidthHistogram: edges accumulated from min x by the width w,
// the mean n/m, the squared deviations of the counts summed in class
// order, the width as the difference of the first two midpoints.  One pass
// over the classes; the count of class j is the number of values below
// e_j+1 less that below e_j.  below(edge) gives that number for edges
// that do not decrease.
template <class Below>
void ShimazakiEntry(short n, double lo, double hi, short m, Below below, double* cost,
                    double* width) {
  const double w = (hi - lo) / m;
  const double mean = static_cast<double>(n) / m;
  double squares = 0;
  double edge = lo;
  int previous = 0;
  for (short j = 1; j < m; ++j) {
    edge += w;
    const int count_below = below(edge);
    const double dev = (count_below - previous) - mean;
    squares += dev * dev;
    previous = count_below;
  }
  FinishShimazakiEntry(n, lo, m, w, mean, squares, previous, cost, width);
}

// The entries of class counts m and m + 1, both merged with the distinct
// values, as ShimazakiEntry forms each.  An empty class adds (0 - mean)^2,
// formed once; the two sums are independent chains of additions, advanced
// side by side so that the processor overlaps them (about a third faster
// than one after the other).
void ShimazakiMergedPair(short n, double lo, double hi, short m, const DistinctValues& d,
                         double* cost, double* width) {
  struct Sweep {
    Sweep(short n_, double lo, double hi, short m_, const DistinctValues& d)
        : value(d.value.data()),
          below(d.below.data()),
          m(m_),
          n(n_),
          w((hi - lo) / m_),
          mean(static_cast<double>(n_) / m_),
          empty((0 - mean) * (0 - mean)),
          edge(lo),
          next(value[0]) {}
    void NextClass() {
      edge += w;
      if (!(next < edge)) {
        squares += empty;
        return;
      }
      while (value[p] < edge) ++p;
      next = value[p];
      const double dev = (below[p] - previous) - mean;
      squares += dev * dev;
      previous = below[p];
    }
    void Finish(double lo, double* cost, double* width) const {
      FinishShimazakiEntry(n, lo, m, w, mean, squares, previous, cost, width);
    }
    const double* value;
    const int* below;
    short m, n;
    double w, mean, empty, squares = 0, edge, next;
    int previous = 0, p = 0;
  };
  Sweep a(n, lo, hi, m, d), b(n, lo, hi, static_cast<short>(m + 1), d);
  for (short j = 1; j < m; ++j) {
    a.NextClass();
    b.NextClass();
  }
  b.NextClass();
  a.Finish(lo, cost, width);
  b.Finish(lo, cost, width);
}

}  // namespace

// For m = 2, 3, ... n - 1 (entry m - 2): the mean k and the variance v
// (divisor m) of the class counts, the width as the difference of the first
// two midpoints, and the cost (2k - v)/width^2.  Returns the first m of
// smallest cost.  Finite data only (the shim refuses others).
//
// Every value lies in one class, so the counts add up to n and k = n/m.
// The sample is sorted once and taken as its distinct values; each m sweeps
// its accumulated edges, finding the values below each by a merge with the
// distinct values where most classes are empty (two class counts side by
// side), by a bucket search otherwise.  The class counts are independent of one another: large
// samples share them out over a few threads, each writing its own entries.
short ShimazakiShinomoto(const double* x, short n, double* cost, double* width) {
  if (n < 3) return n;
  const double lo = numcore::MinOf(x, n), hi = numcore::MaxOf(x, n);
  const std::vector<double> s = SortedCopy(x, n);
  const DistinctValues distinct(s);
  const BucketIndex index(distinct, lo, hi);
  const double* value = distinct.value.data();
  const int* below = distinct.below.data();
  const auto entry = [&](short m) {
    const double w = (hi - lo) / m;
    if (w == 0 || !std::isfinite(w)) {
      // Every edge at min x (all values in the last class), or an infinite
      // width (all values in the first): the counts by a plain sweep.
      int i = 0;
      ShimazakiEntry(
          n, lo, hi, m,
          [&](double e) {
            while (i < n && s[i] < e) ++i;
            return i;
          },
          cost, width);
    } else if (kMergeClassesPerValue * distinct.count < m) {
      // Most classes empty: merged with the distinct values (the +inf
      // closing them stops every sweep).
      int p = 0;
      ShimazakiEntry(
          n, lo, hi, m,
          [&](double e) {
            while (value[p] < e) ++p;
            return below[p];
          },
          cost, width);
    } else {
      ShimazakiEntry(
          n, lo, hi, m, [&](double e) { return index.Below(e); }, cost, width);
    }
  };
  // Class counts in pairs; a pair of merges runs side by side.
  numcore::RunOnThreads(SweepThreads(n), [&](int first, int stride) {
    for (int m = 2 + 2 * first; m < n; m += 2 * stride) {
      const double w0 = (hi - lo) / m, w1 = (hi - lo) / (m + 1);
      if (m + 1 < n && kMergeClassesPerValue * distinct.count < m && w1 != 0 && std::isfinite(w0)) {
        ShimazakiMergedPair(n, lo, hi, static_cast<short>(m), distinct, cost, width);
      } else {
        entry(static_cast<short>(m));
        if (m + 1 < n) entry(static_cast<short>(m + 1));
      }
    }
  });
  return static_cast<short>(numcore::MinIndexOf(cost, static_cast<short>(n - 2)) + 2);
}

}  // namespace location
