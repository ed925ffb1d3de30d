"""Normalizing transformations (libnormalize): for each of six families the
transformed value of one x, the profile log-likelihood of the parameter for a
sample, and the maximum-likelihood estimate of the parameter."""
from . import _core

capi = _core.Library("normalize")


def box_cox(x):
    """Maximum-likelihood estimate of the BoxCox parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.BoxCox(xb, n)


def box_cox_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.BoxCoxML(xb, n, lam)


def box_cox_transform(x, lam):
    """The BoxCox transform of the value x."""
    return capi.BoxCoxTransform(x, lam)


def asinh(x):
    """Maximum-likelihood estimate of the Asinh parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.Asinh(xb, n)


def asinh_ml(x, theta):
    """Profile log-likelihood of theta for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.AsinhML(xb, n, theta)


def asinh_transform(x, theta):
    """The Asinh transform of the value x."""
    return capi.AsinhTransform(x, theta)


def zellner_revankar(x):
    """Maximum-likelihood estimate of the ZellnerRevankar parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.ZellnerRevankar(xb, n)


def zellner_revankar_ml(x, theta):
    """Profile log-likelihood of theta for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.ZellnerRevankarML(xb, n, theta)


def zellner_revankar_transform(x, theta):
    """The ZellnerRevankar transform of the value x."""
    return capi.ZellnerRevankarTransform(x, theta)


def yeo_johnson(x):
    """Maximum-likelihood estimate of the YeoJohnson parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.YeoJohnson(xb, n)


def yeo_johnson_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.YeoJohnsonML(xb, n, lam)


def yeo_johnson_transform(x, lam):
    """The YeoJohnson transform of the value x."""
    return capi.YeoJohnsonTransform(x, lam)


def john_draper(x):
    """Maximum-likelihood estimate of the JohnDraper parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.JohnDraper(xb, n)


def john_draper_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.JohnDraperML(xb, n, lam)


def john_draper_transform(x, lam):
    """The JohnDraper transform of the value x."""
    return capi.JohnDraperTransform(x, lam)


def manly(x):
    """Maximum-likelihood estimate of the Manly parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.Manly(xb, n)


def manly_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return capi.ManlyML(xb, n, lam)


def manly_transform(x, lam):
    """The Manly transform of the value x."""
    return capi.ManlyTransform(x, lam)
