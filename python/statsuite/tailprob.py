"""Probability distributions and their inverses (libtailprob).

Each function returns a float: a distribution function (lower tail) for the
normal, t, gamma, Pagurova, Kolmogorov, runs and studentized-range
distributions, the upper tail for the chi-square and F distributions, the
central probability P(|Z| <= x) for normal_integral, and a quantile or a
critical value for the inverses."""
from . import _core, _docs

capi = _core.Library("tailprob")
_c = capi.addr


def normal_distribution(x):
    """Phi(x) = P(Z <= x)."""
    return _c.NormalDistribution(x)


def inverse_normal_distribution(p):
    """z with Phi(z) = p (within 1e-6)."""
    return _c.InverseNormalDistribution(p)


def normal_integral(x):
    """P(|Z| <= x) = 2 Phi(x) - 1."""
    return _c.NormalIntegral(x)


def chi_square_distribution(df, x):
    """Upper tail P(chi2_df >= x)."""
    return _c.ChiSquareDistribution(df, x)


def inverse_chi_square_distribution(df, p):
    """x whose chi-square upper tail on df degrees of freedom is p."""
    return _c.InverseChiSquareDistribution(df, p)


def chi_square_distribution_nc(df, nc, x):
    """Upper tail of the non-central chi-square (three-moment approximation)."""
    return _c.ChiSquareDistributionNC(df, nc, x)


def inverse_chi_square_distribution_nc(df, nc, p):
    """x whose non-central chi-square upper tail is p."""
    return _c.InverseChiSquareDistributionNC(df, nc, p)


def t_distribution(df, t):
    """P(T_df <= t)."""
    return _c.TDistribution(df, t)


def inverse_t_distribution(df, p):
    """t >= 0 with P(T_df <= t) = p, for upper levels 0.5 < p < 1."""
    return _c.InverseTDistribution(df, p)


def f_distribution(df1, df2, f):
    """Upper tail P(F >= f)."""
    return _c.FDistribution(df1, df2, f)


def gamma_distribution(x, shape, scale, shift=0.0):
    """P(X <= x) of the three-parameter gamma distribution."""
    return _c.GammaDistribution(x, shape, scale, shift)


def pagurova_distribution(f1, f2, w, t):
    """Pagurova's approximate distribution function of the Behrens-Fisher
    statistic at t >= 0 (between 0.5 and 1)."""
    return _c.PagurovaDistribution(f1, f2, w, t)


def inverse_pagurova_distribution(f1, f2, w, p):
    """Pagurova's approximate quantile at the level 0.5 < p < 1."""
    return _c.InversePagurovaDistribution(f1, f2, w, p)


def lambda_distribution(lam):
    """Kolmogorov distribution function K(lambda)."""
    return _c.LambdaDistribution(lam)


def inverse_serial_distribution(n1, n2, r):
    """Exact P(R <= r) for the number of runs among n1 + n2 items."""
    return _c.InverseSerialDistribution(_core.as_short(n1, "n1"), _core.as_short(n2, "n2"),
                                       _core.as_short(r, "r"))


def smirnov_grubbs_distribution(n, alpha):
    """Critical value of the Grubbs outlier statistic for n values at alpha."""
    return _c.SmirnovGrubbsDistribution(_core.as_short(n, "n"), alpha)


def thompson_distribution(n, alpha):
    """Critical value of Thompson's outlier statistic for n values at alpha."""
    return _c.ThompsonDistribution(_core.as_short(n, "n"), alpha)


def range_student_distribution(q, k, nu):
    """P(Q <= q) of the studentized range of k means on nu degrees of freedom
    (1 - result is the Tukey p-value)."""
    return _c.RangeStudentDistribution(q, _core.as_short(k, "k"), _core.as_short(nu, "nu"))


def dunn_distribution(z, k):
    """Family-wise level at which z is Dunn's critical value for k groups."""
    return _c.DunnDistribution(z, _core.as_short(k, "k"))


_docs.attach(globals(), "tailprob")
