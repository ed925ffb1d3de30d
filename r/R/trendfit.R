# Singular value decomposition and polynomial moving-average weights
# (libtrendfit).

#: export trendfit.SingularValueDecomposition
#: title Singular value decomposition by the Jacobi method
#: arg A a numeric matrix (m x n, m >= n, of full column rank).
#: value A list as `svd(A)`: `d` the singular values (decreasing), `u` (m x n), `v` (n x n), and `S` the n x n matrix the library wrote; columns have the signs the rotations leave.
jacobi_svd <- function(A) {
  A <- matrix_arg(A, "A")
  m <- nrow(A); n <- ncol(A)
  count_arg(n * n, "the n x n factors")
  r <- ccall("trendfit", "SingularValueDecomposition", A, m, n, rep(NA_real_, m * n), rep(NA_real_, n * n),
             rep(NA_real_, n * n))
  status_check("SingularValueDecomposition", r[[1L]], c("-2" = "A is rank-deficient or outside the size limits"))
  S <- matrix(r[[6L]], n, n)
  list(d = diag(S), u = matrix(r[[5L]], m, n), v = matrix(r[[7L]], n, n), S = S)
}

#: export trendfit.Weights
#: title Weights of a polynomial moving average
#: arg h the half-width: the window holds 2h + 1 points.
#: arg degree the degree of the polynomial.
#: value A list: `G` the (d + 1) x (d + 1) matrix (X'X)^-1 and `W` the (d + 1) x (2h + 1) weights; row 1 of `W` smooths the centre of the window.
moving_average_weights <- function(h, degree) {
  h <- whole_arg(h, "h", 0); d <- whole_arg(degree, "degree", 0)
  n <- 2 * h + 1; c <- d + 1
  count_arg(n * c, "the weights (2h + 1)(degree + 1)"); count_arg(c * c, "(degree + 1)^2")
  r <- ccall("trendfit", "Weights", h, d, rep(NA_real_, c * c), rep(NA_real_, max(c * n, c * c)))
  status_check("Weights", r[[1L]], c("-2" = "X'X is singular (degree + 1 > 2h + 1) or its inverse overflows"))
  list(G = matrix(r[[4L]], c, c), W = matrix(r[[5L]][seq_len(c * n)], c, n))
}
