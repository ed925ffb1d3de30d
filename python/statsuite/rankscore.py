"""Nonparametric two-sample, paired and runs tests, 2x2 tables, proportions
and ROC analysis (librankscore).

The tests return (statistic, significance) named tuples; the name of the
significance field says what the C function writes: `level` for Phi(|z|) or
a signed Phi(z) (distribution-function values, not p-values), `upper_tail`
for an upper-tail probability, `p_value` for a two-sided p-value.  Every
result also carries `pvalue`, the p-value of `alternative` ('two-sided' by
default; 'less' or 'greater' where the test has a direction: x below or
above y in location, or x less or more spread out than y in scale).  Where
the C function leaves its significance unwritten (a zero variance) the
fields are NaN.  Samples are 1-D arrays (NaN handled by nan_policy)."""
import collections

from . import _core, _docs
from ._core import ArrayLike, Interval, LevelResult, PValueResult, UpperTailResult
from ._results import from_abs_level, from_signed_level, from_upper_tail, with_pvalue

capi = _core.Library("rankscore")
_c = capi.addr


def _call(fname, result, x, y, extra, pooled, nan_policy, alternative):
    _core.check_alternative(alternative)
    xa, nx, ya, ny = _core.two_samples(x, y, pooled, nan_policy)
    out = _core.Out()
    stat = getattr(_c, fname)(xa.ctypes.data, nx, ya.ctypes.data, ny, out.base, *extra)
    return result(stat, out[0]), xa, ya


def _location_abs(fname, x, y, extra, nan_policy, alternative):
    """A test whose level is Phi(|z|): the direction comes from the ranks."""
    r, xa, ya = _call(fname, LevelResult, x, y, extra, True, nan_policy, alternative)
    sign = _core.rank_sign(xa, ya) if alternative != "two-sided" else 0.0
    return with_pvalue(r, from_abs_level(r.level, sign, alternative), alternative)


def _signed(fname, x, y, extra, nan_policy, alternative, greater_is_upper=True,
            result=LevelResult, pooled=True):
    r, _, _ = _call(fname, result, x, y, extra, pooled, nan_policy, alternative)
    if result is UpperTailResult:
        p = from_upper_tail(r.upper_tail, alternative, greater_is_upper)
    else:
        p = from_signed_level(r.level, alternative, greater_is_upper)
    return with_pvalue(r, p, alternative)


def wilcoxon_test(x: ArrayLike, y: ArrayLike, tie_correction: bool = True,
                  continuity: bool = False, alternative: str = "two-sided",
                  nan_policy: str = "propagate") -> LevelResult:
    """Rank-sum W (the smaller rank sum) and level Phi(|z|); pvalue
    2(1 - level), one-sided with the direction of x against y in ranks."""
    return _location_abs("WilcoxonTest", x, y,
                         (_core.as_flag(tie_correction, "tie_correction"),
                          _core.as_flag(continuity, "continuity")), nan_policy, alternative)


def mann_whitney_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                      nan_policy: str = "propagate") -> LevelResult:
    """U (the larger of U1, U2) and level Phi(|z|); pvalue 2(1 - level) (no
    tie or continuity correction), one-sided with the direction of x against y."""
    return _location_abs("MannWhitneyTest", x, y, (), nan_policy, alternative)


def van_der_waerden_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                         nan_policy: str = "propagate") -> LevelResult:
    """Sum of the normal scores of x and the signed level Phi(z); 'greater':
    x above y."""
    return _signed("VanDerWaerdenTest", x, y, (), nan_policy, alternative)


def savage_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                nan_policy: str = "propagate") -> LevelResult:
    """Savage score sum of the larger sample (x when the sizes are equal) and
    the signed level Phi(z); 'greater': x above y."""
    xa = _core.vector(x, "x", nan_policy=nan_policy)
    ya = _core.vector(y, "y", nan_policy=nan_policy)
    return _signed("SavageTest", xa, ya, (), "propagate", alternative,
                   greater_is_upper=len(xa) >= len(ya))


