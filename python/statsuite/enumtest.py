"""Exact tests by complete enumeration (libenumtest).

The randomization and exact rank tests return a count of configurations and
its one-sided proportion `p_value` (on the side of the reference sample, or
of the observed signed sum); fisher_test the two parts of the two-sided
level; barnard_test and mcnemar_exact a two-sided p_value; the chi-square
McNemar tests an upper tail; sign_test an upper tail and
wald_wolfowitz_test the lower tail of the runs count.  Every result also
carries `pvalue`: two-sided by default (twice the one-sided level, at most
1, for the randomization tests); sign_test and wald_wolfowitz_test take
alternative='less' or 'greater' as well.  Outside a function's limits the C
library answers NaN, which these wrappers pass on.  The enumerations grow
exponentially with the sizes and a running call cannot be interrupted."""
from . import _core, _docs, _tails
from ._core import ArrayLike, LowerTailResult, PValueResult, UpperTailResult
from ._results import _result, doubled, with_pvalue

capi = _core.Library("enumtest")
_c = capi.addr

FisherResult = _result("FisherResult", "statistic negative_part positive_part p_value")
BarnardResult = _result("BarnardResult", "statistic p_value pi")


def _two(fname, x, y, nan_policy, result=PValueResult):
    xa, nx, ya, ny = _core.two_samples(x, y, True, nan_policy)
    out = _core.Out()
    return result(getattr(_c, fname)(xa.ctypes.data, nx, ya.ctypes.data, ny, out.base),
                  out[0]), xa, ya


def _paired(fname, x, y, nan_policy, result=PValueResult):
    xa, n, ya = _core.paired(x, y, nan_policy)
    out = _core.Out()
    return result(getattr(_c, fname)(xa.ctypes.data, n, ya.ctypes.data, out.base),
                  out[0]), xa, ya


def random_i_test(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> PValueResult:
    """Randomization test of two samples: the number of subsets whose sum
    does not exceed the reference sample's, its one-sided proportion, and
    pvalue twice that (at most 1)."""
    r = _two("RandomITest", x, y, nan_policy)[0]
    return with_pvalue(r, doubled(r.p_value))


def random_test(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> PValueResult:
    """Randomization test of paired data (n <= 16): the number of sign
    patterns with a signed sum at least the observed one, its proportion,
    and pvalue twice the smaller tail (at most 1)."""
    r = _paired("RandomTest", x, y, nan_policy)[0]
    return with_pvalue(r, doubled(min(r.p_value, 1.0)) if r.p_value <= 0.5
                       else doubled(_paired("RandomTest", y, x, nan_policy)[0].p_value))


def wilcoxon_exact(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> PValueResult:
    """Exact Wilcoxon rank-sum test (random_i_test on the joint midranks);
    pvalue twice the one-sided level (at most 1)."""
    r = _two("WilcoxonExact", x, y, nan_policy)[0]
    return with_pvalue(r, doubled(r.p_value))


def wilcoxon_signed_exact(x: ArrayLike, y: ArrayLike,
                          nan_policy: str = "propagate") -> PValueResult:
    """Exact Wilcoxon signed-rank test of paired data (n <= 16); pvalue
    twice the smaller tail (at most 1)."""
    r = _paired("WilcoxonSignedExact", x, y, nan_policy)[0]
    return with_pvalue(r, doubled(r.p_value) if r.p_value <= 0.5
                       else doubled(_paired("WilcoxonSignedExact", y, x, nan_policy)[0].p_value))


_CELLS = ("a", "b", "c", "d")


def fisher_test(a: float, b: float, c: float, d: float) -> FisherResult:
    """Fisher's exact test of [[a, b], [c, d]]: |z| of the table and the two
    parts of the two-sided level, with p_value (and pvalue) their sum."""
    cells = _core.cells(_CELLS, (a, b, c, d))
    out = _core.Out(2)
    z = _c.FisherTest(*cells, out.at(0), out.at(1))
    p = out[0] + out[1]
    return with_pvalue(FisherResult(z, out[0], out[1], p), min(p, 1.0) if p == p else p)


def barnard_test(a: float, b: float, c: float, d: float) -> BarnardResult:
    """Barnard's unconditional test: |z0|, the two-sided p_value maximised
    over the common probability, and the pi where it was taken."""
    cells = _core.cells(_CELLS, (a, b, c, d))
    out = _core.Out(2)
    z = _c.BarnardTest(*cells, out.at(0), out.at(1))
    return with_pvalue(BarnardResult(z, out[0], out[1]), out[0])


def _discordant(fname, b, c, result):
    b, c = _core.cells(("b", "c"), (b, c))
    out = _core.Out()
    r = result(getattr(_c, fname)(b, c, out.base), out[0])
    return with_pvalue(r, r[1])


def mcnemar_exact(b: float, c: float) -> PValueResult:
    """Exact McNemar test: chi-square and the two-sided exact p_value."""
    return _discordant("McNemarExact", b, c, PValueResult)


def mcnemar_test(b: float, c: float) -> UpperTailResult:
    """McNemar chi-square and its upper tail on 1 df."""
    return _discordant("McNemarTest", b, c, UpperTailResult)


def mcnemar_yates(b: float, c: float) -> UpperTailResult:
    """McNemar chi-square with Yates' correction and its upper tail."""
    return _discordant("McNemarYates", b, c, UpperTailResult)


def sign_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
              nan_policy: str = "propagate") -> UpperTailResult:
    """Exact sign test: the number of pairs with x < y and its upper tail.
    pvalue: 'less' (x below y) is the upper tail, 'greater' the upper tail of
    the pairs with x > y (the same C test with x and y swapped), two-sided
    twice the smaller of the two (at most 1)."""
    _core.check_alternative(alternative)
    r, xa, ya = _paired("SignTest", x, y, nan_policy, UpperTailResult)
    if alternative == "less":
        return with_pvalue(r, r.upper_tail, alternative)
    other = _paired("SignTest", ya, xa, "propagate", UpperTailResult)[0].upper_tail
    p = other if alternative == "greater" else doubled(min(r.upper_tail, other))
    return with_pvalue(r, p, alternative)


def wald_wolfowitz_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                        nan_policy: str = "propagate") -> LowerTailResult:
    """Exact runs test: the number of runs and its lower tail P(runs <= R).
    pvalue: 'less' (fewer runs than chance, the samples apart) is the lower
    tail, 'greater' P(runs >= R), two-sided twice the smaller (at most 1)."""
    _core.check_alternative(alternative)
    r, xa, ya = _two("WaldWolfowitzTest", x, y, nan_policy, LowerTailResult)
    if alternative == "less" or r.lower_tail != r.lower_tail:
        return with_pvalue(r, r.lower_tail, alternative)
    runs = int(r.statistic)
    upper = 1.0 - _tails.runs_lower(len(xa), len(ya), runs - 1) if runs > 1 else 1.0
    p = upper if alternative == "greater" else doubled(min(r.lower_tail, upper))
    return with_pvalue(r, p, alternative)


_docs.attach(globals(), "enumtest")
