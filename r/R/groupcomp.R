# Analysis of variance, homogeneity of variances, k-sample rank tests,
# multiple comparisons and multivariate two-sample tests (libgroupcomp).
# The suite computes the statistics; the p-values here refer them to the
# suite's own distributions with the degrees of freedom its header names.

grouped_call <- function(name, x, g, na.action) {
  groups <- groups_arg(x, g, na.action)
  sizes <- lengths(groups)
  r <- ccall("groupcomp", name, as.double(unlist(groups, use.names = FALSE)), as.integer(sizes),
             length(groups))
  list(r = r, groups = groups, sizes = sizes, k = length(groups), N = sum(sizes))
}

groups_name <- function(x, g) {
  if (missing(g) || is.null(g)) deparse1(x) else paste(deparse1(x), "and", deparse1(g))
}

balanced_groups <- function(x, g, na.action) {
  groups <- groups_arg(x, g, na.action)
  if (length(unique(lengths(groups))) != 1L)
    stop("x: the groups must all have the same size", call. = FALSE)
  groups
}

table_arg <- function(x, name = "x", na.action = na.fail) {
  x <- matrix_arg(x, name, na.action)
  whole_arg(nrow(x), sprintf("%s (rows)", name)); whole_arg(ncol(x), sprintf("%s (columns)", name))
  x
}

#: export groupcomp.ANOVA
#: title One-way analysis of variance
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value An `htest`: `statistic` F, `parameter` the degrees of freedom k - 1 and N - k, `p.value` FDistribution's upper tail (as `oneway.test(var.equal = TRUE)`).
oneway_anova <- function(x, g = NULL, na.action = na.fail) {
  dname <- groups_name(substitute(x), substitute(g))
  c <- grouped_call("ANOVA", x, g, na.action)
  df <- c(c$k - 1, c$N - c$k)
  htest(c(F = c$r[[1L]]), f_distribution(df[1L], df[2L], c$r[[1L]]), "One-way analysis of variance", dname,
        parameter = c("num df" = df[1L], "denom df" = df[2L]))
}

#: export groupcomp.Bartlett
#: title Bartlett's test of the equality of variances
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value An `htest` as `bartlett.test`: the statistic referred to the suite's chi-square upper tail on k - 1 degrees of freedom.
bartlett_test <- function(x, g = NULL, na.action = na.fail) {
  dname <- groups_name(substitute(x), substitute(g))
  c <- grouped_call("Bartlett", x, g, na.action)
  htest(c("Bartlett's K-squared" = c$r[[1L]]), chi_square_distribution(c$k - 1, c$r[[1L]]),
        "Bartlett test of homogeneity of variances", dname, parameter = c(df = c$k - 1))
}

#: export groupcomp.Levene
#: title Levene's test of the equality of variances (deviations from the means)
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value An `htest`: F of the absolute deviations from the group means, referred to the suite's F upper tail.
levene_test <- function(x, g = NULL, na.action = na.fail) {
  dname <- groups_name(substitute(x), substitute(g))
  c <- grouped_call("Levene", x, g, na.action)
  df <- c(c$k - 1, c$N - c$k)
  htest(c(F = c$r[[1L]]), f_distribution(df[1L], df[2L], c$r[[1L]]), "Levene test (deviations from the means)",
        dname, parameter = c("num df" = df[1L], "denom df" = df[2L]))
}

#: export groupcomp.CochraneG
#: title Cochran's ratio of the largest variance to their sum
#: arg x a list of numeric samples of equal size, or a numeric vector with group labels `g`.
#: value An `htest` without p-value (the suite has no distribution for the ratio): `statistic` G, `parameter` n and k.
cochran_g_test <- function(x, g = NULL, na.action = na.fail) {
  dname <- groups_name(substitute(x), substitute(g))
  groups <- balanced_groups(x, g, na.action)
  n <- length(groups[[1L]]); k <- length(groups)
  r <- ccall("groupcomp", "CochraneG", unlist(groups, use.names = FALSE), n, k)
  htest(c(G = r[[1L]]), NULL, "Cochran's test of the largest variance", dname, parameter = c(n = n, k = k))
}

