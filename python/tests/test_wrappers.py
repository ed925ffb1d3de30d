"""Every wrapper on a small case with a value worked out by hand (or a
property the result must have), the failure statuses as exceptions, and the
size checks made before any C call."""
import importlib
import inspect
import math
import pathlib

import pytest
import statsuite
from statsuite import (assoc, consensus, enumtest, groupcomp, latent, location, meantest,
                       normalize, partition, rankscore, tailprob, trendfit)

X5 = [1.0, 2.0, 3.0, 4.0, 5.0]
R4 = [[1.0, 0.6, 0.5, 0.1], [0.6, 1.0, 0.4, 0.2], [0.5, 0.4, 1.0, 0.3], [0.1, 0.2, 0.3, 1.0]]
CLUSTERS = [[1.0, 1.0], [1.5, 2.0], [5.0, 5.0], [6.0, 5.5], [1.0, 0.5]]
LOADINGS = [[0.73, -0.16], [0.68, -0.09], [0.63, 0.14], [0.29, 0.30]]


def close(expected, tol=1e-9):
    return lambda got: got == pytest.approx(expected, abs=tol)


# (function, arguments, check of the result, reason)
CASES = [
    # tailprob
    (tailprob.normal_distribution, (0.0,), close(0.5), "Phi(0)"),
    (tailprob.inverse_normal_distribution, (0.975,), close(1.959964, 2e-6), "z of 97.5 %"),
    (tailprob.normal_integral, (1.959964,), close(0.95, 1e-6), "central 95 %"),
    (tailprob.chi_square_distribution, (2.0, 5.991465), close(0.05, 1e-6), "chi2(2) 5 % point"),
    (tailprob.inverse_chi_square_distribution, (1.0, 0.05), close(3.841459, 2e-6), "chi2(1) 5 % point"),
    (tailprob.chi_square_distribution_nc, (2.0, 0.0, 5.991465), close(0.05, 1e-5), "nc = 0 is central"),
    (tailprob.inverse_chi_square_distribution_nc, (2.0, 0.0, 0.05), close(5.991465, 2e-5), "nc = 0 is central"),
    (tailprob.t_distribution, (5.0, 0.0), close(0.5), "symmetric t"),
    (tailprob.inverse_t_distribution, (10.0, 0.975), close(2.228139, 2e-6), "t(10) 97.5 %"),
    (tailprob.f_distribution, (3.0, 10.0, 0.0), close(1.0), "F = 0 upper tail"),
    (tailprob.gamma_distribution, (1.0, 1.0, 1.0, 0.0), close(1 - math.exp(-1), 1e-7), "exponential"),
    (tailprob.pagurova_distribution, (10.0, 10.0, 0.5, 2.085963), close(0.975, 1e-5),
     "equal df and w = 0.5 is t on f1 + f2"),
    (tailprob.inverse_pagurova_distribution, (10.0, 10.0, 0.5, 0.975), close(2.085963, 2e-6),
     "equal df and w = 0.5 is t on f1 + f2"),
    (tailprob.lambda_distribution, (1.36,), close(0.9505, 1e-4), "Kolmogorov 95 % point"),
    (tailprob.inverse_serial_distribution, (2, 2, 2), close(1 / 3), "AABB, BBAA of 6 arrangements"),
    (tailprob.smirnov_grubbs_distribution, (10, 0.05), lambda v: 2.0 < v < 2.5, "Grubbs n = 10"),
    (tailprob.thompson_distribution, (10, 0.05), lambda v: 1.5 < v < 2.5, "Thompson n = 10"),
    (tailprob.range_student_distribution, (-1.0, 3, 10), close(0.0), "q < 0"),
    (tailprob.dunn_distribution, (1.959964, 2), close(0.05, 1e-5), "two groups: one z test"),
    # location
    (location.median, ([1, 5, 2, 8, 3, 9, 4],), lambda r: tuple(r) == (4.0, 1.0, 9.0),
     "odd n; limits at the extremes for n = 7"),
    (location.pseudo_median, ([1, 2, 3],), lambda r: r.estimate == 2.0, "Walsh averages 1 .. 3"),
    (location.median_var, ([1, 2, 10],), lambda r: tuple(r) == (2.0, 2.0, 2.0), "medoid 2"),
    (location.inter, ([1, 2, 3, 4, 5, 6, 7, 8],), lambda r: tuple(r) == (2.5, 6.5), "halves"),
    (location.inter_range, ([1, 2, 3, 4, 5, 6, 7, 8],), close(4.0), "6.5 - 2.5"),
    (location.classes_optimal, ([1.0, 2.0],), lambda m: m == 2, "n < 3 gives n"),
    (location.shimazaki_shinomoto, ([1.0, 2.0],), lambda r: r.classes == 2 and len(r.cost) == len(r.width) == 0,
     "no candidate for n < 3"),
    # meantest
    (meantest.student_test, (X5, 2.0), lambda r: r.statistic == pytest.approx(math.sqrt(2)),
     "|3 - 2| / sqrt(2.5/5)"),
    (meantest.student_paired_test, (X5, [0, 1, 2, 3, 4]), lambda r: tuple(r) == (0.0, 0.5),
     "equal differences: zero variance"),
    (meantest.student_unpaired_test, ([1, 2, 3], [4, 5, 6]),
     lambda r: r.statistic == pytest.approx(3 / math.sqrt(2 / 3)), "pooled variance 1"),
    (meantest.welch_test, ([1, 2, 3], [4, 6, 8]),
     lambda r: r.statistic == pytest.approx(4 / math.sqrt(1 / 3 + 4 / 3)), "a + b = 5/3"),
    (meantest.cochran_cox_test, ([1, 2, 3], [4, 6, 8]),
     lambda r: r.statistic == pytest.approx(4 / math.sqrt(2.5)), "a = 1/2, b = 2"),
    (meantest.pagurova_test, ([1, 2, 3], [4, 6, 8]),
     lambda r: r.statistic == pytest.approx(4 / math.sqrt(5 / 3)) and 0.5 <= r.level <= 1,
     "Welch's statistic"),
    (meantest.f_test, ([1, 2, 3], [4, 6, 8]), lambda r: r.statistic == pytest.approx(4.0),
     "variances 4 and 1"),
    (meantest.cramer_test, ([1, 2, 3], [4, 6, 8]),
     lambda r: r.statistic == pytest.approx(4 / math.sqrt(5 / 3)), "equals Welch's statistic"),
    (meantest.chen_test, (X5, 2.0),
     lambda r: r.statistic == pytest.approx(math.sqrt(2)) and r.level == pytest.approx(
         tailprob.normal_distribution(math.sqrt(2))), "no skewness: plain t"),
    (meantest.transgression, ([1, 1], [2, 3]), close(0.0), "zero variance"),
    # normalize
    (normalize.box_cox_transform, (4.0, 0.5), close(2.0), "(2 - 1)/0.5"),
    (normalize.box_cox_ml, (X5, 1.0), lambda v: math.isfinite(v), "finite likelihood"),
    (normalize.box_cox, (X5,), lambda v: -2 <= v <= 2, "inside the bracket"),
    (normalize.asinh_transform, (1.0, 1.0), close(math.asinh(1.0)), "asinh(1)"),
    (normalize.asinh_ml, (X5, 0.5), lambda v: math.isfinite(v), "finite likelihood"),
    (normalize.asinh, (X5,), lambda v: 1e-7 <= v <= 2, "inside the bracket"),
    (normalize.zellner_revankar_transform, (1.0, 0.5), close(0.5), "ln 1 + 0.5"),
    (normalize.zellner_revankar_ml, (X5, 0.1), lambda v: math.isfinite(v), "finite likelihood"),
    (normalize.zellner_revankar, (X5,), lambda v: 1e-7 <= v <= 1, "inside the bracket"),
    (normalize.yeo_johnson_transform, (3.0, 0.0), close(math.log(4.0)), "ln(x + 1) at 0"),
    (normalize.yeo_johnson_ml, (X5, 1.0), lambda v: math.isfinite(v), "finite likelihood"),
    (normalize.yeo_johnson, (X5,), lambda v: -2 <= v <= 2, "inside the bracket"),
    (normalize.john_draper_transform, (-3.0, 1.0), close(-3.0), "odd, identity at 1"),
    (normalize.john_draper_ml, (X5, 1.0), lambda v: math.isfinite(v), "finite likelihood"),
    (normalize.john_draper, (X5,), lambda v: -2 <= v <= 2, "inside the bracket"),
    (normalize.manly_transform, (1.0, 1.0), close(math.e - 1), "e^x - 1"),
    (normalize.manly_ml, (X5, 0.0), lambda v: math.isfinite(v), "finite likelihood"),
    (normalize.manly, (X5,), lambda v: -2 <= v <= 2, "inside the bracket"),
    # rankscore
    (rankscore.wilcoxon_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic == 6.0,
     "smaller rank sum 1 + 2 + 3"),
    (rankscore.mann_whitney_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic == 9.0,
     "complete separation: U = 9"),
    (rankscore.van_der_waerden_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic < 0 and r.level < 0.5,
     "x lowest: negative scores"),
    (rankscore.savage_test, ([1, 2, 3], [4, 5, 6]), lambda r: 0 <= r.level <= 1, "a level"),
    (rankscore.median_test, ([1, 2, 3, 4], [5, 6, 7, 8]), lambda r: r.statistic == pytest.approx(4.5),
     "Yates chi-square of [[0, 4], [4, 0]]"),
    (rankscore.ansari_bradley_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic == 6.0,
     "scores 1, 2, 3 of x"),
    (rankscore.klotz_test, ([1, 2, 3], [4, 5, 6]), lambda r: 0 <= r.upper_tail <= 1, "a tail"),
    (rankscore.conover_test, ([0, 5, 10], [4, 5, 6]), lambda r: r.upper_tail < 0.5,
     "x more spread out"),
    (rankscore.siegel_tukey_test, ([1, 2, 3], [4, 5, 6]), lambda r: 0 <= r.level <= 1, "a level"),
    (rankscore.mood_brown_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic == 0.0,
     "no rank of x above 3.5"),
    (rankscore.wilcoxon_signed_test, ([2, 3, 4], [1, 1, 1]), lambda r: r.statistic == 6.0,
     "all differences positive"),
    (rankscore.wald_wolfowitz, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic == 2.0, "two runs"),
    (rankscore.mcnemar_test, (10, 2), lambda r: r.statistic == pytest.approx(64 / 12),
     "(10 - 2)^2 / 12"),
    (rankscore.mcnemar_yates, (10, 2), lambda r: r.statistic == pytest.approx(49 / 12),
     "(8 - 1)^2 / 12"),
    (rankscore.smirnov_exact_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.statistic == 1.0,
     "separated samples"),
    (rankscore.kuiper_exact_test, ([1, 2, 3], [4, 5, 6]),
     lambda r: r.statistic == 1.0, "separated samples: sup(F_x - F_y) = 1, sup(F_y - F_x) = 0"),
    (rankscore.chi_square_test, (10, 10, 10, 10), lambda r: tuple(r) == (0.0, 1.0), "no association"),
    (rankscore.z_test, (10, 5, 3, 12), lambda r: 0 < r.p_value < 0.05, "clear difference"),
    (rankscore.proportion, (10, 5, 3, 12), lambda r: r.estimate == pytest.approx(7 / 15)
     and r.lower < r.estimate < r.upper, "10/15 against 3/15"),
    (rankscore.odds_ratio, (10, 5, 3, 12), lambda r: r.estimate == pytest.approx(8.0), "120/15"),
    (rankscore.relative_risk, (10, 5, 3, 12), lambda r: r.estimate == pytest.approx(10 / 3),
     "(10/15)/(3/15)"),
    (rankscore.roc, ([1, 2, 3], [0.5, 2.5]), lambda r: r.auc == pytest.approx(4 / 6)
     and list(r.thresholds) == [3.0, 2.5, 2.0, 1.0, 0.5] and not r.reversed, "U/(nx ny)"),
    # enumtest
    (enumtest.random_i_test, ([1, 2], [3, 4]), lambda r: r == pytest.approx((1.0, 1 / 6)),
     "only the observed split sums to 3"),
    (enumtest.random_test, ([2, 3], [1, 1]), lambda r: tuple(r) == (1.0, 0.25),
     "only ++ reaches the observed sum"),
    (enumtest.wilcoxon_exact, ([1, 2], [3, 4]), lambda r: r.p_value == pytest.approx(1 / 6),
     "ranks as the data"),
    (enumtest.wilcoxon_signed_exact, ([5, 6], [1, 2]), lambda r: 0 < r.p_value <= 1, "a level"),
    (enumtest.fisher_test, (3, 1, 1, 3), lambda r: r.p_value == pytest.approx(34 / 70),
     "tables 0, 1, 3, 4 of margins 4/4"),
    (enumtest.barnard_test, (3, 1, 1, 3), lambda r: 0 < r.p_value < 1 and 0 < r.pi < 1,
     "a maximised tail"),
    (enumtest.mcnemar_exact, (0, 0), lambda r: tuple(r) == (0.0, 0.5), "no discordant pair"),
    (enumtest.mcnemar_test, (10, 2), lambda r: r.statistic == pytest.approx(64 / 12), "as rankscore"),
    (enumtest.mcnemar_yates, (3, 3), lambda r: r.statistic == 0.0,
     "b = c: the corrected difference is held at 0"),
    (enumtest.sign_test, ([1, 2], [2, 3]), lambda r: r == pytest.approx((2.0, 0.25)), "P(X >= 2), m = 2"),
    (enumtest.wald_wolfowitz_test, ([1, 2, 3], [4, 5, 6]), lambda r: r.lower_tail == pytest.approx(0.1),
     "2 of 20 arrangements have two runs"),
    # groupcomp
    (groupcomp.anova, ([[1, 2, 3], [4, 5, 6]],), close(13.5), "SSB 13.5 over MSE 1"),
    (groupcomp.bartlett, ([[1, 2, 3], [4, 5, 6]],), close(0.0), "equal variances"),
    (groupcomp.levene, ([[1, 2, 3], [4, 6, 8]],), lambda v: v > 0, "unequal spread"),
    (groupcomp.cochrane_g, ([[1, 2, 3], [4, 5, 6]],), close(0.5), "equal variances: 1/k"),
    (groupcomp.manova, ([[1, 2], [2, 4], [3, 5]],), lambda r: r == pytest.approx((25.0, 19.0)),
     "SS 25/6 of the columns, 19/3 of the rows, residual mean square 1/6"),
    (groupcomp.kruskal_wallis, ([[1, 2, 3], [4, 5, 6]],), close(27 / 7), "separated groups"),
    (groupcomp.jonckheere_terpstra, ([[1, 2], [3, 4], [5, 6]],), lambda v: v > 0, "ordered groups"),
    (groupcomp.friedman, ([[1, 2, 3], [1, 2, 3]],), close(4.0), "identical block rankings"),
    (groupcomp.page, ([[1, 2, 3], [1, 2, 3]],), lambda r: r.z < 0 and r.L == 20.0,
     "3*2 + 2*4 + 1*6, ranks increasing"),
    (groupcomp.cochrane_q, ([[1, 0], [1, 0], [0, 0]],), close(2.0), "Q of two discordant rows"),
    (groupcomp.scheffe, ([[1, 2, 3], [4, 5, 6]],), lambda r: r.pairs == [(0, 1)]
     and r.statistics == pytest.approx([3 / math.sqrt(2 / 3)]), "|2 - 5| / sqrt(2/3)"),
    (groupcomp.scheffe_pair, ([[1, 2], [2, 4], [3, 5]],), lambda r: len(r.rows.statistics) == 3
     and len(r.columns.statistics) == 1, "3 row pairs, 1 column pair"),
    (groupcomp.dunn, ([[1, 2], [], [3, 4]],), lambda r: math.isnan(r.statistics[0])
     and math.isnan(r.statistics[2]) and r.statistics[1] > 0, "an empty group's pairs are NaN"),
    (groupcomp.tukey, ([[1, 2, 3], [4, 5, 6]],), lambda r: r.statistics == pytest.approx([3 / math.sqrt(1 / 3)]),
     "|2 - 5| / sqrt(1/3)"),
    (groupcomp.duncan, ([[4, 5, 6], [1, 2, 3], [7, 8, 9]],), lambda r: list(r.steps) == [1, 1, 2],
     "positions of the sorted means"),
    (groupcomp.kullback, ([[1, 2], [2, 1], [3, 5], [4, 3]], [[1, 2], [2, 1], [3, 5], [4, 3]]),
     close(0.0), "equal samples"),
    (groupcomp.hotelling, ([[1.0], [2.0], [3.0]], [[4.0], [5.0], [6.0]]), close(13.5),
     "p = 1: the squared pooled t"),
    (groupcomp.james_sue, ([[1.0, 2], [2, 1], [3, 4]], [[4.0, 4], [5, 6], [6, 5]]), lambda v: v > 0,
     "different means"),
    (groupcomp.puri_sen_tamura, ([[1.0, 2], [2, 1], [3, 4]], [[4.0, 4], [5, 6], [6, 5]]),
     lambda v: v > 0, "different locations"),
    (groupcomp.puri_sen, ([[1.0, 2], [2, 1], [3, 4]], [[4.0, 4], [5, 6], [6, 5]]),
     lambda v: math.isfinite(v), "rank scores"),
    # assoc
    (assoc.cov, (X5, X5), close(2.5), "variance of 1 .. 5"),
    (assoc.pearson, (X5, [5, 4, 3, 2, 1]), close(-1.0), "reversed"),
    (assoc.spearman, (X5, [5, 4, 3, 2, 1]), close(-1.0), "reversed"),
    (assoc.kendall, (X5, [5, 4, 3, 2, 1]), close(-1.0), "reversed"),
    (assoc.fechner, (X5, X5), close(1.0), "all signs agree"),
    (assoc.point, ([0, 0, 1, 1], [1, 1, 3, 3]), close(math.sqrt(3) / 2), "(3 - 2)/sqrt(4/3)"),
    (assoc.bravais, ([0, 1, 0], [1, 1, 0]), close(-1.0), "(2 - 2 - 12)/sqrt(144)"),
    (assoc.rao, ([0, 1, 0], [1, 1]), close(0.4), "2 zeros of 5"),
    (assoc.automat, (list(zip(X5, [2, 4, 6, 8, 10])), [0, 0]),
     lambda R: list(R[0]) + list(R[1]) == pytest.approx([1, 1, 1, 1]), "linear pair"),
    (assoc.gower, ([[1, 0], [2, 1], [4, 1]], [0, 2]),
     lambda S: S[0][1] == pytest.approx(1 / 3) and S[1][2] == pytest.approx(2 / 3), "one counted variable for 0-1"),
    (assoc.krauth, ([[2, 1], [1, 3]],), close(5.0), "2*3 - 1"),
    (assoc.gram, ([[2, 1], [1, 3]],), lambda v: v is True, "positive definite"),
    (assoc.canonical_correlation_analysis, ([[1, 2], [2, 1], [3, 5], [4, 3], [5, 6], [6, 4]],
                                            [[2], [1], [4], [3], [7], [5]]),
     lambda r: 0 < r.r[0] < 1 and r.df == [2.0], "one canonical pair, df p*q"),
    # latent
    (latent.reduction, (R4, 0), lambda Rr: Rr.tolist() == R4, "method 0 keeps the diagonal"),
    (latent.principal_factor, (R4,), lambda f: f.factors == 4 and len(f.loadings[0]) == 4,
     "positive definite: four factors"),
    (latent.percent_of_variance, (R4, [[1.0], [0.0], [0.0], [1.0]]), close([50.0]),
     "2 of a trace of 4"),
    (latent.varimax, (LOADINGS,), lambda F: [sum(v * v for v in r) for r in F]
     == pytest.approx([sum(v * v for v in r) for r in LOADINGS]), "communalities kept"),
    (latent.maximum_likelihood, (R4, 1), lambda r: r.factors == 1 and len(r.communalities) == 4,
     "one factor"),
    (latent.krauth, ([[2, 1], [1, 3]],), close(5.0), "2*3 - 1"),
    (latent.gram, ([[1, 2], [3, 1]],), lambda v: v is False, "not symmetric"),
    (latent.vector_sum, ([1, 2, 3.5],), close(6.5), "sum"),
    # partition
    (partition.mcqueen, (CLUSTERS, 2), lambda r: list(r.assignment) == [0, 0, 1, 1, 0], "two groups"),
    (partition.to_scipy_linkage, (partition.MergeList([0, 0], [1, 1], [0.5, 2.0]),),
     lambda Z: Z.tolist() == [[0, 1, 0.5, 2], [2, 3, 2.0, 3]], "the second merge joins node 3"),
    (partition.king, (CLUSTERS,), lambda r: (r.first[0], r.second[0], r.height[0]) == (0, 4, 0.5),
     "closest pair first"),
    (partition.ward, (CLUSTERS,), lambda r: len(r.first) == 4 and r.height[0] == pytest.approx(0.25),
     "0.5 * 1 * 1 / 2"),
    (partition.dendrogram, (partition.MergeList([0, 0], [2, 1], [1.0, 2.0]), "abc"),
     lambda t: t == (("a", "c", 1.0), "b", 2.0), "tree of a merge list"),
    # consensus
    (consensus.mean_rank, ([[1, 2], [2, 1], [3, 3]],), lambda r: list(r) == [1.5, 1.5, 3.0],
     "tied rank sums"),
    (consensus.concord, ([[1, 1], [2, 2], [3, 3]],), close(1.0), "identical rankings"),
    (consensus.kemeny_median, ([[1, 2, 1], [2, 1, 2], [3, 3, 3]],),
     lambda r: r.expert == 0 and list(r.ranking) == [1.0, 2.0, 3.0], "the majority ranking"),
    (consensus.kemeny_mean, ([[3, 3], [1, 1], [2, 2]],), lambda r: list(r) == [3.0, 1.0, 2.0],
     "unanimous"),
    (consensus.thurstone, ([[1.0, 0.0], [0.0, 2.0]],),
     lambda r: [abs(v) for v in r.u] == pytest.approx([0, 1]), "second row dominates"),
    (consensus.thurstone27, ([[2, 0], [0, 1]],), lambda x: x == pytest.approx([1, 0], abs=1e-5),
     "dominant axis"),
    # trendfit
    (trendfit.singular_value_decomposition, ([[3.0, 0.0], [0.0, 4.0]],),
     lambda r: r.singular_values == pytest.approx([4.0, 3.0]), "diagonal matrix"),
    (trendfit.weights, (1, 1), lambda r: r.W[0] == pytest.approx([1 / 3] * 3)
     and r.W[1] == pytest.approx([-0.5, 0.0, 0.5]), "3-point linear fit"),
]


