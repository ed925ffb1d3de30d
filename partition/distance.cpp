/*
 * Turns two profiles of p values into one distance, either straight from the values or, for the
 * rank codes, from data prepared once per profile. ProfileDistance picks the measure by code;
 * correlation and association measures are returned as 1 − coefficient, so stronger agreement
 * gives a smaller value. For the rank codes, RankProfile must first run on both profiles with the
 * same p and code, and RankedDistance then combines the two results. Nothing is kept between
 * calls.
 */
#include "partition/distance.hpp"

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "numcore/correlation.hpp"
#include "numcore/kemeny_distance.hpp"
#include "numcore/ranking.hpp"

namespace partition {
namespace {

// The four cells of two 0/1 profiles: (1, 1), (1, 0), (0, 1) and every
// other pair, a value other than exactly 0 or 1 included.
struct Cells {
  // Doubles, so that the products and quotients in BinaryDistance neither overflow an int nor
  // truncate.
  double n11 = 0, n10 = 0, n01 = 0, n00 = 0;
};

Cells CountCells(const double* x, const double* y, int p) {
  Cells c;
  for (int t = 0; t < p; ++t) {
    if (x[t] == 1.0 && y[t] == 1.0) {
      c.n11 += 1;
    } else if (x[t] == 1.0 && y[t] == 0.0) {
      c.n10 += 1;
    } else if (x[t] == 0.0 && y[t] == 1.0) {
      c.n01 += 1;
    } else {
      c.n00 += 1;
    }
  }
  return c;
}

double BinaryDistance(const double* x, const double* y, int p, int code) {
  const Cells c = CountCells(x, y, p);
  double coefficient = 0;
  switch (code) {
    // Pairs in n00 do not count, so two all-zero profiles give d = 0 and end at distance 1
    // although they are identical.
    case kJaccard: {
      const double d = c.n11 + c.n10 + c.n01;
      coefficient = d == 0 ? 0 : c.n11 / d;
      break;
    }
    // The divisor equals p, so even identical profiles are apart: three ones among four values
    // give 1 − 3/4 = 0.25.
    case kRussellRao:
      coefficient = p == 0 ? 0 : c.n11 / (c.n11 + c.n10 + c.n01 + c.n00);
      break;
    // A zero product means some margin is empty, as when a profile is constant; the distance is
    // then 1. Cells 2, 1, 0, 1 (n11, n10, n01, n00) give 2/√12 ≈ 0.577, distance 0.423.
    case kPhi: {
      const double prod = (c.n11 + c.n10) * (c.n11 + c.n01) * (c.n10 + c.n00) * (c.n01 + c.n00);
      coefficient = prod == 0 ? 0 : (c.n11 * c.n00 - c.n10 * c.n01) / std::sqrt(prod);
      break;
    }
    default: {  // Yule's Q
      // One empty off-diagonal cell is enough for Q = 1: the cells 2, 1, 0, 1 give 2/2, distance
      // 0, though the profiles differ.
      const double d = c.n11 * c.n00 + c.n10 * c.n01;
      coefficient = d == 0 ? 0 : (c.n11 * c.n00 - c.n10 * c.n01) / d;
      break;
    }
  }
  return 1 - coefficient;
}

double MahalanobisDistance(const double* x, const double* y, const double* V, int p) {
  // d = x − y, w = V·d by rows of V's columns, result √(Σ w_j·d_j).
  double total = 0;
  for (int j = 0; j < p; ++j) {
    double w = 0;
    for (int t = 0; t < p; ++t) w += (x[t] - y[t]) * V[static_cast<long>(j) * p + t];
    total += w * (x[j] - y[j]);
  }
  return std::sqrt(total);
}

}  // namespace

double EuclideanDistance(const double* x, const double* y, int n) {
  double s = 0;
  for (int t = 0; t < n; ++t) {
    const double d = x[t] - y[t];
    s += d * d;
  }
  return std::sqrt(s);
}

int CovarianceMatrix(const double* data, double* cov, int m, int p) {
  for (int i = 0; i < p; ++i) {
    for (int j = 0; j < p; ++j) {
      cov[static_cast<long>(i) * p + j] = numcore::SampleCovariance(
          data + static_cast<long>(i) * m, data + static_cast<long>(j) * m, m);
    }
  }
  return 0;
}

// Values of one row lie h apart in work; the copy makes them contiguous, as the distance functions
// read them.
void GatherProfile(const double* work, int h, int p, int i, double* x) {
  for (int v = 0; v < p; ++v) x[v] = work[static_cast<long>(v) * h + i];
}

int ProfileDistance(const double* x, const double* y, const double* V, int p, int code,
                    double* out) {
  switch (code) {
    case kEuclidean:
      *out = EuclideanDistance(x, y, p);
      return 0;
    case kCityBlock: {
      double s = 0;
      for (int t = 0; t < p; ++t) s += std::fabs(x[t] - y[t]);
      *out = s;
      return 0;
    }
    case kMahalanobis:
      *out = MahalanobisDistance(x, y, V, p);
      return 0;
    case kChebyshev: {
      double best = 0;
      for (int t = 0; t < p; ++t) {
        const double d = std::fabs(x[t] - y[t]);
        // A NaN difference fails this comparison and is passed over, whereas in the city-block sum
        // it would carry through to the result.
        if (d > best) best = d;
      }
      *out = best;
      return 0;
    }
    case kPearson:
      *out = 1 - numcore::PearsonCorrelation(x, y, p);
      return 0;
    case kSpearman: {
      double rho = 0;
      const int status = numcore::SpearmanRho(x, y, p, &rho);
      if (status != 0) return status;
      *out = 1 - rho;
      return 0;
    }
    case kKendall: {
      double tau = 0;
      const int status = numcore::KendallTauB(x, y, p, &tau);
      if (status != 0) return status;
      *out = 1 - tau;
      return 0;
    }
    case kJaccard:
    case kRussellRao:
    case kPhi:
    case kYuleQ:
      *out = BinaryDistance(x, y, p, code);
      return 0;
    default:
      *out = numcore::KemenyDistance(x, y, p);
      return 0;
  }
}

// Must accept exactly the codes that reach the Kemeny default of ProfileDistance, plus Spearman
// and Kendall; a code added to the enum has to be settled in both places.
bool IsRankCode(int code) {
  return code == kSpearman || code == kKendall || code > kYuleQ || code < 0;
}

// Spearman's rho is 1 − 6(D + Tx + Ty)/n/(n² − 1), D summed over the
// profiles' midranks in index order, as assoc's Spearman forms it.
// Kendall's S is the exact integer Σ_{i<j} sgn(rx_i − rx_j)·sgn(ry_i − ry_j)
// over the descending midranks; with their pair signs as bits it is the
// count of agreeing minus that of opposing signs.
void RankProfile(const double* x, int p, int code, RankedProfile* out) {
  if (code == kSpearman || code == kKendall) {
    out->ranks.assign(p > 0 ? p : 1, 0.0);
    // The ranks stay zero here; RankedDistance returns NaN for p < 2 before it reads them.
    if (p < 2) return;
    std::vector<double> sorted(p), work(p);
    std::vector<int> perm(p);
    const bool descending = code == kKendall;
    const double ties = numcore::correlation_detail::DataOrderRanks(
        x, p, descending, sorted.data(), perm.data(), work.data(), out->ranks.data());
    if (code == kSpearman) {
      out->ties = ties;
      return;
    }
    // Kendall's correction needs the number of tied pairs, so the tie term returned above serves
    // Spearman only.
    out->ties = numcore::correlation_detail::TiedPairs(sorted.data(), p);
    const numcore::PairSignBits code_bits(p);
    out->bits.assign(code_bits.Words(), 0);
    code_bits.Encode(out->ranks.data(), out->bits.data());
    return;
  }
  const numcore::PairSignBits code_bits(p);
  out->bits.assign(code_bits.Words(), 0);
  code_bits.Encode(x, out->bits.data());
}

double RankedDistance(const RankedProfile& x, const RankedProfile& y, int p, int code) {
  if (code == kSpearman || code == kKendall) {
    if (p < 2) return 1 - std::numeric_limits<double>::quiet_NaN();
    if (code == kSpearman) {
      double d = 0.0;
      for (int i = 0; i < p; ++i) {
        const double diff = x.ranks[i] - y.ranks[i];
        d += diff * diff;
      }
      // Keep this order of operations, since regrouping can change the last bit. Ranks 1, 2, 3
      // against 1, 3, 2 give d = 2, rho = 1 − 12/3/8 = 0.5.
      const double rho = 1.0 - 6.0 * (d + x.ties + y.ties) / p / (static_cast<double>(p) * p - 1.0);
      return 1 - rho;
    }
    // The first half of the words marks pairs of one sign, the second half those of the opposite
    // sign; a tied pair adds to neither count.
    const std::size_t half = x.bits.size() / 2;
    const std::uint64_t* gx = x.bits.data();
    const std::uint64_t* lx = gx + half;
    const std::uint64_t* gy = y.bits.data();
    const std::uint64_t* ly = gy + half;
    long long agree = 0, oppose = 0;
    for (std::size_t w = 0; w < half; ++w) {
      agree += std::popcount((gx[w] & gy[w]) | (lx[w] & ly[w]));
      oppose += std::popcount((gx[w] & ly[w]) | (lx[w] & gy[w]));
    }
    const long long s = agree - oppose;
    const double n0 = static_cast<double>(p) * 0.5 * (p - 1);
    const double denom = (n0 - x.ties) * (n0 - y.ties);
    // The denominator is zero when all pairs of a profile are tied, which gives distance 1. With p
    // = 4, one tied pair in x and s = 5, tau = 5/√(5·6) ≈ 0.913.
    const double tau = denom == 0.0 ? 0.0 : static_cast<double>(s) / std::sqrt(denom);
    return 1 - tau;
  }
  const numcore::PairSignBits code_bits(p);
  return code_bits.Distance(x.bits.data(), y.bits.data());
}

}  // namespace partition