#: export groupcomp.MANOVA
#: title Two-way analysis of variance without replication
#: arg x a matrix or data frame: rows are blocks, columns treatments, one observation per cell.
#: value A list of two `htest`s, `columns` (treatments) and `rows` (blocks), each with its F, degrees of freedom and the suite's F upper tail.
twoway_anova <- function(x, na.action = na.fail) {
  dname <- deparse1(substitute(x))
  x <- table_arg(x, "x", na.action)
  b <- nrow(x); t <- ncol(x)
  r <- ccall("groupcomp", "MANOVA", x, b, t, NA_real_, NA_real_)
  status_check("MANOVA", r[[1L]], c("-2" = "the residual mean square is not above 1e-6, or fewer than 2 rows or columns"))
  dfe <- (t - 1) * (b - 1)
  list(columns = htest(c(F = r[[5L]]), f_distribution(t - 1, dfe, r[[5L]]), "Two-way ANOVA: columns", dname,
                       parameter = c("num df" = t - 1, "denom df" = dfe)),
       rows = htest(c(F = r[[6L]]), f_distribution(b - 1, dfe, r[[6L]]), "Two-way ANOVA: rows", dname,
                    parameter = c("num df" = b - 1, "denom df" = dfe)))
}

#: export groupcomp.KruskalWallis
#: title Kruskal-Wallis rank-sum test
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value An `htest`: H referred to the suite's chi-square upper tail on k - 1 degrees of freedom.
#: differs No tie correction: without ties equal to `kruskal.test`; with ties R's corrected H is larger.
kruskal_wallis_test <- function(x, g = NULL, na.action = na.fail) {
  dname <- groups_name(substitute(x), substitute(g))
  c <- grouped_call("KruskalWallis", x, g, na.action)
  htest(c("Kruskal-Wallis chi-squared" = c$r[[1L]]), chi_square_distribution(c$k - 1, c$r[[1L]]),
        "Kruskal-Wallis rank sum test (no tie correction)", dname, parameter = c(df = c$k - 1))
}

#: export groupcomp.JonckheereTerpstra
#: title Jonckheere-Terpstra test
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value An `htest`: the normal score (never negative) and its upper tail 1 - Phi(z).
#: differs J sums the larger Mann-Whitney count of every pair, so the score does not depend on the order of the groups and there is no directed alternative.
jonckheere_terpstra_test <- function(x, g = NULL, na.action = na.fail) {
  dname <- groups_name(substitute(x), substitute(g))
  c <- grouped_call("JonckheereTerpstra", x, g, na.action)
  z <- c$r[[1L]]
  htest(c(z = z), 1 - normal_distribution(z), "Jonckheere-Terpstra test (normal approximation)", dname)
}

#: export groupcomp.Friedman
#: title Friedman rank-sum test
#: arg x a matrix or data frame: rows are blocks, columns treatments.
#: value An `htest` as `friedman.test(x)` (without ties): the statistic referred to the suite's chi-square upper tail on t - 1 degrees of freedom.
#: differs No tie correction.
friedman_test <- function(x, na.action = na.fail) {
  dname <- deparse1(substitute(x))
  x <- table_arg(x, "x", na.action)
  r <- ccall("groupcomp", "Friedman", x, nrow(x), ncol(x))
  htest(c("Friedman chi-squared" = r[[1L]]), chi_square_distribution(ncol(x) - 1, r[[1L]]),
        "Friedman rank sum test (no tie correction)", dname, parameter = c(df = ncol(x) - 1))
}

#: export groupcomp.Page
#: title Page's test of ordered treatments
#: arg x a matrix or data frame: rows are blocks, columns treatments in their hypothesised order.
#: value An `htest`: `statistic` the normal score z, `L` Page's L, `p.value` from the suite's Phi(z); ranks increasing from the first column to the last give a negative z (`"less"`).
page_test <- function(x, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- deparse1(substitute(x))
  x <- table_arg(x, "x", na.action)
  r <- ccall("groupcomp", "Page", x, nrow(x), ncol(x), NA_real_)
  htest(c(z = r[[1L]]), p_from_level(normal_distribution(r[[1L]]), alternative), "Page test of ordered treatments",
        dname, alternative = alternative, L = r[[5L]])
}

#: export groupcomp.CochraneQ
#: title Cochran's Q test
#: arg x a matrix or data frame of 0/1 responses: rows are subjects, columns treatments.
#: value An `htest`: Q referred to the suite's chi-square upper tail on t - 1 degrees of freedom.
cochran_q_test <- function(x, na.action = na.fail) {
  dname <- deparse1(substitute(x))
  x <- table_arg(x, "x", na.action)
  r <- ccall("groupcomp", "CochraneQ", x, nrow(x), ncol(x))
  htest(c(Q = r[[1L]]), chi_square_distribution(ncol(x) - 1, r[[1L]]), "Cochran's Q test", dname,
        parameter = c(df = ncol(x) - 1))
}

pairwise <- function(labels, statistic, p.value = NULL, ...) {
  out <- data.frame(pair = pair_names(labels), statistic = statistic, ..., stringsAsFactors = FALSE)
  if (!is.null(p.value)) out$p.value <- p.value
  out
}

