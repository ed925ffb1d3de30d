"""Cluster analysis (libpartition): k-means and two agglomerative methods.

The data are given as rows of objects, one column per variable; every count
is a 32-bit int.  Distance codes: 0 Euclidean, 1 city-block, 2 Mahalanobis,
3 Chebyshev, 4 1 - Pearson, 5 1 - Spearman, 6 1 - Kendall, 7 1 - Jaccard,
8 1 - Russell-Rao, 9 1 - phi, 10 1 - Yule's Q, other Kemeny distance."""
import collections
import ctypes

import numpy as np

from . import _core, _docs

capi = _core.Library("partition")
_c = capi.addr

KMeans = collections.namedtuple("KMeans", "assignment centres")
MergeList = collections.namedtuple("MergeList", "first second height")

_MEANINGS = {
    -2: "a singular covariance matrix for distance code 2, or an argument outside its "
        "limits",
    -3: "no convergence within 10000 passes",
}


def _data(data):
    return _core.matrix(data, "data", _core.INT_MAX)


def mcqueen(data, K, code=0):
    """k-means into K clusters: the cluster of each object and the K centres."""
    xb, m, p = _data(data)
    K = _core.as_int(K, "K")
    assignment = _core.out_ints(np.int32, m)
    centres = _core.out_doubles(K * p if K > 0 else 1)
    status = _c.McQueen(xb, m, p, K, _core.as_int(code, "code"), assignment, centres)
    _core.check_status("McQueen", status, _MEANINGS)
    return KMeans(assignment[:m], _core.to_rows(centres, K, p))


def _merge(fname, data, *extra):
    xb, m, p = _data(data)
    steps = max(m - 1, 0)
    first, second = _core.out_ints(np.int32, steps), _core.out_ints(np.int32, steps)
    height = _core.out_doubles(steps)
    status = getattr(_c, fname)(xb, m, p, *extra, first, second, height)
    _core.check_status(fname, status, _MEANINGS)
    return MergeList(first[:steps], second[:steps], height[:steps])


def king(data, code=0):
    """Agglomerative clustering: the merge list (positions first < second of
    the clusters merged at each step, and the distance of the merge)."""
    return _merge("King", data, _core.as_int(code, "code"))


def ward(data):
    """Ward's agglomerative clustering: the merge list with the criterion value
    of each step as its height."""
    return _merge("Ward", data)


def to_scipy_linkage(merges: MergeList) -> np.ndarray:
    """The merge list of king or ward as a SciPy linkage matrix: row i joins
    the clusters numbered Z[i, 0] < Z[i, 1] (objects 0 ... m-1, the cluster
    made at step k numbered m + k) at height Z[i, 2], Z[i, 3] the size of
    the new cluster; ready for scipy.cluster.hierarchy.dendrogram, fcluster
    and cophenet.  The heights are what the C function reports (distances
    for king; for ward the criterion values of its own size-weighted
    unsquared-distance criterion, which is not the classical Ward increase in
    the within-cluster sum of squares)."""
    first, second, height = (np.asarray(v) for v in merges)
    n = len(first) + 1
    ids, sizes = list(range(n)), [1] * n + [0] * (n - 1)
    Z = np.empty((n - 1, 4))
    for i, (f, s, h) in enumerate(zip(first.tolist(), second.tolist(), height.tolist())):
        a, b = ids[f], ids[s]
        sizes[n + i] = sizes[a] + sizes[b]
        Z[i] = (min(a, b), max(a, b), h, sizes[n + i])
        ids[f] = n + i
        del ids[s]
    return Z


def dendrogram(merges, labels=None):
    """The tree of a merge list as nested tuples (left, right, height), leaves
    being the labels (object numbers by default)."""
    n = len(merges.first) + 1
    ids = list(labels) if labels is not None else list(range(n))
    for f, s, h in zip(merges.first, merges.second, merges.height):
        ids[f] = (ids[f], ids[s], h)
        del ids[s]
    return ids[0]


_docs.attach(globals(), "partition")
