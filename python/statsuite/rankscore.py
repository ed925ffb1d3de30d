"""Nonparametric two-sample, paired and runs tests, 2x2 tables, proportions
and ROC analysis (librankscore).

The tests return (statistic, significance) named tuples; the name of the
significance field says what it is: `level` for Phi(|z|) or a signed Phi(z)
(distribution-function values, not p-values), `upper_tail` for an upper-tail
probability, `p_value` for a two-sided p-value.  Where the C function leaves
its significance unwritten (a zero variance) the field is NaN."""
import collections

from . import _core
from ._core import LevelResult, PValueResult, UpperTailResult, Interval

capi = _core.Library("rankscore")


def _test(fname, result, x, y, *extra, pooled=True):
    xb, nx, yb, ny = _core.two_samples(x, y, pooled)
    p = _core.ref()
    stat = getattr(capi, fname)(xb, nx, yb, ny, _core.byref(p), *extra)
    return result(stat, p.value)


def wilcoxon_test(x, y, tie_correction=True, continuity=False):
    """Rank-sum W (the smaller rank sum) and level Phi(|z|)."""
    return _test("WilcoxonTest", LevelResult, x, y, int(bool(tie_correction)),
                 int(bool(continuity)))


def mann_whitney_test(x, y):
    """U (the larger of U1, U2) and level Phi(|z|)."""
    return _test("MannWhitneyTest", LevelResult, x, y)


def van_der_waerden_test(x, y):
    """Sum of the normal scores of x and the signed level Phi(z)."""
    return _test("VanDerWaerdenTest", LevelResult, x, y)


def savage_test(x, y):
    """Savage score sum of the larger sample and the signed level Phi(z)."""
    return _test("SavageTest", LevelResult, x, y)


def median_test(x, y):
    """Yates-corrected chi-square of the median table and its p_value: the
    chi-square upper tail when both samples have 16 or more values, else one
    half of the exact two-sided probability."""
    return _test("MedianTest", PValueResult, x, y)


def ansari_bradley_test(x, y, tie_correction=True):
    """Ansari-Bradley score sum of x and the signed level Phi(z)."""
    return _test("AnsariBradleyTest", LevelResult, x, y, int(bool(tie_correction)))


def klotz_test(x, y):
    """Klotz statistic and the upper tail 1 - Phi(z)."""
    return _test("KlotzTest", UpperTailResult, x, y)


def conover_test(x, y):
    """Squared-ranks sum of x and the upper tail 1 - Phi(z)."""
    return _test("ConoverTest", UpperTailResult, x, y)


def siegel_tukey_test(x, y):
    """Siegel-Tukey rank sum of x and the signed level Phi(z)."""
    return _test("SiegelTukeyTest", LevelResult, x, y)


def mood_brown_test(x, y):
    """Brown-Mood count and the signed level Phi(z)."""
    return _test("MoodBrownTest", LevelResult, x, y)


def wilcoxon_signed_test(x, y, tie_correction=True):
    """Signed-rank W+ of the pairs (x[i], y[i]) and level Phi(|z|)."""
    xb, n, yb = _core.paired(x, y)
    p = _core.ref()
    w = capi.WilcoxonSignedTest(xb, n, yb, _core.byref(p), int(bool(tie_correction)))
    return LevelResult(w, p.value)


def wald_wolfowitz(x, y, continuity=False):
    """Number of runs R and the level Phi(z) of the normal approximation."""
    return _test("WaldWolfowitz", LevelResult, x, y, int(bool(continuity)), pooled=False)


def mcnemar_test(b, c):
    """McNemar chi-square of the discordant counts and its upper tail."""
    p = _core.ref()
    return UpperTailResult(capi.McNemarTest(b, c, _core.byref(p)), p.value)


def mcnemar_yates(b, c):
    """McNemar chi-square with Yates' correction and its upper tail."""
    p = _core.ref()
    return UpperTailResult(capi.McNemarYates(b, c, _core.byref(p)), p.value)


def smirnov_exact_test(x, y):
    """Smirnov distance D and level K(sqrt(ne) D) (near 1 for a large D)."""
    return _test("SmirnovExactTest", LevelResult, x, y, pooled=False)


def kuiper_exact_test(x, y):
    """Kuiper distance V and its upper tail (small for a large V)."""
    return _test("KuiperExactTest", UpperTailResult, x, y, pooled=False)


def chi_square_test(a, b, c, d, yates=False):
    """Chi-square of the 2x2 table [[a, b], [c, d]] and its upper tail on 1 df."""
    p = _core.ref()
    chi2 = capi.ChiSquareTest(a, b, c, d, _core.byref(p), int(bool(yates)))
    return UpperTailResult(chi2, p.value)


def z_test(a, b, c, d, continuity=False):
    """Two-proportion z of the rows and its two-sided p_value."""
    p = _core.ref()
    z = capi.ZTest(a, b, c, d, _core.byref(p), int(bool(continuity)))
    return PValueResult(z, p.value)


def _interval(fname, a, b, c, d, *extra):
    lo, hi = _core.ref(), _core.ref()
    est = getattr(capi, fname)(a, b, c, d, _core.byref(lo), _core.byref(hi), *extra)
    return Interval(est, lo.value, hi.value)


def proportion(a, b, c, d, confidence=0.95, continuity=False):
    """|p2 - p1| of the row proportions with its confidence limits."""
    return _interval("Proportion", a, b, c, d, confidence, int(bool(continuity)))


def odds_ratio(a, b, c, d, confidence=0.95):
    """Odds ratio ad/(bc) with its log-scale confidence limits."""
    return _interval("OddsRatio", a, b, c, d, confidence)


def relative_risk(a, b, c, d, confidence=0.95):
    """Relative risk (a/n1)/(c/n2) with its log-scale confidence limits."""
    return _interval("RelativeRisk", a, b, c, d, confidence)


RocCurve = collections.namedtuple("RocCurve", "reversed tpr fpr thresholds auc se")


def roc(positives, negatives):
    """Empirical ROC curve: thresholds (pooled scores, descending), the true
    and false positive rates at each, the area and its standard error;
    `reversed` is True when the curve was taken the other way round."""
    xb, nx, yb, ny = _core.two_samples(positives, negatives)
    n = nx + ny
    tpr, fpr, thr = _core.out_doubles(n), _core.out_doubles(n), _core.out_doubles(n)
    auc, se = _core.ref(), _core.ref()
    flag = capi.ROC(xb, nx, yb, ny, tpr, fpr, thr, _core.byref(auc), _core.byref(se))
    return RocCurve(bool(flag), list(tpr[:n]), list(fpr[:n]), list(thr[:n]), auc.value,
                    se.value)
