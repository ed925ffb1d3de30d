"""Correlation and association coefficients, correlation and similarity
matrices and canonical correlation analysis (libassoc).

Data matrices are given as rows of observations (one column per variable);
for gower the rows are the objects.  Matrices come back as 2-D NumPy arrays.
The coefficients come back as `Statistic` floats with `.pvalue` for
`alternative` ('greater': positive association): t on n - 2 df for
pearson, spearman and point, the tie-corrected normal approximation for
kendall (its tie counts taken on a helper thread while C computes tau,
or on first access of `.pvalue` for short samples).  nan_policy='omit' drops the pairs where either value is NaN."""
import collections
import concurrent.futures
import math
import os
import threading

import numpy as np

from . import _core, _docs, _tails
from ._core import ArrayLike, MatrixLike
from ._results import Statistic, _result, from_signed_level, with_pvalue

capi = _core.Library("assoc")
_c = capi.addr

CanonicalResult = _result("CanonicalResult", "r B A chi2 df")

_MEANINGS = {
    -2: "the coefficient or matrix is undefined, singular or not positive definite "
        "for the data",
    -3: "an unsupported kind code, or no convergence",
}
_CCA_MEANINGS = {
    -2: "Rxx is singular to 1e-6, Ryy is not positive definite, or an eigenvalue is "
        "not inside (0, 1)",
    -3: "the eigen-decomposition did not converge",
}
_AUTOMAT_MEANINGS = {
    -2: "a dichotomous variable has a single category",
    -3: "an unsupported kind code",
}
_GOWER_MEANINGS = {
    -2: "a pair of objects has no counted variable",
    -3: "an unsupported kind code",
}


def _pair(x, y, nan_policy="propagate"):
    xa, n, ya = _core.paired(x, y, nan_policy)
    return xa, ya, n


def _addresses(xa, ya, n):
    return xa.ctypes.data, ya.ctypes.data, n


def _t_pvalue(r, n, alternative):
    """p-value of a correlation r of n pairs by t = r sqrt((n - 2)/(1 - r^2))
    on n - 2 df."""
    if r != r or n < 3:
        return math.nan
    if abs(r) >= 1.0:
        t = math.copysign(math.inf, r)
        level = 1.0 if r > 0 else 0.0
    else:
        t = r * math.sqrt((n - 2) / ((1.0 - r) * (1.0 + r)))
        level = _tails.t_lower(n - 2, t)
    return from_signed_level(level, alternative)


def _coefficient(fname, x, y, alternative, nan_policy, meanings=None, status=True):
    _core.check_alternative(alternative)
    xa, ya, n = _pair(x, y, nan_policy)
    if status:
        out = _core.Out()
        _core.check_status(fname, getattr(_c, fname)(*_addresses(xa, ya, n), out.base),
                           meanings or _MEANINGS)
        r = out[0]
    else:
        r = getattr(_c, fname)(*_addresses(xa, ya, n))
    return r, xa, ya, n


