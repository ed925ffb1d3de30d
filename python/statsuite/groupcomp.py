"""Analysis of variance, homogeneity of variances, k-sample rank tests,
multiple comparisons and multivariate two-sample tests (libgroupcomp).

The C functions return a statistic only; the wrappers return it as a
`Statistic` (a float, as before, with `.pvalue` and `.df` from the reference
distribution the header names, computed with libtailprob).  Layouts:
`groups` is a sequence of samples (one per group; the columns of a 2-D
array); `table` is a two-way layout given as rows (blocks) of treatment
values; the multivariate tests take two data matrices as rows
(observations) of p variables.  Pairwise results list the pairs (0,1),
(0,2), ..., (k-2,k-1) and carry `pvalue` per pair where a reference
distribution exists."""
import collections

import numpy as np

from . import _core, _docs, _tails
from ._core import ArrayLike, MatrixLike
from ._results import Statistic, _result, from_upper_tail, with_pvalue

capi = _core.Library("groupcomp")
_c = capi.addr

Pairwise = _result("Pairwise", "pairs statistics")
TwoWayF = _result("TwoWayF", "f_columns f_rows")
PagesTest = _result("PagesTest", "z L")
TwoWayPairwise = collections.namedtuple("TwoWayPairwise", "rows columns")
DuncanResult = collections.namedtuple("DuncanResult", "pairs statistics steps")

_MEANINGS = {
    -2: "the residual mean square is below 1e-6 (no variation within the groups) "
        "or the sizes are outside the limits",
}
Groups = "Sequence[ArrayLike]"


def _pairs(k):
    return [(i, j) for i in range(k) for j in range(i + 1, k)]


def _grouped(fname, groups, nan_policy):
    x, s, k = _core.grouped(groups, nan_policy=nan_policy)
    return getattr(_c, fname)(x.ctypes.data, s.ctypes.data, k), x.shape[0], k


def _table(table, nan_policy="propagate"):
    x, b, t = _core.matrix(table, "table", nan_policy=nan_policy)
    return x, _core.as_short(b, "blocks"), _core.as_short(t, "treatments")


def anova(groups: Groups, nan_policy: str = "propagate") -> Statistic:
    """One-way ANOVA F; pvalue the upper tail of F(k - 1, N - k)."""
    f, n, k = _grouped("ANOVA", groups, nan_policy)
    return Statistic(f, _tails.f_upper(k - 1, n - k, f), df=(k - 1, n - k))


def bartlett(groups: Groups, nan_policy: str = "propagate") -> Statistic:
    """Bartlett's statistic; pvalue the upper tail of chi-square(k - 1)."""
    b, _, k = _grouped("Bartlett", groups, nan_policy)
    return Statistic(b, _tails.chi_square_upper(k - 1, b), df=k - 1)


def levene(groups: Groups, nan_policy: str = "propagate") -> Statistic:
    """Levene's F of the absolute deviations; pvalue the upper tail of
    F(k - 1, N - k)."""
    f, n, k = _grouped("Levene", groups, nan_policy)
    return Statistic(f, _tails.f_upper(k - 1, n - k, f), df=(k - 1, n - k))


def cochrane_g(groups: Groups, nan_policy: str = "propagate") -> Statistic:
    """Cochran's ratio g of the largest variance to their sum (equal sizes n);
    pvalue the Bonferroni bound k P(F >= (k - 1) g / (1 - g)) on n - 1 and
    (k - 1)(n - 1) df, at most 1."""
    x, n, k = _core.balanced(groups, nan_policy=nan_policy)
    g = _c.CochraneG(x.ctypes.data, n, k)
    p = np.nan
    if g == g and 0 < g < 1 and k > 1 and n > 1:
        p = min(1.0, k * _tails.f_upper(n - 1, (k - 1) * (n - 1), (k - 1) * g / (1 - g)))
    elif g == 1:
        p = 0.0
    return Statistic(g, p)


