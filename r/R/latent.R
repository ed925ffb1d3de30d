# Factor analysis (liblatent).  Loadings come back with R's "loadings"
# class, one row per variable and one column per factor.

as_loadings <- function(F, names) {
  F <- as.matrix(F)
  dimnames(F) <- list(names, if (ncol(F)) paste0("Factor", seq_len(ncol(F))) else NULL)
  class(F) <- "loadings"
  F
}

#: export latent.Reduction
#: title Reduced correlation matrix
#: arg R a correlation matrix.
#: arg method the communality estimate on the diagonal: 0 none, 1 the largest absolute correlation, 2 the squared multiple correlation, 3 the mean absolute correlation, other the triad estimate.
#: value R with its diagonal replaced.
reduced_correlation <- function(R, method = 2) {
  R <- square_arg(R, "R")
  n <- nrow(R)
  r <- ccall("latent", "Reduction", R, rep(NA_real_, n * n), n, whole_arg(method, "method"))
  status_check("Reduction", r[[1L]])
  matrix(r[[3L]], n, n, dimnames = dimnames(R))
}

#: export latent.PrincipalFactor
#: title Principal factors of a correlation matrix
#: arg R a correlation or reduced correlation matrix.
#: value A list: `loadings` (class `loadings`) of the non-negative eigenvalues, `factors` their number, and `all` the n x n matrix PrincipalFactor wrote.
principal_factors <- function(R) {
  R <- square_arg(R, "R")
  n <- nrow(R)
  r <- ccall("latent", "PrincipalFactor", R, n, rep(NA_real_, n * n), 0L)
  status_check("PrincipalFactor", r[[1L]])
  F <- matrix(r[[4L]], n, n)
  nf <- r[[5L]]
  list(loadings = as_loadings(F[, seq_len(nf), drop = FALSE], rownames(R)), factors = nf, all = F)
}

#: export latent.PercentOfVariance
#: title Percentage of the total variance explained by each factor
#: arg R the correlation matrix.
#: arg loadings the loadings, one row per variable of `R`.
#: value One percentage per factor.
percent_of_variance <- function(R, loadings) {
  R <- square_arg(R, "R")
  F <- matrix_arg(unclass(loadings), "loadings")
  if (nrow(F) != nrow(R)) stop("loadings must have one row per variable of R", call. = FALSE)
  nf <- ncol(F)
  ccall("latent", "PercentOfVariance", R, nrow(R), F, rep(NA_real_, max(nf, 1)), nf)[[5L]][seq_len(nf)]
}

#: export latent.Varimax
#: title Varimax rotation with Kaiser's normalisation
#: arg loadings a loadings matrix, one row per variable.
#: value The rotated loadings (class `loadings`).
#: differs The angle of each pair is applied in closed form until the criterion changes by at most 1e-6; `varimax(loadings)$loadings` reaches the same solution up to the order and signs of the factors.
varimax_rotation <- function(loadings) {
  F <- matrix_arg(unclass(loadings), "loadings")
  r <- ccall("latent", "Varimax", F, nrow(F), ncol(F))
  status_check("Varimax", r[[1L]])
  as_loadings(matrix(r[[2L]], nrow(F)), rownames(F))
}

#: export latent.MaximumLikelihood
#: title Maximum-likelihood factor analysis of a correlation matrix
#: arg R a correlation matrix.
#: arg factors the number of factors (0 or too many: all factors of non-negative eigenvalues).
#: value A list: `loadings` (class `loadings`), `uniquenesses` 1 - communalities of the final loadings, `communalities` as the suite wrote them, `factors`.
#: differs Lawley's fixed-point iteration stopping at a change of 0.001; `factanal(covmat = R, factors)` optimises to a tighter tolerance, so loadings agree to about two decimals, up to rotation and sign.
ml_factors <- function(R, factors = 0) {
  R <- square_arg(R, "R")
  n <- nrow(R)
  r <- ccall("latent", "MaximumLikelihood", R, n, rep(NA_real_, n * n), rep(NA_real_, n),
             whole_arg(factors, "factors"), 0L)
  status_check("MaximumLikelihood", r[[1L]])
  nf <- r[[7L]]
  L <- matrix(r[[4L]], n, n)[, seq_len(nf), drop = FALSE]
  list(loadings = as_loadings(L, rownames(R)), uniquenesses = setNames(1 - rowSums(L^2), rownames(R)),
       communalities = r[[5L]], factors = nf)
}

#: export latent.VectorSum
#: title Sum of a vector in index order
#: value The sum.
vector_sum <- function(x, na.action = na.fail) {
  x <- numeric_arg(x, "x", na.action)
  ccall("latent", "VectorSum", x, length(x))[[1L]]
}
