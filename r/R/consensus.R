# Aggregation of expert rankings and Thurstone scaling (libconsensus).  The
# judgement matrix has one row per object and one column per expert.

judgements <- function(X, na.action) {
  X <- matrix_arg(X, "X", na.action)
  whole_arg(nrow(X), "X (objects)"); whole_arg(ncol(X), "X (experts)")
  X
}

#: export consensus.MeanRank
#: title Consensus ranking by rank sums
#: arg X a matrix or data frame: one row per object, one column per expert.
#: value The midrank of each object's rank sum.
mean_rank <- function(X, na.action = na.fail) {
  X <- judgements(X, na.action)
  r <- ccall("consensus", "MeanRank", X, nrow(X), ncol(X), rep(NA_real_, nrow(X)))
  status_check("MeanRank", r[[1L]])
  setNames(r[[5L]], rownames(X))
}

#: export consensus.Concord
#: title Kendall's coefficient of concordance
#: arg X a matrix or data frame: one row per object, one column per expert.
#: value An `htest`: `statistic` W (tie-corrected), `p.value` the suite's chi-square upper tail of k(m - 1)W on m - 1 degrees of freedom.
concordance_test <- function(X, na.action = na.fail) {
  dname <- deparse1(substitute(X))
  X <- judgements(X, na.action)
  m <- nrow(X); k <- ncol(X)
  W <- ccall("consensus", "Concord", X, m, k)[[1L]]
  htest(c(W = W), chi_square_distribution(m - 1, k * (m - 1) * W), "Kendall's coefficient of concordance", dname,
        parameter = c(df = m - 1))
}

#: export consensus.KemenyMedian
#: title Kemeny median of expert rankings
#: arg X a matrix or data frame: one row per object, one column per expert.
#: value A list: `expert` the 1-based number of the chosen expert, `ranking` that expert's column.
kemeny_median <- function(X, na.action = na.fail) {
  X <- judgements(X, na.action)
  r <- ccall("consensus", "KemenyMedian", X, nrow(X), ncol(X), rep(NA_real_, nrow(X)))
  status_check("KemenyMedian", r[[1L]])
  list(expert = r[[1L]], ranking = setNames(r[[5L]], rownames(X)))
}

#: export consensus.KemenyMean
#: title Kemeny mean ranking by exhaustive search
#: arg X a matrix or data frame: one row per object (m <= 12 is practical), one column per expert.
#: value The consensus rank of each object.
kemeny_mean <- function(X, na.action = na.fail) {
  X <- judgements(X, na.action)
  if (nrow(X) > 12L) stop("X: more than 12 objects make the exhaustive search run for hours", call. = FALSE)
  r <- ccall("consensus", "KemenyMean", X, nrow(X), ncol(X), rep(NA_real_, nrow(X)))
  status_check("KemenyMean", r[[1L]])
  setNames(r[[5L]], rownames(X))
}

#: export consensus.Thurstone
#: title First singular vectors of a matrix
#: arg X a numeric matrix or data frame.
#: value A list: `u` the first left singular vector, `v` the first right one (signs as the rotations leave them).
thurstone <- function(X, na.action = na.fail) {
  X <- judgements(X, na.action)
  count_arg(max(dim(X))^2, "X (the larger order squared)")
  r <- ccall("consensus", "Thurstone", X, nrow(X), ncol(X), rep(NA_real_, nrow(X)), rep(NA_real_, ncol(X)))
  status_check("Thurstone", r[[1L]])
  list(u = r[[5L]], v = r[[6L]])
}

#: export consensus.Thurstone27
#: title Dominant eigenvector by power iteration
#: arg A a square matrix.
#: value The unit eigenvector.
dominant_eigenvector <- function(A) {
  A <- square_arg(A, "A")
  r <- ccall("consensus", "Thurstone27", A, nrow(A), rep(NA_real_, nrow(A)))
  status_check("Thurstone27", r[[1L]], c("-2" = "A maps the iterate to zero", "-3" = "300 iterations did not converge"))
  r[[4L]]
}
