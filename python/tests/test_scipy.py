"""Cross-checks against SciPy where the mathematics coincide."""
import math

import pytest

np = pytest.importorskip("numpy")
scipy = pytest.importorskip("scipy")
from scipy import stats  # noqa: E402
from scipy.cluster import hierarchy  # noqa: E402

from statsuite import (assoc, enumtest, groupcomp, location, meantest,  # noqa: E402
                       normalize, partition, rankscore, tailprob, trendfit)

X = [4.1, 5.3, 2.2, 6.8, 5.9, 3.4, 7.7, 4.6]
Y = [6.2, 7.9, 5.1, 8.8, 9.4, 6.6, 7.3]
# The incomplete gamma and beta functions behind the normal, chi-square, t
# and binomial tails converge to about 1e-8.
GAMMA_TOL = 1e-7

G = [[12.1, 14.3, 11.8, 13.0, 12.7], [15.2, 14.8, 16.9, 15.5], [11.0, 10.4, 12.9, 11.7, 10.9, 12.2]]

# (reason, statsuite value, reference value, absolute tolerance)
DISTRIBUTIONS = [
    ("normal cdf", lambda: tailprob.normal_distribution(1.2345), lambda: stats.norm.cdf(1.2345), GAMMA_TOL),
    ("normal lower tail", lambda: tailprob.normal_distribution(-2.5), lambda: stats.norm.cdf(-2.5), GAMMA_TOL),
    ("normal quantile to 1e-6", lambda: tailprob.inverse_normal_distribution(0.9),
     lambda: stats.norm.ppf(0.9), 1e-6),
    ("central probability", lambda: tailprob.normal_integral(1.5),
     lambda: 2 * stats.norm.cdf(1.5) - 1, GAMMA_TOL),
    ("chi-square upper tail", lambda: tailprob.chi_square_distribution(7, 9.3),
     lambda: stats.chi2.sf(9.3, 7), GAMMA_TOL),
    ("chi-square quantile", lambda: tailprob.inverse_chi_square_distribution(4, 0.05),
     lambda: stats.chi2.isf(0.05, 4), 2e-6),
    ("t cdf, fractional df", lambda: tailprob.t_distribution(7.5, 1.7),
     lambda: stats.t.cdf(1.7, 7.5), GAMMA_TOL),
    ("t quantile", lambda: tailprob.inverse_t_distribution(12, 0.975),
     lambda: stats.t.ppf(0.975, 12), 2e-6),
    ("F upper tail", lambda: tailprob.f_distribution(3, 17, 2.9),
     lambda: stats.f.sf(2.9, 3, 17), 1e-10),
    ("shifted gamma cdf", lambda: tailprob.gamma_distribution(4.0, 2.5, 1.3, 0.7),
     lambda: stats.gamma.cdf(4.0, 2.5, loc=0.7, scale=1.3), GAMMA_TOL),
    ("Kolmogorov distribution", lambda: tailprob.lambda_distribution(0.9),
     lambda: stats.kstwobign.cdf(0.9), 1e-12),
    ("studentized range, 10 df", lambda: tailprob.range_student_distribution(3.5, 4, 10),
     lambda: stats.studentized_range.cdf(3.5, 4, 10), 1e-5),
    ("studentized range, 40 df", lambda: tailprob.range_student_distribution(3.2, 3, 40),
     lambda: stats.studentized_range.cdf(3.2, 3, 40), 1e-5),
    ("Grubbs critical value from the t quantile", lambda: tailprob.smirnov_grubbs_distribution(10, 0.05),
     lambda: (lambda t: 9 * math.sqrt(t * t / (10 + t * t - 2) / 10))(stats.t.ppf(1 - 0.05 / 10, 8)),
     1e-5),
    ("Thompson critical value from the t quantile", lambda: tailprob.thompson_distribution(10, 0.05),
     lambda: (lambda t: math.sqrt(9 * t * t / (t * t + 8)))(stats.t.ppf(0.975, 8)), 1e-5),
]


def two_sided(level):
    return 2 * (1 - level)


