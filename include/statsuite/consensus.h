/* statsuite consensus: aggregation of expert rankings (mean ranks,
 * Kendall's concordance, Kemeny median and mean rankings) and Thurstone
 * scaling.
 *
 * Judgement matrix X: m objects × k experts, stored by columns, so expert
 * j's values for the m objects are X[j·m] … X[j·m + m − 1].  The values may
 * be ranks or any scores; only their order within a column matters (ties
 * are exactly equal doubles), except that KemenyMedian copies the chosen
 * column as it stands.  A ranking output holds m values, element i being
 * the rank (or score) of object i.
 *
 * Statuses (16-bit): 0 success; −1 a scratch allocation failed (every block
 * already obtained is released, the outputs are not written); −2 a size
 * below 1 (m, k or n; nothing is read or written) or, in Thurstone27, a
 * zero iterate; −3 no convergence.  No function keeps state between calls;
 * all may run on several threads at once.
 *
 * NaN and infinities: a NaN score has no place in an order, so MeanRank,
 * KemenyMedian and KemenyMean return −2 with out untouched and Concord
 * returns NaN when any element of X is NaN.  Infinite scores are kept by
 * these four: only their order within the column matters (+Inf ranks
 * highest, −Inf lowest).  Thurstone and Thurstone27 form sums of products,
 * which an infinity makes meaningless: a NaN or infinite element gives −2
 * with the outputs untouched. */
#ifndef STATSUITE_CONSENSUS_H
#define STATSUITE_CONSENSUS_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Rank aggregation ------------------------------------------------ */

/* Consensus ranking by rank sums.  Each column is converted to midranks
 * (rank 1 for the smallest value); out[i] receives the midrank, among the m
 * rank sums, of object i's rank sum (rank 1 for the smallest sum).
 * Returns 0, −1 or −2 (m < 1 or k < 1, or a NaN in X; out untouched). */
short MeanRank(const double* X, short m, short k, double* out);

/* Kendall's coefficient of concordance with the tie correction:
 * W = 12·S / (k²(m³ − m) − k·Σ(t³ − t)), S the sum of squared deviations of
 * the objects' rank sums from k(m + 1)/2 (1/12 enters as the double
 * 0.08333333333333333).  1 for identical rankings, 0 for no agreement.
 * Returns NaN when W has no value: m < 2, k < 1 or every column constant
 * (the denominator is zero), a NaN in X, and when its scratch cannot be
 * allocated. */
double Concord(const double* X, short m, short k);

/* Kemeny median: the expert whose column has the smallest total Kemeny
 * distance to all k columns (its own included); on equal totals the
 * earlier expert is kept.  The distance between rankings a and b is
 * Σ over all ordered pairs (i, j) of |sgn(aᵢ − aⱼ) − sgn(bᵢ − bⱼ)|: 4 for a
 * pair ordered oppositely, 2 for a pair tied in one ranking only.  Copies
 * the chosen column into out and returns the 1-based number of that expert
 * (1 for the first).  Each pair of columns is compared once, in
 * O(m log m) or O(m²/64) (181 × 181, 1000 × 32 and 16383 × 2 take
 * milliseconds); without memory for that scratch (the pairs' sign bits or
 * the columns' ranks, at most about 32 MB, and k² distances) the same result
 * comes from the direct sum over all ordered pairs, in O(k²m²), so −1 does
 * not occur.  −2 for m < 1 or k < 1, or a NaN in X (out untouched). */
short KemenyMedian(const double* X, short m, short k, double* out);

/* Kemeny mean: the strict ranking 1 … m of the objects with the smallest
 * total Kemeny distance to the k columns, found by exhaustive search over
 * all m! permutations visited in a fixed order, the identity first; the
 * first permutation in that order with the smallest total is written to
 * out (out[i] the consensus rank of object i).  So a tie among all
 * candidates (for example cyclic columns) gives the identity.
 * Running time grows as m!·m (independent of k once the pair costs are
 * tabulated; each candidate's total is updated from the previous one); from
 * m = 9 on, the m·(m − 1) branches below the search's top two levels run on
 * up to 8 threads (as many as the processor offers), with the same result:
 * m = 10 (3,628,800 candidates) takes about 10 ms, m = 11 about 0.1 s,
 * m = 12 about one second on 8 cores (about 9 s on one); m >= 13 is
 * impractical (the call runs for ten seconds to minutes and cannot be
 * interrupted).
 * Returns 0, −1 or −2 (m < 1 or k < 1, or a NaN in X; out untouched). */
short KemenyMean(const double* X, short m, short k, double* out);

/* ---- Thurstone scaling ----------------------------------------------- */

/* First left and right singular vectors of X (m × n, by columns): u (m
 * values) receives the unit eigenvector of the largest eigenvalue of X·Xᵀ,
 * v (n values) that of Xᵀ·X, both by the Jacobi method (tolerance 1e-6;
 * the largest eigenvalue first, the earlier one on equal values).  The
 * signs are whatever the rotations leave.  From m, n >= 24 the two
 * decompositions run on two threads (the same results).  Returns 0; −1 when
 * the scratch (two m × m and two n × n matrices, m·n and n values) cannot
 * be allocated; −2 for m < 1, n < 1,
 * max(m, n)² > 32,767 (order above 181) or a NaN or infinite element of X
 * (nothing written);
 * −3 when an eigen-decomposition does not converge (u may then already be
 * written). */
short Thurstone(const double* X, short m, short n, double* u, double* v);

/* Dominant eigenvector of the square matrix A (n × n, by columns) by power
 * iteration from x = (1, …, 1), normalised to unit length at every step,
 * until successive iterates differ by at most 1e-6 (Euclidean).  Writes the
 * unit vector to x (n values).  Returns 0 on convergence; −1 when the
 * n-vector of scratch cannot be allocated (x untouched); −2 when A·x is the
 * zero vector (for example A = 0; x then holds the iterate that A maps to
 * zero, the start vector of ones at the first step), or n < 1,
 * n·n > 32,767 or a NaN or infinite element of A (x untouched); −3 when 300 iterations have not
 * converged (for example when the two largest eigenvalues have equal magnitude and opposite signs,
 * so the iterates alternate), with x holding the 301st iterate. */
short Thurstone27(const double* A, short n, double* x);

#ifdef __cplusplus
}
#endif

#endif /* STATSUITE_CONSENSUS_H */