@pytest.mark.parametrize("fn,args,check,reason", CASES,
                         ids=["%s.%s" % (c[0].__module__.split(".")[-1], c[0].__name__) for c in CASES])
def test_wrapper(fn, args, check, reason):
    assert check(fn(*args)), reason


def test_every_wrapper_is_called():
    called = {(c[0].__module__, c[0].__name__) for c in CASES}
    for lib in statsuite.LIBRARIES:
        module = importlib.import_module("statsuite." + lib)
        for name, fn in inspect.getmembers(module, inspect.isfunction):
            if fn.__module__ == module.__name__ and not name.startswith("_"):
                assert (module.__name__, name) in called, name


# Failure statuses become exceptions naming their meaning.
FAILURES = [
    (groupcomp.manova, ([[1, 1], [1, 1]],), statsuite.DomainError, "residual mean square",
     "no residual variation"),
    (groupcomp.tukey, ([[1, 1], [2, 2]],), statsuite.DomainError, "below 1e-6", "constant groups"),
    (assoc.point, ([1, 1, 1], [1, 2, 3]), statsuite.DomainError, "single category",
     "one category"),
    (assoc.gower, ([[1], [2]], [7]), statsuite.ConvergenceError, "kind code", "bad kind"),
    (consensus.mean_rank, ([],), statsuite.DomainError, "size below 1", "no objects"),
    (consensus.thurstone27, ([[0, 0], [0, 0]],), statsuite.DomainError, "zero", "A = 0"),
    (partition.mcqueen, (CLUSTERS, 9), statsuite.DomainError, "outside its limits", "K > m"),
    (latent.varimax, ([[float("nan"), 1.0], [0.5, 0.5]],), statsuite.DomainError,
     "outside its valid range", "NaN loading"),
    (trendfit.singular_value_decomposition, ([[1.0, 2.0], [2.0, 4.0]],), statsuite.DomainError,
     "singular", "rank-deficient"),
]