TESTS = [
    ("one-sample t", lambda: two_sided(meantest.student_test(X, 4.0).level),
     lambda: stats.ttest_1samp(X, 4.0).pvalue, 1e-9),
    ("paired t", lambda: two_sided(meantest.student_paired_test(X[:7], Y).level),
     lambda: stats.ttest_rel(X[:7], Y).pvalue, 1e-9),
    ("pooled t", lambda: two_sided(meantest.student_unpaired_test(X, Y).level),
     lambda: stats.ttest_ind(X, Y).pvalue, 1e-9),
    ("Welch t", lambda: two_sided(meantest.welch_test(X, Y).level),
     lambda: stats.ttest_ind(X, Y, equal_var=False).pvalue, 1e-9),
    ("variance ratio upper tail", lambda: meantest.f_test(X, Y).upper_tail,
     lambda: stats.f.sf(np.var(X, ddof=1) / np.var(Y, ddof=1), 7, 6), 1e-9),
    ("Mann-Whitney U (larger)", lambda: rankscore.mann_whitney_test(X, Y).statistic,
     lambda: max(stats.mannwhitneyu(X, Y).statistic, 56 - stats.mannwhitneyu(X, Y).statistic), 0),
    ("rank-sum z, no ties", lambda: rankscore.wilcoxon_test(X, Y).level,
     lambda: stats.norm.cdf(abs(stats.ranksums(X, Y).statistic)), 1e-8),
    ("signed-rank W+", lambda: rankscore.wilcoxon_signed_test(X[:7], Y).statistic,
     lambda: stats.wilcoxon(X[:7], Y, alternative="greater").statistic, 0),
    ("Ansari-Bradley statistic", lambda: rankscore.ansari_bradley_test(X, Y).statistic,
     lambda: stats.ansari(X, Y).statistic, 1e-12),
    ("Smirnov distance", lambda: rankscore.smirnov_exact_test(X, Y).statistic,
     lambda: stats.ks_2samp(X, Y).statistic, 1e-12),
    ("2x2 chi-square", lambda: rankscore.chi_square_test(12, 5, 7, 14).statistic,
     lambda: stats.chi2_contingency([[12, 5], [7, 14]], correction=False)[0], 1e-10),
    ("2x2 chi-square with Yates", lambda: rankscore.chi_square_test(12, 5, 7, 14, yates=True).upper_tail,
     lambda: stats.chi2_contingency([[12, 5], [7, 14]], correction=True)[1], GAMMA_TOL),
    ("z squared is the chi-square", lambda: rankscore.z_test(12, 5, 7, 14).statistic ** 2,
     lambda: stats.chi2_contingency([[12, 5], [7, 14]], correction=False)[0], 1e-9),
    ("Fisher two-sided", lambda: enumtest.fisher_test(8, 2, 1, 5).p_value,
     lambda: stats.fisher_exact([[8, 2], [1, 5]])[1], 1e-12),
    ("exact McNemar is the binomial test", lambda: enumtest.mcnemar_exact(9, 3).p_value,
     lambda: stats.binomtest(3, 12, 0.5).pvalue, 1e-12),
    ("exact sign test upper tail", lambda: enumtest.sign_test(X[:7], Y).upper_tail,
     lambda: stats.binomtest(6, 7, 0.5, alternative="greater").pvalue, GAMMA_TOL),
    ("one-way ANOVA", lambda: groupcomp.anova(G), lambda: stats.f_oneway(*G).statistic, 1e-9),
    ("Bartlett", lambda: groupcomp.bartlett(G), lambda: stats.bartlett(*G).statistic, 1e-9),
    ("Levene about the means", lambda: groupcomp.levene(G),
     lambda: stats.levene(*G, center="mean").statistic, 1e-9),
    ("Kruskal-Wallis, no ties", lambda: groupcomp.kruskal_wallis(G),
     lambda: stats.kruskal(*G).statistic, 1e-9),
    ("Friedman, no ties", lambda: groupcomp.friedman(list(zip(*[g[:4] for g in G]))),
     lambda: stats.friedmanchisquare(*[g[:4] for g in G]).statistic, 1e-9),
    ("covariance", lambda: assoc.cov(X[:7], Y), lambda: np.cov(X[:7], Y)[0, 1], 1e-12),
    ("Pearson", lambda: assoc.pearson(X[:7], Y), lambda: stats.pearsonr(X[:7], Y)[0], 1e-12),
    ("Spearman, no ties", lambda: assoc.spearman(X[:7], Y), lambda: stats.spearmanr(X[:7], Y)[0], 1e-12),
    ("Kendall tau-b with ties", lambda: assoc.kendall([1, 2, 2, 3, 4, 4], [2, 1, 3, 3, 5, 4]),
     lambda: stats.kendalltau([1, 2, 2, 3, 4, 4], [2, 1, 3, 3, 5, 4])[0], 1e-12),
    ("point-biserial (standard deviation with divisor n - 1)",
     lambda: assoc.point([0, 1, 1, 0, 1, 0, 1], Y),
     lambda: stats.pointbiserialr([0, 1, 1, 0, 1, 0, 1], Y)[0] * math.sqrt(6 / 7), 1e-12),
    ("median", lambda: location.median(X).estimate, lambda: np.median(X), 0),
    ("Box-Cox estimate", lambda: normalize.box_cox(X),
     lambda: stats.boxcox_normmax(X, method="mle"), 1e-5),
    ("Box-Cox likelihood differences", lambda: normalize.box_cox_ml(X, 0.7) - normalize.box_cox_ml(X, -0.4),
     lambda: stats.boxcox_llf(0.7, X) - stats.boxcox_llf(-0.4, X), 1e-9),
    ("Yeo-Johnson estimate", lambda: normalize.yeo_johnson([v - 5 for v in X]),
     lambda: stats.yeojohnson_normmax([v - 5 for v in X]), 1e-5),
    ("Yeo-Johnson transform, negative x", lambda: normalize.yeo_johnson_transform(-1.5, 0.6),
     lambda: stats.yeojohnson([-1.5], 0.6)[0], 1e-12),
]


