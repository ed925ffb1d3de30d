// Timings of the heavy workloads at small, medium and the largest sizes:
// the rank tests and correlations up to N = 32767, the sorts they rest on,
// the Jacobi eigen-decomposition up to n = 181, Ward's clustering up to
// m = 2000 objects of p = 10 variables and the Kemeny mean ranking up to
// m = 10 objects.  The data are fixed pseudo-random samples with ties
// (values rounded to two decimals), generated once per size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "numcore/eigen.hpp"
#include "numcore/ranking.hpp"
#include "statsuite/assoc.h"
#include "statsuite/consensus.h"
#include "statsuite/groupcomp.h"
#include "statsuite/partition.h"
#include "statsuite/rankscore.h"

namespace {

// n normal values rounded to two decimals (so ties occur), fixed seed.
std::vector<double> Sample(std::size_t n, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> normal(0.0, 1.0);
  std::vector<double> x(n);
  for (auto& v : x) v = static_cast<double>(static_cast<long>(normal(rng) * 100.0)) / 100.0;
  return x;
}

void SortAscendingPermutation(benchmark::State& state) {
  const auto n = static_cast<short>(state.range(0));
  const auto data = Sample(n, 1);
  std::vector<double> x(n);
  std::vector<short> perm(n);
  for (auto _ : state) {
    x = data;
    numcore::SortAscending<short>(x.data(), n, perm.data(), 1);
    benchmark::DoNotOptimize(x.data());
  }
}

void MannWhitney(benchmark::State& state) {
  const auto n = static_cast<short>(state.range(0));
  const short nx = static_cast<short>(n / 2 + n % 2), ny = static_cast<short>(n / 2);
  const auto x = Sample(nx, 2), y = Sample(ny, 3);
  double p = 0;
  for (auto _ : state) benchmark::DoNotOptimize(MannWhitneyTest(x.data(), nx, y.data(), ny, &p));
}

void Kruskal(benchmark::State& state) {
  const auto n = static_cast<short>(state.range(0));
  const short k = 5;
  std::vector<short> sizes(k, static_cast<short>(n / k));
  sizes[0] = static_cast<short>(sizes[0] + n % k);
  const auto x = Sample(n, 4);
  for (auto _ : state) benchmark::DoNotOptimize(KruskalWallis(x.data(), sizes.data(), k));
}

void SpearmanRho(benchmark::State& state) {
  const auto n = static_cast<short>(state.range(0));
  const auto x = Sample(n, 5), y = Sample(n, 6);
  double rho = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Spearman(x.data(), y.data(), n, &rho));
}

void KendallTau(benchmark::State& state) {
  const auto n = static_cast<short>(state.range(0));
  const auto x = Sample(n, 7), y = Sample(n, 8);
  double tau = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Kendall(x.data(), y.data(), n, &tau));
}

// A correlation-like symmetric matrix: the Gram matrix of random columns,
// scaled to a unit diagonal.
std::vector<double> SymmetricMatrix(short n) {
  const short rows = 2 * n;
  const auto z = Sample(static_cast<std::size_t>(rows) * n, 9);
  std::vector<double> a(static_cast<std::size_t>(n) * n);
  for (short i = 0; i < n; ++i) {
    for (short j = 0; j < n; ++j) {
      double s = 0;
      for (short r = 0; r < rows; ++r) s += z[r + i * rows] * z[r + j * rows];
      a[i + j * n] = s;
    }
  }
  std::vector<double> d(n);
  for (short i = 0; i < n; ++i) d[i] = std::sqrt(a[i + i * n]);
  for (short i = 0; i < n; ++i) {
    for (short j = 0; j < n; ++j) a[i + j * n] /= d[i] * d[j];
  }
  return a;
}

void Jacobi(benchmark::State& state) {
  const auto n = static_cast<short>(state.range(0));
  const auto data = SymmetricMatrix(n);
  std::vector<double> a(data.size()), v(data.size());
  short rotations = 0;
  for (auto _ : state) {
    a = data;
    benchmark::DoNotOptimize(numcore::JacobiEigen<short>(a.data(), n, 1e-6, &rotations, v.data()));
  }
  // The 16-bit counter wraps beyond 32767; count once with the 32-bit one.
  int all = 0;
  a = data;
  numcore::JacobiEigen<int>(a.data(), n, 1e-6, &all, v.data());
  state.counters["rotations"] = all;
}

void WardClustering(benchmark::State& state) {
  const int m = static_cast<int>(state.range(0)), p = 10;
  const auto data = Sample(static_cast<std::size_t>(m) * p, 10);
  std::vector<int> first(m), second(m);
  std::vector<double> criterion(m);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Ward(data.data(), m, p, first.data(), second.data(), criterion.data()));
  }
}

void KemenyMeanRanking(benchmark::State& state) {
  const auto m = static_cast<short>(state.range(0));
  const short k = 10;
  // Each expert ranks the objects 1 … m in a shuffled order.
  std::mt19937 rng(11);
  std::vector<double> X(static_cast<std::size_t>(m) * k);
  for (short l = 0; l < k; ++l) {
    std::vector<double> r(m);
    std::iota(r.begin(), r.end(), 1.0);
    std::shuffle(r.begin(), r.end(), rng);
    std::copy(r.begin(), r.end(), X.begin() + static_cast<std::ptrdiff_t>(l) * m);
  }
  std::vector<double> out(m);
  for (auto _ : state) benchmark::DoNotOptimize(KemenyMean(X.data(), m, k, out.data()));
}

}  // namespace

BENCHMARK(SortAscendingPermutation)->Arg(100)->Arg(2000)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(MannWhitney)->Arg(100)->Arg(2000)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(Kruskal)->Arg(100)->Arg(2000)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(SpearmanRho)->Arg(100)->Arg(2000)->Arg(32767)->Unit(benchmark::kMicrosecond);
BENCHMARK(KendallTau)->Arg(100)->Arg(2000)->Arg(32767)->Unit(benchmark::kMillisecond);
BENCHMARK(Jacobi)->Arg(10)->Arg(60)->Arg(181)->Unit(benchmark::kMillisecond);
BENCHMARK(WardClustering)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(KemenyMeanRanking)->Arg(6)->Arg(8)->Arg(10)->Unit(benchmark::kMillisecond);
