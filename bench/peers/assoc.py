"""assoc: Spearman's and Kendall's coefficients of two samples of
n = 32767, the correlation matrix of 1000 x 181 data and the canonical
correlations of two such matrices."""

import ctypes

import numpy as np
import scipy.stats

from .shared import (DP, MAT_N, MAT_P, N, SP, Workload, best_of, by_columns, load, matrices,
                     ptr)

WORKLOADS = [
    Workload("Spearman", "n=%d" % N, "SciPy spearmanr", "cor (spearman)"),
    Workload("Kendall", "n=%d" % N, "SciPy kendalltau", "cor (kendall)"),
    Workload("Automat Kendall", "n=%d, p=%d" % (MAT_N, MAT_P), "SciPy spearmanr (matrix)"),
    Workload("Automat Pearson", "n=%d, p=%d" % (MAT_N, MAT_P), "NumPy corrcoef"),
    Workload("CCA Pearson", "n=%d, p=q=%d" % (MAT_N, MAT_P), None, "cancor"),
    Workload("CCA Spearman", "n=%d, p=q=%d" % (MAT_N, MAT_P), None, "cancor of ranks"),
]


def suite_timings(run, d):
    repeat = run.repeat
    assoc = load(run.libdir, "assoc")
    for f in (assoc.Spearman, assoc.Kendall):
        f.restype = ctypes.c_short
        f.argtypes = [DP, DP, ctypes.c_short, DP]
    assoc.Automat.restype = ctypes.c_short
    assoc.Automat.argtypes = [DP, ctypes.c_short, ctypes.c_short, SP, DP]
    assoc.CanonicalCorrelationAnalysis.restype = ctypes.c_short
    assoc.CanonicalCorrelationAnalysis.argtypes = [DP, DP, ctypes.c_short, ctypes.c_short, ctypes.c_short,
                                                   ctypes.c_short, DP, DP, DP, DP, DP]
    matrices(d)
    u, v = d["u"], d["v"]
    out = ctypes.c_double()
    mx, my = by_columns(d["mx"]), by_columns(d["my"])
    R = np.zeros(MAT_P * MAT_P)
    ordinal = np.full(MAT_P, 1, dtype=np.int16)
    quantitative = np.zeros(MAT_P, dtype=np.int16)
    cr, cb, ca, cc, cd = (np.zeros(MAT_P * MAT_P) for _ in range(5))

    def automat(kinds):
        return lambda: assoc.Automat(ptr(mx), MAT_P, MAT_N, ptr(kinds, ctypes.c_short), ptr(R))

    def cca(code):
        return lambda: assoc.CanonicalCorrelationAnalysis(
            ptr(mx), ptr(my), MAT_P, MAT_P, MAT_N, code, *(ptr(a) for a in (cr, cb, ca, cc, cd)))
    return {
        "Spearman": best_of(repeat, lambda: assoc.Spearman(ptr(u), ptr(v), N, ctypes.byref(out))),
        "Kendall": best_of(repeat, lambda: assoc.Kendall(ptr(u), ptr(v), N, ctypes.byref(out))),
        "Automat Kendall": best_of(repeat, automat(ordinal)),
        "Automat Pearson": best_of(repeat, automat(quantitative)),
        "CCA Pearson": best_of(max(1, repeat // 2), cca(0)),
        "CCA Spearman": best_of(max(1, repeat // 2), cca(2)),
    }


def python_timings(run, d):
    repeat = run.repeat
    matrices(d)
    u, v = d["u"], d["v"]
    return {
        "Spearman": best_of(repeat, lambda: scipy.stats.spearmanr(u, v)),
        "Kendall": best_of(repeat, lambda: scipy.stats.kendalltau(u, v)),
        "Automat Kendall": best_of(repeat, lambda: scipy.stats.spearmanr(d["mx"])),
        "Automat Pearson": best_of(repeat, lambda: np.corrcoef(d["mx"], rowvar=False)),
    }


def r_code(run, d, write):
    matrices(d)
    write("u", d["u"])
    write("v", d["v"])
    write("mx", d["mx"])
    write("my", d["my"])
    return """
u <- rd("u", %(N)d); v <- rd("v", %(N)d)
MX <- matrix(rd("mx", %(mn)d * %(mp)d), nrow = %(mn)d)
MY <- matrix(rd("my", %(mn)d * %(mp)d), nrow = %(mn)d)
emit("Spearman", best(repeat_n, function() cor(u, v, method = "spearman")))
emit("Kendall", best(1, function() cor(u, v, method = "kendall")))
emit("CCA Pearson", best(repeat_n, function() cancor(MX, MY)))
emit("CCA Spearman", best(repeat_n, function() cancor(apply(MX, 2, rank), apply(MY, 2, rank))))
""" % {"N": N, "mn": MAT_N, "mp": MAT_P}
