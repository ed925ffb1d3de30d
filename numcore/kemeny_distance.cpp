/*
 * Reduces two rankings to integer ranks and counts pairs from those. DenseRanks comes first for
 * each ranking; its ranks and group count feed TiedPairs, and both results feed Distance. The
 * vectors passed in are scratch, refilled on each call, so their old contents don't matter.
 */
#include "numcore/kemeny_distance.hpp"

#include <algorithm>

namespace numcore {

std::int32_t RankedKemeny::DenseRanks(const double* x, std::int32_t m, std::int32_t* rank,
                                      std::int32_t* order) {
  for (std::int32_t i = 0; i < m; ++i) order[i] = i;
  std::stable_sort(order, order + m, [x](std::int32_t a, std::int32_t b) { return x[a] < x[b]; });
  std::int32_t groups = 0;
  for (std::int32_t t = 0; t < m; ++t) {
    // Only a strict increase opens a group: values 5, 2, 5 get ranks 1, 0, 1 and two groups.
    if (t > 0 && x[order[t - 1]] < x[order[t]]) ++groups;
    rank[order[t]] = groups;
  }
  return m > 0 ? groups + 1 : 0;
}

long long RankedKemeny::TiedPairs(const std::int32_t* rank, std::int32_t m, std::int32_t groups,
                                  std::vector<std::int32_t>& scratch) {
  scratch.assign(static_cast<std::size_t>(groups), 0);
  long long tied = 0;
  // Each object pairs with the earlier members of its group, so k equal ranks add k(k−1)/2.
  for (std::int32_t i = 0; i < m; ++i) tied += scratch[rank[i]]++;
  return tied;
}

double RankedKemeny::Distance(const std::int32_t* rank_a, const std::int32_t* order_a,
                              long long tied_a, const std::int32_t* rank_b, std::int32_t groups_b,
                              long long tied_b, std::int32_t m, std::vector<std::int32_t>& tree,
                              std::vector<std::int32_t>& count) {
  tree.assign(static_cast<std::size_t>(groups_b) + 1, 0);
  count.assign(static_cast<std::size_t>(groups_b), 0);
  long long discordant = 0, tied_both = 0, inserted = 0;
  for (std::int32_t start = 0; start < m;) {
    std::int32_t end = start;
    while (end < m && rank_a[order_a[end]] == rank_a[order_a[start]]) ++end;
    // Objects of this group against those of smaller a: discordant when
    // their b is strictly larger.
    for (std::int32_t t = start; t < end; ++t) {
      const std::int32_t r = rank_b[order_a[t]];
      long long not_above = 0;  // inserted with b rank <= r
      for (std::int32_t i = r + 1; i > 0; i -= i & -i) not_above += tree[i];
      discordant += inserted - not_above;
      tied_both += count[r]++;
    }
    // Inserted only after the whole group is queried; otherwise pairs tied in a could count as
    // discordant.
    for (std::int32_t t = start; t < end; ++t) {
      const std::int32_t r = rank_b[order_a[t]];
      count[r] = 0;
      for (std::int32_t i = r + 1; i <= groups_b; i += i & -i) ++tree[i];
    }
    inserted += end - start;
    start = end;
  }
  // Pairs tied in both rankings add nothing, so they leave both totals. For a = 1, 2, 3 and b = 2,
  // 1, 1: 2·2 + 0 + 1 = 5, returned as 10.
  const long long unordered = 2 * discordant + (tied_a - tied_both) + (tied_b - tied_both);
  return static_cast<double>(2 * unordered);
}

}  // namespace numcore
