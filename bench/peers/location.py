"""location: the medoid, the Shimazaki-Shinomoto class count and the
optimal class count of a sample of n = 32767."""

import ctypes

import numpy as np

from .shared import DP, N, Workload, best_of, load, ptr

WORKLOADS = [
    Workload("MedianVar", "n=%d" % N, "NumPy medoid by prefix sums"),
    Workload("ShimazakiShino", "n=%d" % N),
    Workload("ClassesOptimal", "n=%d" % N),
]


def suite_timings(run, d):
    repeat = run.repeat
    loc = load(run.libdir, "location")
    loc.MedianVar.restype = None
    loc.MedianVar.argtypes = [DP, ctypes.c_short, DP, DP, DP]
    loc.ShimazakiShinomoto.restype = ctypes.c_short
    loc.ShimazakiShinomoto.argtypes = [DP, ctypes.c_short, DP, DP]
    loc.ClassesOptimal.restype = ctypes.c_short
    loc.ClassesOptimal.argtypes = [DP, ctypes.c_short]
    pool = d["pool"]
    cost = np.zeros(N)
    width = np.zeros(N)
    a, b, c = ctypes.c_double(), ctypes.c_double(), ctypes.c_double()
    return {
        "MedianVar": best_of(repeat, lambda: loc.MedianVar(
            ptr(pool), N, ctypes.byref(a), ctypes.byref(b), ctypes.byref(c))),
        "ShimazakiShino": best_of(max(1, repeat // 3), lambda: loc.ShimazakiShinomoto(
            ptr(pool), N, ptr(cost), ptr(width))),
        "ClassesOptimal": best_of(max(1, repeat // 3), lambda: loc.ClassesOptimal(ptr(pool), N)),
    }


def medoid(a):
    # The medoid by prefix sums over the sorted sample (numpy).
    s = np.sort(a)
    c = np.cumsum(s)
    i = np.arange(len(s))
    total = s * i - (c - s) + (c[-1] - c) - s * (len(s) - 1 - i)
    return s[np.argmin(total)]


def python_timings(run, d):
    repeat = run.repeat
    return {"MedianVar": best_of(repeat, lambda: medoid(d["pool"]))}


def r_code(run, d, write):
    return ""
