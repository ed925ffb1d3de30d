"""Medians with confidence limits, the pseudo-median, the medoid, quartiles
and the class count of a histogram (liblocation)."""
import collections

from . import _core, _docs

capi = _core.Library("location")
_c = capi.addr

Quartiles = collections.namedtuple("Quartiles", "q1 q3")
MedianSpread = collections.namedtuple("MedianSpread", "medoid low_median high_median")
ShimazakiShinomotoResult = collections.namedtuple("ShimazakiShinomotoResult",
                                                  "classes cost width")


def _limits(fname, x, conf):
    xb, n = _core.doubles(x, "x")
    est, lo, hi = _core.ref(), _core.ref(), _core.ref()
    getattr(_c, fname)(xb, n, conf, _core.byref(est), _core.byref(lo), _core.byref(hi))
    return _core.Interval(est.value, lo.value, hi.value)


def median(x, conf=0.95):
    """Median with distribution-free confidence limits (order statistics)."""
    return _limits("Median", x, conf)


def pseudo_median(x, conf=0.95):
    """Hodges-Lehmann pseudo-median with confidence limits (n <= 255)."""
    return _limits("PseudoMedian", x, conf)


def median_var(x):
    """The medoid and the low and high medians."""
    xb, n = _core.doubles(x, "x")
    m, lo, hi = _core.ref(), _core.ref(), _core.ref()
    _c.MedianVar(xb, n, _core.byref(m), _core.byref(lo), _core.byref(hi))
    return MedianSpread(m.value, lo.value, hi.value)


def inter(x):
    """Quartiles q1 and q3 as medians of the halves."""
    xb, n = _core.doubles(x, "x")
    q1, q3 = _core.ref(), _core.ref()
    _c.Inter(xb, n, _core.byref(q1), _core.byref(q3))
    return Quartiles(q1.value, q3.value)


def inter_range(x):
    """Interquartile range q3 - q1."""
    xb, n = _core.doubles(x, "x")
    return _c.InterRange(xb, n)


def classes_optimal(x):
    """Smallest class count whose histogram the Kuiper test cannot tell from
    the data (n when none passes)."""
    xb, n = _core.doubles(x, "x")
    return _c.ClassesOptimal(xb, n)


def shimazaki_shinomoto(x):
    """Class count of smallest Shimazaki-Shinomoto cost, with the cost and the
    class width of every candidate m = 2 ... n-1 (empty lists for n < 3)."""
    xb, n = _core.doubles(x, "x")
    k = max(n - 2, 0)
    cost, width = _core.out_doubles(k), _core.out_doubles(k)
    m = _c.ShimazakiShinomoto(xb, n, cost, width)
    return ShimazakiShinomotoResult(m, cost[:k], width[:k])


_docs.attach(globals(), "location")
