"""partition: Ward's and King's clustering of m = 2000 objects of p = 10
variables, and McQueen's k-means of 100000 objects into 10 clusters."""

import ctypes

import numpy as np
import scipy.cluster.hierarchy
import scipy.cluster.vq
import scipy.spatial.distance
import scipy.stats

from .shared import (DP, IP, KMEANS_K, KMEANS_M, KMEANS_P, WARD_M, WARD_P, Workload, best_of,
                     by_columns, load, ptr, rankings)

KING_CODES = (("Spearman", 5), ("Kendall", 6), ("Kemeny", 11))
KING_PEER = 'SciPy linkage(pdist(ranks, "correlation"), "median")'

WORKLOADS = [
    Workload("Ward", "m=%d, p=%d" % (WARD_M, WARD_P), 'SciPy linkage(., "ward")',
             'hclust(dist(.), "ward.D2")'),
] + [
    Workload("King " + name, "m=%d, p=%d" % (WARD_M, WARD_P), KING_PEER) for name, _ in KING_CODES
] + [
    Workload("McQueen", "m=%d, p=%d, K=%d" % (KMEANS_M, KMEANS_P, KMEANS_K),
             "SciPy kmeans2 (100 iterations)"),
]


def suite_timings(run, d):
    repeat = run.repeat
    part = load(run.libdir, "partition")
    part.Ward.restype = ctypes.c_int
    part.Ward.argtypes = [DP, ctypes.c_int, ctypes.c_int, IP, IP, DP]
    part.King.restype = ctypes.c_int
    part.King.argtypes = [DP, ctypes.c_int, ctypes.c_int, ctypes.c_int, IP, IP, DP]
    part.McQueen.restype = ctypes.c_int
    part.McQueen.argtypes = [DP, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_int, IP, DP]
    rankings(d)
    ward = by_columns(d["ward"])
    first = np.zeros(WARD_M, dtype=np.int32)
    second = np.zeros(WARD_M, dtype=np.int32)
    crit = np.zeros(WARD_M)
    kmeans = by_columns(d["kmeans"])
    assignment = np.zeros(KMEANS_M, dtype=np.int32)
    centres = np.zeros(KMEANS_K * KMEANS_P)
    times = {
        "Ward": best_of(max(1, repeat // 2), lambda: part.Ward(
            ptr(ward), WARD_M, WARD_P, ptr(first, ctypes.c_int),
            ptr(second, ctypes.c_int), ptr(crit))),
    }
    for name, code in KING_CODES:
        times["King " + name] = best_of(max(1, repeat // 2), lambda code=code: part.King(
            ptr(ward), WARD_M, WARD_P, code, ptr(first, ctypes.c_int),
            ptr(second, ctypes.c_int), ptr(crit)))
    times["McQueen"] = best_of(max(1, repeat // 3), lambda: part.McQueen(
        ptr(kmeans), KMEANS_M, KMEANS_P, KMEANS_K, 0,
        ptr(assignment, ctypes.c_int), ptr(centres)))
    return times


def python_timings(run, d):
    repeat = run.repeat
    rankings(d)
    times = {
        "Ward": best_of(max(1, repeat // 2), lambda: scipy.cluster.hierarchy.linkage(d["ward"], "ward")),
    }
    for name, _ in KING_CODES:
        times["King " + name] = best_of(max(1, repeat // 2), lambda: scipy.cluster.hierarchy.linkage(
            scipy.spatial.distance.pdist(scipy.stats.rankdata(d["ward"], axis=1), "correlation"),
            "median"))
    times["McQueen"] = best_of(max(1, repeat // 3), lambda: scipy.cluster.vq.kmeans2(
        d["kmeans"], d["kmeans"][:KMEANS_K].copy(), iter=100, minit="matrix"))
    return times


def r_code(run, d, write):
    write("ward", d["ward"])
    return """
W <- matrix(rd("ward", %(wm)d * %(wp)d), nrow = %(wm)d)
emit("Ward", best(max(1, repeat_n %%/%% 2), function() hclust(dist(W), method = "ward.D2")))
""" % {"wm": WARD_M, "wp": WARD_P}
