"""Aggregation of expert rankings and Thurstone scaling (libconsensus).

A judgement matrix is given as rows of objects, one column per expert."""
import collections

from . import _core, _docs, _tails
from ._results import Statistic

capi = _core.Library("consensus")
_c = capi.addr

KemenyMedianResult = collections.namedtuple("KemenyMedianResult", "expert ranking")
SingularVectors = collections.namedtuple("SingularVectors", "u v")

_MEANINGS = {
    -2: "a size below 1 (or, in thurstone27, A maps the iterate to zero)",
    -3: "no convergence",
}


def _judgements(X):
    return _core.matrix(X, "judgement matrix")


def mean_rank(X):
    """Consensus ranking of the objects by their rank sums."""
    xb, m, k = _judgements(X)
    out = _core.out_doubles(m)
    _core.check_status("MeanRank", _c.MeanRank(xb, m, k, out), _MEANINGS)
    return out[:m]


def concord(X) -> Statistic:
    """Kendall's coefficient of concordance W (tie-corrected) of m objects
    ranked by k experts; pvalue the upper tail of chi-square(m - 1) at
    k(m - 1)W, Friedman's statistic of the same rankings."""
    xb, m, k = _judgements(X)
    w = _c.Concord(xb, m, k)
    return Statistic(w, _tails.chi_square_upper(m - 1, k * (m - 1) * w), df=m - 1)


def kemeny_median(X):
    """The expert (0-based) whose ranking is the Kemeny median, and that ranking."""
    xb, m, k = _judgements(X)
    out = _core.out_doubles(m)
    expert = _core.check_status("KemenyMedian", _c.KemenyMedian(xb, m, k, out), _MEANINGS)
    return KemenyMedianResult(expert - 1, out[:m])


def kemeny_mean(X):
    """The strict ranking of smallest total Kemeny distance (exhaustive over
    m! rankings: keep m <= 10)."""
    xb, m, k = _judgements(X)
    out = _core.out_doubles(m)
    _core.check_status("KemenyMean", _c.KemenyMean(xb, m, k, out), _MEANINGS)
    return out[:m]


def thurstone(X):
    """First left (u) and right (v) singular vectors of X."""
    xb, m, n = _core.matrix(X, "X")
    u, v = _core.out_doubles(m), _core.out_doubles(n)
    _core.check_status("Thurstone", _c.Thurstone(xb, m, n, u, v), _MEANINGS)
    return SingularVectors(u[:m], v[:n])


def thurstone27(A):
    """Dominant unit eigenvector of the square matrix A by power iteration."""
    buf, n = _core.square(A, "A")
    x = _core.out_doubles(n)
    _core.check_status("Thurstone27", _c.Thurstone27(buf, n, x), _MEANINGS)
    return x[:n]


_docs.attach(globals(), "consensus")
