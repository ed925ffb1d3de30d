"""Exact tests by complete enumeration (libenumtest).

The randomization and exact rank tests return a count of configurations and
its one-sided proportion `p_value`; fisher_test the two parts of the
two-sided level; barnard_test and mcnemar_exact a two-sided p_value; the
chi-square McNemar tests an upper tail; sign_test an upper tail and
wald_wolfowitz_test the lower tail of the runs count.  Outside a function's
limits the C library answers NaN, which these wrappers pass on."""
import collections

from . import _core
from ._core import LowerTailResult, PValueResult, UpperTailResult

capi = _core.Library("enumtest")

FisherResult = collections.namedtuple("FisherResult",
                                      "statistic negative_part positive_part p_value")
BarnardResult = collections.namedtuple("BarnardResult", "statistic p_value pi")


def _two(fname, x, y, result=PValueResult):
    xb, nx, yb, ny = _core.two_samples(x, y)
    p = _core.ref()
    return result(getattr(capi, fname)(xb, nx, yb, ny, _core.byref(p)), p.value)


def _paired(fname, x, y, result=PValueResult):
    xb, n, yb = _core.paired(x, y)
    p = _core.ref()
    return result(getattr(capi, fname)(xb, n, yb, _core.byref(p)), p.value)


def random_i_test(x, y):
    """Randomization test of two samples: the number of subsets whose sum
    does not exceed the reference sample's, and its one-sided proportion."""
    return _two("RandomITest", x, y)


def random_test(x, y):
    """Randomization test of paired data (n <= 16): the number of sign
    patterns with a signed sum at least the observed one, and its proportion."""
    return _paired("RandomTest", x, y)


def wilcoxon_exact(x, y):
    """Exact Wilcoxon rank-sum test (random_i_test on the joint midranks)."""
    return _two("WilcoxonExact", x, y)


def wilcoxon_signed_exact(x, y):
    """Exact Wilcoxon signed-rank test of paired data (n <= 16)."""
    return _paired("WilcoxonSignedExact", x, y)


def fisher_test(a, b, c, d):
    """Fisher's exact test of [[a, b], [c, d]]: |z| of the table and the two
    parts of the two-sided level, with p_value their sum."""
    neg, pos = _core.ref(), _core.ref()
    z = capi.FisherTest(a, b, c, d, _core.byref(neg), _core.byref(pos))
    return FisherResult(z, neg.value, pos.value, neg.value + pos.value)


def barnard_test(a, b, c, d):
    """Barnard's unconditional test: |z0|, the two-sided p_value maximised
    over the common probability, and the pi where it was taken."""
    p, pi = _core.ref(), _core.ref()
    z = capi.BarnardTest(a, b, c, d, _core.byref(p), _core.byref(pi))
    return BarnardResult(z, p.value, pi.value)


def mcnemar_exact(b, c):
    """Exact McNemar test: chi-square and the two-sided exact p_value."""
    p = _core.ref()
    return PValueResult(capi.McNemarExact(b, c, _core.byref(p)), p.value)


def mcnemar_test(b, c):
    """McNemar chi-square and its upper tail on 1 df."""
    p = _core.ref()
    return UpperTailResult(capi.McNemarTest(b, c, _core.byref(p)), p.value)


def mcnemar_yates(b, c):
    """McNemar chi-square with Yates' correction and its upper tail."""
    p = _core.ref()
    return UpperTailResult(capi.McNemarYates(b, c, _core.byref(p)), p.value)


def sign_test(x, y):
    """Exact sign test: the number of pairs with x < y and its upper tail."""
    return _paired("SignTest", x, y, UpperTailResult)


def wald_wolfowitz_test(x, y):
    """Exact runs test: the number of runs and its lower tail P(runs <= R)."""
    return _two("WaldWolfowitzTest", x, y, LowerTailResult)
