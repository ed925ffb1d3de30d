// Distances between the profiles (rows) of a working matrix, for the
// clustering procedures.  Every count and index is a 32-bit int.
#pragma once

#include <cstdint>
#include <vector>

namespace partition {

// Distance codes; every value outside 0 … 10 selects the Kemeny distance.
enum DistanceCode : int {
  kEuclidean = 0,
  kCityBlock = 1,
  kMahalanobis = 2,
  kChebyshev = 3,
  kPearson = 4,
  kSpearman = 5,
  kKendall = 6,
  kJaccard = 7,
  kRussellRao = 8,
  kPhi = 9,
  kYuleQ = 10,
};

// √(Σ (x_t − y_t)²) over t = 0 … n−1.
double EuclideanDistance(const double* x, const double* y, int n);

// The p × p covariance matrix of the p variables of an m × p data matrix
// (divisor m − 1, means subtracted first).  0, or −1 on allocation failure.
int CovarianceMatrix(const double* data, double* cov, int m, int p);

// Copies row i of an h-row working matrix with p columns into x.
void GatherProfile(const double* work, int h, int p, int i, double* x);

// The measure of `code` between profiles x and y of p values (neither is
// written).  V is the p × p inverse covariance matrix, read by code 2
// only.  Writes the distance to *out; 0, or −1 on allocation failure.
int ProfileDistance(const double* x, const double* y, const double* V, int p, int code,
                    double* out);

// What the rank distances (Spearman's, Kendall's and the Kemeny code) need
// of one profile, computed once per profile: its midranks and tie term
// (Spearman), the pair sign bits of its descending midranks and its tied
// pairs (Kendall), or the pair sign bits of its values (Kemeny).
struct RankedProfile {
  std::vector<double> ranks;
  std::vector<std::uint64_t> bits;
  double ties = 0;
};

// Whether `code` is one of the rank distances RankedDistance serves.
bool IsRankCode(int code);

// Fills `out` for profile x (p values) under rank code `code`.
void RankProfile(const double* x, int p, int code, RankedProfile* out);

// ProfileDistance(x, y, …, code) for a rank code, from the two profiles'
// RankProfile data: the same double, bit for bit.
double RankedDistance(const RankedProfile& x, const RankedProfile& y, int p, int code);

}  // namespace partition
