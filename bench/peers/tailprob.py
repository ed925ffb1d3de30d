"""tailprob: single calls of the studentized range distribution (few to
many error degrees of freedom), Dunn's distribution, the non-central
chi-square and Pagurova's distribution."""

import ctypes

from .shared import Workload, best_of, load

# Studentized range calls (q, k, nu): few to many error degrees of freedom.
TUKEY = [(q, k, nu) for nu in (1, 2, 5, 10, 25, 26, 60, 1000, 24000) for k in (3, 10)
         for q in (2.5, 4.5)]

WORKLOADS = [
    Workload("RangeStudent", "per call", None, "ptukey"),
    Workload("DunnDistrib", "per call"),
    Workload("ChiSquareNC", "per call"),
    Workload("PagurovaDistrib", "per call"),
]


def suite_timings(run, d):
    repeat = run.repeat
    tail = load(run.libdir, "tailprob")
    tail.RangeStudentDistribution.restype = ctypes.c_double
    tail.RangeStudentDistribution.argtypes = [ctypes.c_double, ctypes.c_short, ctypes.c_short]
    tail.DunnDistribution.restype = ctypes.c_double
    tail.DunnDistribution.argtypes = [ctypes.c_double, ctypes.c_short]
    tail.ChiSquareDistributionNC.restype = ctypes.c_double
    tail.ChiSquareDistributionNC.argtypes = [ctypes.c_double] * 3
    tail.PagurovaDistribution.restype = ctypes.c_double
    tail.PagurovaDistribution.argtypes = [ctypes.c_double] * 4

    def tukey():
        for q, k, nu in TUKEY:
            tail.RangeStudentDistribution(q, k, nu)

    return {
        "RangeStudent": best_of(repeat, tukey) / len(TUKEY),
        "DunnDistrib": best_of(repeat, lambda: tail.DunnDistribution(2.4, 4)),
        "ChiSquareNC": best_of(repeat, lambda: tail.ChiSquareDistributionNC(3, 2.5, 7.8)),
        "PagurovaDistrib": best_of(repeat, lambda: tail.PagurovaDistribution(9, 14, 0.3, 2.1)),
    }


def python_timings(run, d):
    return {}


def r_code(run, d, write):
    return """
tq <- c(%s); tk <- c(%s); tn <- c(%s)
emit("RangeStudent", best(repeat_n, function() for (i in seq_along(tq)) ptukey(tq[i], tk[i], tn[i])) / length(tq))
""" % (", ".join(str(t[0]) for t in TUKEY), ", ".join(str(t[1]) for t in TUKEY),
       ", ".join(str(t[2]) for t in TUKEY))
