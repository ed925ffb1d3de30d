#!/usr/bin/env python3
"""A typical analysis with the statsuite Python bindings: the same four steps
as analysis.c (two-sample tests, one-way ANOVA with pairwise comparisons,
factor analysis with Varimax, clustering with a dendrogram).

    STATSUITE_LIBDIR=build/release/lib python3 examples/analysis/analysis.py

Without STATSUITE_LIBDIR the bindings look in the installed location."""
import importlib.util
import pathlib
import sys

if importlib.util.find_spec("statsuite") is None:
    # Run from a source tree: use its python/ directory.
    sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "python"))

from statsuite import assoc, enumtest, groupcomp, latent, meantest, partition, rankscore, tailprob  # noqa: E402


def two_samples():
    x = [4.1, 5.3, 2.2, 6.8, 5.9, 3.4, 7.7, 4.6]
    y = [6.2, 7.9, 5.1, 8.8, 9.4, 6.6, 7.3]
    print("1. Two-sample comparison (n = %d and %d)" % (len(x), len(y)))
    # Each result names what its significance is; turn each into a two-sided p.
    rows = [
        ("Student t (pooled)", meantest.student_unpaired_test(x, y), lambda r: 2 * (1 - r.level)),
        ("Welch t", meantest.welch_test(x, y), lambda r: 2 * (1 - r.level)),
        ("variance ratio F", meantest.f_test(x, y), lambda r: min(1, 2 * r.upper_tail)),
        ("Wilcoxon rank sum", rankscore.wilcoxon_test(x, y), lambda r: 2 * (1 - r.level)),
        ("Klotz (scale)", rankscore.klotz_test(x, y),
         lambda r: 2 * min(r.upper_tail, 1 - r.upper_tail)),
        ("Kuiper", rankscore.kuiper_exact_test(x, y), lambda r: r.upper_tail),
        ("exact Wilcoxon (count)", enumtest.wilcoxon_exact(x, y), lambda r: min(1, 2 * r.p_value)),
        ("exact runs (count)", enumtest.wald_wolfowitz_test(x, y), lambda r: r.lower_tail),
    ]
    print("  %-24s %9s %9s" % ("test", "statistic", "p"))
    for name, result, to_p in rows:
        print("  %-24s %9.4f %9.4f" % (name, result.statistic, to_p(result)))
    print()


def one_way():
    groups = [[12.1, 14.3, 11.8, 13.0, 12.7, 13.9],
              [15.2, 14.8, 16.9, 15.5, 16.1, 14.6],
              [11.0, 10.4, 12.9, 11.7, 10.9, 12.2]]
    k, n = len(groups), len(groups[0])
    df_error = k * (n - 1)
    print("2. One-way analysis of variance (%d groups of %d)" % (k, n))
    F = groupcomp.anova(groups)
    print("  ANOVA F = %.3f on %d and %d df, p = %.3g"
          % (F, k - 1, df_error, tailprob.f_distribution(k - 1, df_error, F)))
    H = groupcomp.kruskal_wallis(groups)
    print("  Kruskal-Wallis H = %.3f, p = %.3g" % (H, tailprob.chi_square_distribution(k - 1, H)))
    tukey = groupcomp.tukey(groups)
    dunn = groupcomp.dunn(groups)
    print("  pair   Tukey q  p(Tukey)   Dunn z  level(Dunn)")
    for (i, j), q, z in zip(tukey.pairs, tukey.statistics, dunn.statistics):
        print("  %d-%d  %8.3f  %8.4f  %7.3f  %11.4f"
              % (i + 1, j + 1, q, 1 - tailprob.range_student_distribution(q, k, df_error), z,
                 tailprob.dunn_distribution(z, k)))
    print()


def factor_analysis():
    names = ["arithmetic", "algebra", "geometry", "reading", "spelling", "writing"]
    tests = [[66, 63, 62, 66, 55, 58, 50, 62, 55, 57, 61, 68],
             [64, 66, 66, 63, 55, 60, 53, 64, 51, 63, 63, 66],
             [66, 59, 64, 63, 53, 58, 56, 65, 48, 59, 61, 63],
             [65, 65, 51, 60, 62, 61, 55, 72, 56, 56, 75, 61],
             [65, 62, 48, 57, 66, 64, 55, 69, 56, 60, 74, 63],
             [62, 66, 43, 52, 62, 59, 56, 74, 54, 56, 74, 63]]
    pupils = [list(row) for row in zip(*tests)]  # one row per pupil
    print("3. Factor analysis of %d tests (%d pupils)" % (len(tests), len(pupils)))
    R = assoc.automat(pupils, [0] * len(tests))
    factors = latent.principal_factor(latent.reduction(R, 2))
    two = [row[:2] for row in factors.loadings]
    pct = latent.percent_of_variance(R, two)
    rotated = latent.varimax(two)
    print("  %.1f %% and %.1f %% of the total variance; loadings before and after Varimax:"
          % tuple(pct))
    for name, before, after in zip(names, two, rotated):
        print("  %-11s %7.3f %7.3f   %7.3f %7.3f" % (name, *before, *after))
    print()


def show(tree, prefix="", root=True, last=True):
    print("  " + prefix + ("" if root else "`-- " if last else "+-- "), end="")
    if not isinstance(tree, tuple):
        print(tree)
        return
    left, right, height = tree
    print("(%.3f)" % height)
    inner = prefix if root else prefix + ("    " if last else "|   ")
    show(left, inner, False, False)
    show(right, inner, False, True)


def clustering():
    sites = [[1.0, 1.0], [1.5, 2.0], [5.0, 5.0], [6.0, 5.5], [1.0, 0.4], [4.2, 6.1], [9.0, 0.0],
             [5.6, 4.8]]
    print("4. Hierarchical clustering of %d objects (city-block distance)" % len(sites))
    merges = partition.king(sites, code=1)
    for step, (f, s, h) in enumerate(zip(merges.first, merges.second, merges.height), 1):
        print("  step %d: positions %d and %d at %.3f" % (step, f, s, h))
    print("  dendrogram:")
    show(partition.dendrogram(merges, labels="ABCDEFGH"))


if __name__ == "__main__":
    two_samples()
    one_way()
    factor_analysis()
    clustering()