def manova(table: MatrixLike, nan_policy: str = "propagate") -> TwoWayF:
    """Two-way ANOVA without replication: F of the columns (treatments) and
    of the rows (blocks); pvalue_columns and pvalue_rows the upper tails of
    F(t - 1, (b - 1)(t - 1)) and F(b - 1, (b - 1)(t - 1))."""
    x, b, t = _table(table, nan_policy)
    out = _core.Out(2)
    _core.check_status("MANOVA", _c.MANOVA(x.ctypes.data, b, t, out.at(0), out.at(1)),
                       _MEANINGS)
    r = TwoWayF(out[0], out[1])
    dfe = (b - 1) * (t - 1)
    pc, pr = _tails.f_upper(t - 1, dfe, r.f_columns), _tails.f_upper(b - 1, dfe, r.f_rows)
    return with_pvalue(r, pc, pvalue_columns=pc, pvalue_rows=pr)


def kruskal_wallis(groups: Groups, nan_policy: str = "propagate") -> Statistic:
    """Kruskal-Wallis H; pvalue the upper tail of chi-square(k - 1)."""
    h, _, k = _grouped("KruskalWallis", groups, nan_policy)
    return Statistic(h, _tails.chi_square_upper(k - 1, h), df=k - 1)


def jonckheere_terpstra(groups: Groups, alternative: str = "two-sided",
                        nan_policy: str = "propagate") -> Statistic:
    """Jonckheere-Terpstra normal score z; pvalue from the normal
    distribution ('greater': values increasing with the group order)."""
    _core.check_alternative(alternative)
    z, _, _ = _grouped("JonckheereTerpstra", groups, nan_policy)
    return Statistic(z, from_upper_tail(_tails.normal_upper(z), alternative), alternative)