#: export groupcomp.Scheffe
#: title Scheffe's pairwise comparison of group means
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value A data frame, one row per pair in the order (1,2), (1,3), ..., (2,3), ...: `statistic` the suite's value, `p.value` Scheffe's family-wise level, the F upper tail of statistic^2/(k - 1) on k - 1 and N - k degrees of freedom.
scheffe_test <- function(x, g = NULL, na.action = na.fail) {
  groups <- groups_arg(x, g, na.action)
  k <- length(groups); N <- sum(lengths(groups))
  r <- ccall("groupcomp", "Scheffe", unlist(groups, use.names = FALSE), lengths(groups), k,
             rep(NA_real_, max(k * (k - 1) / 2, 0)))
  status_check("Scheffe", r[[1L]], c("-2" = "no variation within the groups, or sizes outside the limits"))
  s <- r[[5L]]
  pairwise(names(groups), s, f_distribution(k - 1, N - k, s^2 / (k - 1)))
}

#: export groupcomp.ScheffePair
#: title Pairwise F values of the rows and columns of a two-way layout
#: arg x a matrix or data frame: rows are blocks, columns treatments, one observation per cell.
#: value A list of two data frames, `rows` and `columns`, of the pairwise F values (no p-values: the critical values are the caller's choice).
scheffe_pair_test <- function(x, na.action = na.fail) {
  x <- table_arg(x, "x", na.action)
  b <- nrow(x); t <- ncol(x)
  r <- ccall("groupcomp", "ScheffePair", x, b, t, rep(NA_real_, max(b * (b - 1) / 2, 1)),
             rep(NA_real_, max(t * (t - 1) / 2, 1)))
  status_check("ScheffePair", r[[1L]], c("-2" = "the residual mean square is below 1e-6, or fewer than 2 rows or columns"))
  rl <- rownames(x) %||% as.character(seq_len(b)); cl <- colnames(x) %||% as.character(seq_len(t))
  list(rows = pairwise(rl, r[[5L]][seq_len(b * (b - 1) / 2)]),
       columns = pairwise(cl, r[[6L]][seq_len(t * (t - 1) / 2)]))
}

`%||%` <- function(a, b) if (is.null(a)) b else a

#: export groupcomp.Dunn
#: title Dunn's comparison of mean ranks
#: arg x a list of numeric samples, one per group (empty groups allowed), or a numeric vector with group labels `g`.
#: value A data frame per pair: `statistic` the z value, `p.value` its two-sided normal level, `p.adjusted` the family-wise level from the suite's DunnDistribution.
#: differs No tie correction.
dunn_test <- function(x, g = NULL, na.action = na.fail) {
  groups <- groups_arg(x, g, na.action)
  k <- length(groups)
  r <- ccall("groupcomp", "Dunn", unlist(groups, use.names = FALSE), lengths(groups), k,
             rep(NA_real_, max(k * (k - 1) / 2, 1)))
  status_check("Dunn", r[[1L]])
  z <- r[[5L]][seq_len(k * (k - 1) / 2)]
  out <- pairwise(names(groups), z, 2 * (1 - normal_distribution(z)))
  out$p.adjusted <- vapply(z, function(v) if (is.na(v)) NA_real_ else dunn_distribution(v, k), numeric(1))
  out
}

#: export groupcomp.Tukey
#: title Tukey's studentized ranges of a balanced sample
#: arg x a list of numeric samples of equal size, or a numeric vector with group labels `g`.
#: value A data frame per pair: `statistic` the studentized range q, `p.value` 1 - RangeStudentDistribution(q, k, k(n - 1)) (as `TukeyHSD`'s adjusted p-values, within the accuracy of that distribution).
tukey_test <- function(x, g = NULL, na.action = na.fail) {
  groups <- balanced_groups(x, g, na.action)
  n <- length(groups[[1L]]); k <- length(groups)
  r <- ccall("groupcomp", "Tukey", unlist(groups, use.names = FALSE), n, k, rep(NA_real_, max(k * (k - 1) / 2, 1)))
  status_check("Tukey", r[[1L]], c("-2" = "no variation within the groups, or sizes outside the limits"))
  q <- r[[5L]][seq_len(k * (k - 1) / 2)]
  pairwise(names(groups), q, 1 - range_student_distribution(q, k, k * (n - 1)))
}

