"""enumtest: the exact two-sample tests on 17 + 17 values and Barnard's
test of two 2 x 2 tables (totals 2000 and 4000)."""

import ctypes

import scipy.stats

from .shared import DP, Workload, after_base, best_of, load, ptr, sample

EXACT_N = 34       # exact rank and randomization tests: 17 + 17
BARNARD = {"Barnard2000": (600, 500, 400, 500), "Barnard4000": (1200, 1000, 800, 1000)}

WORKLOADS = [
    Workload("WilcoxonExact", "N=%d, k=%d" % (EXACT_N, EXACT_N // 2), "SciPy mannwhitneyu (exact)"),
    Workload("RandomITest", "N=%d, k=%d" % (EXACT_N, EXACT_N // 2)),
    Workload("Barnard2000", "total 2000"),
    Workload("Barnard4000", "total 4000"),
]


def exact_samples(d):
    if "ex" not in d:
        rng = after_base(d)
        d["ex"] = sample(rng, EXACT_N // 2)
        d["ey"] = sample(rng, EXACT_N // 2)
    return d


def suite_timings(run, d):
    repeat = run.repeat
    enum = load(run.libdir, "enumtest")
    for f in (enum.WilcoxonExact, enum.RandomITest):
        f.restype = ctypes.c_double
        f.argtypes = [DP, ctypes.c_short, DP, ctypes.c_short, DP]
    enum.BarnardTest.restype = ctypes.c_double
    enum.BarnardTest.argtypes = [ctypes.c_double] * 4 + [DP, DP]
    exact_samples(d)
    ex, ey = d["ex"], d["ey"]
    out, out2 = ctypes.c_double(), ctypes.c_double()
    timings = {
        "WilcoxonExact": best_of(repeat, lambda: enum.WilcoxonExact(
            ptr(ex), len(ex), ptr(ey), len(ey), ctypes.byref(out))),
        "RandomITest": best_of(max(1, repeat // 3), lambda: enum.RandomITest(
            ptr(ex), len(ex), ptr(ey), len(ey), ctypes.byref(out))),
    }
    for name, cells in BARNARD.items():
        timings[name] = best_of(max(1, repeat // 3), lambda cells=cells: enum.BarnardTest(
            *cells, ctypes.byref(out), ctypes.byref(out2)))
    return timings


def python_timings(run, d):
    repeat = run.repeat
    exact_samples(d)
    return {
        "WilcoxonExact": best_of(repeat, lambda: scipy.stats.mannwhitneyu(
            d["ex"], d["ey"], method="exact")),
    }


def r_code(run, d, write):
    return ""