def friedman(table: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """Friedman's statistic of blocks x treatments; pvalue the upper tail of
    chi-square(t - 1).  nan_policy='omit' drops the blocks holding a NaN."""
    x, b, t = _table(table, nan_policy)
    s = _c.Friedman(x.ctypes.data, b, t)
    return Statistic(s, _tails.chi_square_upper(t - 1, s), df=t - 1)


def page(table: MatrixLike, alternative: str = "two-sided",
         nan_policy: str = "propagate") -> PagesTest:
    """Page's test: the normal score z and the statistic L; pvalue from the
    normal distribution ('greater': values increasing from the first
    treatment to the last, which gives a negative z)."""
    _core.check_alternative(alternative)
    x, b, t = _table(table, nan_policy)
    out = _core.Out()
    z = _c.Page(x.ctypes.data, b, t, out.base)
    p = from_upper_tail(_tails.normal_upper(z), alternative, greater_is_upper=False)
    return with_pvalue(PagesTest(z, out[0]), p, alternative)


def cochrane_q(table: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """Cochran's Q of 0/1 responses (subjects x treatments); pvalue the upper
    tail of chi-square(t - 1)."""
    x, b, t = _table(table, nan_policy)
    q = _c.CochraneQ(x.ctypes.data, b, t)
    return Statistic(q, _tails.chi_square_upper(t - 1, q), df=t - 1)


def _pairwise_out(fname, groups, nan_policy, steps=False):
    x, s, k = _core.grouped(groups, nan_policy=nan_policy)
    npairs = k * (k - 1) // 2
    out = _core.out_doubles(npairs)
    args = [x.ctypes.data, s.ctypes.data, k, out.ctypes.data]
    st = None
    if steps:
        st = _core.out_ints(np.int16, npairs)
        args.append(st.ctypes.data)
    _core.check_status(fname, getattr(_c, fname)(*args), _MEANINGS)
    return out[:npairs], st, x.shape[0], k


def scheffe(groups: Groups, nan_policy: str = "propagate") -> Pairwise:
    """Scheffe's pairwise statistics S of the group means; pvalue per pair
    the upper tail of F(k - 1, N - k) at S^2 / (k - 1)."""
    out, _, n, k = _pairwise_out("Scheffe", groups, nan_policy)
    p = np.array([_tails.f_upper(k - 1, n - k, s * s / (k - 1)) for s in out])
    return with_pvalue(Pairwise(_pairs(k), out), p)


def scheffe_pair(table: MatrixLike, nan_policy: str = "propagate") -> TwoWayPairwise:
    """Pairwise F values of the rows and of the columns of a two-way layout."""
    x, b, t = _table(table, nan_policy)
    rows, cols = _core.out_doubles(b * (b - 1) // 2), _core.out_doubles(t * (t - 1) // 2)
    _core.check_status("ScheffePair", _c.ScheffePair(x.ctypes.data, b, t, rows.ctypes.data,
                                                     cols.ctypes.data), _MEANINGS)
    return TwoWayPairwise(Pairwise(_pairs(b), rows[:b * (b - 1) // 2]),
                          Pairwise(_pairs(t), cols[:t * (t - 1) // 2]))


def dunn(groups: Groups, nan_policy: str = "propagate") -> Pairwise:
    """Dunn's z values of the pairwise differences of mean ranks (NaN for a
    pair with an empty group); pvalue per pair the family-wise level of the
    tailprob library's Dunn distribution for k groups."""
    out, _, _, k = _pairwise_out("Dunn", groups, nan_policy)
    return with_pvalue(Pairwise(_pairs(k), out), np.array([_tails.dunn_level(z, k) for z in out]))


def tukey(groups: Groups, nan_policy: str = "propagate") -> Pairwise:
    """Tukey's studentized ranges of the pairs (equal group sizes n); pvalue
    per pair the upper tail of the studentized range for k means on k(n - 1)
    df."""
    x, n, k = _core.balanced(groups, nan_policy=nan_policy)
    npairs = k * (k - 1) // 2
    out = _core.out_doubles(npairs)
    _core.check_status("Tukey", _c.Tukey(x.ctypes.data, n, k, out.ctypes.data), _MEANINGS)
    out = out[:npairs]
    p = np.array([_tails.range_upper(q, k, k * (n - 1)) for q in out])
    return with_pvalue(Pairwise(_pairs(k), out), p, df=k * (n - 1))


def duncan(groups: Groups, nan_policy: str = "propagate") -> DuncanResult:
    """Duncan's range statistics and the step counts of the pairs."""
    out, steps, _, k = _pairwise_out("Duncan", groups, nan_policy, steps=True)
    return DuncanResult(_pairs(k), out, steps[:k * (k - 1) // 2])


def _multivariate(fname, X1, X2, nan_policy):
    a, n1, p1 = _core.matrix(X1, "X1", nan_policy=nan_policy)
    b, n2, p2 = _core.matrix(X2, "X2", nan_policy=nan_policy)
    _core.same_length(p1, p2, "variables of X1 and X2")
    _core.check_count(n1 + n2, "pooled observations")
    return getattr(_c, fname)(a.ctypes.data, b.ctypes.data, n1, n2, p1), n1, n2, p1


def kullback(X1: MatrixLike, X2: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """Kullback's statistic for equal covariance matrices; pvalue the upper
    tail of chi-square(p(p+1)/2)."""
    s, _, _, p = _multivariate("Kullback", X1, X2, nan_policy)
    df = p * (p + 1) // 2
    return Statistic(s, _tails.chi_square_upper(df, s), df=df)


def hotelling(X1: MatrixLike, X2: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """Hotelling's T^2 for equal mean vectors; pvalue the upper tail of F(p,
    n1 + n2 - p - 1) at (n1 + n2 - p - 1)/(p(n1 + n2 - 2)) T^2."""
    t2, n1, n2, p = _multivariate("Hotelling", X1, X2, nan_policy)
    df2 = n1 + n2 - p - 1
    f = df2 / (p * (n1 + n2 - 2)) * t2 if p > 0 and n1 + n2 > 2 else np.nan
    return Statistic(t2, _tails.f_upper(p, df2, f), df=(p, df2))


def james_sue(X1: MatrixLike, X2: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """James' statistic for equal means with separate covariance matrices; pvalue the large-sample upper tail of chi-square(p)."""
    s, _, _, p = _multivariate("JamesSue", X1, X2, nan_policy)
    return Statistic(s, _tails.chi_square_upper(p, s), df=p)


def puri_sen_tamura(X1: MatrixLike, X2: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """Puri-Sen-Tamura rank statistic of location; pvalue the large-sample upper tail of chi-square(p)."""
    s, _, _, p = _multivariate("PuriSenTamura", X1, X2, nan_policy)
    return Statistic(s, _tails.chi_square_upper(p, s), df=p)


def puri_sen(X1: MatrixLike, X2: MatrixLike, nan_policy: str = "propagate") -> Statistic:
    """Puri-Sen statistic on the squared centred rank scores; pvalue the large-sample upper tail of chi-square(p)."""
    s, _, _, p = _multivariate("PuriSen", X1, X2, nan_policy)
    return Statistic(s, _tails.chi_square_upper(p, s), df=p)


_docs.attach(globals(), "groupcomp")
