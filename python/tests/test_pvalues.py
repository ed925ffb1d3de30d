"""p-values and alternatives against SciPy, where the two compute the same
statistic with the same reference distribution."""
import pytest

np = pytest.importorskip("numpy")
stats = pytest.importorskip("scipy.stats")

from statsuite import assoc, consensus, enumtest, groupcomp, meantest, rankscore  # noqa: E402

X = [4.1, 5.3, 2.2, 6.8, 5.9, 3.4, 7.7, 4.6]
Y = [6.2, 7.9, 5.1, 8.8, 9.4, 6.6, 7.3]
P = [4.4, 5.0, 2.9, 6.1, 6.3, 3.0, 8.2, 4.5]  # paired with X
TIES = [1, 2, 2, 3, 4, 4, 4, 5]
G = [[12.1, 14.3, 11.8, 13.0, 12.7], [15.2, 14.8, 16.9, 15.5], [11.0, 10.4, 12.9, 11.7, 10.9]]
BALANCED = [[12.1, 14.3, 11.8, 13.0], [15.2, 14.8, 16.9, 15.5], [11.0, 10.4, 12.9, 11.7]]
ALTS = ["two-sided", "less", "greater"]
# The suite's incomplete gamma and beta functions converge to about 1e-8.
TOL = 1e-7

# (reason, suite p-value for an alternative, SciPy p-value for it)
DIRECTIONAL = [
    ("Mann-Whitney without ties", lambda a: rankscore.mann_whitney_test(X, Y, alternative=a),
     lambda a: stats.mannwhitneyu(X, Y, use_continuity=False, method="asymptotic", alternative=a)),
    ("Welch", lambda a: meantest.welch_test(X, Y, alternative=a),
     lambda a: stats.ttest_ind(X, Y, equal_var=False, alternative=a)),
    ("pooled t", lambda a: meantest.student_unpaired_test(X, Y, alternative=a),
     lambda a: stats.ttest_ind(X, Y, alternative=a)),
    ("one-sample t, sign from the data", lambda a: meantest.student_test(X, 5.5, alternative=a),
     lambda a: stats.ttest_1samp(X, 5.5, alternative=a)),
    ("paired t keeps the sign of x - y", lambda a: meantest.student_paired_test(X, P, alternative=a),
     lambda a: stats.ttest_rel(X, P, alternative=a)),
    ("Spearman", lambda a: assoc.spearman(X, P, alternative=a),
     lambda a: stats.spearmanr(X, P, alternative=a)),
    ("Pearson", lambda a: assoc.pearson(X, P, alternative=a),
     lambda a: stats.pearsonr(X, P, alternative=a)),
    ("Kendall with ties", lambda a: assoc.kendall(TIES, X, alternative=a),
     lambda a: stats.kendalltau(TIES, X, method="asymptotic", alternative=a)),
    ("sign test", lambda a: enumtest.sign_test(X, P, alternative=a),
     lambda a: stats.binomtest(sum(x > p for x, p in zip(X, P)), len(X), alternative=a)),
]


@pytest.mark.parametrize("reason,ours,ref", DIRECTIONAL, ids=[d[0] for d in DIRECTIONAL])
@pytest.mark.parametrize("alternative", ALTS)
def test_directional(reason, ours, ref, alternative):
    r = ours(alternative)
    assert r.alternative == alternative
    assert r.pvalue == pytest.approx(ref(alternative).pvalue, abs=TOL), reason


# (reason, suite result, SciPy result)
TWO_SIDED = [
    ("one-way ANOVA", lambda: groupcomp.anova(G), lambda: stats.f_oneway(*G)),
    ("Kruskal-Wallis", lambda: groupcomp.kruskal_wallis(G), lambda: stats.kruskal(*G)),
    ("Bartlett", lambda: groupcomp.bartlett(G), lambda: stats.bartlett(*G)),
    ("Friedman", lambda: groupcomp.friedman(np.array(BALANCED).T),
     lambda: stats.friedmanchisquare(*BALANCED)),
    ("concordance W is Friedman's chi-square", lambda: consensus.concord(BALANCED),
     lambda: stats.friedmanchisquare(*BALANCED)),
    ("Fisher exact", lambda: enumtest.fisher_test(8, 2, 1, 5),
     lambda: stats.fisher_exact([[8, 2], [1, 5]])),
    ("chi-square of a 2x2 table", lambda: rankscore.chi_square_test(12, 5, 7, 14),
     lambda: stats.chi2_contingency([[12, 5], [7, 14]], correction=False)[:2]),
]


