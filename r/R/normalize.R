# Normalizing transformations (libnormalize): for each family the estimate of
# its parameter, the profile log-likelihood and the transform.  The library
# validates nothing, so the domain is checked here before each call.

normalize_sample <- function(x, na.action, positive) {
  x <- numeric_arg(x, "x", na.action)
  if (length(x) < 2L) stop("x needs at least 2 values", call. = FALSE)
  if (positive && any(x <= 0)) stop("x must be positive for this family", call. = FALSE)
  x
}

#: export normalize.BoxCox
#: title Maximum-likelihood estimate of the BoxCox parameter
#: value The estimate of lambda (bracket [-2, 2]), to within about 1e-6.
box_cox_estimate <- function(x, na.action = na.fail) {
  x <- normalize_sample(x, na.action, TRUE)
  ccall("normalize", "BoxCox", x, length(x))[[1L]]
}

#: export normalize.BoxCoxML
#: title Profile log-likelihood of the BoxCox parameter
#: arg lambda the parameter value (x > 0).
#: value The log-likelihood of each value of `lambda`.
box_cox_loglik <- function(x, lambda, na.action = na.fail) {
  x <- normalize_sample(x, na.action, TRUE)
  vapply(as.double(lambda), function(v) ccall("normalize", "BoxCoxML", x, length(x), v)[[1L]], numeric(1))
}

#: export normalize.BoxCoxTransform
#: title The BoxCox transform
#: arg x values to transform (x > 0); missing values stay missing.
#: arg lambda the parameter.
#: value The transformed values.
box_cox_transform <- function(x, lambda) {
  x <- vector_arg(x, "x")
  lambda <- real_arg(lambda, "lambda")
  vapply(x, function(v) if (is.na(v)) v else ccall("normalize", "BoxCoxTransform", v, lambda)[[1L]], numeric(1))
}

#: export normalize.Asinh
#: title Maximum-likelihood estimate of the Asinh parameter
#: value The estimate of theta (bracket [1e-7, 2]), to within about 1e-6.
asinh_estimate <- function(x, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  ccall("normalize", "Asinh", x, length(x))[[1L]]
}

#: export normalize.AsinhML
#: title Profile log-likelihood of the Asinh parameter
#: arg theta the parameter value (all x, theta > 0).
#: value The log-likelihood of each value of `theta`.
asinh_loglik <- function(x, theta, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  vapply(as.double(theta), function(v) ccall("normalize", "AsinhML", x, length(x), v)[[1L]], numeric(1))
}

#: export normalize.AsinhTransform
#: title The Asinh transform
#: arg x values to transform (all x, theta > 0); missing values stay missing.
#: arg theta the parameter.
#: value The transformed values.
asinh_transform <- function(x, theta) {
  x <- vector_arg(x, "x")
  theta <- real_arg(theta, "theta")
  vapply(x, function(v) if (is.na(v)) v else ccall("normalize", "AsinhTransform", v, theta)[[1L]], numeric(1))
}

#: export normalize.ZellnerRevankar
#: title Maximum-likelihood estimate of the ZellnerRevankar parameter
#: value The estimate of theta (bracket [1e-7, 1]), to within about 1e-6.
zellner_revankar_estimate <- function(x, na.action = na.fail) {
  x <- normalize_sample(x, na.action, TRUE)
  ccall("normalize", "ZellnerRevankar", x, length(x))[[1L]]
}

#: export normalize.ZellnerRevankarML
#: title Profile log-likelihood of the ZellnerRevankar parameter
#: arg theta the parameter value (x > 0, theta > 0).
#: value The log-likelihood of each value of `theta`.
zellner_revankar_loglik <- function(x, theta, na.action = na.fail) {
  x <- normalize_sample(x, na.action, TRUE)
  vapply(as.double(theta), function(v) ccall("normalize", "ZellnerRevankarML", x, length(x), v)[[1L]], numeric(1))
}

