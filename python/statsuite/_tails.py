"""The suite's own distributions (libtailprob), as the wrappers use them to
turn statistics into p-values."""
import math

from . import _core

_t = _core.Library("tailprob").addr


def _ok(*values):
    return all(v == v for v in values)


def normal_upper(z):
    """P(Z >= z)."""
    return 1.0 - _t.NormalDistribution(z) if _ok(z) else math.nan


def normal_two_sided(z):
    """P(|Z| >= |z|)."""
    return min(1.0, 2.0 * normal_upper(abs(z))) if _ok(z) else math.nan


def chi_square_upper(df, x):
    return _t.ChiSquareDistribution(df, x) if _ok(df, x) and df > 0 else math.nan


def f_upper(df1, df2, f):
    return _t.FDistribution(df1, df2, f) if _ok(df1, df2, f) and df1 > 0 and df2 > 0 \
        else math.nan


def t_lower(df, t):
    return _t.TDistribution(df, t) if _ok(df, t) and df > 0 else math.nan


def range_upper(q, k, nu):
    """P(Q >= q) of the studentized range (1 - the distribution function)."""
    if not _ok(q) or not (1 < k <= 32767 and 0 < nu <= 32767):
        return math.nan
    return 1.0 - _t.RangeStudentDistribution(q, k, nu)


def dunn_level(z, k):
    return _t.DunnDistribution(z, k) if _ok(z) and 1 < k <= 32767 else math.nan


def runs_lower(n1, n2, r):
    """Exact P(R <= r) of the number of runs."""
    return _t.InverseSerialDistribution(n1, n2, r)
