// Internal routines of enumtest: exact significance levels by complete
// enumeration.  Each exported function of include/statsuite/enumtest.h has a
// namespaced counterpart here that runs the algorithm on arguments inside the
// caller's limits; the exported shims in exports.cpp add the guards for the
// rest.  Tables of log-factorials hold exactly the running sums of
// numcore::LogFactorialFloor, so every routine gives the bits of summing
// each log-factorial afresh.
#pragma once

#include <vector>

namespace enumtest {

// Largest sample size or table total served: the suite's 16-bit count range.
inline constexpr double kMaxTotal = 32767;

// Largest number of pairs of the paired randomization tests (2^16 patterns).
inline constexpr short kMaxSignedPairs = 16;

// numcore::LogFactorialFloor with its running sums recorded once for 0 …
// floor(top): each lookup returns exactly the value LogFactorialFloor
// computes (the same additions in the same order), in constant time.
// Arguments above top fall back to LogFactorialFloor.  The table tests call
// it once per table instead of summing up to the table total for every cell
// of every table.
class LogFactorialTable {
 public:
  explicit LogFactorialTable(double top);
  double operator()(double x) const;

 private:
  std::vector<double> sums_;
};

// Randomization tests and exact rank tests.
//
// CountSubsetSums counts the k-element subsets of pool[0 … N−1] whose
// left-to-right sum does not exceed bound, one subset at a time (the plain
// enumeration).  The other counters give the same count faster:
// CountSubsetSumsFast for any finite data (threads over subtrees, whole
// subtrees decided at once where rounding cannot matter), and
// CountHalfIntegerSubsets for values that are multiples of ½ (midranks),
// whose sums are exact.
void CountSubsetSums(const double* pool, short N, short k, double bound, double* count);
void CountSubsetSumsFast(const double* pool, short N, short k, double bound, double* count);
void CountHalfIntegerSubsets(const double* pool, short N, short k, double bound, double* count);
using SubsetCounter = void (*)(const double* pool, short N, short k, double bound, double* count);
// RandomITest with the count taken by `counter`.
double RandomITestWith(const double* x, short nx, const double* y, short ny, double* p,
                       SubsetCounter counter);
double RandomITest(const double* x, short nx, const double* y, short ny, double* p);
double RandomTest(const double* x, short n, const double* y, double* p);
double WilcoxonExact(const double* x, short nx, const double* y, short ny, double* p);
double WilcoxonSignedExact(const double* x, short n, const double* y, double* p);

// Exact tests of 2×2 tables (cells a b / c d, the columns are the samples).
double FisherTableProbability(double M, double a, double b, double c, double d,
                              const LogFactorialTable& lf);
double FisherTest(double a, double b, double c, double d, double* negativePart,
                  double* positivePart);
double BinomialTableProbability(double a, double b, double c, double d, double pi,
                                const LogFactorialTable& lf);
double BarnardTailProbability(double n1, double n2, double z0, double pi,
                              const LogFactorialTable& lf);
double BarnardTest(double a, double b, double c, double d, double* p, double* pi);
double HalfBinomialProbability(double k, double m, const LogFactorialTable& lf);
double McNemarExact(double b, double c, double* p);

// Exact sign and runs tests.
double BinomialProbability(short k, short m, double pi);
double BinomialUpperTail(short c, short m, double pi);
double SignTest(const double* x, short n, const double* y, double* p);
double RunsLowerTail(short nx, short ny, short R, const LogFactorialTable& lf);
double WaldWolfowitzTest(const double* x, short nx, const double* y, short ny, double* p);

}  // namespace enumtest
