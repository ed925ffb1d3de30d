# Loading, the call path into the C exports, argument checks and the
# result objects shared by the library files.

SHORT_MAX <- 32767L
INT_MAX <- .Machine$integer.max

# The directory holding the libraries: option statsuite.libdir, then the
# environment variable STATSUITE_LIBDIR; "" lets the loader search its path.
libdir <- function() {
  dir <- getOption("statsuite.libdir")
  if (is.null(dir)) dir <- Sys.getenv("STATSUITE_LIBDIR", "")
  dir <- as.character(dir)
  if (length(dir) != 1L || is.na(dir)) stop("statsuite.libdir must be a single directory")
  dir
}

# Calls export `name` of lib<library> with the arguments in C order; returns
# list(result, argument 1 after the call, argument 2, ...).
ccall <- function(library, name, ...) {
  .Call(C_ss_call, library, name, list(...), libdir())
}

#: export
#: title Every export the package calls, resolved from the libraries
#: details Loads each library from the directory of `options(statsuite.libdir)` or `STATSUITE_LIBDIR` (else the loader's search path) and looks up every export by name; an error names the first that cannot be found.
#: value A character vector of `"library.Name"`, one per export.
statsuite_exports <- function() {
  .Call(C_ss_exports_resolved, libdir())
}

status_check <- function(fun, status, meanings = character()) {
  if (status >= 0L) return(invisible(status))
  known <- c("-1" = "a scratch allocation failed",
             "-2" = "an argument is outside its limits or the quantity is undefined for the data",
             "-3" = "an iteration limit was reached")
  key <- as.character(status)
  meaning <- if (key %in% names(meanings)) meanings[[key]] else if (key %in% names(known)) known[[key]] else "failure"
  stop(sprintf("%s returned %d: %s", fun, status, meaning), call. = FALSE)
}

# ---- argument checks ------------------------------------------------------

fail_na <- function(name) {
  stop(sprintf("%s contains missing values (NA or NaN); remove them or pass na.action = na.omit",
               name), call. = FALSE)
}

is_na_fail <- function(na.action) {
  if (is.character(na.action)) na.action <- get(na.action, mode = "function")
  identical(na.action, na.fail) || identical(na.action, stats::na.fail)
}

# A numeric vector without missing values (dropped or refused by na.action).
vector_arg <- function(x, name) {
  if (is.data.frame(x) && ncol(x) == 1L) x <- x[[1L]]
  if (is.factor(x) || !(is.numeric(x) || is.logical(x)) ||
      length(dim(x)) > 1L && min(dim(x)) > 1L)
    stop(sprintf("%s must be a numeric vector", name), call. = FALSE)
  as.double(x)
}

numeric_arg <- function(x, name, na.action = na.fail, limit = SHORT_MAX) {
  x <- vector_arg(x, name)
  if (anyNA(x)) {
    if (is_na_fail(na.action)) fail_na(name)
    x <- x[!is.na(x)]
  }
  count_arg(length(x), name, limit)
  x
}

# Two samples paired by index: a pair with a missing value is dropped as a
# whole (na.omit) or refused.
paired_args <- function(x, y, na.action = na.fail, xname = "x", yname = "y") {
  x <- vector_arg(x, xname)
  y <- vector_arg(y, yname)
  if (length(x) != length(y))
    stop(sprintf("%s and %s must have the same length (%d and %d)", xname, yname, length(x), length(y)),
         call. = FALSE)
  bad <- is.na(x) | is.na(y)
  if (any(bad)) {
    if (is_na_fail(na.action)) fail_na(if (anyNA(x)) xname else yname)
    x <- x[!bad]; y <- y[!bad]
  }
  count_arg(length(x), sprintf("%s and %s", xname, yname))
  list(x = x, y = y)
}

count_arg <- function(n, name, limit = SHORT_MAX) {
  if (n > limit)
    stop(sprintf("%s: %d values exceed the limit of %d", name, n, limit), call. = FALSE)
  invisible(as.integer(n))
}

# One whole number that fits the C type (16-bit short by default).
whole_arg <- function(v, name, lo = -32768, hi = SHORT_MAX) {
  if (length(v) != 1L || !is.numeric(v) && !is.logical(v) || is.na(v) || v != trunc(v))
    stop(sprintf("%s must be one whole number", name), call. = FALSE)
  if (v < lo || v > hi)
    stop(sprintf("%s = %s is outside %s ... %s", name, format(v), format(lo), format(hi)),
         call. = FALSE)
  as.integer(v)
}

flag_arg <- function(v, name) {
  if (length(v) != 1L || is.na(v)) stop(sprintf("%s must be TRUE or FALSE", name), call. = FALSE)
  as.integer(as.logical(v))
}

real_arg <- function(v, name) {
  if (length(v) != 1L || !is.numeric(v))
    stop(sprintf("%s must be one number", name), call. = FALSE)
  as.double(v)
}