def cov(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> float:
    """Sample covariance (divisor n - 1)."""
    return _c.Cov(*_addresses(*_pair(x, y, nan_policy)))


def pearson(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
            nan_policy: str = "propagate") -> Statistic:
    """Product-moment correlation; pvalue by t on n - 2 df."""
    r, _, _, n = _coefficient("Pearson", x, y, alternative, nan_policy, status=False)
    return Statistic(r, _t_pvalue(r, n, alternative), alternative, df=n - 2)


def spearman(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
             nan_policy: str = "propagate") -> Statistic:
    """Spearman's rank correlation with the tie terms; pvalue by t on n - 2
    df (as SciPy's spearmanr)."""
    rho, _, _, n = _coefficient("Spearman", x, y, alternative, nan_policy)
    return Statistic(rho, _t_pvalue(rho, n, alternative), alternative, df=n - 2)


# Multiplicative hashing: the top bits of a value's bits times an odd
# constant; each round that leaves values colliding uses the next constant.
_HASH_MULTIPLIERS = (np.uint64(0x9E3779B97F4A7C15), np.uint64(0xC2B2AE3D27D4EB4F),
                     np.uint64(0x165667B19E3779F9))
_scratch = threading.local()


def _hash_scratch(n, bits):
    """Per-thread buffers of the hashing rounds, kept from call to call:
    fresh arrays of this size cost more in page faults than the work."""
    s = getattr(_scratch, "buffers", None)
    if s is None or len(s[0]) < n or len(s[4]) < (1 << bits):
        s = _scratch.buffers = (np.empty(n, np.uint64), np.empty(n, np.uint64),
                                np.empty(n, bool), np.empty(n, np.float64),
                                np.empty(1 << bits, np.uint64))
    return s[0][:n], s[1][:n], s[2][:n], s[3][:n], s[4]


def _hashed_groups(key, multiplier):
    """One hashing round over the value bits `key`: equal values share a
    bucket of a table of 2n to 4n, and the values equal to the one stored in
    their bucket are counted by bucket.  Returns those counts and the keys
    of the values that met another value in their bucket (whole groups)."""
    n = len(key)
    bits = n.bit_length() + 1
    bucket, stored_here, hit, _, stored = _hash_scratch(n, bits)
    np.multiply(key, multiplier, out=bucket)
    np.right_shift(bucket, np.uint64(64 - bits), out=bucket)
    bucket = bucket.view(np.intp)
    stored[bucket] = key  # one of the values of each bucket
    np.take(stored, bucket, out=stored_here)
    np.equal(key, stored_here, out=hit)
    if hit.all():
        return np.bincount(bucket), key[:0]
    return np.bincount(bucket[hit]), key[~hit]


def _tie_sizes(a):
    """Sizes t > 1 of the groups of equal values of a, in no particular
    order: hashing rounds where np.unique would sort, np.unique for what
    still collides after them (and for data holding NaN)."""
    n = len(a)
    if n >= 2:
        values = np.add(a, 0.0, out=_hash_scratch(n, n.bit_length() + 1)[3])  # -0.0 joins 0.0
    if n < 2 or np.isnan(values).any():
        _, t = np.unique(a, return_counts=True)
        return t[t > 1]
    key = values.view(np.uint64)
    sizes = []
    for multiplier in _HASH_MULTIPLIERS:
        if len(key) < 2:
            break
        counts, key = _hashed_groups(key, multiplier)
        sizes.append(counts[counts > 1])
    else:
        _, t = np.unique(key, return_counts=True)
        sizes.append(t[t > 1])
    return np.concatenate(sizes)


def _ties(a):
    """Tie sums of one variable: sum t(t-1)/2, t(t-1)(t-2), t(t-1)(2t+5)
    (whole numbers below 2^53, so exact in any order)."""
    t = _tie_sizes(a).astype(np.float64)
    return (t * (t - 1) / 2).sum(), (t * (t - 1) * (t - 2)).sum(), (t * (t - 1) * (2 * t + 5)).sum()


def _both_ties(xa, ya):
    return _ties(xa), _ties(ya)


def _kendall_pvalue(tau, n, ties, alternative):
    """ties() gives the tie sums of x and of y."""
    if tau != tau or n < 3:
        return math.nan
    (xt, x0, x1), (yt, y0, y1) = ties()
    pairs = n * (n - 1) / 2
    s = tau * math.sqrt((pairs - xt) * (pairs - yt))  # concordant minus discordant
    m = n * (n - 1.0)
    var = (m * (2 * n + 5) - x1 - y1) / 18 + 2 * xt * yt / m + x0 * y0 / (9 * m * (n - 2))
    if var <= 0:
        return math.nan
    z = s / math.sqrt(var)
    return from_signed_level(1.0 - _tails.normal_upper(z), alternative)


# From this many pairs on, kendall hands the tie counts of its p-value to a
# helper thread while the C function computes tau (both mostly without the
# GIL); for fewer the hand-over costs more than it saves.
_OVERLAPPED_TIES = 2000
_helper = None  # (process id, executor)
_helper_lock = threading.Lock()


def _tie_helper():
    """The one helper thread of this process (a forked child starts its own)."""
    global _helper
    with _helper_lock:
        if _helper is None or _helper[0] != os.getpid():
            _helper = (os.getpid(), concurrent.futures.ThreadPoolExecutor(
                1, thread_name_prefix="statsuite-ties"))
        return _helper[1]


def kendall(x: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
            nan_policy: str = "propagate") -> Statistic:
    """Kendall's tau-b; pvalue by the normal approximation with the tie
    terms in the variance (as SciPy's kendalltau with method='asymptotic').
    For long samples the tie counts are taken on a helper thread while C
    computes tau; for short ones, or when the helper is busy, when the
    pvalue is first asked for."""
    _core.check_alternative(alternative)
    xa, ya, n = _pair(x, y, nan_policy)
    early = _tie_helper().submit(_both_ties, xa, ya) if n >= _OVERLAPPED_TIES else None
    out = _core.Out()
    _core.check_status("Kendall", _c.Kendall(*_addresses(xa, ya, n), out.base), _MEANINGS)
    tau = out[0]

    def ties():
        if early is None or early.cancel():  # not started: count here
            return _both_ties(xa, ya)
        return early.result()

    return Statistic(tau, lambda: _kendall_pvalue(tau, n, ties, alternative), alternative)


def fechner(x: ArrayLike, y: ArrayLike, nan_policy: str = "propagate") -> float:
    """Fechner's sign-agreement coefficient."""
    return _c.Fechner(*_addresses(*_pair(x, y, nan_policy)))


def point(b: ArrayLike, y: ArrayLike, alternative: str = "two-sided",
          nan_policy: str = "propagate") -> Statistic:
    """Point-biserial coefficient of the dichotomous b against y; pvalue by t
    on n - 2 df."""
    r, _, _, n = _coefficient("Point", b, y, alternative, nan_policy,
                              {-2: "b holds a single category"})
    return Statistic(r, _t_pvalue(r, n, alternative), alternative, df=n - 2)


def bravais(x, y):
    """Coefficient of the zero/non-zero counts of x and y."""
    xb, nx, yb, ny = _core.two_samples(x, y, pooled=False)
    return _c.Bravais(xb, nx, yb, ny)


def rao(x, y):
    """Number of zero elements of x over len(x) + len(y)."""
    xb, nx, yb, ny = _core.two_samples(x, y, pooled=False)
    return _c.Rao(xb, nx, yb, ny)


def automat(X, kinds):
    """Correlation matrix of variables of mixed kinds (0 quantitative,
    1 ordinal, 2 dichotomous)."""
    xb, n, k = _core.matrix(X, "X")
    kb, nk = _core.shorts(kinds, "kinds")
    _core.same_length(k, nk, "variables and kinds")
    R = _core.out_doubles(k * k)
    _core.check_status("Automat", _c.Automat(xb, k, n, kb, R), _AUTOMAT_MEANINGS)
    return _core.to_rows(R, k, k)


def gower(objects, kinds):
    """Gower's similarity matrix of the objects (one row per object, one
    column per variable, kinds 0 quantitative, 1 nominal, 2 dichotomous)."""
    obj, n, p = _core.matrix(objects, "objects")
    xb = np.ascontiguousarray(obj)  # by rows: the variables-by-objects matrix by columns
    kb, nk = _core.shorts(kinds, "kinds")
    _core.same_length(p, nk, "variables and kinds")
    S = _core.out_doubles(n * n)
    _core.check_status("Gower", _c.Gower(xb, n, p, kb, S), _GOWER_MEANINGS)
    return _core.to_rows(S, n, n)


def krauth(A):
    """Determinant of the square matrix A (Crout, no pivoting)."""
    buf, n = _core.square(A, "A")
    return _c.Krauth(buf.copy(order="F"), n)  # works in place


def gram(A):
    """True when the symmetric A can be a Gram matrix, False when it cannot."""
    buf, n = _core.square(A, "A")
    status = _c.Gram(buf, n)
    if status == -2:
        return False
    _core.check_status("Gram", status, _MEANINGS)
    return True


def canonical_correlation_analysis(X, Y, coefficient=0):
    """Canonical correlations r of X (n x p) against Y (n x q, q <= p), the
    weights B (q x q) and A (p x q), Bartlett's chi2 and its df (refer chi2 to
    the upper chi-square tail)."""
    xb, n, p = _core.matrix(X, "X")
    yb, ny, q = _core.matrix(Y, "Y")
    _core.same_length(n, ny, "observations of X and Y")
    # The C function leaves these limits to its caller.
    if n < 2:
        raise ValueError("canonical correlation analysis needs at least 2 observations")
    if not 1 <= q <= p:
        raise ValueError("Y needs 1 to %d variables (those of X), not %d" % (p, q))
    if p > 181:
        raise ValueError("X has %d variables, more than 181" % p)
    r, B, A = _core.out_doubles(q), _core.out_doubles(q * q), _core.out_doubles(p * q)
    chi2, df = _core.out_doubles(q), _core.out_doubles(q)
    status = _c.CanonicalCorrelationAnalysis(xb, yb, p, q, n, coefficient, r, B, A, chi2, df)
    _core.check_status("CanonicalCorrelationAnalysis", status, _CCA_MEANINGS)
    return CanonicalResult(r[:q], _core.to_rows(B, q, q), _core.to_rows(A, p, q),
                           chi2[:q], df[:q])


_docs.attach(globals(), "assoc")
