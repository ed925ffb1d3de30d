# Argument checks happen before any C call, and their messages name the
# argument; missing values are refused or dropped, never passed to C.
big <- rep(1, 32768)
refusals <- list(
  list("a sample over the 16-bit limit", quote(mann_whitney_test(big, 1:3)), "x: 32768 values exceed the limit of 32767"),
  list("a pooled sample over the limit", quote(wilcoxon_test(big[-1], 1:3)), "x and y \\(pooled\\): 32770 values"),
  list("missing values by default", quote(student_test(c(1, NA, 3))), "x contains missing values"),
  list("NaN counts as missing", quote(kendall(c(1, 2, 3), c(1, NaN, 2))), "y contains missing values"),
  list("paired samples of unequal length", quote(student_paired_test(1:4, 1:5)), "x and y must have the same length"),
  list("a 16-bit distribution argument", quote(range_student_distribution(3, 70000, 10)), "k = 70000 is outside"),
  list("a fractional count", quote(inverse_serial_distribution(3.5, 4, 2)), "n1 must be one whole number"),
  list("a non-square correlation matrix", quote(principal_factors(matrix(1:6, 2))), "R must be square"),
  list("a non-numeric data frame column", quote(ward_hclust(data.frame(a = 1:3, b = letters[1:3]))), "x: column b is not numeric"),
  list("a table that is not 2 x 2", quote(fisher_test(matrix(1:6, 2))), "x must be a 2 x 2 table"),
  list("unbalanced groups for Tukey", quote(tukey_test(list(1:3, 1:4))), "the groups must all have the same size"),
  list("a confidence level of 1", quote(median_interval(1:9, conf.level = 1)), "conf.level must lie in"),
  list("a failure status names its meaning", quote(twoway_anova(matrix(1, 3, 3))), "MANOVA returned -2: the residual mean square"),
  list("a non-positive sample for Box-Cox", quote(box_cox_estimate(c(-1, 2, 3))), "x must be positive")
)
for (case in refusals) {
  test_that(paste("refuses", case[[1]]), {
    skip_without_libraries()
    expect_error(eval(case[[2]]), case[[3]])
  })
}

test_that("na.omit drops missing values, whole pairs and whole rows", {
  skip_without_libraries()
  expect_equal(student_test(c(x, NA), na.action = na.omit)$p.value, student_test(x)$p.value)
  expect_equal(kendall(c(x, 1, NA), c(y, NA, 2), na.action = na.omit), kendall(x, y))
  expect_equal(kruskal_wallis_test(c(x, NA, z), c(rep(1, 10), rep(2, 7)), na.action = na.omit)$statistic,
               kruskal_wallis_test(list(x, z))$statistic)
  X <- cbind(x, y)
  expect_equal(ward_hclust(rbind(X, c(NA, 1)), na.action = na.omit)$height, ward_hclust(X)$height)
  expect_equal(box_cox_transform(c(2, NA), 0.5), c((sqrt(2) - 1) / 0.5, NA))
})

test_that("statistics without a value stay NaN, never a number", {
  skip_without_libraries()
  expect_true(is.nan(mann_whitney_test(numeric(), 1:3)$p.value))
  expect_true(is.nan(oneway_anova(list(c(1, 1), c(2, 2)))$statistic))
})
