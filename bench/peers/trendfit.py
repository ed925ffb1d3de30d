"""trendfit: the singular value decomposition of a 181 x 181 matrix."""

import ctypes

import numpy as np

from .shared import DP, ORDER, Workload, best_of, by_columns, decompositions, load, ptr

WORKLOADS = [
    Workload("SVD", "%dx%d" % (ORDER, ORDER), "NumPy svd"),
]


def suite_timings(run, d):
    trend = load(run.libdir, "trendfit")
    trend.SingularValueDecomposition.restype = ctypes.c_short
    trend.SingularValueDecomposition.argtypes = [DP, ctypes.c_short, ctypes.c_short, DP, DP, DP]
    decompositions(d)
    n = ORDER
    square = by_columns(d["square"]).copy()
    U, S, V = (np.zeros(n * n) for _ in range(3))
    return {"SVD": run.timed("SVD", run.repeat, lambda: trend.SingularValueDecomposition(
        ptr(square), n, n, ptr(U), ptr(S), ptr(V)))}


def python_timings(run, d):
    decompositions(d)
    return {"SVD": best_of(run.repeat, lambda: np.linalg.svd(d["square"]))}


def r_code(run, d, write):
    return ""
