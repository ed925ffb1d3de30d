# Nonparametric two-sample, paired and runs tests, 2x2 tables, proportions
# and ROC analysis (librankscore).

two_sample <- function(library, name, x, y, na.action, ..., pooled = TRUE) {
  x <- numeric_arg(x, "x", na.action)
  y <- numeric_arg(y, "y", na.action)
  if (pooled) count_arg(length(x) + length(y), "x and y (pooled)")
  r <- ccall(library, name, x, length(x), y, length(y), NA_real_, ...)
  list(statistic = r[[1L]], p = r[[6L]], x = x, y = y)
}

two_names <- function(x, y) paste(x, "and", y)

# +1 when x tends to the larger values of the pool, -1 when y does.
rank_direction <- function(x, y) {
  r <- rank(c(x, y))
  sign(mean(r[seq_along(x)]) - mean(r[-seq_along(x)]))
}

level_test <- function(r, statistic, method, dname, alternative, level_kind = c("abs", "signed", "upper"),
                       sign = 1, direction = 0) {
  level_kind <- match.arg(level_kind)
  p <- switch(level_kind,
              abs = p_from_abs_level(r$p, direction, alternative),
              signed = p_from_level(if (sign > 0) r$p else 1 - r$p, alternative),
              upper = p_from_upper(if (sign > 0) r$p else 1 - r$p, alternative))
  extra <- if (level_kind == "upper") list(upper.tail = r$p) else list(level = r$p)
  do.call(htest, c(list(statistic = statistic, p.value = p, method = method, data.name = dname,
                        alternative = alternative), extra))
}

#: export rankscore.WilcoxonTest
#: title Wilcoxon rank-sum test (normal approximation)
#: arg tie.correction whether the variance drops the tie sum (`TRUE`, as R does) or keeps the untied variance.
#: arg correct whether to apply the continuity correction (the half is added whichever side of the mean W lies).
#: value An `htest`: `statistic` W, the smaller of the two rank sums; `p.value` from the suite's Phi(|z|), kept as `level`.
#: differs R's `wilcox.test` reports the Mann-Whitney count of x; here W is the smaller rank sum. With `correct = FALSE` the p-value equals `wilcox.test(x, y, correct = FALSE, exact = FALSE)$p.value`. R's continuity correction moves W towards the mean; this one always adds one half.
wilcoxon_test <- function(x, y, alternative = c("two.sided", "less", "greater"),
                          tie.correction = TRUE, correct = FALSE, na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "WilcoxonTest", x, y, na.action,
                  flag_arg(tie.correction, "tie.correction"), flag_arg(correct, "correct"))
  level_test(r, c(W = r$statistic), "Wilcoxon rank-sum test (normal approximation)", dname,
             alternative, "abs", direction = rank_direction(r$x, r$y))
}

#: export rankscore.MannWhitneyTest
#: title Mann-Whitney U test (normal approximation)
#: value An `htest`: `statistic` U, the larger of the two Mann-Whitney counts; `p.value` from the suite's Phi(|z|), kept as `level`.
#: differs No tie and no continuity correction: with untied data the p-value equals `wilcox.test(x, y, correct = FALSE, exact = FALSE)$p.value`; with ties R's tie-corrected variance gives a smaller p-value.
mann_whitney_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "MannWhitneyTest", x, y, na.action)
  level_test(r, c(U = r$statistic), "Mann-Whitney U test (normal approximation, no tie correction)",
             dname, alternative, "abs", direction = rank_direction(r$x, r$y))
}

#: export rankscore.VanDerWaerdenTest
#: title Van der Waerden normal-scores test
#: value An `htest`: `statistic` S, the normal-score sum of x; `p.value` from the suite's signed Phi(z), kept as `level`.
van_der_waerden_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "VanDerWaerdenTest", x, y, na.action)
  level_test(r, c(S = r$statistic), "Van der Waerden normal-scores test", dname, alternative, "signed")
}

#: export rankscore.SavageTest
#: title Savage exponential-scores test
#: value An `htest`: `statistic` S, the Savage score sum of the larger sample (x for equal sizes); `p.value` from the suite's signed Phi(z), kept as `level`; `alternative` refers to x against y whichever sample S belongs to.
savage_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "SavageTest", x, y, na.action)
  level_test(r, c(S = r$statistic), "Savage exponential-scores test", dname, alternative, "signed",
             sign = if (length(r$y) > length(r$x)) -1 else 1)
}

