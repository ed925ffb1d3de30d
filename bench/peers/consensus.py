"""consensus: the Kemeny median of 181 x 181, 1000 x 32 and 16383 x 2
rankings, the Kemeny mean of 12 objects ranked by 10 experts and
Thurstone's scaling of a 181 x 181 matrix."""

import ctypes

import numpy as np
import scipy.stats

from .shared import (DP, KEMENY_MEAN_K, KEMENY_MEAN_M, KEMENY_MEDIAN, ORDER, Workload, best_of,
                     by_columns, decompositions, load, ptr, rankings)

WORKLOADS = [
    Workload("KemenyMedian %dx%d" % (m, k), "m=%d, k=%d" % (m, k),
             "NumPy pair-sign products (BLAS)" if m * m * k <= 64 * 2 ** 20
             else "SciPy kendalltau of each pair")
    for m, k in KEMENY_MEDIAN
] + [
    Workload("KemenyMean", "m=%d, k=%d" % (KEMENY_MEAN_M, KEMENY_MEAN_K)),
    Workload("Thurstone", "%dx%d" % (ORDER, ORDER), "NumPy svd (Thurstone: two decompositions)"),
]


def suite_timings(run, d):
    repeat = run.repeat
    cons = load(run.libdir, "consensus")
    for f in (cons.KemenyMedian, cons.KemenyMean):
        f.restype = ctypes.c_short
        f.argtypes = [DP, ctypes.c_short, ctypes.c_short, DP]
    cons.Thurstone.restype = ctypes.c_short
    cons.Thurstone.argtypes = [DP, ctypes.c_short, ctypes.c_short, DP, DP]
    rankings(d)
    decompositions(d)
    ranking = np.zeros(max(m for m, _ in KEMENY_MEDIAN))
    times = {}
    for m, k in KEMENY_MEDIAN:
        x = d["median%dx%d" % (m, k)]
        times["KemenyMedian %dx%d" % (m, k)] = best_of(repeat, lambda x=x, m=m, k=k: cons.KemenyMedian(
            ptr(x), m, k, ptr(ranking)))
    times["KemenyMean"] = best_of(max(1, repeat // 3), lambda: cons.KemenyMean(
        ptr(d["mean"]), KEMENY_MEAN_M, KEMENY_MEAN_K, ptr(ranking)))
    square = by_columns(d["square"]).copy()
    u, v = np.zeros(ORDER), np.zeros(ORDER)
    times["Thurstone"] = run.timed("Thurstone", repeat, lambda: cons.Thurstone(
        ptr(square), ORDER, ORDER, ptr(u), ptr(v)))
    return times


def kemeny_distances(x, m, k):
    """All pairwise Kemeny distances of the k columns: through BLAS on the
    pair-sign tensors where they fit (|a - b| = a² + b² - ab - a²b² for
    signs a, b), else Kendall's tau by SciPy for each pair."""
    cols = x.reshape((k, m))
    if m * m * k <= 64 * 2 ** 20:
        s = np.sign(cols[:, :, None] - cols[:, None, :]).reshape(k, m * m)
        q = s * s
        n2 = q.sum(axis=1)
        return n2[:, None] + n2[None, :] - s @ s.T - q @ q.T
    return np.array([[scipy.stats.kendalltau(cols[j], cols[l])[0] for l in range(k)]
                     for j in range(k)])


def python_timings(run, d):
    repeat = run.repeat
    rankings(d)
    decompositions(d)
    times = {
        "KemenyMedian %dx%d" % (m, k): best_of(repeat, lambda m=m, k=k: kemeny_distances(
            d["median%dx%d" % (m, k)], m, k).sum(axis=1).argmin()) for m, k in KEMENY_MEDIAN
    }
    times["Thurstone"] = best_of(repeat, lambda: np.linalg.svd(d["square"]))
    return times


def r_code(run, d, write):
    return ""