@pytest.mark.parametrize("fn,args,error,words,reason", FAILURES,
                         ids=[c[0].__name__ for c in FAILURES])
def test_failure_status_raises(fn, args, error, words, reason):
    with pytest.raises(error, match=words) as info:
        fn(*args)
    assert info.value.status in (-1, -2, -3)


# Sizes are checked before the C function sees them.
SIZE_ERRORS = [
    (rankscore.wilcoxon_test, ([0.0] * 20000, [0.0] * 20000), "pooled sample", "pool over 32767"),
    (meantest.student_paired_test, ([1, 2, 3], [1, 2]), "differ", "unpaired lengths"),
    (groupcomp.tukey, ([[1, 2, 3], [4, 5]],), "same size", "unbalanced groups"),
    (assoc.automat, ([[1, 2], [3, 4]], [0]), "differ", "one kind for two variables"),
    (latent.principal_factor, ([[1, 2, 3], [4, 5, 6]],), "not square", "2 x 3 matrix"),
    (groupcomp.hotelling, ([[1, 2]], [[1]]), "differ", "different variable counts"),
    (assoc.canonical_correlation_analysis, ([[1], [2], [3]], [[1, 2], [2, 1], [3, 3]]), "1 to 1",
     "more Y than X variables"),
    (assoc.canonical_correlation_analysis, ([[1]], [[2]]), "at least 2", "one observation"),
    (tailprob.inverse_serial_distribution, (40000, 1, 2), "16-bit", "count beyond short"),
    (consensus.kemeny_median, ([[1, 2], [3]],), "unequal length", "ragged matrix"),
]