#: export rankscore.MedianTest
#: title Two-sample median test
#: value An `htest`: `statistic` the Yates-corrected chi-square, `p.value` the suite's value as it stands (the chi-square upper tail for two samples of 16 or more, else one half of the exact two-sided probability), kept as `suite.p`.
#: differs For small samples the suite reports one half of the exact two-sided probability, so `p.value` is that value, not a two-sided level.
median_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "MedianTest", x, y, na.action)
  htest(c("X-squared" = r$statistic), r$p, "Two-sample median test", dname,
        parameter = c(df = 1), suite.p = r$p)
}

#: export rankscore.AnsariBradleyTest
#: title Ansari-Bradley test of scale
#: arg tie.correction whether to use the tie-corrected variance when ties exist.
#: value An `htest`: `statistic` A, the Ansari-Bradley score sum of x; `p.value` from the suite's signed Phi(z), kept as `level`; `"greater"` means x is more dispersed than y (small A), as in `ansari.test`.
ansari_bradley_test <- function(x, y, alternative = c("two.sided", "less", "greater"),
                                tie.correction = TRUE, na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "AnsariBradleyTest", x, y, na.action, flag_arg(tie.correction, "tie.correction"))
  level_test(r, c(AB = r$statistic), "Ansari-Bradley test (normal approximation)", dname, alternative,
             "signed", sign = -1)
}

#: export rankscore.KlotzTest
#: title Klotz normal-scores test of scale
#: value An `htest`: `statistic` K, the sum of the squared normal scores of x; `p.value` from the suite's upper tail 1 - Phi(z), kept as `upper.tail`; `"greater"` means x more dispersed.
klotz_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "KlotzTest", x, y, na.action)
  level_test(r, c(K = r$statistic), "Klotz test of scale", dname, alternative, "upper")
}

#: export rankscore.ConoverTest
#: title Conover's squared-ranks test of scale
#: value An `htest`: `statistic` T, the squared-rank sum of x; `p.value` from the suite's upper tail, kept as `upper.tail`; `"greater"` means x more dispersed.
conover_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "ConoverTest", x, y, na.action)
  level_test(r, c(T = r$statistic), "Conover squared-ranks test", dname, alternative, "upper")
}

#: export rankscore.SiegelTukeyTest
#: title Siegel-Tukey test of scale
#: value An `htest`: `statistic` R, the Siegel-Tukey rank sum of x; `p.value` from the suite's signed Phi(z), kept as `level`; `"greater"` means x more dispersed (small R).
siegel_tukey_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "SiegelTukeyTest", x, y, na.action)
  level_test(r, c(R = r$statistic), "Siegel-Tukey test (no tie correction)", dname, alternative,
             "signed", sign = -1)
}

#: export rankscore.MoodBrownTest
#: title Brown-Mood median test
#: value An `htest`: `statistic` M, how many ranks of the smaller sample exceed (N + 1)/2; `p.value` from the suite's signed Phi(z), kept as `level`; `alternative` refers to x against y.
mood_brown_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "MoodBrownTest", x, y, na.action)
  level_test(r, c(M = r$statistic), "Brown-Mood median test", dname, alternative, "signed",
             sign = if (length(r$y) < length(r$x)) -1 else 1)
}

#: export rankscore.WilcoxonSignedTest
#: title Wilcoxon signed-rank test of paired samples (normal approximation)
#: arg y a numeric vector paired with `x` by index.
#: arg tie.correction whether the variance drops the tie sum.
#: value An `htest`: `statistic` V, the rank sum of the differences x - y >= 0; `p.value` from the suite's Phi(|z|), kept as `level`.
#: differs Zero differences are ranked and counted as positive (R drops them), and there is no continuity correction: without zero differences the p-value equals `wilcox.test(x, y, paired = TRUE, correct = FALSE, exact = FALSE)$p.value`.
wilcoxon_signed_test <- function(x, y, alternative = c("two.sided", "less", "greater"),
                                 tie.correction = TRUE, na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  xy <- paired_args(x, y, na.action)
  r <- ccall("rankscore", "WilcoxonSignedTest", xy$x, length(xy$x), xy$y, NA_real_,
             flag_arg(tie.correction, "tie.correction"))
  n <- length(xy$x)
  res <- list(statistic = r[[1L]], p = r[[5L]])
  level_test(res, c(V = res$statistic), "Wilcoxon signed-rank test (normal approximation)", dname,
             alternative, "abs", direction = sign(res$statistic - n * (n + 1) / 4))
}

