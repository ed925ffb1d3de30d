"""Parametric tests of means, variances and shape (libmeantest).

Unless a docstring says otherwise the significance field is a
distribution-function `level` P(T <= t) of the non-negative statistic,
between 0.5 and 1.  Every result carries `pvalue` for `alternative`
('two-sided' by default, 2(1 - level); 'less' and 'greater' take the sign
from the data, mean(x) - mean(y) or mean(x) - mu, since the C statistic is
an absolute value).  f_test returns the upper tail."""
import math

from . import _core, _docs
from ._core import ArrayLike, LevelResult, UpperTailResult
from ._results import from_abs_level, from_signed_level, from_upper_tail, with_pvalue

capi = _core.Library("meantest")
_c = capi.addr


def _one(fname, x, mu, nan_policy, alternative, signed=False):
    _core.check_alternative(alternative)
    xa = _core.vector(x, "x", nan_policy=nan_policy)
    mu = _core.as_real(mu, "mu")
    out = _core.Out(2)
    out.buf[0] = mu
    r = LevelResult(getattr(_c, fname)(xa.ctypes.data, xa.shape[0], out.at(0), out.at(1)),
                    out[1])
    if signed:
        p = from_signed_level(r.level, alternative)
    else:
        sign = _core.mean_sign(xa, mu=mu) if alternative != "two-sided" else 0.0
        p = from_abs_level(r.level, sign, alternative)
    return with_pvalue(r, p, alternative)


def _two(fname, x, y, nan_policy, alternative, result=LevelResult):
    _core.check_alternative(alternative)
    xa, n1, ya, n2 = _core.two_samples(x, y, False, nan_policy)
    out = _core.Out()
    r = result(getattr(_c, fname)(xa.ctypes.data, n1, ya.ctypes.data, n2, out.base), out[0])
    if result is UpperTailResult:  # F: larger over smaller variance
        if alternative == "two-sided":
            p = min(1.0, 2.0 * r.upper_tail) if r.upper_tail == r.upper_tail else math.nan
        else:
            vx = float(xa.var(ddof=1)) if n1 > 1 else math.nan
            vy = float(ya.var(ddof=1)) if n2 > 1 else math.nan
            p = from_upper_tail(r.upper_tail, alternative, greater_is_upper=vx >= vy)
        return with_pvalue(r, p, alternative)
    sign = _core.mean_sign(xa, ya) if alternative != "two-sided" else 0.0
    return with_pvalue(r, from_abs_level(r.level, sign, alternative), alternative)


def student_test(x: ArrayLike, mu: float = 0.0, alternative: str = "two-sided",
                 nan_policy: str = "propagate") -> LevelResult:
    """One-sample t = |m - mu|/se and level P(T <= t) on n - 1 df."""
    return _one("StudentTest", x, mu, nan_policy, alternative)


def student_paired_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                        nan_policy: str = "propagate") -> LevelResult:
    """Paired t of the differences x - y (its absolute value) and its level;
    the sign for a one-sided pvalue is that of mean(x - y).  nan_policy='omit'
    drops the incomplete pairs."""
    _core.check_alternative(alternative)
    xa, n, ya = _core.paired(x, y, nan_policy)
    out = _core.Out()
    r = LevelResult(_c.StudentPairedTest(xa.ctypes.data, n, ya.ctypes.data, out.base), out[0])
    sign = _core.mean_sign(xa - ya) if alternative != "two-sided" and n else 0.0
    return with_pvalue(r, from_abs_level(r.level, sign, alternative), alternative)


def student_unpaired_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                          nan_policy: str = "propagate") -> LevelResult:
    """Pooled-variance two-sample t and its level on n1 + n2 - 2 df."""
    return _two("StudentUnpairedTest", x, y, nan_policy, alternative)


def welch_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
               nan_policy: str = "propagate") -> LevelResult:
    """Welch's t and its level on the fractional df."""
    return _two("WelchTest", x, y, nan_policy, alternative)


def cochran_cox_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                     nan_policy: str = "propagate") -> LevelResult:
    """Cochran-Cox t and its level."""
    return _two("CochranCoxTest", x, y, nan_policy, alternative)


def pagurova_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                  nan_policy: str = "propagate") -> LevelResult:
    """Welch's statistic with Pagurova's approximate level."""
    return _two("PagurovaTest", x, y, nan_policy, alternative)


def f_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
           nan_policy: str = "propagate") -> UpperTailResult:
    """Variance ratio F >= 1 and its upper tail (the one-sided p-value of the
    larger variance); pvalue two-sided 2 upper_tail, 'greater': var(x) above
    var(y)."""
    return _two("FTest", x, y, nan_policy, alternative, UpperTailResult)


def cramer_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                nan_policy: str = "propagate") -> LevelResult:
    """Cramer's z >= 0 and the level Phi(z)."""
    return _two("CramerTest", x, y, nan_policy, alternative)


def chen_test(x: ArrayLike, mu: float = 0.0, alternative: str = "two-sided",
              nan_policy: str = "propagate") -> LevelResult:
    """Chen's skewness-corrected t1 (signed) and the level Phi(t1);
    'greater': the mean above mu."""
    return _one("ChenTest", x, mu, nan_policy, alternative, signed=True)


def transgression(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> float:
    """Overlap of the two samples, in [0, 1]."""
    xa, n1, ya, n2 = _core.two_samples(x, y, False, nan_policy)
    return _c.Transgression(xa.ctypes.data, n1, ya.ctypes.data, n2)


_docs.attach(globals(), "meantest")
