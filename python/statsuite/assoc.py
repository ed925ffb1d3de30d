"""Correlation and association coefficients, correlation and similarity
matrices and canonical correlation analysis (libassoc).

Data matrices are given as rows of observations (one column per variable);
for gower the rows are the objects.  Matrices come back as lists of rows."""
import collections

from . import _core

capi = _core.Library("assoc")

CanonicalResult = collections.namedtuple("CanonicalResult", "r B A chi2 df")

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


def _pair(x, y):
    xb, n, yb = _core.paired(x, y)
    return xb, yb, n


def cov(x, y):
    """Sample covariance (divisor n - 1)."""
    return capi.Cov(*_pair(x, y))


def pearson(x, y):
    """Product-moment correlation."""
    return capi.Pearson(*_pair(x, y))


def spearman(x, y):
    """Spearman's rank correlation with the tie terms."""
    rho = _core.ref()
    _core.check_status("Spearman", capi.Spearman(*_pair(x, y), _core.byref(rho)), _MEANINGS)
    return rho.value


def kendall(x, y):
    """Kendall's tau-b."""
    tau = _core.ref()
    _core.check_status("Kendall", capi.Kendall(*_pair(x, y), _core.byref(tau)), _MEANINGS)
    return tau.value


def fechner(x, y):
    """Fechner's sign-agreement coefficient."""
    return capi.Fechner(*_pair(x, y))


def point(b, y):
    """Point-biserial coefficient of the dichotomous b against y."""
    r = _core.ref()
    _core.check_status("Point", capi.Point(*_pair(b, y), _core.byref(r)),
                       {-2: "b holds a single category"})
    return r.value


def bravais(x, y):
    """Coefficient of the zero/non-zero counts of x and y."""
    xb, nx, yb, ny = _core.two_samples(x, y, pooled=False)
    return capi.Bravais(xb, nx, yb, ny)


def rao(x, y):
    """Number of zero elements of x over len(x) + len(y)."""
    xb, nx, yb, ny = _core.two_samples(x, y, pooled=False)
    return capi.Rao(xb, nx, yb, ny)


def automat(X, kinds):
    """Correlation matrix of variables of mixed kinds (0 quantitative,
    1 ordinal, 2 dichotomous)."""
    xb, n, k = _core.matrix(X, "X")
    kb, nk = _core.shorts(kinds, "kinds")
    _core.same_length(k, nk, "variables and kinds")
    R = _core.out_doubles(k * k)
    _core.check_status("Automat", capi.Automat(xb, k, n, kb, R), _AUTOMAT_MEANINGS)
    return _core.to_rows(R, k, k)


def gower(objects, kinds):
    """Gower's similarity matrix of the objects (one row per object, one
    column per variable, kinds 0 quantitative, 1 nominal, 2 dichotomous)."""
    rows = [list(r) for r in objects]
    xb, p, n = _core.matrix(list(zip(*rows)) if rows else [], "objects")
    kb, nk = _core.shorts(kinds, "kinds")
    _core.same_length(p, nk, "variables and kinds")
    S = _core.out_doubles(n * n)
    _core.check_status("Gower", capi.Gower(xb, n, p, kb, S), _GOWER_MEANINGS)
    return _core.to_rows(S, n, n)


def krauth(A):
    """Determinant of the square matrix A (Crout, no pivoting)."""
    buf, n = _core.square(A, "A")
    return capi.Krauth(buf, n)


def gram(A):
    """True when the symmetric A can be a Gram matrix, False when it cannot."""
    buf, n = _core.square(A, "A")
    status = capi.Gram(buf, n)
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
    status = capi.CanonicalCorrelationAnalysis(xb, yb, p, q, n, coefficient, r, B, A, chi2, df)
    _core.check_status("CanonicalCorrelationAnalysis", status, _CCA_MEANINGS)
    return CanonicalResult(list(r[:q]), _core.to_rows(B, q, q), _core.to_rows(A, p, q),
                           list(chi2[:q]), list(df[:q]))
