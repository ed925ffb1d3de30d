# Each case: the suite's value through this package against R's own function
# computing the same quantity, with the tolerance the suite's documented
# accuracy allows (0 where both evaluate the same closed formula).
set.seed(7)
g3 <- list(a = x, b = y, c = z)
bal <- list(a = x[1:7], b = y[1:7], c = z)
M <- matrix(c(3, 1, 7, 9), 2)                    # 2 x 2 table
blocks <- matrix(c(1.2, 2.3, 3.1, 0.9, 1.7, 2.8, 2.5, 3.3, 1.1, 1.4, 2.9, 3.6), 4)
X <- matrix(c(x[1:7], y[1:7], z, rev(z)), 7)
F4 <- matrix(rnorm(400), 100) %*% matrix(c(1, .8, .7, .1, 0, .3, .4, .9, 0, 0, .5, .2, 0, 0, 0, .6), 4)

case <- function(name, suite, r, tol) list(name, substitute(suite), substitute(r), tol)

cases <- list(
  # distributions
  case("normal distribution function", normal_distribution(c(-2, 0.3, 1.7)), pnorm(c(-2, 0.3, 1.7)), 1e-7),
  case("normal quantile within 1e-6", inverse_normal_distribution(c(0.025, 0.9)), qnorm(c(0.025, 0.9)), 2e-6),
  case("chi-square upper tail", chi_square_distribution(c(1, 4, 9), c(3.2, 2, 15)),
       pchisq(c(3.2, 2, 15), c(1, 4, 9), lower.tail = FALSE), 1e-6),
  case("t distribution function, fractional df", t_distribution(c(3, 7.5), c(-1.2, 2.1)), pt(c(-1.2, 2.1), c(3, 7.5)), 1e-7),
  case("t quantile", inverse_t_distribution(10, 0.975), qt(0.975, 10), 2e-6),
  case("F upper tail", f_distribution(3, 12, 2.5), pf(2.5, 3, 12, lower.tail = FALSE), 1e-7),
  case("gamma distribution function with shift", gamma_distribution(4, 2, 1.5, 1), pgamma(3, 2, scale = 1.5), 1e-6),
  case("studentized range", range_student_distribution(3.5, 4, 20), ptukey(3.5, 4, 20), 2e-5),
  # rank tests, converted to R's conventions (no tie or continuity correction)
  case("Mann-Whitney two-sided", mann_whitney_test(x, y)$p.value,
       wilcox.test(x, y, correct = FALSE, exact = FALSE)$p.value, 1e-7),
  case("Wilcoxon rank sum, one-sided", wilcoxon_test(x, y, alternative = "greater")$p.value,
       wilcox.test(x, y, correct = FALSE, exact = FALSE, alternative = "greater")$p.value, 1e-7),
  case("Wilcoxon signed rank, no zero differences", wilcoxon_signed_test(x, y)$p.value,
       wilcox.test(x, y, paired = TRUE, correct = FALSE, exact = FALSE)$p.value, 1e-6),  # 1/24 stored as 0.0416666667
  case("exact Wilcoxon: twice the one-sided level", 2 * wilcoxon_exact_test(x, z)$p.value,
       wilcox.test(x, z, exact = TRUE)$p.value, 1e-12),
  case("Kruskal-Wallis without ties", kruskal_wallis_test(g3)$p.value, kruskal.test(g3)$p.value, 1e-7),
  case("Kruskal-Wallis from x and labels", kruskal_wallis_test(unlist(g3), rep(1:3, lengths(g3)))$statistic,
       kruskal.test(g3)$statistic, 1e-12),
  case("Friedman without ties", friedman_test(blocks)$p.value, friedman.test(blocks)$p.value, 1e-7),
  # exact tests of tables
  case("Fisher two-sided", fisher_test(M)$p.value, fisher.test(M)$p.value, 1e-12),
  case("McNemar", mcnemar_test(matrix(c(10, 5, 2, 12), 2))$p.value,
       mcnemar.test(matrix(c(10, 5, 2, 12), 2), correct = FALSE)$p.value, 1e-7),
  case("McNemar from enumtest", mcnemar_yates(c(5, 2), library = "enumtest")$statistic,
       mcnemar.test(matrix(c(10, 5, 2, 12), 2))$statistic, 1e-12),
  case("exact McNemar is the binomial level", mcnemar_exact_test(c(9, 2))$p.value, binom.test(9, 11)$p.value, 1e-12),
  case("chi-square of a 2 x 2 table", chi_square_test(matrix(c(12, 5, 7, 9), 2))$p.value,
       suppressWarnings(chisq.test(matrix(c(12, 5, 7, 9), 2), correct = FALSE)$p.value), 1e-7),
  # t tests
  case("one-sample t", student_test(x, mu = 1.5)$p.value, t.test(x, mu = 1.5)$p.value, 1e-7),
  case("paired t, one-sided", student_paired_test(x, y, "less")$p.value,
       t.test(x, y, paired = TRUE, alternative = "less")$p.value, 1e-7),
  case("pooled t", student_unpaired_test(x, z)$p.value, t.test(x, z, var.equal = TRUE)$p.value, 1e-7),
  case("Welch t and its df", c(welch_test(x, z)$p.value, welch_test(x, z)$parameter),
       c(t.test(x, z)$p.value, t.test(x, z)$parameter), 1e-7),
  case("F test of variances", f_test(x, z)$p.value, var.test(x, z)$p.value, 1e-7),
  # analysis of variance and comparisons
  case("one-way ANOVA", oneway_anova(g3)$p.value, oneway.test(values ~ ind, stack(g3), var.equal = TRUE)$p.value, 1e-7),
  case("Bartlett", bartlett_test(g3)$p.value, bartlett.test(g3)$p.value, 1e-7),
  case("two-way ANOVA without replication",
       c(twoway_anova(blocks)$columns$p.value, twoway_anova(blocks)$rows$p.value),
       {d <- data.frame(v = c(blocks), b = factor(row(blocks)), t = factor(col(blocks)))
        s <- summary(aov(v ~ t + b, d))[[1]]; s[c("t", "b"), "Pr(>F)"]}, 1e-7),
  case("Tukey p-values as TukeyHSD", tukey_test(bal)$p.value,
       unname(TukeyHSD(aov(values ~ ind, stack(bal)))$ind[, "p adj"]), 1e-4),
  case("Hotelling p = 1 is the pooled t", hotelling_test(matrix(x), matrix(z))$p.value,
       t.test(x, z, var.equal = TRUE)$p.value, 1e-7),
  # correlation
  case("covariance", covariance(x, y), cov(x, y), 1e-14),
  case("Pearson", pearson(x, y), cor(x, y), 1e-14),
  case("Spearman without ties", spearman(x, y), cor(x, y, method = "spearman"), 1e-14),
  case("Kendall tau-b", kendall(x, y), cor(x, y, method = "kendall"), 1e-14),
  case("canonical correlations", canonical_correlation(X[, 1:3], X[, 4, drop = FALSE])$cor,
       cancor(X[, 1:3], X[, 4])$cor, 1e-6),
  # factor analysis, clustering, decompositions
  case("principal factors: squared loadings are the eigenvalues",
       colSums(unclass(principal_factors(cor(F4))$loadings)^2), eigen(cor(F4))$values, 1e-5),
  case("maximum-likelihood uniquenesses", ml_factors(cor(F4), 1)$uniquenesses,
       unname(factanal(covmat = cor(F4), factors = 1)$uniquenesses), 2e-2),
  case("King merges as hclust's median method on squared distances", king_hclust(X)$height,
       sqrt(hclust(dist(X)^2, "median")$height), 1e-10),
  case("k-means partition as Lloyd's from the first objects", mcqueen_kmeans(F4, 3)$cluster,
       kmeans(F4, F4[1:3, ], algorithm = "Lloyd", iter.max = 100)$cluster, 0),
  case("singular values", jacobi_svd(X)$d, svd(X)$d, 1e-6),
  case("determinant", c(krauth_determinant(crossprod(X))), det(crossprod(X)), 1e-8),
  case("median and the quartiles of halves", c(median_interval(x)$estimate, quartiles(z)),
       c(median(x), median(sort(z)[1:3]), median(sort(z)[5:7])), 1e-14),
  case("Box-Cox transform", box_cox_transform(c(0.5, 2), 0.3), (c(0.5, 2)^0.3 - 1) / 0.3, 1e-14)
)

for (case in cases) {
  test_that(case[[1]], {
    skip_without_libraries()
    expect_equal(unname(eval(case[[2]])), unname(eval(case[[3]])), tolerance = case[[4]])
  })
}
