# Distributions (libtailprob), vectorised over their arguments as R's own
# p- and q-functions are.

distribution <- function(name, args, arg_names, short = character()) {
  for (i in seq_along(args)) {
    a <- args[[i]]
    if (!(is.numeric(a) || is.logical(a)))
      stop(sprintf("%s must be numeric", arg_names[i]), call. = FALSE)
  }
  n <- if (any(lengths(args) == 0L)) 0L else max(lengths(args))
  args <- lapply(args, function(a) rep_len(as.double(a), n))
  out <- numeric(n)
  for (j in seq_len(n)) {
    call <- lapply(seq_along(args), function(i) {
      v <- args[[i]][j]
      if (arg_names[i] %in% short) {
        if (is.na(v)) stop(sprintf("%s must not be NA", arg_names[i]), call. = FALSE)
        whole_arg(v, arg_names[i])
      } else v
    })
    out[j] <- do.call(ccall, c(list("tailprob", name), call))[[1L]]
  }
  out
}

#: export tailprob.NormalDistribution
#: title Standard normal distribution function
#: arg x quantiles.
#: value Phi(x) for each `x`, as `pnorm(x)` within the digits stated below.
normal_distribution <- function(x) distribution("NormalDistribution", list(x), "x")

#: export tailprob.InverseNormalDistribution
#: title Standard normal quantile function
#: arg p lower-tail probabilities.
#: value z with Phi(z) = p, as `qnorm(p)` to within 1e-6.
inverse_normal_distribution <- function(p) distribution("InverseNormalDistribution", list(p), "p")

#: export tailprob.NormalIntegral
#: title Central probability of the standard normal distribution
#: arg x non-negative bounds.
#: value P(|Z| <= x), as `2 * pnorm(x) - 1`.
normal_integral <- function(x) distribution("NormalIntegral", list(x), "x")

#: export tailprob.ChiSquareDistribution
#: title Upper tail of the chi-square distribution
#: arg df degrees of freedom.
#: arg x quantiles.
#: value P(chisq >= x), as `pchisq(x, df, lower.tail = FALSE)`.
chi_square_distribution <- function(df, x) distribution("ChiSquareDistribution", list(df, x), c("df", "x"))

#: export tailprob.InverseChiSquareDistribution
#: title Chi-square quantile at an upper-tail probability
#: arg df degrees of freedom.
#: arg p upper-tail probabilities.
#: value x with upper tail p, as `qchisq(p, df, lower.tail = FALSE)` to within 1e-6.
inverse_chi_square_distribution <- function(df, p)
  distribution("InverseChiSquareDistribution", list(df, p), c("df", "p"))

#: export tailprob.ChiSquareDistributionNC
#: title Upper tail of the non-central chi-square distribution
#: arg df degrees of freedom.
#: arg nc non-centrality.
#: arg x quantiles.
#: value The upper tail under the three-moment approximation (R's `pchisq(x, df, ncp, lower.tail = FALSE)` is exact).
chi_square_distribution_nc <- function(df, nc, x)
  distribution("ChiSquareDistributionNC", list(df, nc, x), c("df", "nc", "x"))

#: export tailprob.InverseChiSquareDistributionNC
#: title Non-central chi-square quantile at an upper-tail probability
#: arg df degrees of freedom.
#: arg nc non-centrality.
#: arg p upper-tail probabilities.
#: value Pearson's three-moment approximation to the quantile.
inverse_chi_square_distribution_nc <- function(df, nc, p)
  distribution("InverseChiSquareDistributionNC", list(df, nc, p), c("df", "nc", "p"))

#: export tailprob.TDistribution
#: title Distribution function of Student's t
#: arg df degrees of freedom (real).
#: arg t quantiles.
#: value P(T <= t), as `pt(t, df)`.
t_distribution <- function(df, t) distribution("TDistribution", list(df, t), c("df", "t"))

#: export tailprob.InverseTDistribution
#: title Quantile function of Student's t for upper levels
#: arg df degrees of freedom (real).
#: arg p levels in (0.5, 1).
#: value t with P(T <= t) = p, as `qt(p, df)` to within 1e-6.
inverse_t_distribution <- function(df, p) distribution("InverseTDistribution", list(df, p), c("df", "p"))

