// Distances between the profiles (rows) of a working matrix, for the
// clustering procedures.  Every count and index is a 32-bit int.
#pragma once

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

// Fills the h × h matrix dist[i·h + k] = distance from profile i to
// profile k of the working matrix.  0, or −1 on allocation failure.
int DistanceMatrix(const double* work, double* dist, const double* V, int h, int p, int code);

}  // namespace partition
