// Bit-for-bit comparison of doubles, for the tests that hold a fast path to
// the plain computation it replaces: −0 differs from +0, and a NaN equals
// only the same NaN unless the comparison says otherwise.
#pragma once

#include <cmath>
#include <cstring>
#include <vector>

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The same length and every element the same bits.
inline bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  return a.size() == b.size() &&
         (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// As SameBits, but any NaN equals any NaN (for computations whose NaN
// payload depends on the order of the operations that produced it).
inline bool SameBitsOrBothNaN(double a, double b) {
  return SameBits(a, b) || (std::isnan(a) && std::isnan(b));
}

inline bool SameBitsOrBothNaN(const std::vector<double>& a, const std::vector<double>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!SameBitsOrBothNaN(a[k], b[k])) return false;
  }
  return true;
}