#: export tailprob.FDistribution
#: title Upper tail of the F distribution
#: arg df1 numerator degrees of freedom.
#: arg df2 denominator degrees of freedom.
#: arg f quantiles.
#: value P(F >= f), as `pf(f, df1, df2, lower.tail = FALSE)`.
f_distribution <- function(df1, df2, f) distribution("FDistribution", list(df1, df2, f), c("df1", "df2", "f"))

#: export tailprob.GammaDistribution
#: title Distribution function of the three-parameter gamma distribution
#: arg x quantiles.
#: arg shape shape.
#: arg scale scale.
#: arg shift location (shift).
#: value P(X <= x), as `pgamma(x - shift, shape, scale = scale)`.
gamma_distribution <- function(x, shape, scale = 1, shift = 0)
  distribution("GammaDistribution", list(x, shape, scale, shift), c("x", "shape", "scale", "shift"))

#: export tailprob.PagurovaDistribution
#: title Pagurova's distribution function of the Behrens-Fisher statistic
#: arg f1,f2 degrees of freedom of the two samples.
#: arg w the first sample's share of the variance of the difference of means.
#: arg t non-negative statistics.
#: value The approximate level, between 0.5 and 1.
pagurova_distribution <- function(f1, f2, w, t)
  distribution("PagurovaDistribution", list(f1, f2, w, t), c("f1", "f2", "w", "t"))

#: export tailprob.InversePagurovaDistribution
#: title Pagurova's approximate quantile of the Behrens-Fisher statistic
#: arg f1,f2 degrees of freedom of the two samples.
#: arg w the first sample's share of the variance of the difference of means.
#: arg p levels in (0.5, 1).
#: value The approximate quantile.
inverse_pagurova_distribution <- function(f1, f2, w, p)
  distribution("InversePagurovaDistribution", list(f1, f2, w, p), c("f1", "f2", "w", "p"))

#: export tailprob.LambdaDistribution
#: title Kolmogorov distribution function
#: arg lambda arguments sqrt(n) D.
#: value K(lambda), a distribution function (not a tail).
lambda_distribution <- function(lambda) distribution("LambdaDistribution", list(lambda), "lambda")

#: export tailprob.InverseSerialDistribution
#: title Exact distribution function of the number of runs
#: arg n1,n2 the numbers of items of the two kinds (16-bit counts).
#: arg r numbers of runs (16-bit).
#: value P(R <= r).
inverse_serial_distribution <- function(n1, n2, r)
  distribution("InverseSerialDistribution", list(n1, n2, r), c("n1", "n2", "r"), short = c("n1", "n2", "r"))

#: export tailprob.SmirnovGrubbsDistribution
#: title Critical value of the Grubbs outlier statistic
#: arg n sample sizes (16-bit, at least 3).
#: arg alpha levels in (0, 1).
#: value The critical value of max|x - mean|/s.
smirnov_grubbs_distribution <- function(n, alpha)
  distribution("SmirnovGrubbsDistribution", list(n, alpha), c("n", "alpha"), short = "n")

#: export tailprob.ThompsonDistribution
#: title Critical value of Thompson's outlier statistic
#: arg n sample sizes (16-bit, at least 3).
#: arg alpha levels in (0, 1).
#: value The critical value.
thompson_distribution <- function(n, alpha)
  distribution("ThompsonDistribution", list(n, alpha), c("n", "alpha"), short = "n")

#: export tailprob.RangeStudentDistribution
#: title Distribution function of the studentized range
#: arg q quantiles.
#: arg k numbers of means (16-bit, at least 2).
#: arg nu error degrees of freedom (16-bit, at least 1).
#: value P(Q <= q), as `ptukey(q, k, nu)` within the accuracy stated below.
range_student_distribution <- function(q, k, nu)
  distribution("RangeStudentDistribution", list(q, k, nu), c("q", "k", "nu"), short = c("k", "nu"))

#: export tailprob.DunnDistribution
#: title Family-wise level of Dunn's critical value
#: arg z critical values.
#: arg k numbers of groups (16-bit, at least 2).
#: value The family-wise level a at which `z` is the critical value.
dunn_distribution <- function(z, k) distribution("DunnDistribution", list(z, k), c("z", "k"), short = "k")
