"""What every library's workloads share: the data of one run, the timer,
and the loading of the suite's shared libraries.

The data come from one seeded stream.  The base samples are drawn first;
each further set (the exact-test samples, the matrices, the rankings and
k-means data) is drawn, when first asked for, from the stream as it stands
after the base samples, so that each set is the same whichever workloads
run and whatever other sets exist.  The matrices of the decompositions and
factor analyses come from a stream of their own."""

import copy
import ctypes
import os
import sys
import time

import numpy as np

SEED = 20261222
N = 32767          # the largest 16-bit sample: rank tests and correlations
GROUPS = 5         # Kruskal-Wallis groups
WARD_M, WARD_P = 2000, 10
MAT_N, MAT_P = 1000, 181   # correlation matrices and canonical correlations
TWO_N = 2000               # each sample of the multivariate two-sample tests
KEMENY_MEDIAN = ((181, 181), (1000, 32), (16383, 2))   # objects x experts
KEMENY_MEAN_M, KEMENY_MEAN_K = 12, 10
KMEANS_M, KMEANS_P, KMEANS_K = 100000, 10, 10
ORDER = 181        # the largest order whose n x n matrix a 16-bit count holds
DECOMPOSITION_SEED = 20261226

DP = ctypes.POINTER(ctypes.c_double)
SP = ctypes.POINTER(ctypes.c_short)
IP = ctypes.POINTER(ctypes.c_int)


def sample(rng, n):
    """Normal values rounded to two decimals, so that ties occur."""
    return np.trunc(rng.standard_normal(n) * 100.0) / 100.0


def best_of(repeat, fn):
    best = float("inf")
    for _ in range(repeat):
        start = time.perf_counter()
        fn()
        best = min(best, time.perf_counter() - start)
    return best


def load(libdir, name):
    path = os.path.join(libdir, "lib%s.so" % name)
    if not os.path.exists(path):
        sys.exit("compare: %s not found (build the suite first, or pass --libdir)" % path)
    return ctypes.CDLL(path)


def ptr(a, ctype=ctypes.c_double):
    return a.ctypes.data_as(ctypes.POINTER(ctype))


def by_columns(a):
    """A matrix as the suite reads it: its columns one after another."""
    return np.asfortranarray(a).ravel(order="F")


def make_data():
    rng = np.random.default_rng(SEED)
    d = {}
    d["x"] = sample(rng, N // 2 + 1)
    d["y"] = sample(rng, N // 2)
    d["pool"] = sample(rng, N)
    d["u"] = sample(rng, N)
    d["v"] = np.round(d["u"] + sample(rng, N), 2)
    d["ward"] = sample(rng, WARD_M * WARD_P).reshape((WARD_M, WARD_P), order="F")
    sizes = np.full(GROUPS, N // GROUPS, dtype=np.int16)
    sizes[0] += N % GROUPS
    d["sizes"] = sizes
    d["_after_base"] = copy.deepcopy(rng.bit_generator.state)
    return d


def after_base(d):
    """A generator continuing the stream from the end of the base samples."""
    bits = np.random.PCG64()
    bits.state = copy.deepcopy(d["_after_base"])
    return np.random.Generator(bits)


def matrices(d):
    """Two 1000 x 181 data matrices (correlation matrices, canonical
    correlations) and two 2000 x 181 samples, the second shifted by 0.05
    (the multivariate two-sample tests)."""
    if "mx" not in d:
        rng = after_base(d)
        d["mx"] = sample(rng, MAT_N * MAT_P).reshape((MAT_N, MAT_P), order="F")
        d["my"] = sample(rng, MAT_N * MAT_P).reshape((MAT_N, MAT_P), order="F")
        d["t1"] = sample(rng, TWO_N * MAT_P).reshape((TWO_N, MAT_P), order="F")
        d["t2"] = sample(rng, TWO_N * MAT_P).reshape((TWO_N, MAT_P), order="F") + 0.05
    return d


def rankings(d):
    """The Kemeny median's and mean's rankings and the k-means data."""
    if "kmeans" not in d:
        rng = after_base(d)
        for m, k in KEMENY_MEDIAN:
            d["median%dx%d" % (m, k)] = sample(rng, m * k)
        d["mean"] = sample(rng, KEMENY_MEAN_M * KEMENY_MEAN_K)
        d["kmeans"] = sample(rng, KMEANS_M * KMEANS_P).reshape((KMEANS_M, KMEANS_P), order="F")
    return d


def factor_model(rng, k):
    """The correlation matrix of a clean k-factor model of ORDER variables:
    each variable loads 0.5-0.8 on one factor and up to 0.15 on the others,
    with communalities of at most 0.85."""
    L = rng.uniform(-0.15, 0.15, (ORDER, k))
    for i in range(ORDER):
        L[i, i % k] = rng.uniform(0.5, 0.8)
    L /= np.sqrt(np.maximum((L * L).sum(1) / 0.85, 1.0))[:, None]
    R = L @ L.T
    np.fill_diagonal(R, 1.0)
    return R


def decompositions(d):
    """The workloads of the eigen-decomposition and factor analysis."""
    if "corr" not in d:
        rng = np.random.default_rng(DECOMPOSITION_SEED)
        X = sample(rng, 400 * ORDER).reshape((400, ORDER))
        X[:, 1:] += 0.5 * X[:, :-1]
        d["corr"] = np.corrcoef(X.T)                     # a correlation matrix of order 181
        d["square"] = sample(rng, ORDER * ORDER).reshape((ORDER, ORDER))
        d["ml10"] = factor_model(rng, 10)
        d["ml30"] = factor_model(rng, 30)
    return d


class Run:
    """The settings of one run: where the libraries are, how many times each
    workload is repeated, whether the slowest workloads run, and the status
    each suite call returned where a workload records it."""

    def __init__(self, libdir, repeat, slow=True):
        self.libdir, self.repeat, self.slow = libdir, repeat, slow
        self.statuses = {}

    def timed(self, name, reps, call):
        """The fastest of reps calls, keeping the status of the last."""
        status = [0]
        t = best_of(reps, lambda: status.__setitem__(0, call()))
        self.statuses[name] = status[0]
        return t


class Workload:
    """One timed workload: its name, its size as printed, and what it is
    compared with in Python (SciPy or NumPy) and in R (None: nothing)."""

    def __init__(self, name, size, python=None, r=None):
        self.name, self.size, self.python, self.r = name, size, python, r
