// Test fixtures: grouped samples built from one vector per group, and
// two-way layouts built from one vector per column.
#pragma once

#include <initializer_list>
#include <vector>

namespace groupcomp_test {

struct Grouped {
  std::vector<double> x;
  std::vector<short> sizes;
  short k() const { return static_cast<short>(sizes.size()); }
};

inline Grouped Groups(std::initializer_list<std::vector<double>> groups) {
  Grouped g;
  for (const auto& group : groups) {
    g.x.insert(g.x.end(), group.begin(), group.end());
    g.sizes.push_back(static_cast<short>(group.size()));
  }
  return g;
}

// Columns of equal length, concatenated: the suite's by-column storage.
inline std::vector<double> Columns(std::initializer_list<std::vector<double>> columns) {
  std::vector<double> x;
  for (const auto& column : columns) x.insert(x.end(), column.begin(), column.end());
  return x;
}

}  // namespace groupcomp_test