conf_arg <- function(v, name = "conf.level") {
  v <- real_arg(v, name)
  if (is.na(v) || v < 0 || v >= 1) stop(sprintf("%s must lie in [0, 1)", name), call. = FALSE)
  v
}

# A numeric matrix (matrix or data frame of numeric columns); rows holding a
# missing value are dropped (na.omit) or refused.
matrix_arg <- function(x, name, na.action = na.fail, limit = SHORT_MAX) {
  if (is.data.frame(x)) {
    ok <- vapply(x, function(col) is.numeric(col) || is.logical(col), logical(1))
    if (!all(ok)) stop(sprintf("%s: column %s is not numeric", name, names(x)[!ok][1L]), call. = FALSE)
    x <- as.matrix(x)
  }
  if (is.null(dim(x))) x <- matrix(x, ncol = 1L)
  if (!(is.numeric(x) || is.logical(x)) || length(dim(x)) != 2L)
    stop(sprintf("%s must be a numeric matrix or data frame", name), call. = FALSE)
  storage.mode(x) <- "double"
  if (anyNA(x)) {
    if (is_na_fail(na.action)) fail_na(name)
    x <- x[stats::complete.cases(x), , drop = FALSE]
  }
  count_arg(length(x), sprintf("%s (%d x %d elements)", name, nrow(x), ncol(x)), limit)
  x
}

square_arg <- function(x, name, na.action = na.fail) {
  x <- matrix_arg(x, name, na.fail)
  if (nrow(x) != ncol(x))
    stop(sprintf("%s must be square (it is %d x %d)", name, nrow(x), ncol(x)), call. = FALSE)
  x
}

# Groups of observations: a list of samples, or a vector x with labels g.
groups_arg <- function(x, g, na.action = na.fail, name = "x") {
  if (!is.list(x) || is.data.frame(x) && !missing(g) && !is.null(g)) {
    if (missing(g) || is.null(g)) stop(sprintf("%s must be a list of groups, or pass the labels g", name),
                                       call. = FALSE)
    if (length(x) != length(g))
      stop(sprintf("%s and g must have the same length (%d and %d)", name, length(x), length(g)),
           call. = FALSE)
    bad <- is.na(g)
    if (any(bad)) {
      if (is_na_fail(na.action)) fail_na("g")
      x <- x[!bad]; g <- g[!bad]
    }
    x <- split(as.double(x), factor(g))
  }
  if (length(x) < 1L) stop(sprintf("%s holds no groups", name), call. = FALSE)
  labels <- names(x)
  if (is.null(labels)) labels <- as.character(seq_along(x))
  groups <- lapply(seq_along(x), function(i) numeric_arg(x[[i]], sprintf("%s[[%d]]", name, i), na.action))
  names(groups) <- labels
  count_arg(length(groups), sprintf("%s (groups)", name))
  count_arg(sum(lengths(groups)), sprintf("%s (pooled)", name))
  groups
}

pair_names <- function(labels) {
  k <- length(labels)
  if (k < 2L) return(character())
  idx <- which(upper.tri(diag(k)), arr.ind = TRUE)
  idx <- idx[order(idx[, 1L], idx[, 2L]), , drop = FALSE]
  paste(labels[idx[, 1L]], labels[idx[, 2L]], sep = "-")
}

# ---- results --------------------------------------------------------------

htest <- function(statistic, p.value, method, data.name, alternative = NULL,
                  parameter = NULL, ...) {
  out <- list(statistic = statistic, parameter = parameter, p.value = unname(p.value),
              alternative = alternative, method = method, data.name = data.name)
  out <- c(out[!vapply(out, is.null, logical(1))], list(...))
  class(out) <- "htest"
  out
}

alternatives <- c("two.sided", "less", "greater")

# p-value from a level Phi(z) of a signed statistic: "greater" means large z.
p_from_level <- function(level, alternative) {
  switch(alternative,
         two.sided = min(1, 2 * min(level, 1 - level)),
         greater = 1 - level,
         less = level)
}

# p-value from a level Phi(|z|) and the direction of the observed effect
# (+1 when it points to "greater", -1 to "less", 0 none).
p_from_abs_level <- function(level, direction, alternative) {
  if (alternative == "two.sided") return(min(1, 2 * (1 - level)))
  agrees <- (alternative == "greater" && direction > 0) || (alternative == "less" && direction < 0)
  if (direction == 0) return(0.5)
  if (agrees) 1 - level else level
}

# p-value of a statistic referred to a distribution: `upper` the upper tail
# P(T >= t) (one-sided in the direction "greater").
p_from_upper <- function(upper, alternative = "greater") {
  switch(alternative,
         two.sided = min(1, 2 * min(upper, 1 - upper)),
         greater = upper,
         less = 1 - upper)
}
