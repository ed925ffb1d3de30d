/* statsuite partition: cluster analysis of m objects described by p
 * variables.
 *
 * Every count, index, code and status of this library is a 32-bit int.
 * The data matrix is m rows (objects) by p columns (variables), stored by
 * columns: the m values of variable v are data[v*m] ... data[v*m + m - 1].
 *
 * Distance codes:
 *   0 Euclidean            sqrt(sum (x_t - y_t)^2)
 *   1 city-block           sum |x_t - y_t|
 *   2 Mahalanobis          sqrt(d' V d), V the inverse covariance matrix of
 *                          the variables (see each function for how V is made)
 *   3 Chebyshev            max |x_t - y_t|
 *   4 1 - Pearson's r      r = 0 when a profile is constant (distance 1)
 *   5 1 - Spearman's rho   with the tie correction
 *   6 1 - Kendall's tau-b
 *   7 1 - Jaccard          on 0/1 profiles: n11 / (n11 + n10 + n01)
 *   8 1 - Russell-Rao      n11 / p
 *   9 1 - phi              (n11 n00 - n10 n01) / sqrt(row and column totals)
 *  10 1 - Yule's Q         (n11 n00 - n10 n01) / (n11 n00 + n10 n01)
 *  any other value         the Kemeny ranking distance
 *                          sum over ordered pairs (s, t) of
 *                          |sgn(x_s - x_t) - sgn(y_s - y_t)|
 * For codes 7 to 10 a value other than exactly 0 or 1 counts as a (0, 0)
 * pair; a coefficient whose denominator is 0 is taken as 0.  Codes 4 to 6
 * need p >= 2; code 2 needs m >= 2.
 *
 * Statuses: 0 success; -1 a scratch allocation failed (everything is
 * released); -2 code 2 with a covariance matrix singular relative to its
 * scale (the last pivot below 1e-6 times the largest magnitude among its
 * elements, or every element 0), or an argument outside the limits below;
 * -3 (McQueen) no convergence within 10000 passes.  The singularity test
 * and the Mahalanobis distances do not depend on the unit of the data: a
 * power of ten from 1e-6 to 1e6 changes them by rounding only.
 *
 * No function keeps state; all may run on several threads at once.
 *
 * NaN and infinities: centres and merged clusters are averages of
 * profiles, which a NaN or an infinite value makes meaningless, whatever
 * the distance code; data holding one (among the m·p values read) are
 * refused with -2 and nothing written. */
#ifndef STATSUITE_PARTITION_H
#define STATSUITE_PARTITION_H

#ifdef __cplusplus
extern "C" {
#endif

/* k-means clustering into K clusters (1 <= K <= m).  The centres start as
 * copies of objects 0 ... K-1; each pass assigns every object to its nearest
 * centre under `code` (equal distances go to the lowest-numbered centre),
 * moves each centre to the mean of its objects (an empty centre becomes 0
 * in every variable) and stops when the total absolute deviation of the
 * objects from their centres equals that of the previous pass (the first
 * pass compares with 0).  For code 2 the covariance matrix has every
 * element replaced by its absolute value before it is inverted.
 * A pass costs O(m·K·p) distances; from m·K·p = 131,072 on, the
 * assignment step is shared out to up to 8 threads (as many as the
 * processor offers), with the same result (m = 100,000, p = 10, K = 10:
 * about a second for its 256 passes).
 * assignment: m entries, the zero-based cluster of each object (rewritten
 * every pass).  centres: K x p by columns, centres[v*K + k], written only on
 * success.
 * Returns 0, -1, -2 (singular covariance for code 2; or K outside 1 ... m,
 * m < 1, p < 1 or a NaN or infinite value in data, with nothing written),
 * or -3 when 10000 passes end
 * without the objective repeating (assignment holds the last pass, centres
 * are not written). */
int McQueen(const double* data, int m, int p, int K, int code, int* assignment, double* centres);

/* Agglomerative clustering under distance code `code`; two clusters merge
 * into the plain average of their profiles.  For code 2 the covariance
 * matrix is inverted as it is.
 * Merge list, m - 1 entries each: step i merged the clusters at positions
 * first[i] < second[i] of the list of clusters as it stood at that step
 * (positions 0 ... m-1-i); the merged cluster keeps position first[i],
 * position second[i] is removed and later clusters move down by one.
 * dist[i] is the distance at which they merged.  Of equal distances the
 * pair met first in the order (0,1), (0,2), ..., (1,2), ... is merged.
 * Rebuilding the tree: keep a list of node ids, initially objects 0 ...
 * m-1; at step i join ids[first[i]] and ids[second[i]] into a new node,
 * store it at first[i] and erase entry second[i].
 * Run time: O(m²) distances (each cluster's ranks are formed once under the
 * rank codes 5, 6 and Kemeny); m = 2000, p = 10 takes about 0.1 s.
 * Returns 0 (also for m = 1, with nothing written and nothing read), -1,
 * or -2 (singular covariance for code 2, nothing written; or p < 0 or, for
 * m >= 2, a NaN or infinite value in data, nothing written).  After a -1 the
 * entries of the steps already done remain written. */
int King(const double* data, int m, int p, int code, int* first, int* second, double* dist);

/* Agglomerative clustering by Ward's size-weighted criterion
 * E(j, l) * n_j * n_l / (n_j + n_l), E the (unsquared) Euclidean distance
 * of the two profiles and n the cluster sizes; two clusters merge into the
 * plain (unweighted) average of their profiles.  The merge list is as for
 * King, with criterion[i] the criterion value of step i.
 * Returns 0 (also for m = 1), -1, or -2 (p < 0, or for m >= 2 a NaN or
 * infinite value in data; nothing written). */
int Ward(const double* data, int m, int p, int* first, int* second, double* criterion);

#ifdef __cplusplus
}
#endif

#endif
