"""rankscore: the two-sample rank tests on N = 32767 (16384 + 16383 values)
and the ROC curve of the same samples."""

import ctypes

import numpy as np
import scipy.special
import scipy.stats

from .shared import DP, N, Workload, best_of, load, ptr

WORKLOADS = [
    Workload("MannWhitneyTest", "N=%d" % N, "SciPy mannwhitneyu (asymptotic)",
             "wilcox.test (exact = FALSE)"),
    Workload("VanDerWaerdenTest", "N=%d" % N, "SciPy normal scores of rankdata (ndtri)"),
    Workload("KlotzTest", "N=%d" % N, "SciPy squared normal scores of rankdata"),
    Workload("ROC", "N=%d" % N, "NumPy ROC counts from one argsort"),
]


def suite_timings(run, d):
    repeat = run.repeat
    rank = load(run.libdir, "rankscore")
    for f in (rank.MannWhitneyTest, rank.VanDerWaerdenTest, rank.KlotzTest):
        f.restype = ctypes.c_double
        f.argtypes = [DP, ctypes.c_short, DP, ctypes.c_short, DP]
    rank.ROC.restype = ctypes.c_short
    rank.ROC.argtypes = [DP, ctypes.c_short, DP, ctypes.c_short, DP, DP, DP, DP, DP]
    x, y = d["x"], d["y"]
    out, out2 = ctypes.c_double(), ctypes.c_double()
    tpr, fpr, thr = np.zeros(N), np.zeros(N), np.zeros(N)
    return {
        "MannWhitneyTest": best_of(repeat, lambda: rank.MannWhitneyTest(
            ptr(x), len(x), ptr(y), len(y), ctypes.byref(out))),
        "VanDerWaerdenTest": best_of(repeat, lambda: rank.VanDerWaerdenTest(
            ptr(x), len(x), ptr(y), len(y), ctypes.byref(out))),
        "KlotzTest": best_of(repeat, lambda: rank.KlotzTest(
            ptr(x), len(x), ptr(y), len(y), ctypes.byref(out))),
        "ROC": best_of(repeat, lambda: rank.ROC(
            ptr(x), len(x), ptr(y), len(y), ptr(tpr), ptr(fpr), ptr(thr),
            ctypes.byref(out), ctypes.byref(out2))),
    }


def normal_scores(x, y):
    pool = np.concatenate([x, y])
    q = scipy.special.ndtri(scipy.stats.rankdata(pool) / (len(pool) + 1))
    return q[:len(x)].sum()


def roc_counts(x, y):
    pool = np.concatenate([x, y])
    order = np.argsort(-pool, kind="stable")
    positive = order < len(x)
    return np.cumsum(positive), np.cumsum(~positive)


def python_timings(run, d):
    repeat = run.repeat
    x, y = d["x"], d["y"]
    # Normal scores of the pooled ranks; ROC counts from one sort.
    return {
        "MannWhitneyTest": best_of(repeat, lambda: scipy.stats.mannwhitneyu(x, y, method="asymptotic")),
        "VanDerWaerdenTest": best_of(repeat, lambda: normal_scores(x, y)),
        "KlotzTest": best_of(repeat, lambda: normal_scores(x, y) ** 2),
        "ROC": best_of(repeat, lambda: roc_counts(x, y)),
    }


def r_code(run, d, write):
    write("x", d["x"])
    write("y", d["y"])
    return """
x <- rd("x", %d); y <- rd("y", %d)
emit("MannWhitneyTest", best(repeat_n, function() wilcox.test(x, y, exact = FALSE, correct = FALSE)))
""" % (len(d["x"]), len(d["y"]))
