# Medians with confidence limits, the medoid, quartiles and histogram class
# counts (liblocation).

estimate_interval <- function(name, x, conf.level, na.action, estimate) {
  x <- numeric_arg(x, "x", na.action)
  r <- ccall("location", name, x, length(x), conf_arg(conf.level), NA_real_, NA_real_, NA_real_)
  list(estimate = setNames(r[[5L]], estimate), conf.int = structure(c(r[[6L]], r[[7L]]), conf.level = conf.level))
}

#: export location.Median
#: title Median with a distribution-free confidence interval
#: value A list: `estimate` the median (as `median(x)`), `conf.int` the order-statistic limits with attribute `conf.level`.
median_interval <- function(x, conf.level = 0.95, na.action = na.fail)
  estimate_interval("Median", x, conf.level, na.action, "median")

#: export location.PseudoMedian
#: title Hodges-Lehmann pseudo-median with a confidence interval
#: value A list: `estimate` the median of the Walsh averages, `conf.int` with attribute `conf.level`; at most 255 values.
#: differs The limits are order statistics of the Walsh averages from the normal approximation; `wilcox.test(x, conf.int = TRUE)` uses the exact distribution for small samples.
pseudo_median <- function(x, conf.level = 0.95, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  if (length(x) > 255L) stop(sprintf("x: %d values exceed the limit of 255", length(x)), call. = FALSE)
  estimate_interval("PseudoMedian", x, conf.level, na.fail, "pseudomedian")
}

#: export location.MedianVar
#: title Medoid and the low and high medians
#: value A named vector: `medoid`, `low`, `high`.
medoid <- function(x, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  r <- ccall("location", "MedianVar", x, length(x), NA_real_, NA_real_, NA_real_)
  c(medoid = r[[4L]], low = r[[5L]], high = r[[6L]])
}

#: export location.Inter
#: title Quartiles as medians of halves
#: value A named vector `q1`, `q3` (Tukey's hinges; R's `fivenum` includes the median in both halves for odd n, this does not).
quartiles <- function(x, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  r <- ccall("location", "Inter", x, length(x), NA_real_, NA_real_)
  c(q1 = r[[4L]], q3 = r[[5L]])
}

#: export location.InterRange
#: title Interquartile range from the quartiles of halves
#: value q3 - q1.
interquartile_range <- function(x, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  ccall("location", "InterRange", x, length(x))[[1L]]
}

#: export location.ClassesOptimal
#: title Smallest class count whose histogram passes the Kuiper test
#: value The number of classes.
classes_optimal <- function(x, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  ccall("location", "ClassesOptimal", x, length(x))[[1L]]
}

#: export location.ShimazakiShinomoto
#: title Class count of smallest Shimazaki-Shinomoto cost
#: value A list: `classes` the chosen count, and `candidates` a data frame of the counts 2 ... n - 1 with their `width` and `cost`.
shimazaki_shinomoto <- function(x, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  n <- length(x)
  r <- ccall("location", "ShimazakiShinomoto", x, n, rep(NA_real_, max(n - 2, 1)), rep(NA_real_, max(n - 2, 1)))
  k <- seq_len(max(n - 2, 0))
  list(classes = r[[1L]], candidates = data.frame(classes = k + 1, width = r[[5L]][k], cost = r[[4L]][k]))
}
