// The fixed order in which the Kemeny mean visits the m! strict rankings.
#pragma once

namespace consensus {

// Visits every arrangement of the entries 0 … level−1 of a permutation
// held by the caller, the starting one first: at level L each of L passes
// descends to level L − 1 and then (except after the last) exchanges
// entries i and L − 1 and reverses entries 0 … L − 2.  leaf() is called at
// every arrangement; exchange(a, b) performs each exchange of entries a
// and b (the reversal is a sequence of such exchanges).
template <class Leaf, class Exchange>
void WalkPermutations(short level, Leaf& leaf, Exchange& exchange) {
  if (level <= 1) {
    leaf();
    return;
  }
  for (short i = 0; i < level; ++i) {
    WalkPermutations(static_cast<short>(level - 1), leaf, exchange);
    if (i < level - 1) {
      exchange(i, static_cast<short>(level - 1));
      for (short a = 0, b = static_cast<short>(level - 2); a < b; ++a, --b) exchange(a, b);
    }
  }
}

}  // namespace consensus
