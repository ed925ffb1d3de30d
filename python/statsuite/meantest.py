"""Parametric tests of means, variances and shape (libmeantest).

Unless a docstring says otherwise the significance is a distribution-function
`level` P(T <= t) of the non-negative statistic, between 0.5 and 1: the
two-sided p-value is 2*(1 - level).  f_test returns the upper tail."""
from . import _core
from ._core import LevelResult, UpperTailResult

capi = _core.Library("meantest")


def _one(fname, x, mu):
    xb, n = _core.doubles(x, "x")
    m, out = _core.ref(mu), _core.ref()
    return LevelResult(getattr(capi, fname)(xb, n, _core.byref(m), _core.byref(out)),
                       out.value)


def _two(fname, x, y, result=LevelResult):
    xb, n1, yb, n2 = _core.two_samples(x, y, pooled=False)
    out = _core.ref()
    return result(getattr(capi, fname)(xb, n1, yb, n2, _core.byref(out)), out.value)


def student_test(x, mu=0.0):
    """One-sample t = |m - mu|/se and level P(T <= t) on n - 1 df."""
    return _one("StudentTest", x, mu)


def student_paired_test(x, y):
    """Paired t of the differences x - y and its level."""
    xb, n, yb = _core.paired(x, y)
    out = _core.ref()
    return LevelResult(capi.StudentPairedTest(xb, n, yb, _core.byref(out)), out.value)


def student_unpaired_test(x, y):
    """Pooled-variance two-sample t and its level on n1 + n2 - 2 df."""
    return _two("StudentUnpairedTest", x, y)


def welch_test(x, y):
    """Welch's t and its level on the fractional df."""
    return _two("WelchTest", x, y)


def cochran_cox_test(x, y):
    """Cochran-Cox t and its level."""
    return _two("CochranCoxTest", x, y)


def pagurova_test(x, y):
    """Welch's statistic with Pagurova's approximate level."""
    return _two("PagurovaTest", x, y)


def f_test(x, y):
    """Variance ratio F >= 1 and its upper tail (the one-sided p-value)."""
    return _two("FTest", x, y, UpperTailResult)


def cramer_test(x, y):
    """Cramer's z and the level Phi(z)."""
    return _two("CramerTest", x, y)


def chen_test(x, mu=0.0):
    """Chen's skewness-corrected t1 (signed) and the level Phi(t1)."""
    return _one("ChenTest", x, mu)


def transgression(x, y):
    """Overlap of the two samples, in [0, 1]."""
    xb, n1, yb, n2 = _core.two_samples(x, y, pooled=False)
    return capi.Transgression(xb, n1, yb, n2)