def median_test(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> PValueResult:
    """Yates-corrected chi-square of the median table and its p_value: the
    chi-square upper tail when both samples have 16 or more values, else one
    half of the exact two-sided probability.  pvalue is the two-sided
    p-value: p_value itself for the chi-square, 2 p_value (at most 1) for the
    exact probability."""
    r, xa, ya = _call("MedianTest", PValueResult, x, y, (), True, nan_policy, "two-sided")
    nx = len(xa) - (len(xa) + len(ya)) % 2  # x after the drop of an odd pool's middle value
    exact = not (nx >= 16 and len(ya) >= 16)
    p = min(1.0, 2.0 * r.p_value) if exact else r.p_value
    return with_pvalue(r, p)


def ansari_bradley_test(x: ArrayLike, y: ArrayLike, tie_correction: bool = True,
                        alternative: str = "two-sided",
                        nan_policy: str = "propagate") -> LevelResult:
    """Ansari-Bradley score sum of x and the signed level Phi(z); 'greater':
    x more spread out than y (a small score sum)."""
    return _signed("AnsariBradleyTest", x, y, (_core.as_flag(tie_correction, "tie_correction"),),
                   nan_policy, alternative, greater_is_upper=False)


def klotz_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
               nan_policy: str = "propagate") -> UpperTailResult:
    """Klotz statistic and the upper tail 1 - Phi(z); 'greater': x more
    spread out than y."""
    return _signed("KlotzTest", x, y, (), nan_policy, alternative, result=UpperTailResult)


def conover_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                 nan_policy: str = "propagate") -> UpperTailResult:
    """Squared-ranks sum of x and the upper tail 1 - Phi(z); 'greater': x more
    spread out than y."""
    return _signed("ConoverTest", x, y, (), nan_policy, alternative, result=UpperTailResult)


def siegel_tukey_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                      nan_policy: str = "propagate") -> LevelResult:
    """Siegel-Tukey rank sum of x and the signed level Phi(z); 'greater': x
    more spread out than y (a small rank sum)."""
    return _signed("SiegelTukeyTest", x, y, (), nan_policy, alternative, greater_is_upper=False)


def mood_brown_test(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
                    nan_policy: str = "propagate") -> LevelResult:
    """Brown-Mood count and the signed level Phi(z); 'greater': x above y."""
    return _signed("MoodBrownTest", x, y, (), nan_policy, alternative)


def wilcoxon_signed_test(x: ArrayLike, y: ArrayLike, tie_correction: bool = True,
                         alternative: str = "two-sided",
                         nan_policy: str = "propagate") -> LevelResult:
    """Signed-rank W+ of the pairs (x[i], y[i]) and level Phi(|z|); pvalue
    2(1 - level), one-sided with the direction of W+ against its mean
    ('greater': x above y).  nan_policy='omit' drops the incomplete pairs."""
    _core.check_alternative(alternative)
    xa, n, ya = _core.paired(x, y, nan_policy)
    out = _core.Out()
    w = _c.WilcoxonSignedTest(xa.ctypes.data, n, ya.ctypes.data, out.base,
                              _core.as_flag(tie_correction, "tie_correction"))
    r = LevelResult(w, out[0])
    sign = 0.0
    if alternative != "two-sided":
        m = int((xa != ya).sum())
        sign = w - m * (m + 1) / 4.0
    return with_pvalue(r, from_abs_level(r.level, sign, alternative), alternative)


def wald_wolfowitz(x: ArrayLike, y: ArrayLike, continuity: bool = False,
                   alternative: str = "two-sided",
                   nan_policy: str = "propagate") -> LevelResult:
    """Number of runs R and the level Phi(z) of the normal approximation;
    'less': fewer runs than chance gives (the samples apart), 'greater': more."""
    return _signed("WaldWolfowitz", x, y, (_core.as_flag(continuity, "continuity"),),
                   nan_policy, alternative, pooled=False)


def _discordant(fname, b, c):
    b, c = _core.cells(("b", "c"), (b, c))
    out = _core.Out()
    r = UpperTailResult(getattr(_c, fname)(b, c, out.base), out[0])
    return with_pvalue(r, r.upper_tail)


def mcnemar_test(b: float, c: float) -> UpperTailResult:
    """McNemar chi-square of the discordant counts and its upper tail
    (pvalue, two-sided in the counts)."""
    return _discordant("McNemarTest", b, c)


def mcnemar_yates(b: float, c: float) -> UpperTailResult:
    """McNemar chi-square with Yates' correction and its upper tail (pvalue)."""
    return _discordant("McNemarYates", b, c)


def smirnov_exact_test(x: ArrayLike, y: ArrayLike,
                       nan_policy: str = "propagate") -> LevelResult:
    """Smirnov distance D and level K(sqrt(ne) D) (near 1 for a large D);
    pvalue 1 - level, the asymptotic two-sided p-value."""
    r, _, _ = _call("SmirnovExactTest", LevelResult, x, y, (), False, nan_policy, "two-sided")
    return with_pvalue(r, 1.0 - r.level)


