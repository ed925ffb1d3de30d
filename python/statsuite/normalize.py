"""Normalizing transformations (libnormalize): for each of six families the
transformed value of one x, the profile log-likelihood of the parameter for a
sample, and the maximum-likelihood estimate of the parameter."""
from . import _core, _docs

capi = _core.Library("normalize")
_c = capi.addr


def box_cox(x):
    """Maximum-likelihood estimate of the BoxCox parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.BoxCox(xb, n)


def box_cox_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.BoxCoxML(xb, n, lam)


def box_cox_transform(x, lam):
    """The BoxCox transform of the value x."""
    return _c.BoxCoxTransform(x, lam)


def asinh(x):
    """Maximum-likelihood estimate of the Asinh parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.Asinh(xb, n)


def asinh_ml(x, theta):
    """Profile log-likelihood of theta for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.AsinhML(xb, n, theta)


def asinh_transform(x, theta):
    """The Asinh transform of the value x."""
    return _c.AsinhTransform(x, theta)


def zellner_revankar(x):
    """Maximum-likelihood estimate of the ZellnerRevankar parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.ZellnerRevankar(xb, n)


def zellner_revankar_ml(x, theta):
    """Profile log-likelihood of theta for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.ZellnerRevankarML(xb, n, theta)


def zellner_revankar_transform(x, theta):
    """The ZellnerRevankar transform of the value x."""
    return _c.ZellnerRevankarTransform(x, theta)


def yeo_johnson(x):
    """Maximum-likelihood estimate of the YeoJohnson parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.YeoJohnson(xb, n)


def yeo_johnson_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.YeoJohnsonML(xb, n, lam)


def yeo_johnson_transform(x, lam):
    """The YeoJohnson transform of the value x."""
    return _c.YeoJohnsonTransform(x, lam)


def john_draper(x):
    """Maximum-likelihood estimate of the JohnDraper parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.JohnDraper(xb, n)


def john_draper_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.JohnDraperML(xb, n, lam)


def john_draper_transform(x, lam):
    """The JohnDraper transform of the value x."""
    return _c.JohnDraperTransform(x, lam)


def manly(x):
    """Maximum-likelihood estimate of the Manly parameter for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.Manly(xb, n)


def manly_ml(x, lam):
    """Profile log-likelihood of lam for the sample x."""
    xb, n = _core.doubles(x, "x")
    return _c.ManlyML(xb, n, lam)


def manly_transform(x, lam):
    """The Manly transform of the value x."""
    return _c.ManlyTransform(x, lam)


_docs.attach(globals(), "normalize")
