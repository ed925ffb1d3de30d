# Parametric tests of means, variances and shape (libmeantest).  The suite
# writes the level L = P(T <= |t|); p-values are 2 (1 - L) two-sided and
# 1 - L or L one-sided by the sign of the observed difference.

mean_test <- function(name, x, y, na.action, method, dname, alternative, df, paired = FALSE,
                      mu = NULL) {
  if (!is.null(mu)) {
    x <- numeric_arg(x, "x", na.action)
    r <- ccall("meantest", name, x, length(x), real_arg(mu, "mu"), NA_real_)
    diff <- mean(x) - mu
    out <- r[[5L]]
  } else if (paired) {
    xy <- paired_args(x, y, na.action)
    x <- xy$x; y <- xy$y
    r <- ccall("meantest", name, x, length(x), y, NA_real_)
    diff <- mean(x - y)
    out <- r[[5L]]
  } else {
    x <- numeric_arg(x, "x", na.action)
    y <- numeric_arg(y, "y", na.action)
    r <- ccall("meantest", name, x, length(x), y, length(y), NA_real_)
    diff <- mean(x) - mean(y)
    out <- r[[6L]]
  }
  t <- r[[1L]]
  direction <- sign(diff)
  htest(c(t = direction * t), p_from_abs_level(out, direction, alternative), method, dname,
        alternative = alternative, parameter = if (!is.null(df)) c(df = df(x, if (!is.null(mu) || paired) NULL else y)),
        level = out)
}

#: export meantest.StudentTest
#: title One-sample t test
#: value An `htest`: `statistic` t (signed), `parameter` df, `p.value` from the suite's level TDistribution(n - 1, |t|), kept as `level`. Equal to `t.test(x, mu = mu)`.
student_test <- function(x, mu = 0, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("StudentTest", x, NULL, na.action, "One-sample t test", deparse1(substitute(x)), alternative,
            function(x, y) length(x) - 1, mu = mu)
}

#: export meantest.StudentPairedTest
#: title Paired t test
#: arg y a numeric vector paired with `x` by index.
#: value An `htest` as `t.test(x, y, paired = TRUE)`; the suite's level is kept as `level`.
student_paired_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("StudentPairedTest", x, y, na.action, "Paired t test",
            two_names(deparse1(substitute(x)), deparse1(substitute(y))), alternative,
            function(x, y) length(x) - 1, paired = TRUE)
}

#: export meantest.StudentUnpairedTest
#: title Two-sample t test with pooled variance
#: value An `htest` as `t.test(x, y, var.equal = TRUE)`; the suite's level is kept as `level`.
student_unpaired_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("StudentUnpairedTest", x, y, na.action, "Two-sample t test (pooled variance)",
            two_names(deparse1(substitute(x)), deparse1(substitute(y))), alternative,
            function(x, y) length(x) + length(y) - 2)
}

welch_df <- function(x, y) {
  a <- stats::var(x) / length(x); b <- stats::var(y) / length(y)
  (a + b)^2 / (a^2 / (length(x) - 1) + b^2 / (length(y) - 1))
}

#: export meantest.WelchTest
#: title Welch's unequal-variance t test
#: value An `htest` as `t.test(x, y)`; `parameter` is Welch's df (as R computes it, for display); the p-value comes from the suite's level, kept as `level`.
welch_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("WelchTest", x, y, na.action, "Welch two-sample t test",
            two_names(deparse1(substitute(x)), deparse1(substitute(y))), alternative, welch_df)
}

#: export meantest.CochranCoxTest
#: title Cochran-Cox unequal-variance t test
#: value An `htest`: `statistic` t (signed by the mean difference), `p.value` from the suite's level, kept as `level`.
cochran_cox_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("CochranCoxTest", x, y, na.action, "Cochran-Cox two-sample t test",
            two_names(deparse1(substitute(x)), deparse1(substitute(y))), alternative, NULL)
}

#: export meantest.PagurovaTest
#: title Pagurova's unequal-variance test
#: value An `htest`: `statistic` Welch's t (signed), `p.value` from the suite's Pagurova level, kept as `level`.
pagurova_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("PagurovaTest", x, y, na.action, "Pagurova two-sample test",
            two_names(deparse1(substitute(x)), deparse1(substitute(y))), alternative, NULL)
}

#: export meantest.CramerTest
#: title Cramer's large-sample comparison of two means
#: value An `htest`: `statistic` z (signed), `p.value` from the suite's Phi(|z|), kept as `level`.
cramer_test <- function(x, y, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  mean_test("CramerTest", x, y, na.action, "Cramer two-sample z test",
            two_names(deparse1(substitute(x)), deparse1(substitute(y))), alternative, NULL)
}

#: export meantest.FTest
#: title F test of two variances
#: value An `htest`: `statistic` F, the larger variance over the smaller; `parameter` the degrees of freedom of the larger and of the smaller; `p.value` twice the suite's upper tail (capped at 1), the tail kept as `upper.tail`.
#: differs R's `var.test` puts x's variance on top; here the larger is, so F >= 1, and the test is two-sided only.
f_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  x <- numeric_arg(x, "x", na.action)
  y <- numeric_arg(y, "y", na.action)
  r <- ccall("meantest", "FTest", x, length(x), y, length(y), NA_real_)
  df <- if (stats::var(x) >= stats::var(y)) c(length(x) - 1, length(y) - 1) else c(length(y) - 1, length(x) - 1)
  htest(c(F = r[[1L]]), min(1, 2 * r[[6L]]), "F test of two variances", dname, alternative = "two.sided",
        parameter = c("num df" = df[1L], "denom df" = df[2L]), upper.tail = r[[6L]])
}

#: export meantest.ChenTest
#: title Chen's skewness-corrected one-sample t test
#: value An `htest`: `statistic` the corrected t1 (signed), `p.value` from the suite's signed Phi(t1), kept as `level`.
chen_test <- function(x, mu = 0, alternative = c("two.sided", "less", "greater"), na.action = na.fail) {
  alternative <- match.arg(alternative)
  dname <- deparse1(substitute(x))
  x <- numeric_arg(x, "x", na.action)
  r <- ccall("meantest", "ChenTest", x, length(x), real_arg(mu, "mu"), NA_real_)
  htest(c(t1 = r[[1L]]), p_from_level(r[[5L]], alternative), "Chen's skewness-corrected t test", dname,
        alternative = alternative, level = r[[5L]])
}

#: export meantest.Transgression
#: title Transgression (overlap) of two samples
#: arg x the sample with the lower mean.
#: arg y the other sample.
#: value The overlap, in [0, 1].
transgression <- function(x, y, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  y <- numeric_arg(y, "y", na.action)
  ccall("meantest", "Transgression", x, length(x), y, length(y))[[1L]]
}