def kuiper_exact_test(x: ArrayLike, y: ArrayLike,
                      nan_policy: str = "propagate") -> UpperTailResult:
    """Kuiper distance V and its upper tail (pvalue; small for a large V)."""
    r, _, _ = _call("KuiperExactTest", UpperTailResult, x, y, (), False, nan_policy,
                    "two-sided")
    return with_pvalue(r, r.upper_tail)


_CELLS = ("a", "b", "c", "d")


def chi_square_test(a: float, b: float, c: float, d: float,
                    yates: bool = False) -> UpperTailResult:
    """Chi-square of the 2x2 table [[a, b], [c, d]] and its upper tail on 1 df
    (pvalue)."""
    cells = _core.cells(_CELLS, (a, b, c, d))
    out = _core.Out()
    chi2 = _c.ChiSquareTest(*cells, out.base, _core.as_flag(yates, "yates"))
    return with_pvalue(UpperTailResult(chi2, out[0]), out[0], df=1)


def z_test(a: float, b: float, c: float, d: float, continuity: bool = False,
           alternative: str = "two-sided") -> PValueResult:
    """Two-proportion z of the rows (|p2 - p1| based, so not signed) and its
    two-sided p_value; one-sided pvalues take the direction of p2 - p1
    ('greater': the second row's proportion c/(c+d) above the first's a/(a+b))."""
    _core.check_alternative(alternative)
    cells = _core.cells(_CELLS, (a, b, c, d))
    out = _core.Out()
    z = _c.ZTest(*cells, out.base, _core.as_flag(continuity, "continuity"))
    r = PValueResult(z, out[0])
    if alternative == "two-sided":
        return with_pvalue(r, r.p_value)
    a, b, c, d = cells
    sign = (c / (c + d) if c + d else 0.0) - (a / (a + b) if a + b else 0.0)
    level = 1.0 - r.p_value / 2.0  # Phi(|z|)
    return with_pvalue(r, from_abs_level(level, sign, alternative), alternative)


def _interval(fname, a, b, c, d, *extra):
    cells = _core.cells(_CELLS, (a, b, c, d))
    out = _core.Out(2)
    est = getattr(_c, fname)(*cells, out.at(0), out.at(1), *extra)
    return Interval(est, out[0], out[1])


def proportion(a: float, b: float, c: float, d: float, confidence: float = 0.95,
               continuity: bool = False) -> Interval:
    """|p2 - p1| of the row proportions with its confidence limits."""
    return _interval("Proportion", a, b, c, d, _core.as_real(confidence, "confidence"),
                     _core.as_flag(continuity, "continuity"))


def odds_ratio(a: float, b: float, c: float, d: float, confidence: float = 0.95) -> Interval:
    """Odds ratio ad/(bc) with its log-scale confidence limits."""
    return _interval("OddsRatio", a, b, c, d, _core.as_real(confidence, "confidence"))


def relative_risk(a: float, b: float, c: float, d: float, confidence: float = 0.95) -> Interval:
    """Relative risk (a/n1)/(c/n2) with its log-scale confidence limits."""
    return _interval("RelativeRisk", a, b, c, d, _core.as_real(confidence, "confidence"))


RocCurve = collections.namedtuple("RocCurve", "reversed tpr fpr thresholds auc se")


def roc(positives: ArrayLike, negatives: ArrayLike, nan_policy: str = "propagate") -> RocCurve:
    """Empirical ROC curve: thresholds (pooled scores, descending), the true
    and false positive rates at each (NumPy arrays), the area and its
    standard error; `reversed` is True when the curve was taken the other
    way round."""
    xa, nx, ya, ny = _core.two_samples(positives, negatives, True, nan_policy)
    n = nx + ny
    tpr, fpr, thr = _core.out_doubles(n), _core.out_doubles(n), _core.out_doubles(n)
    out = _core.Out(2)
    flag = _c.ROC(xa.ctypes.data, nx, ya.ctypes.data, ny, tpr.ctypes.data, fpr.ctypes.data,
                  thr.ctypes.data, out.at(0), out.at(1))
    return RocCurve(bool(flag), tpr[:n], fpr[:n], thr[:n], out[0], out[1])


_docs.attach(globals(), "rankscore")