@pytest.mark.parametrize("fn,args,words,reason", SIZE_ERRORS, ids=[c[3] for c in SIZE_ERRORS])
def test_size_errors(fn, args, words, reason):
    with pytest.raises(ValueError, match=words):
        fn(*args)


def test_library_dir_from_environment(monkeypatch, tmp_path):
    from statsuite import _core
    monkeypatch.setenv("STATSUITE_LIBDIR", str(tmp_path))
    monkeypatch.setenv("LD_LIBRARY_PATH", "")
    assert next(_core._candidate_dirs()) == tmp_path


def test_libraries_found_next_to_an_installed_package(tmp_path):
    # <prefix>/lib/python3/site-packages/statsuite finds <prefix>/lib/lib*.so
    # without STATSUITE_LIBDIR.
    import os
    import shutil
    import subprocess
    import sys
    from conftest import HERE
    site = tmp_path / "lib" / "python3" / "site-packages"
    shutil.copytree(HERE.parent / "statsuite", site / "statsuite",
                    ignore=shutil.ignore_patterns("__pycache__"))
    lib = pathlib.Path(os.environ["STATSUITE_LIBDIR"]) / "libtailprob.so"
    (tmp_path / "lib" / "libtailprob.so").symlink_to(lib.resolve())
    env = {k: v for k, v in os.environ.items() if k not in ("STATSUITE_LIBDIR", "LD_LIBRARY_PATH")}
    env["PYTHONPATH"] = str(site)
    env["PYTHONDONTWRITEBYTECODE"] = "1"
    out = subprocess.run([sys.executable, "-c", "from statsuite import tailprob; "
                          "print(tailprob.capi._handle is None, tailprob.normal_distribution(0.0), "
                          "tailprob.capi._handle._name)"],
                         env=env, cwd=tmp_path, capture_output=True, text=True)
    assert out.returncode == 0, out.stderr
    out = out.stdout.split()
    assert out[:2] == ["True", "0.5"]
    assert out[2] == str(tmp_path / "lib" / "libtailprob.so")


def test_import_fails_clearly_without_libraries(tmp_path):
    # A package copied without its libraries says so at import, naming
    # STATSUITE_LIBDIR and the install command, instead of at the first call.
    import os
    import shutil
    import subprocess
    import sys
    from conftest import HERE
    site = tmp_path / "site-packages"
    shutil.copytree(HERE.parent / "statsuite", site / "statsuite",
                    ignore=shutil.ignore_patterns("__pycache__", "*.so"))
    env = {k: v for k, v in os.environ.items() if k not in ("STATSUITE_LIBDIR", "LD_LIBRARY_PATH")}
    env["PYTHONPATH"] = str(site)
    env["PYTHONDONTWRITEBYTECODE"] = "1"
    out = subprocess.run([sys.executable, "-c", "import statsuite"],
                         env=env, cwd=tmp_path, capture_output=True, text=True)
    assert out.returncode != 0
    assert "ImportError" in out.stderr
    assert "STATSUITE_LIBDIR" in out.stderr and "cmake --install" in out.stderr
