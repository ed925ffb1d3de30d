# Correlation and association coefficients, correlation and similarity
# matrices, and canonical correlation analysis (libassoc).

pair_call <- function(name, x, y, na.action, library = "assoc") {
  xy <- paired_args(x, y, na.action)
  ccall(library, name, xy$x, xy$y, length(xy$x))
}

#: export assoc.Cov
#: title Sample covariance
#: arg y a numeric vector paired with `x` by index.
#: value The covariance with divisor n - 1, as `cov(x, y)`.
covariance <- function(x, y, na.action = na.fail) pair_call("Cov", x, y, na.action)[[1L]]

#: export assoc.Pearson
#: title Pearson's product-moment correlation
#: arg y a numeric vector paired with `x` by index.
#: value The correlation, as `cor(x, y)`; 0 when a variable is constant (R gives NA).
pearson <- function(x, y, na.action = na.fail) pair_call("Pearson", x, y, na.action)[[1L]]

#: export assoc.Spearman
#: title Spearman's rank correlation
#: arg y a numeric vector paired with `x` by index.
#: value rho.
#: differs With ties the tie terms are added to the squared rank differences; R's `cor(method = "spearman")` correlates the midranks. Without ties the two agree.
spearman <- function(x, y, na.action = na.fail) {
  xy <- paired_args(x, y, na.action)
  r <- ccall("assoc", "Spearman", xy$x, xy$y, length(xy$x), NA_real_)
  status_check("Spearman", r[[1L]])
  r[[5L]]
}

#: export assoc.Kendall
#: title Kendall's tau-b
#: arg y a numeric vector paired with `x` by index.
#: value tau-b, as `cor(x, y, method = "kendall")`; 0 when a variable is constant.
kendall <- function(x, y, na.action = na.fail) {
  xy <- paired_args(x, y, na.action)
  r <- ccall("assoc", "Kendall", xy$x, xy$y, length(xy$x), NA_real_)
  status_check("Kendall", r[[1L]])
  r[[5L]]
}

#: export assoc.Fechner
#: title Fechner's sign-agreement coefficient
#: arg y a numeric vector paired with `x` by index.
#: value 2P/n - 1.
fechner <- function(x, y, na.action = na.fail) pair_call("Fechner", x, y, na.action)[[1L]]

#: export assoc.Point
#: title Point-biserial correlation
#: arg b a dichotomous vector (0 against any non-zero value).
#: arg y a quantitative vector paired with `b`.
#: value The coefficient; an error when `b` holds a single category.
point_biserial <- function(b, y, na.action = na.fail) {
  xy <- paired_args(b, y, na.action, "b", "y")
  r <- ccall("assoc", "Point", xy$x, xy$y, length(xy$x), NA_real_)
  status_check("Point", r[[1L]], c("-2" = "b holds a single category"))
  r[[5L]]
}

#: export assoc.Bravais
#: title Coefficient of zero/non-zero counts
#: value The coefficient (0 when its denominator is 0).
bravais <- function(x, y, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action); y <- numeric_arg(y, "y", na.action)
  ccall("assoc", "Bravais", x, length(x), y, length(y))[[1L]]
}

#: export assoc.Rao
#: title Rao's share of zero elements
#: value The number of zeros of x over the pooled size.
rao <- function(x, y, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action); y <- numeric_arg(y, "y", na.action)
  ccall("assoc", "Rao", x, length(x), y, length(y))[[1L]]
}

kinds_arg <- function(kinds, k) {
  if (length(kinds) == 1L) kinds <- rep(kinds, k)
  if (length(kinds) != k) stop(sprintf("kinds must have one code per variable (%d)", k), call. = FALSE)
  vapply(seq_along(kinds), function(i) whole_arg(kinds[i], sprintf("kinds[%d]", i)), integer(1))
}

#: export assoc.Automat
#: title Correlation matrix of variables of mixed kinds
#: arg X a matrix or data frame, one column per variable.
#: arg kinds one code per variable: 0 quantitative, 1 ordinal or qualitative, 2 dichotomous.
#: value The k x k correlation matrix.
mixed_correlation <- function(X, kinds = 0, na.action = na.fail) {
  X <- matrix_arg(X, "X", na.action)
  k <- ncol(X)
  count_arg(k * k, "the k x k correlation matrix")
  r <- ccall("assoc", "Automat", X, k, nrow(X), kinds_arg(kinds, k), rep(NA_real_, k * k))
  status_check("Automat", r[[1L]], c("-2" = "a dichotomous variable with one category", "-3" = "an unsupported kind code"))
  matrix(r[[6L]], k, k, dimnames = list(colnames(X), colnames(X)))
}

