"""Analysis of variance, homogeneity of variances, k-sample rank tests,
multiple comparisons and multivariate two-sample tests (libgroupcomp).

Every function returns a statistic only; its docstring names the reference
distribution.  Layouts: `groups` is a sequence of samples (one per group);
`table` is a two-way layout given as rows (blocks) of treatment values; the
multivariate tests take two data matrices as rows (observations) of p
variables.  Pairwise results list the pairs (0,1), (0,2), ..., (k-2,k-1)."""
import collections
import ctypes

from . import _core

capi = _core.Library("groupcomp")

Pairwise = collections.namedtuple("Pairwise", "pairs statistics")
TwoWayF = collections.namedtuple("TwoWayF", "f_columns f_rows")
PagesTest = collections.namedtuple("PagesTest", "z L")
TwoWayPairwise = collections.namedtuple("TwoWayPairwise", "rows columns")
DuncanResult = collections.namedtuple("DuncanResult", "pairs statistics steps")

_MEANINGS = {
    -2: "the residual mean square is below 1e-6 (no variation within the groups) "
        "or the sizes are outside the limits",
}


def _pairs(k):
    return [(i, j) for i in range(k) for j in range(i + 1, k)]


def _grouped(fname, groups):
    x, s, k = _core.grouped(groups)
    return getattr(capi, fname)(x, s, k)


def _table(table):
    x, b, t = _core.matrix(table, "table")
    return x, _core.as_short(b, "blocks"), _core.as_short(t, "treatments")


def anova(groups):
    """One-way ANOVA F; refer to F(k - 1, N - k)."""
    return _grouped("ANOVA", groups)


def bartlett(groups):
    """Bartlett's statistic; refer to chi-square(k - 1)."""
    return _grouped("Bartlett", groups)


def levene(groups):
    """Levene's F of the absolute deviations; refer to F(k - 1, N - k)."""
    return _grouped("Levene", groups)


def cochrane_g(groups):
    """Cochran's ratio of the largest variance to their sum (equal sizes)."""
    x, n, k = _core.balanced(groups)
    return capi.CochraneG(x, n, k)


def manova(table):
    """Two-way ANOVA without replication: F of the columns (treatments) and
    of the rows (blocks)."""
    x, b, t = _table(table)
    fc, fr = _core.ref(), _core.ref()
    _core.check_status("MANOVA", capi.MANOVA(x, b, t, _core.byref(fc), _core.byref(fr)),
                       _MEANINGS)
    return TwoWayF(fc.value, fr.value)


def kruskal_wallis(groups):
    """Kruskal-Wallis H; refer to chi-square(k - 1)."""
    return _grouped("KruskalWallis", groups)


def jonckheere_terpstra(groups):
    """Jonckheere-Terpstra normal score (upper tail of the normal)."""
    return _grouped("JonckheereTerpstra", groups)


def friedman(table):
    """Friedman's statistic of blocks x treatments; refer to chi-square(t - 1)."""
    x, b, t = _table(table)
    return capi.Friedman(x, b, t)


def page(table):
    """Page's test: the normal score z and the statistic L."""
    x, b, t = _table(table)
    L = _core.ref()
    z = capi.Page(x, b, t, _core.byref(L))
    return PagesTest(z, L.value)


def cochrane_q(table):
    """Cochran's Q of 0/1 responses (subjects x treatments); chi-square(t - 1)."""
    x, b, t = _table(table)
    return capi.CochraneQ(x, b, t)


def scheffe(groups):
    """Scheffe's pairwise statistics of the group means."""
    x, s, k = _core.grouped(groups)
    out = _core.out_doubles(k * (k - 1) // 2)
    _core.check_status("Scheffe", capi.Scheffe(x, s, k, out), _MEANINGS)
    return Pairwise(_pairs(k), list(out[:k * (k - 1) // 2]))


def scheffe_pair(table):
    """Pairwise F values of the rows and of the columns of a two-way layout."""
    x, b, t = _table(table)
    rows, cols = _core.out_doubles(b * (b - 1) // 2), _core.out_doubles(t * (t - 1) // 2)
    _core.check_status("ScheffePair", capi.ScheffePair(x, b, t, rows, cols), _MEANINGS)
    return TwoWayPairwise(Pairwise(_pairs(b), list(rows[:b * (b - 1) // 2])),
                          Pairwise(_pairs(t), list(cols[:t * (t - 1) // 2])))


def dunn(groups):
    """Dunn's z values of the pairwise differences of mean ranks (NaN for a
    pair with an empty group)."""
    x, s, k = _core.grouped(groups)
    npairs = k * (k - 1) // 2
    out = _core.out_doubles(npairs)
    _core.check_status("Dunn", capi.Dunn(x, s, k, out), _MEANINGS)
    return Pairwise(_pairs(k), list(out[:npairs]))


def tukey(groups):
    """Tukey's studentized ranges of the pairs (equal group sizes)."""
    x, n, k = _core.balanced(groups)
    npairs = k * (k - 1) // 2
    out = _core.out_doubles(npairs)
    _core.check_status("Tukey", capi.Tukey(x, n, k, out), _MEANINGS)
    return Pairwise(_pairs(k), list(out[:npairs]))


def duncan(groups):
    """Duncan's range statistics and the step counts of the pairs."""
    x, s, k = _core.grouped(groups)
    npairs = k * (k - 1) // 2
    out = _core.out_doubles(npairs)
    steps = _core.out_ints(ctypes.c_short, npairs)
    _core.check_status("Duncan", capi.Duncan(x, s, k, out, steps), _MEANINGS)
    return DuncanResult(_pairs(k), list(out[:npairs]), list(steps[:npairs]))


def _multivariate(fname, X1, X2):
    a, n1, p1 = _core.matrix(X1, "X1")
    b, n2, p2 = _core.matrix(X2, "X2")
    _core.same_length(p1, p2, "variables of X1 and X2")
    _core.check_count(n1 + n2, "pooled observations")
    return getattr(capi, fname)(a, b, n1, n2, p1)


def kullback(X1, X2):
    """Kullback's statistic for equal covariance matrices; chi-square(p(p+1)/2)."""
    return _multivariate("Kullback", X1, X2)


def hotelling(X1, X2):
    """Hotelling's T^2 for equal mean vectors."""
    return _multivariate("Hotelling", X1, X2)


def james_sue(X1, X2):
    """James' statistic for equal means with separate covariance matrices."""
    return _multivariate("JamesSue", X1, X2)


def puri_sen_tamura(X1, X2):
    """Puri-Sen-Tamura rank statistic of location."""
    return _multivariate("PuriSenTamura", X1, X2)


def puri_sen(X1, X2):
    """Puri-Sen statistic on the squared centred rank scores."""
    return _multivariate("PuriSen", X1, X2)
