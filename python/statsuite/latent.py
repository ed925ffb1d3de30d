"""Factor analysis (liblatent): reduced correlation matrices, principal
factors, explained variance, Varimax rotation and maximum-likelihood
loadings.  Matrices are passed and returned as lists of rows; loadings have
one row per variable and one column per factor."""
import collections
import ctypes

from . import _core, _docs

capi = _core.Library("latent")
_c = capi.addr

Factors = collections.namedtuple("Factors", "loadings factors all_columns")
MLFactors = collections.namedtuple("MLFactors", "loadings factors communalities")

_MEANINGS = {
    -2: "an argument or quantity outside its valid range (a count below 1, a matrix "
        "over 32,767 elements, a singular matrix)",
    -3: "an iteration limit was reached",
}


def reduction(R, method=2):
    """R with its diagonal replaced by communality estimates (method 0 none,
    1 largest |r|, 2 squared multiple correlation, 3 mean |r|, other triads)."""
    buf, n = _core.square(R, "R")
    Rr = _core.out_doubles(n * n)
    _core.check_status("Reduction", _c.Reduction(buf, Rr, n, _core.as_short(method, "method")),
                       _MEANINGS)
    return _core.to_rows(Rr, n, n)


def principal_factor(R):
    """Principal factors: the loadings of the non-negative eigenvalues
    (n x factors), their number, and all n columns as PrincipalFactor wrote
    them (loadings, then the unscaled eigenvectors of negative eigenvalues)."""
    buf, n = _core.square(R, "R")
    F = _core.out_doubles(n * n)
    nf = ctypes.c_short(0)
    _core.check_status("PrincipalFactor", _c.PrincipalFactor(buf, n, F, ctypes.byref(nf)),
                       _MEANINGS)
    full = _core.to_rows(F, n, n)
    return Factors([row[:nf.value] for row in full], nf.value, full)


def percent_of_variance(R, loadings):
    """Percentage of the total variance (trace of R) explained by each factor."""
    rbuf, n = _core.square(R, "R")
    fbuf, nl, nf = _core.matrix(loadings, "loadings")
    _core.same_length(n, nl, "rows of R and of the loadings")
    pct = _core.out_doubles(nf)
    _c.PercentOfVariance(rbuf, n, fbuf, pct, nf)
    return pct[:nf]


def varimax(loadings):
    """Varimax-rotated loadings (Kaiser's normalisation)."""
    buf, n, m = _core.matrix(loadings, "loadings")
    buf = buf.copy(order="F")  # rotated in place
    _core.check_status("Varimax", _c.Varimax(buf, n, m), _MEANINGS)
    return _core.to_rows(buf, n, m)


def maximum_likelihood(R, k=0):
    """Maximum-likelihood loadings of k factors (k outside 0 < k < m0: all m0
    factors of non-negative eigenvalues) and the communalities."""
    buf, n = _core.square(R, "R")
    F, h = _core.out_doubles(n * n), _core.out_doubles(n)
    nf = ctypes.c_short(0)
    status = _c.MaximumLikelihood(buf, n, F, h, _core.as_short(k, "k"), ctypes.byref(nf))
    _core.check_status("MaximumLikelihood", status, _MEANINGS)
    return MLFactors([row[:nf.value] for row in _core.to_rows(F, n, n)], nf.value,
                     h[:n])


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


def vector_sum(x):
    """Sum of x in index order."""
    xb, n = _core.doubles(x, "x")
    return _c.VectorSum(xb, n)


_docs.attach(globals(), "latent")