#: export rankscore.WaldWolfowitz
#: title Wald-Wolfowitz runs test (normal approximation)
#: arg correct whether to apply the continuity correction.
#: value An `htest`: `statistic` R, the number of runs; `p.value` the lower tail Phi(z) of |R - E| (few runs speak against the null), kept as `level`, whose complement is reported.
#: differs The suite's level is Phi(|R - E|/sqrt(V)); `p.value` is 2 (1 - level), the two-sided level of the normal approximation.
wald_wolfowitz_test <- function(x, y, correct = FALSE, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "WaldWolfowitz", x, y, na.action, flag_arg(correct, "correct"), pooled = FALSE)
  htest(c(R = r$statistic), min(1, 2 * (1 - r$p)), "Wald-Wolfowitz runs test (normal approximation)",
        dname, alternative = "two.sided", level = r$p)
}

discordant_arg <- function(x) {
  if (length(x) == 4L) {
    x <- matrix_arg(x, "x")
    if (!all(dim(x) == 2L)) stop("x must be a 2 x 2 table or the two discordant counts", call. = FALSE)
    return(c(x[1L, 2L], x[2L, 1L]))
  }
  x <- vector_arg(x, "x")
  if (length(x) != 2L || anyNA(x)) stop("x must be a 2 x 2 table or the two discordant counts", call. = FALSE)
  x
}

mcnemar <- function(name, x, library, dname, method) {
  bc <- discordant_arg(x)
  r <- ccall(library, name, bc[1L], bc[2L], NA_real_)
  htest(c("McNemar's chi-squared" = r[[1L]]), r[[4L]], method, dname, parameter = c(df = 1),
        upper.tail = r[[4L]])
}

#: export rankscore.McNemarTest enumtest.McNemarTest
#: title McNemar's chi-square test
#: arg x a 2 x 2 table of paired outcomes, or the two discordant counts c(b, c).
#: arg library which library's export to call (the two are the same routine).
#: value An `htest`: `statistic` the chi-square, `p.value` its upper tail on 1 degree of freedom (equal to `mcnemar.test(x, correct = FALSE)`).
mcnemar_test <- function(x, library = c("rankscore", "enumtest")) {
  mcnemar("McNemarTest", x, match.arg(library), deparse1(substitute(x)), "McNemar's chi-squared test")
}

#: export rankscore.McNemarYates enumtest.McNemarYates
#: title McNemar's chi-square test with Yates' correction
#: arg x a 2 x 2 table of paired outcomes, or the two discordant counts c(b, c).
#: arg library which library's export to call (the two are the same routine).
#: value An `htest` as for `mcnemar_test`; equal to `mcnemar.test(x)` when b != c.
#: differs The corrected difference is not clamped at 0: b = c gives 1/(b + c), where R gives 0.
mcnemar_yates <- function(x, library = c("rankscore", "enumtest")) {
  mcnemar("McNemarYates", x, match.arg(library), deparse1(substitute(x)),
          "McNemar's chi-squared test with continuity correction")
}

#: export rankscore.SmirnovExactTest
#: title Two-sample Smirnov (Kolmogorov-Smirnov) test
#: value An `htest`: `statistic` D; `p.value` 1 - K(sqrt(ne) D) from the suite's Kolmogorov distribution function, kept as `level`.
#: differs The p-value is the asymptotic one, as `ks.test(x, y, exact = FALSE)`; ties between the samples can raise D.
smirnov_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "SmirnovExactTest", x, y, na.action, pooled = FALSE)
  htest(c(D = r$statistic), 1 - r$p, "Two-sample Smirnov test (asymptotic)", dname,
        alternative = "two.sided", level = r$p)
}

#: export rankscore.KuiperExactTest
#: title Two-sample Kuiper test
#: value An `htest`: `statistic` V; `p.value` the suite's tail value, kept as `upper.tail`.
kuiper_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("rankscore", "KuiperExactTest", x, y, na.action, pooled = FALSE)
  htest(c(V = r$statistic), r$p, "Two-sample Kuiper test (asymptotic)", dname, upper.tail = r$p)
}

table2_arg <- function(x, name = "x") {
  x <- matrix_arg(x, name)
  if (!all(dim(x) == 2L)) stop(sprintf("%s must be a 2 x 2 table", name), call. = FALSE)
  c(x[1L, 1L], x[1L, 2L], x[2L, 1L], x[2L, 2L])
}