@pytest.mark.parametrize("reason,ours,reference,tol", DISTRIBUTIONS + TESTS,
                         ids=[c[0] for c in DISTRIBUTIONS + TESTS])
def test_agrees_with_scipy(reason, ours, reference, tol):
    assert ours() == pytest.approx(float(reference()), abs=tol, rel=0)


def test_singular_values_agree_with_numpy():
    A = [[1.0, 2.0, 0.5], [3.0, -1.0, 2.0], [0.0, 4.0, 1.0], [2.0, 2.0, 2.0]]
    svd = trendfit.singular_value_decomposition(A)
    assert svd.singular_values == pytest.approx(list(np.linalg.svd(A, compute_uv=False)), abs=1e-6)
    # U S V^T rebuilds A.
    U, S, V = map(np.array, (svd.U, svd.S, svd.V))
    assert (U @ np.diag(np.diag(S)) @ V.T) == pytest.approx(np.array(A), abs=1e-6)


def test_centroid_merging_matches_median_linkage():
    # Merging into the plain average of two profiles is SciPy's median
    # (WPGMC) linkage: the merge heights agree step by step.
    data = [[1.0, 1.0], [1.5, 2.0], [5.0, 5.0], [6.0, 5.5], [1.0, 0.4], [4.2, 6.1], [9.0, 0.0]]
    ours = partition.king(data).height
    ref = hierarchy.linkage(np.array(data), method="median")[:, 2]
    assert ours == pytest.approx(list(ref), abs=1e-12)


def test_numpy_arrays_are_accepted():
    x, y = np.array(X), np.array(Y)
    assert meantest.welch_test(x, y) == meantest.welch_test(X, Y)
    grid = np.array([[1.0, 2.0], [2.0, 1.0], [4.0, 5.0]])
    assert np.array_equal(assoc.automat(grid, np.array([0, 0])), assoc.automat(grid.tolist(), [0, 0]))
