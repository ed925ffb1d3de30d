"""Singular value decomposition and polynomial moving-average weights
(libtrendfit).  Matrices are passed and returned as lists of rows."""
import collections

from . import _core, _docs

capi = _core.Library("trendfit")
_c = capi.addr

SVD = collections.namedtuple("SVD", "U S V singular_values")
SmoothingWeights = collections.namedtuple("SmoothingWeights", "G W")

_MEANINGS = {
    -2: "a matrix to be inverted is singular to 1e-6 (A rank-deficient), or an argument "
        "is outside its range",
    -3: "the eigen-decomposition did not converge",
}


def singular_value_decomposition(A):
    """A (m x n) = U S V^T: U (m x n), S (n x n, singular values decreasing on
    the diagonal), V (n x n) and the singular values as a list."""
    buf, m, n = _core.matrix(A, "A")
    U, S, V = _core.out_doubles(m * n), _core.out_doubles(n * n), _core.out_doubles(n * n)
    _core.check_status("SingularValueDecomposition",
                       _c.SingularValueDecomposition(buf, m, n, U, S, V), _MEANINGS)
    Srows = _core.to_rows(S, n, n)
    return SVD(_core.to_rows(U, m, n), Srows, _core.to_rows(V, n, n),
               [Srows[i][i] for i in range(n)])


def weights(h, d):
    """Least-squares weights of a degree-d polynomial on the 2h+1 points
    -h ... h: G = (X^T X)^-1 ((d+1) x (d+1)) and W = G X^T ((d+1) x (2h+1));
    row 0 of W smooths the centre of the window."""
    h, d = _core.as_short(h, "h"), _core.as_short(d, "d")
    c, n = d + 1, 2 * h + 1
    if c < 1 or n < 1:
        raise ValueError("h and d must not be negative")
    G, W = _core.out_doubles(c * c), _core.out_doubles(max(c * n, c * c))
    _core.check_status("Weights", _c.Weights(h, d, G, W), _MEANINGS)
    return SmoothingWeights(_core.to_rows(G, c, c), _core.to_rows(W, c, n))


_docs.attach(globals(), "trendfit")