#: export rankscore.ChiSquareTest
#: title Chi-square test of a 2 x 2 table
#: arg x a 2 x 2 table (matrix) of counts.
#: arg correct whether to apply Yates' correction.
#: value An `htest`: `statistic` the chi-square, `p.value` its upper tail on 1 degree of freedom (equal to `chisq.test(x, correct = correct)` where |E - O| >= 0.5).
#: differs Yates' |E - O| - 0.5 is not clamped at 0, so the corrected value can exceed the plain one.
chi_square_test <- function(x, correct = FALSE) {
  dname <- deparse1(substitute(x))
  a <- table2_arg(x)
  r <- ccall("rankscore", "ChiSquareTest", a[1L], a[2L], a[3L], a[4L], NA_real_, flag_arg(correct, "correct"))
  htest(c("X-squared" = r[[1L]]), r[[6L]], "Chi-square test of a 2 x 2 table", dname,
        parameter = c(df = 1), upper.tail = r[[6L]])
}

#: export rankscore.ZTest
#: title Two-proportion z test of the rows of a 2 x 2 table
#: arg x a 2 x 2 table: the rows are the groups, the first column counts the units with the property.
#: arg correct whether to apply the continuity correction.
#: value An `htest`: `statistic` z, `p.value` the suite's two-sided p-value.
z_test <- function(x, correct = FALSE) {
  dname <- deparse1(substitute(x))
  a <- table2_arg(x)
  r <- ccall("rankscore", "ZTest", a[1L], a[2L], a[3L], a[4L], NA_real_, flag_arg(correct, "correct"))
  htest(c(z = r[[1L]]), r[[6L]], "Two-proportion z test", dname, alternative = "two.sided")
}

interval <- function(name, x, dname, method, estimate, conf.level, ...) {
  a <- table2_arg(x)
  r <- ccall("rankscore", name, a[1L], a[2L], a[3L], a[4L], NA_real_, NA_real_, ...)
  ci <- c(r[[6L]], r[[7L]])
  attr(ci, "conf.level") <- conf.level
  htest(NULL, NULL, method, dname, estimate = setNames(r[[1L]], estimate), conf.int = ci)
}

#: export rankscore.Proportion
#: title Difference of the row proportions of a 2 x 2 table
#: arg x a 2 x 2 table: the rows are the groups, the first column counts the units with the property.
#: arg correct whether to widen the limits by the continuity correction.
#: value An `htest` with `estimate` |p2 - p1| and `conf.int` (not clipped to [0, 1]).
proportion_difference <- function(x, conf.level = 0.95, correct = FALSE) {
  conf.level <- conf_arg(conf.level)
  interval("Proportion", x, deparse1(substitute(x)), "Difference of two proportions",
           "difference", conf.level, conf.level, flag_arg(correct, "correct"))
}

#: export rankscore.OddsRatio
#: title Odds ratio of a 2 x 2 table with log-scale confidence limits
#: arg x a 2 x 2 table of counts.
#: value An `htest` with `estimate` ad/(bc) and `conf.int`.
#: differs The interval is Woolf's log-scale interval (0.5 added to all cells when one is 0), not the conditional interval of `fisher.test`.
odds_ratio <- function(x, conf.level = 0.95) {
  conf.level <- conf_arg(conf.level)
  interval("OddsRatio", x, deparse1(substitute(x)), "Odds ratio", "odds ratio", conf.level, conf.level)
}

#: export rankscore.RelativeRisk
#: title Relative risk of the rows of a 2 x 2 table
#: arg x a 2 x 2 table: the rows are the groups, the first column counts the units with the property.
#: value An `htest` with `estimate` (a/n1)/(c/n2) and `conf.int`.
relative_risk <- function(x, conf.level = 0.95) {
  conf.level <- conf_arg(conf.level)
  interval("RelativeRisk", x, deparse1(substitute(x)), "Relative risk", "relative risk", conf.level, conf.level)
}

#: export rankscore.ROC
#: title Empirical ROC curve
#: arg x the scores of the positive group.
#: arg y the scores of the negative group.
#: value A list of class `statsuite_roc`: `thresholds` (pooled scores, descending), `tpr`, `fpr`, `auc`, `se` (Hanley-McNeil) and `reversed` (TRUE when the curve was taken the other way round because the area was below 0.5).
roc_curve <- function(x, y, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  y <- numeric_arg(y, "y", na.action)
  n <- count_arg(length(x) + length(y), "x and y (pooled)")
  out <- rep(NA_real_, n)
  r <- ccall("rankscore", "ROC", x, length(x), y, length(y), out, out, out, NA_real_, NA_real_)
  structure(list(thresholds = r[[8L]], tpr = r[[6L]], fpr = r[[7L]], auc = r[[9L]], se = r[[10L]],
                 reversed = r[[1L]] == 1L), class = "statsuite_roc")
}
