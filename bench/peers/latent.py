"""latent: principal factors of a correlation matrix of order 181 and
maximum-likelihood factor analyses of order 181 with 10 and 30 factors."""

import ctypes

import numpy as np

from .shared import DP, ORDER, SP, Workload, best_of, by_columns, decompositions, load, ptr

WORKLOADS = [
    Workload("PrincipalFactor", "order %d" % ORDER, "NumPy eigh"),
    Workload("ML10", "order %d, k=10" % ORDER, None, "factanal(covmat, factors = 10)"),
    Workload("ML30", "order %d, k=30" % ORDER, None, "factanal(covmat, factors = 30)"),
]


def suite_timings(run, d):
    repeat = run.repeat
    latent = load(run.libdir, "latent")
    latent.PrincipalFactor.restype = ctypes.c_short
    latent.PrincipalFactor.argtypes = [DP, ctypes.c_short, DP, SP]
    latent.MaximumLikelihood.restype = ctypes.c_short
    latent.MaximumLikelihood.argtypes = [DP, ctypes.c_short, DP, DP, ctypes.c_short, SP]
    decompositions(d)
    n = ORDER
    corr = by_columns(d["corr"]).copy()
    F = np.zeros(n * n)
    h = np.zeros(n)
    nf = ctypes.c_short()
    times = {"PrincipalFactor": run.timed("PrincipalFactor", repeat, lambda: latent.PrincipalFactor(
        ptr(corr), n, ptr(F), ctypes.byref(nf)))}
    for k in (10, 30) if run.slow else (10,):
        R = by_columns(d["ml%d" % k]).copy()
        times["ML%d" % k] = run.timed("ML%d" % k, 1 if k == 30 else max(1, repeat // 3),
                                      lambda R=R, k=k: latent.MaximumLikelihood(
                                          ptr(R), n, ptr(F), ptr(h), k, ctypes.byref(nf)))
    return times


def python_timings(run, d):
    decompositions(d)
    # numpy's LAPACK peer of the symmetric eigenproblem.
    return {"PrincipalFactor": best_of(run.repeat, lambda: np.linalg.eigh(d["corr"]))}


def r_code(run, d, write):
    decompositions(d)
    ks = (10, 30) if run.slow else (10,)
    for k in ks:
        write("ml%d" % k, d["ml%d" % k])
    return """
for (k in c(%(mlk)s)) {
  C <- matrix(rd(paste0("ml", k), %(order)d * %(order)d), nrow = %(order)d)
  emit(paste0("ML", k), best(if (k == 30) 1 else max(1, repeat_n %%/%% 3),
       function() factanal(covmat = C, factors = k, n.obs = 1000)))
}
""" % {"mlk": ", ".join(str(k) for k in ks), "order": ORDER}