#: export assoc.Gower
#: title Gower's similarity of objects
#: arg X a matrix or data frame, one row per object and one column per variable.
#: arg kinds one code per variable: 0 quantitative, 1 qualitative, 2 dichotomous (0/1).
#: value The n x n similarity matrix of the objects.
gower_similarity <- function(X, kinds = 0, na.action = na.fail) {
  X <- matrix_arg(X, "X", na.action)
  n <- nrow(X); p <- ncol(X)
  count_arg(n * n, "the n x n similarity matrix")
  r <- ccall("assoc", "Gower", t(X), n, p, kinds_arg(kinds, p), rep(NA_real_, n * n))
  status_check("Gower", r[[1L]], c("-2" = "a pair of objects with no counted variable", "-3" = "an unsupported kind code"))
  matrix(r[[6L]], n, n, dimnames = list(rownames(X), rownames(X)))
}

#: export assoc.Krauth latent.Krauth
#: title Determinant by Crout's factorisation without pivoting
#: arg A a square matrix.
#: arg library which library's export to call (the two are the same routine).
#: value The determinant, as `det(A)` where no row exchange is needed; the factors are attached as attribute `factors`.
krauth_determinant <- function(A, library = c("assoc", "latent")) {
  A <- square_arg(A, "A")
  r <- ccall(match.arg(library), "Krauth", A, nrow(A))
  structure(r[[1L]], factors = matrix(r[[2L]], nrow(A)))
}

#: export assoc.Gram latent.Gram
#: title Whether a symmetric matrix can be a Gram matrix
#: arg A a square matrix.
#: arg library which library's export to call (the two are the same routine).
#: value TRUE or FALSE.
is_gram <- function(A, library = c("assoc", "latent")) {
  A <- square_arg(A, "A")
  s <- ccall(match.arg(library), "Gram", A, nrow(A))[[1L]]
  if (s == -2L) return(FALSE)
  status_check("Gram", s)
  TRUE
}

#: export assoc.CanonicalCorrelationAnalysis
#: title Canonical correlation analysis
#: arg X a matrix or data frame of the p variables, one row per observation.
#: arg Y a matrix or data frame of the q <= p variables, rows paired with `X`.
#: arg coefficient the pairwise coefficient: 0 Pearson, 1 Fechner, 2 Spearman, 3 Kendall, 4 Rao, other Bravais.
#: value A list: `cor` the canonical correlations (decreasing, as `cancor(X, Y)$cor` for Pearson), `xcoef` (p x q) and `ycoef` (q x q) the weights on standardised variables, `chisq` Bartlett's statistics, `df` their degrees of freedom and `p.value` the suite's chi-square upper tails.
canonical_correlation <- function(X, Y, coefficient = 0, na.action = na.fail) {
  X <- matrix_arg(X, "X", na.fail); Y <- matrix_arg(Y, "Y", na.fail)
  if (nrow(X) != nrow(Y)) stop("X and Y must have the same number of rows", call. = FALSE)
  ok <- stats::complete.cases(X, Y)
  if (!all(ok)) {
    if (is_na_fail(na.action)) fail_na("X or Y")
    X <- X[ok, , drop = FALSE]; Y <- Y[ok, , drop = FALSE]
  }
  p <- ncol(X); q <- ncol(Y)
  if (q > p) stop(sprintf("Y has more variables (%d) than X (%d)", q, p), call. = FALSE)
  r <- ccall("assoc", "CanonicalCorrelationAnalysis", X, Y, p, q, nrow(X), whole_arg(coefficient, "coefficient"),
             rep(NA_real_, q), rep(NA_real_, q * q), rep(NA_real_, p * q), rep(NA_real_, q), rep(NA_real_, q))
  status_check("CanonicalCorrelationAnalysis", r[[1L]])
  chisq <- r[[11L]]; df <- r[[12L]]
  list(cor = r[[8L]], xcoef = matrix(r[[10L]], p, q), ycoef = matrix(r[[9L]], q, q), chisq = chisq, df = df,
       p.value = chi_square_distribution(df, chisq))
}