def _p(r):
    return r.pvalue if hasattr(r, "pvalue") else r[1]


@pytest.mark.parametrize("reason,ours,ref", TWO_SIDED, ids=[t[0] for t in TWO_SIDED])
def test_two_sided(reason, ours, ref):
    assert _p(ours()) == pytest.approx(_p(ref()), abs=TOL), reason


def test_tukey_pairs_match_tukey_hsd():
    ours = groupcomp.tukey(BALANCED)
    ref = stats.tukey_hsd(*BALANCED).pvalue
    assert list(ours.pvalue) == pytest.approx([ref[i, j] for i, j in ours.pairs], abs=1e-5)


def test_statistics_keep_their_values_and_unpack():
    # The single-statistic functions still return the same float.
    f = groupcomp.anova(G)
    stat, p = f
    assert stat == float(f) == f.statistic and p == f.pvalue and f.df == (2, 11)
    # The existing fields are unchanged by the added pvalue.
    r = rankscore.mann_whitney_test(X, Y)
    assert tuple(r) == (r.statistic, r.level) and r.pvalue == pytest.approx(2 * (1 - r.level))


def test_results_pickle_with_their_pvalue():
    import pickle
    for r in (rankscore.mann_whitney_test(X, Y, alternative="less"), assoc.kendall(TIES, X),
              groupcomp.tukey(BALANCED)):
        back = pickle.loads(pickle.dumps(r))
        assert np.all(np.asarray(back.pvalue) == np.asarray(r.pvalue)) and tuple(back)[0] is not None


_RNG = np.random.default_rng(11)
# Samples whose groups of equal values the hashed tie count must find.
TIE_SAMPLES = [
    ("no ties", _RNG.normal(size=5000)),
    ("few values, many ties", np.round(_RNG.normal(size=5000), 1)),
    ("signed zeros are one value", np.array([0.0, -0.0, 1.0, -0.0, 2.0, 1.0])),
    ("NaN", np.array([np.nan, 1.0, np.nan, 1.0, 3.0])),
    ("infinities", np.array([np.inf, -np.inf, np.inf, 5.0, -np.inf, np.inf])),
    ("one value", np.full(7, 3.25)),
]


@pytest.mark.parametrize("colliding", [False, True], ids=["hashed", "every value colliding"])
@pytest.mark.parametrize("reason,a", TIE_SAMPLES, ids=[s[0] for s in TIE_SAMPLES])
def test_kendall_tie_groups(reason, a, colliding, monkeypatch):
    if colliding:  # all values in one bucket in every round: np.unique groups the rest
        monkeypatch.setattr(assoc, "_HASH_MULTIPLIERS", (np.uint64(0),) * 3)
    _, t = np.unique(a, return_counts=True)
    assert sorted(assoc._tie_sizes(a)) == sorted(t[t > 1]), reason


def test_kendall_pvalue_with_many_ties_at_full_length():
    u = np.round(_RNG.normal(size=32767), 2)
    v = np.round(0.01 * u + _RNG.normal(size=32767), 1)
    ref = stats.kendalltau(u, v, method="asymptotic")
    assert 0.01 < ref.pvalue < 0.99
    assert assoc.kendall(u, v).pvalue == pytest.approx(ref.pvalue, abs=TOL)


def test_kendall_pvalue_from_the_helper_thread_or_without_it(monkeypatch):
    import threading
    monkeypatch.setattr(assoc, "_OVERLAPPED_TIES", 0)  # every call hands its ties over
    ref = stats.kendalltau(TIES, X, method="asymptotic").pvalue
    assert assoc.kendall(TIES, X).pvalue == pytest.approx(ref, abs=TOL)
    release = threading.Event()
    assoc._tie_helper().submit(release.wait)  # the helper busy: the count waits in line
    try:
        assert assoc.kendall(TIES, X).pvalue == pytest.approx(ref, abs=TOL)
    finally:
        release.set()