#: export groupcomp.Duncan
#: title Duncan's multiple range statistics
#: arg x a list of numeric samples, one per group, or a numeric vector with group labels `g`.
#: value A data frame per pair: `statistic` and `steps` (no p-values: compare with Duncan's range on N - k degrees of freedom).
duncan_test <- function(x, g = NULL, na.action = na.fail) {
  groups <- groups_arg(x, g, na.action)
  k <- length(groups); m <- max(k * (k - 1) / 2, 1)
  r <- ccall("groupcomp", "Duncan", unlist(groups, use.names = FALSE), lengths(groups), k,
             rep(NA_real_, m), integer(m))
  status_check("Duncan", r[[1L]], c("-2" = "no variation within the groups, or sizes outside the limits"))
  pairwise(names(groups), r[[5L]][seq_len(k * (k - 1) / 2)], steps = r[[6L]][seq_len(k * (k - 1) / 2)])
}

two_matrices <- function(name, X1, X2, na.action) {
  X1 <- matrix_arg(X1, "X1", na.action)
  X2 <- matrix_arg(X2, "X2", na.action)
  if (ncol(X1) != ncol(X2))
    stop(sprintf("X1 and X2 must have the same number of variables (%d and %d)", ncol(X1), ncol(X2)), call. = FALSE)
  count_arg(nrow(X1) + nrow(X2), "X1 and X2 (pooled rows)")
  count_arg(ncol(X1)^2, "p x p covariance matrix")
  r <- ccall("groupcomp", name, X1, X2, nrow(X1), nrow(X2), ncol(X1))
  list(stat = r[[1L]], n1 = nrow(X1), n2 = nrow(X2), p = ncol(X1))
}

#: export groupcomp.Kullback
#: title Kullback's test of the equality of two covariance matrices
#: arg X1,X2 matrices or data frames, one row per observation and the same variables.
#: value An `htest`: the statistic referred to the suite's chi-square upper tail on p(p + 1)/2 degrees of freedom.
kullback_test <- function(X1, X2, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(X1)), deparse1(substitute(X2)))
  r <- two_matrices("Kullback", X1, X2, na.action)
  df <- r$p * (r$p + 1) / 2
  htest(c("X-squared" = r$stat), chi_square_distribution(df, r$stat), "Kullback test of equal covariance matrices",
        dname, parameter = c(df = df))
}

#: export groupcomp.Hotelling
#: title Hotelling's two-sample T-squared test
#: arg X1,X2 matrices or data frames, one row per observation and the same variables.
#: value An `htest`: `statistic` T^2, `parameter` the F degrees of freedom p and n1 + n2 - p - 1, `p.value` the suite's F upper tail of (n1 + n2 - p - 1)/(p (n1 + n2 - 2)) T^2.
hotelling_test <- function(X1, X2, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(X1)), deparse1(substitute(X2)))
  r <- two_matrices("Hotelling", X1, X2, na.action)
  df2 <- r$n1 + r$n2 - r$p - 1
  f <- df2 / (r$p * (r$n1 + r$n2 - 2)) * r$stat
  htest(c("T.squared" = r$stat), f_distribution(r$p, df2, f), "Hotelling's two-sample T-squared test", dname,
        parameter = c("num df" = r$p, "denom df" = df2))
}

#: export groupcomp.JamesSue
#: title James' test of equal mean vectors with separate covariance matrices
#: arg X1,X2 matrices or data frames, one row per observation and the same variables.
#: value An `htest`: the statistic referred to the suite's chi-square upper tail on p degrees of freedom (James' approximation).
james_test <- function(X1, X2, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(X1)), deparse1(substitute(X2)))
  r <- two_matrices("JamesSue", X1, X2, na.action)
  htest(c("X-squared" = r$stat), chi_square_distribution(r$p, r$stat), "James' test of equal mean vectors", dname,
        parameter = c(df = r$p))
}

#: export groupcomp.PuriSenTamura
#: title Puri-Sen-Tamura multivariate rank test of location
#: arg X1,X2 matrices or data frames, one row per observation and the same variables.
#: value An `htest`: the statistic referred to the suite's chi-square upper tail on p degrees of freedom.
puri_sen_tamura_test <- function(X1, X2, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(X1)), deparse1(substitute(X2)))
  r <- two_matrices("PuriSenTamura", X1, X2, na.action)
  htest(c("X-squared" = r$stat), chi_square_distribution(r$p, r$stat), "Puri-Sen-Tamura rank test", dname,
        parameter = c(df = r$p))
}

#: export groupcomp.PuriSen
#: title Puri-Sen multivariate rank test of scale
#: arg X1,X2 matrices or data frames, one row per observation and the same variables.
#: value An `htest`: the statistic referred to the suite's chi-square upper tail on p degrees of freedom.
puri_sen_test <- function(X1, X2, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(X1)), deparse1(substitute(X2)))
  r <- two_matrices("PuriSen", X1, X2, na.action)
  htest(c("X-squared" = r$stat), chi_square_distribution(r$p, r$stat), "Puri-Sen rank test", dname,
        parameter = c(df = r$p))
}
