"""Named results of the wrappers and the p-values derived from the C
significance values.

Every result keeps the fields it always had (`statistic` with `level`,
`upper_tail`, `lower_tail` or `p_value`, as the C function writes them) and
gains attributes that are not tuple fields, so that unpacking and comparing
results work as before:

- `pvalue`: the p-value of the chosen `alternative` ('two-sided' unless the
  call asked for 'less' or 'greater'), computed from the C values with the
  suite's own distributions;
- `alternative`, and where it applies `df`.

Functions that return a single statistic (anova, spearman, concord, ...)
return a `Statistic`: a float equal to what they always returned, with
`.statistic`, `.pvalue` (and `.df`) attributes, that also unpacks as
`statistic, pvalue = ...` as SciPy's results do."""
import collections
import math
import sys

__all__ = ["LevelResult", "UpperTailResult", "LowerTailResult", "PValueResult", "Interval",
           "Statistic", "with_pvalue"]


def _rebuild(cls, fields, extra):
    obj = cls(*fields)
    obj.__dict__.update(extra)
    return obj


class _Extras:
    """Attributes beside the tuple fields; `pvalue` may be given as a function
    that is called on first access (for p-values that need a second pass
    over the data)."""

    @property
    def pvalue(self):
        p = self.__dict__.get("_pvalue", math.nan)
        if callable(p):
            p = float(p())
            self.__dict__["_pvalue"] = p
        return p

    def _extras(self):
        out = {}
        for k, v in self.__dict__.items():
            out["pvalue" if k == "_pvalue" else k] = v
        if "pvalue" in out:
            out["pvalue"] = self.pvalue
        return out

    def __reduce__(self):
        extra = dict(self.__dict__)
        if "_pvalue" in extra:
            extra["_pvalue"] = self.pvalue
        return (_rebuild, (type(self), tuple(self), extra))

    def __repr__(self):
        base = super().__repr__()
        extra = ", ".join("%s=%r" % kv for kv in self._extras().items())
        return base[:-1] + (", " + extra if extra else "") + ")"


def _result(name, fields):
    """A named-tuple result type with the extra attributes, defined in the
    calling module (so that it pickles by reference)."""
    module = sys._getframe(1).f_globals["__name__"]
    return type(name, (_Extras, collections.namedtuple(name, fields, module=module)),
                {"__module__": module})


LevelResult = _result("LevelResult", "statistic level")
UpperTailResult = _result("UpperTailResult", "statistic upper_tail")
LowerTailResult = _result("LowerTailResult", "statistic lower_tail")
PValueResult = _result("PValueResult", "statistic p_value")
Interval = collections.namedtuple("Interval", "estimate lower upper")


def with_pvalue(result, pvalue, alternative="two-sided", **extra):
    """result with the attributes pvalue (a number or a function of none),
    alternative and any others given."""
    result.__dict__["_pvalue"] = pvalue
    result.__dict__["alternative"] = alternative
    result.__dict__.update(extra)
    return result


class Statistic(float):
    """A statistic as a float, with `.statistic`, `.pvalue`, `.alternative`
    and `.df` (when the reference distribution has one)."""

    def __new__(cls, value, pvalue=math.nan, alternative="two-sided", **extra):
        obj = super().__new__(cls, value)
        obj.__dict__["_pvalue"] = pvalue
        obj.__dict__["alternative"] = alternative
        obj.__dict__.update(extra)
        return obj

    @property
    def statistic(self):
        return float(self)

    pvalue = _Extras.pvalue
    _extras = _Extras._extras

    def __iter__(self):
        return iter((float(self), self.pvalue))

    def __reduce__(self):
        extra = dict(self.__dict__)
        extra["_pvalue"] = self.pvalue
        return (_rebuild_statistic, (type(self), float(self), extra))

    def __repr__(self):
        return "Statistic(statistic=%r, %s)" % (float(self), ", ".join(
            "%s=%r" % kv for kv in self._extras().items()))


def _rebuild_statistic(cls, value, extra):
    obj = cls(value)
    obj.__dict__.update(extra)
    return obj


# ---- p-values from the C significance values -----------------------------
# `sign` is the direction of the data (> 0: x above y, or above mu) where the
# C statistic is an absolute value.

def _nan(v):
    return v != v


def from_abs_level(level, sign, alternative):
    """level = P(T <= |t|) of a symmetric T; the direction from `sign`."""
    if _nan(level):
        return math.nan
    upper = 1.0 - level  # P(T >= |t|)
    if alternative == "two-sided":
        return min(1.0, 2.0 * upper)
    if alternative == "greater":
        return upper if sign >= 0 else level
    return upper if sign <= 0 else level


def from_signed_level(level, alternative, greater_is_upper=True):
    """level = Phi(z) of a signed z; 'greater' is the upper tail of z unless
    greater_is_upper is False (a statistic that falls as the effect grows)."""
    if _nan(level):
        return math.nan
    if alternative == "two-sided":
        return min(1.0, 2.0 * min(level, 1.0 - level))
    upper = (alternative == "greater") == greater_is_upper
    return 1.0 - level if upper else level


def from_upper_tail(upper, alternative, greater_is_upper=True):
    """upper = P(Z >= z) of a signed, continuous z."""
    if _nan(upper):
        return math.nan
    return from_signed_level(1.0 - upper, alternative, greater_is_upper)


def doubled(p):
    """Two-sided p-value as twice the one-sided one of the observed side."""
    if _nan(p):
        return math.nan
    return min(1.0, 2.0 * p)
