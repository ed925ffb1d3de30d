// The NaN policy of every export: a NaN or an infinity in the data gives -2
// with every output untouched (centres and merged clusters are averages of
// profiles).  One row per export and distance code, run with the bad value
// first and last in the data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "statsuite/partition.h"

namespace {

constexpr double kSentinel = -1234.5;

// 8 objects x 3 variables by columns.
const std::vector<double> kData = {1.0, 1.4, 0.8, 5.2, 5.9, 0.8, 6.3, 1.1, 2.1, 2.6, 1.7, 7.4,
                                   6.8, 1.7, 8.0, 2.3, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 0.0, 1.0};

template <class T>
bool Untouched(const std::vector<T>& x, T sentinel) {
  for (T v : x)
    if (v != sentinel) return false;
  return true;
}

struct Row {
  const char* fn;
  int code;
  std::function<bool(const double* data)> holds;
};

TEST(NanPolicy, EveryExportRefusesNonFiniteData) {
  std::vector<Row> rows;
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11}) {
    rows.push_back({"McQueen", code, [code](const double* data) {
                      std::vector<int> a(8, -7);
                      std::vector<double> c(6, kSentinel);
                      return McQueen(data, 8, 3, 2, code, a.data(), c.data()) == -2 &&
                             Untouched(a, -7) && Untouched(c, kSentinel);
                    }});
    rows.push_back({"King", code, [code](const double* data) {
                      std::vector<int> f(7, -7), s(7, -7);
                      std::vector<double> d(7, kSentinel);
                      return King(data, 8, 3, code, f.data(), s.data(), d.data()) == -2 &&
                             Untouched(f, -7) && Untouched(s, -7) && Untouched(d, kSentinel);
                    }});
  }
  rows.push_back({"Ward", 0, [](const double* data) {
                    std::vector<int> f(7, -7), s(7, -7);
                    std::vector<double> d(7, kSentinel);
                    return Ward(data, 8, 3, f.data(), s.data(), d.data()) == -2 &&
                           Untouched(f, -7) && Untouched(s, -7) && Untouched(d, kSentinel);
                  }});
  for (double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    for (size_t at : {size_t{0}, kData.size() - 1}) {
      auto data = kData;
      data[at] = bad;
      for (const auto& row : rows)
        EXPECT_TRUE(row.holds(data.data()))
            << row.fn << " code " << row.code << ", data = " << bad << " at " << at;
    }
  }
}

}  // namespace