#: export normalize.ZellnerRevankarTransform
#: title The ZellnerRevankar transform
#: arg x values to transform (x > 0, theta > 0); missing values stay missing.
#: arg theta the parameter.
#: value The transformed values.
zellner_revankar_transform <- function(x, theta) {
  x <- vector_arg(x, "x")
  theta <- real_arg(theta, "theta")
  vapply(x, function(v) if (is.na(v)) v else ccall("normalize", "ZellnerRevankarTransform", v, theta)[[1L]], numeric(1))
}

#: export normalize.YeoJohnson
#: title Maximum-likelihood estimate of the YeoJohnson parameter
#: value The estimate of lambda (bracket [-2, 2]), to within about 1e-6.
yeo_johnson_estimate <- function(x, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  ccall("normalize", "YeoJohnson", x, length(x))[[1L]]
}

#: export normalize.YeoJohnsonML
#: title Profile log-likelihood of the YeoJohnson parameter
#: arg lambda the parameter value (all x).
#: value The log-likelihood of each value of `lambda`.
yeo_johnson_loglik <- function(x, lambda, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  vapply(as.double(lambda), function(v) ccall("normalize", "YeoJohnsonML", x, length(x), v)[[1L]], numeric(1))
}

#: export normalize.YeoJohnsonTransform
#: title The YeoJohnson transform
#: arg x values to transform (all x); missing values stay missing.
#: arg lambda the parameter.
#: value The transformed values.
yeo_johnson_transform <- function(x, lambda) {
  x <- vector_arg(x, "x")
  lambda <- real_arg(lambda, "lambda")
  vapply(x, function(v) if (is.na(v)) v else ccall("normalize", "YeoJohnsonTransform", v, lambda)[[1L]], numeric(1))
}

#: export normalize.JohnDraper
#: title Maximum-likelihood estimate of the JohnDraper parameter
#: value The estimate of lambda (bracket [-2, 2]), to within about 1e-6.
john_draper_estimate <- function(x, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  ccall("normalize", "JohnDraper", x, length(x))[[1L]]
}

#: export normalize.JohnDraperML
#: title Profile log-likelihood of the JohnDraper parameter
#: arg lambda the parameter value (all x).
#: value The log-likelihood of each value of `lambda`.
john_draper_loglik <- function(x, lambda, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  vapply(as.double(lambda), function(v) ccall("normalize", "JohnDraperML", x, length(x), v)[[1L]], numeric(1))
}

#: export normalize.JohnDraperTransform
#: title The JohnDraper transform
#: arg x values to transform (all x); missing values stay missing.
#: arg lambda the parameter.
#: value The transformed values.
john_draper_transform <- function(x, lambda) {
  x <- vector_arg(x, "x")
  lambda <- real_arg(lambda, "lambda")
  vapply(x, function(v) if (is.na(v)) v else ccall("normalize", "JohnDraperTransform", v, lambda)[[1L]], numeric(1))
}

#: export normalize.Manly
#: title Maximum-likelihood estimate of the Manly parameter
#: value The estimate of lambda (bracket [-2, 2]), to within about 1e-6.
manly_estimate <- function(x, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  ccall("normalize", "Manly", x, length(x))[[1L]]
}

#: export normalize.ManlyML
#: title Profile log-likelihood of the Manly parameter
#: arg lambda the parameter value (all x).
#: value The log-likelihood of each value of `lambda`.
manly_loglik <- function(x, lambda, na.action = na.fail) {
  x <- normalize_sample(x, na.action, FALSE)
  vapply(as.double(lambda), function(v) ccall("normalize", "ManlyML", x, length(x), v)[[1L]], numeric(1))
}

#: export normalize.ManlyTransform
#: title The Manly transform
#: arg x values to transform (all x); missing values stay missing.
#: arg lambda the parameter.
#: value The transformed values.
manly_transform <- function(x, lambda) {
  x <- vector_arg(x, "x")
  lambda <- real_arg(lambda, "lambda")
  vapply(x, function(v) if (is.na(v)) v else ccall("normalize", "ManlyTransform", v, lambda)[[1L]], numeric(1))
}
