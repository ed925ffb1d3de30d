# Exact tests by complete enumeration (libenumtest).

#: export enumtest.RandomITest
#: title Exact randomization test of two independent samples
#: value An `htest`: `statistic` the number of splits whose sum does not exceed the reference sample's (the sample of smaller sum); `p.value` the suite's one-sided proportion, kept as `lower.tail`.
#: differs The level is one-sided, in the direction the data point (towards the sample of smaller sum); double it for a two-sided level. Run time grows as choose(nx + ny, k).
randomization_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("enumtest", "RandomITest", x, y, na.action)
  htest(c(count = r$statistic), r$p, "Exact randomization test of two samples (one-sided)", dname,
        lower.tail = r$p)
}

#: export enumtest.RandomTest
#: title Exact randomization test of paired samples
#: arg y a numeric vector paired with `x` by index (at most 16 pairs).
#: value An `htest`: `statistic` the number of sign patterns whose signed sum is at least the observed one; `p.value` the suite's one-sided proportion ("greater": x above y), kept as `upper.tail`.
paired_randomization_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  xy <- paired_args(x, y, na.action)
  r <- ccall("enumtest", "RandomTest", xy$x, length(xy$x), xy$y, NA_real_)
  htest(c(count = r[[1L]]), r[[5L]], "Exact randomization test of paired samples (one-sided)", dname,
        alternative = "greater", upper.tail = r[[5L]])
}

#: export enumtest.WilcoxonExact
#: title Exact Wilcoxon rank-sum test
#: value An `htest`: `statistic` the number of splits of the midranks whose sum does not exceed the reference sample's; `p.value` the suite's one-sided proportion, kept as `lower.tail`.
#: differs One-sided towards the sample of smaller rank sum; without ties twice the level equals `wilcox.test(x, y, exact = TRUE)$p.value`.
wilcoxon_exact_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("enumtest", "WilcoxonExact", x, y, na.action)
  htest(c(count = r$statistic), r$p, "Exact Wilcoxon rank-sum test (one-sided)", dname, lower.tail = r$p)
}

#: export enumtest.WilcoxonSignedExact
#: title Exact Wilcoxon test of paired samples
#: arg y a numeric vector paired with `x` by index (at most 16 pairs).
#: value An `htest` as for `paired_randomization_test`, on the joint midranks of x and y.
wilcoxon_signed_exact_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  xy <- paired_args(x, y, na.action)
  r <- ccall("enumtest", "WilcoxonSignedExact", xy$x, length(xy$x), xy$y, NA_real_)
  htest(c(count = r[[1L]]), r[[5L]], "Exact Wilcoxon test of paired samples (one-sided)", dname,
        alternative = "greater", upper.tail = r[[5L]])
}

#: export enumtest.FisherTest
#: title Fisher's exact test of a 2 x 2 table
#: arg x a 2 x 2 table of counts; the columns are the two samples.
#: value An `htest`: `statistic` the absolute pooled two-proportion z; `p.value` the two-sided exact level, the sum of the suite's two parts, kept as `negative.part` (tables with ad - bc < 0) and `positive.part`; `"less"` and `"greater"` give `negative.part` and `positive.part`.
#: differs The two-sided level matches `fisher.test(x)$p.value`; the one-sided values are the parts of that level on each side of ad = bc, not R's one-sided tails.
fisher_test <- function(x, alternative = c("two.sided", "less", "greater")) {
  alternative <- match.arg(alternative)
  dname <- deparse1(substitute(x))
  a <- table2_arg(x)
  r <- ccall("enumtest", "FisherTest", a[1L], a[2L], a[3L], a[4L], NA_real_, NA_real_)
  p <- switch(alternative, two.sided = min(1, r[[6L]] + r[[7L]]), less = r[[6L]], greater = r[[7L]])
  htest(c(z = r[[1L]]), p, "Fisher's exact test", dname, alternative = alternative,
        negative.part = r[[6L]], positive.part = r[[7L]])
}

#: export enumtest.BarnardTest
#: title Barnard's unconditional exact test of a 2 x 2 table
#: arg x a 2 x 2 table of counts; the columns are the two samples.
#: value An `htest`: `statistic` the absolute pooled z, `p.value` the maximised two-sided tail, `parameter` the nuisance probability pi where it was taken.
barnard_test <- function(x) {
  dname <- deparse1(substitute(x))
  a <- table2_arg(x)
  r <- ccall("enumtest", "BarnardTest", a[1L], a[2L], a[3L], a[4L], NA_real_, NA_real_)
  htest(c(z = r[[1L]]), r[[6L]], "Barnard's unconditional exact test", dname,
        alternative = "two.sided", parameter = c(pi = r[[7L]]))
}

#: export enumtest.McNemarExact
#: title Exact McNemar test
#: arg x a 2 x 2 table of paired outcomes, or the two discordant counts c(b, c).
#: value An `htest`: `statistic` the uncorrected chi-square, `p.value` the exact two-sided binomial level (as `binom.test(b, b + c)$p.value`).
mcnemar_exact_test <- function(x) {
  dname <- deparse1(substitute(x))
  bc <- discordant_arg(x)
  r <- ccall("enumtest", "McNemarExact", bc[1L], bc[2L], NA_real_)
  htest(c("McNemar's chi-squared" = r[[1L]]), r[[4L]], "Exact McNemar test", dname, alternative = "two.sided")
}

#: export enumtest.SignTest
#: title Exact sign test of paired samples
#: arg y a numeric vector paired with `x` by index.
#: value An `htest`: `statistic` the number of pairs with x < y; `p.value` the suite's upper binomial tail ("less": x below y), kept as `upper.tail`.
#: differs One-sided: `binom.test(c, m, alternative = "greater")$p.value` with m the untied pairs.
sign_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  xy <- paired_args(x, y, na.action)
  r <- ccall("enumtest", "SignTest", xy$x, length(xy$x), xy$y, NA_real_)
  htest(c("pairs x < y" = r[[1L]]), r[[5L]], "Exact sign test (one-sided)", dname, alternative = "less",
        upper.tail = r[[5L]])
}

#: export enumtest.WaldWolfowitzTest
#: title Exact Wald-Wolfowitz runs test
#: value An `htest`: `statistic` R, the number of runs; `p.value` the exact lower tail P(runs <= R) (few runs speak against the null), kept as `lower.tail`.
wald_wolfowitz_exact_test <- function(x, y, na.action = na.fail) {
  dname <- two_names(deparse1(substitute(x)), deparse1(substitute(y)))
  r <- two_sample("enumtest", "WaldWolfowitzTest", x, y, na.action)
  htest(c(R = r$statistic), r$p, "Exact Wald-Wolfowitz runs test", dname, alternative = "less",
        lower.tail = r$p)
}
