"""groupcomp: Kruskal-Wallis on N = 32767 in five groups, and the
multivariate two-sample tests on two samples of 2000 x 181."""

import ctypes

import numpy as np
import scipy.stats

from .shared import (DP, GROUPS, MAT_P, N, SP, TWO_N, Workload, best_of, by_columns, load,
                     matrices, ptr)

WORKLOADS = [
    Workload("KruskalWallis", "N=%d, k=%d" % (N, GROUPS), "SciPy kruskal", "kruskal.test"),
    Workload("PuriSen", "2 x %d, p=%d" % (TWO_N, MAT_P), "NumPy ranks, cov, solve"),
    Workload("PuriSenTamura", "2 x %d, p=%d" % (TWO_N, MAT_P), "NumPy ranks, cov, solve"),
    Workload("Kullback", "2 x %d, p=%d" % (TWO_N, MAT_P), "NumPy cov, slogdet"),
]


def suite_timings(run, d):
    repeat = run.repeat
    group = load(run.libdir, "groupcomp")
    group.KruskalWallis.restype = ctypes.c_double
    group.KruskalWallis.argtypes = [DP, SP, ctypes.c_short]
    for f in (group.PuriSen, group.PuriSenTamura, group.Kullback):
        f.restype = ctypes.c_double
        f.argtypes = [DP, DP, ctypes.c_short, ctypes.c_short, ctypes.c_short]
    matrices(d)
    pool, sizes = d["pool"], d["sizes"]
    t1, t2 = by_columns(d["t1"]), by_columns(d["t2"])

    def two_sample(f):
        return lambda: f(ptr(t1), ptr(t2), TWO_N, TWO_N, MAT_P)
    return {
        "KruskalWallis": best_of(repeat, lambda: group.KruskalWallis(
            ptr(pool), ptr(sizes, ctypes.c_short), GROUPS)),
        "PuriSen": best_of(repeat, two_sample(group.PuriSen)),
        "PuriSenTamura": best_of(repeat, two_sample(group.PuriSenTamura)),
        "Kullback": best_of(repeat, two_sample(group.Kullback)),
    }


def rank_location(t1, t2, score):
    """The Puri-Sen(-Tamura) statistic in numpy: pooled midranks per
    variable, their covariance matrix and two quadratic forms."""
    z = scipy.stats.rankdata(np.vstack((t1, t2)), axis=0)
    if score:
        z = (z / (len(z) + 1) - 0.5) ** 2
    a = z[:len(t1)].mean(axis=0) - z.mean(axis=0)
    b = z[len(t1):].mean(axis=0) - z.mean(axis=0)
    V = np.cov(z, rowvar=False)
    return a @ np.linalg.solve(V, a) + b @ np.linalg.solve(V, b)


def kullback(t1, t2):
    """Kullback's statistic in numpy: three covariance matrices and their
    log-determinants."""
    n1, n2 = len(t1), len(t2)
    s1, s2 = np.cov(t1, rowvar=False), np.cov(t2, rowvar=False)
    s = ((n1 - 1) * s1 + (n2 - 1) * s2) / (n1 + n2 - 2)
    ld, ld1, ld2 = (np.linalg.slogdet(m)[1] for m in (s, s1, s2))
    return (n1 - 1) * (ld - ld1) + (n2 - 1) * (ld - ld2)


def python_timings(run, d):
    repeat = run.repeat
    matrices(d)
    groups = np.split(d["pool"], np.cumsum(d["sizes"])[:-1])
    t1, t2 = d["t1"], d["t2"]
    return {
        "KruskalWallis": best_of(repeat, lambda: scipy.stats.kruskal(*groups)),
        "PuriSen": best_of(repeat, lambda: rank_location(t1, t2, True)),
        "PuriSenTamura": best_of(repeat, lambda: rank_location(t1, t2, False)),
        "Kullback": best_of(repeat, lambda: kullback(t1, t2)),
    }


def r_code(run, d, write):
    write("pool", d["pool"])
    return """
pool <- rd("pool", %d)
g <- factor(rep(seq_along(sizes <- c(%s)), sizes))
emit("KruskalWallis", best(repeat_n, function() kruskal.test(pool, g)))
""" % (N, ", ".join(str(int(s)) for s in d["sizes"]))
