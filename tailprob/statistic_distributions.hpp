// Distributions of test statistics built in tailprob on top of the numerical
// core: the exact distribution of the number of runs, the Smirnov-Grubbs and
// Thompson outlier criteria, Dunn's family-wise level and the studentized
// range.  They compute as the exported functions document, within the
// caller's limits stated there; the exported shims add the guards.
#pragma once

namespace tailprob {

// P(R <= r) for the number of runs R among n1 + n2 items (n1, n2 >= 1,
// n1 + n2 <= 32767).  Its scratch table is a std::vector: an exhausted heap
// throws std::bad_alloc.
double RunsDistributionFunction(short n1, short n2, short r);

// Critical value of the Grubbs statistic for n >= 3 observations at level a.
double GrubbsCriticalValue(short n, double alpha);

// Critical value of Thompson's statistic for n >= 3 observations at level a.
double ThompsonCriticalValue(short n, double alpha);

// Family-wise level at which z is the Bonferroni-split normal critical value
// among k >= 2 groups, by bisection on [1e-6, 0.999999] to 1e-9.
double DunnFamilywiseLevel(double z, short k);

// P(Q <= q) for the studentized range of k >= 2 means on nu >= 1 degrees of
// freedom (q >= 0).
double StudentizedRangeDistributionFunction(double q, short k, short nu);

// The same distribution for nu <= 25 by an adaptive rule accurate to about
// 1e-9 (q > 0).
double StudentizedRangeDistributionFunctionFewDf(double q, short k, short nu);

// P_k(w): probability that the range of k standard normal values is at
// most w, by the 50-panel Simpson rule over [-10, 10].
double NormalRangeDistributionFunction(double w, short k);

}  // namespace tailprob
