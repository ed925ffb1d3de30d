"""Loading of the shared libraries, the C signatures, argument conversion and
the status exceptions shared by the library modules."""
import collections.abc
import ctypes
import math
import numbers
import os
import pathlib
import sysconfig

import numpy as np
from typing import Sequence, Union

from ._signatures import SIGNATURES

SHORT_MAX = 32767
INT_MAX = 2147483647

_CTYPES = {
    "double": ctypes.c_double,
    "short": ctypes.c_short,
    "int": ctypes.c_int,
    "void": None,
    "double*": ctypes.POINTER(ctypes.c_double),
    "const double*": ctypes.POINTER(ctypes.c_double),
    "short*": ctypes.POINTER(ctypes.c_short),
    "const short*": ctypes.POINTER(ctypes.c_short),
    "int*": ctypes.POINTER(ctypes.c_int),
    "const int*": ctypes.POINTER(ctypes.c_int),
}


class StatsuiteError(Exception):
    """A C function returned a failure status; `status` is the code and
    `meaning` what the library documents for it."""

    def __init__(self, function, status, meaning):
        super().__init__("%s returned %d: %s" % (function, status, meaning))
        self.function = function
        self.status = status
        self.meaning = meaning


class AllocationError(StatsuiteError, MemoryError):
    """Status -1: a scratch allocation failed."""


class DomainError(StatsuiteError, ValueError):
    """Status -2: an argument outside the limits, or an undefined or singular
    quantity for the data."""


class ConvergenceError(StatsuiteError, ArithmeticError):
    """Status -3: an iteration limit was reached (or an unsupported code)."""


_ERROR_CLASS = {-1: AllocationError, -2: DomainError, -3: ConvergenceError}
_DEFAULT_MEANING = {
    -1: "a scratch allocation failed",
    -2: "an argument is outside its limits or the quantity is undefined for the data",
    -3: "an iteration limit was reached",
}


def check_status(function, status, meanings=None):
    """Raises the exception of a negative status, naming its meaning."""
    if status >= 0:
        return status
    meaning = (meanings or {}).get(status, _DEFAULT_MEANING.get(status, "failure"))
    raise _ERROR_CLASS.get(status, StatsuiteError)(function, status, meaning)


def _candidate_dirs():
    """Where the libraries are looked for: $STATSUITE_LIBDIR first, then the
    library directory of the prefix this package is installed under
    (<prefix>/lib[/<triplet>]/pythonX.Y/site-packages/statsuite)."""
    env = os.environ.get("STATSUITE_LIBDIR")
    if env:
        yield pathlib.Path(env)
    here = pathlib.Path(__file__).resolve().parent
    for parent in here.parents:
        if parent.name.startswith("python"):
            yield parent.parent
            multiarch = sysconfig.get_config_var("MULTIARCH")
            if multiarch and parent.parent.name != multiarch:
                yield parent.parent / multiarch
            break


def find_libraries():
    """The directory holding the statsuite libraries, or None when they are
    on the loader's search path only.  Raises ImportError, saying where it
    looked, when they are nowhere."""
    looked = []
    for directory in _candidate_dirs():
        if (directory / "libtailprob.so").exists():
            return directory
        looked.append(str(directory))
    try:
        ctypes.CDLL("libtailprob.so.0")
        return None
    except OSError:
        pass
    raise ImportError(
        "statsuite: the shared libraries (libtailprob.so ...) were not found in %s or on "
        "the loader's search path. Install the suite with `cmake --install BUILD --prefix "
        "PREFIX` (which installs this package beside them), or set STATSUITE_LIBDIR to the "
        "directory holding them (build/release/lib in a build tree)."
        % (", ".join(looked) or "no directory named by STATSUITE_LIBDIR"))


def load_library(name):
    """The CDLL of lib<name> with every export's argtypes and restype set."""
    handle = None
    for directory in _candidate_dirs():
        path = directory / ("lib%s.so" % name)
        if path.exists():
            handle = ctypes.CDLL(str(path))
            break
    if handle is None:
        try:
            handle = ctypes.CDLL("lib%s.so.0" % name)  # the loader's search path
        except OSError as exc:
            raise OSError("lib%s.so not found: set STATSUITE_LIBDIR to the directory "
                          "holding the statsuite libraries" % name) from exc
    for fname, (ret, params) in SIGNATURES[name].items():
        fn = getattr(handle, fname)
        fn.restype = _CTYPES[ret]
        fn.argtypes = [_CTYPES[t] for t, _ in params]
    return handle


class _Address(ctypes.c_void_p):
    """A pointer parameter that takes an address (int), a NumPy array (its
    data, which the caller keeps alive during the call) or an Out."""

    @classmethod
    def from_param(cls, value):
        # A plain int would be passed as a C int: wrap addresses in c_void_p.
        if isinstance(value, int):
            return ctypes.c_void_p(value)
        if isinstance(value, np.ndarray):
            return ctypes.c_void_p(value.ctypes.data)
        if isinstance(value, Out):
            return ctypes.c_void_p(value.base)
        return ctypes.c_void_p.from_param(value)


class _AddressCalls:
    """The exports of one library with every pointer parameter taking an
    address, a NumPy array or an Out instead of a typed pointer: what the
    wrappers call, so that arrays reach C without a copy.  With raw=True the
    pointers are plain void* taking ints only (the batch loops)."""

    def __init__(self, library, raw=False):
        self._library = library
        self._fns = {}
        self._pointer = ctypes.c_void_p if raw else _Address

    def __getattr__(self, fname):
        if fname.startswith("_"):
            raise AttributeError(fname)
        fn = self._fns.get(fname)
        if fn is None:
            handle = self._library._load()
            if fname not in SIGNATURES[self._library.name]:
                raise AttributeError("%s exports no %s" % (self._library.name, fname))
            ret, params = SIGNATURES[self._library.name][fname]
            fn = handle[fname]  # a function object of its own, apart from capi's
            fn.restype = _CTYPES[ret]
            fn.argtypes = [self._pointer if t.endswith("*") else _CTYPES[t] for t, _ in params]
            self._fns[fname] = fn
        return fn


class Library:
    """The C exports of one library, loaded on first use: `lib.Name` is the
    ctypes function with the exact C signature; `lib.addr.Name` the same
    function taking addresses for its pointers (used by the wrappers)."""

    def __init__(self, name):
        self.name = name
        self._handle = None
        self.addr = _AddressCalls(self)
        self.raw = _AddressCalls(self, raw=True)

    def _load(self):
        if self._handle is None:
            self._handle = load_library(self.name)
        return self._handle

    def __getattr__(self, fname):
        if fname.startswith("_"):
            raise AttributeError(fname)
        handle = self._load()
        if fname not in SIGNATURES[self.name]:
            raise AttributeError("%s exports no %s" % (self.name, fname))
        return getattr(handle, fname)

    def __reduce__(self):
        return (Library, (self.name,))


# ---- argument conversion ------------------------------------------------
# Arrays reach C without a copy when they already are contiguous float64 (or
# the count type): the internal calls take addresses, `capi` keeps the exact
# signatures for callers who build ctypes arguments themselves.

NAN_POLICIES = ("propagate", "raise", "omit")
# What the wrappers accept for a sample or a matrix.
ArrayLike = Union[Sequence[float], np.ndarray]
MatrixLike = Union[Sequence[Sequence[float]], np.ndarray]
ALTERNATIVES = ("two-sided", "less", "greater")


def check_count(n, what, limit=SHORT_MAX):
    if n > limit:
        raise ValueError("%s: %d values exceed the limit of %d" % (what, n, limit))
    return n


def _describe(value):
    return type(value).__name__


def _reject_non_sequences(value, what):
    if isinstance(value, (str, bytes, bytearray)):
        raise TypeError("%s must be a sequence or array of numbers, not a string (%r)"
                        % (what, value if len(value) < 40 else value[:37] + "..."))
    if isinstance(value, collections.abc.Mapping):
        raise TypeError("%s must be a sequence or array of numbers, not a mapping (%s); "
                        "pass its values, e.g. list(d.values())" % (what, _describe(value)))
    if isinstance(value, (set, frozenset)):
        raise TypeError("%s must be an ordered sequence of numbers, not a set" % what)
    if value is None:
        raise TypeError("%s must be a sequence or array of numbers, not None" % what)
    if hasattr(value, "columns") and hasattr(value, "iloc"):
        raise ValueError("%s must be one sample (1-D); got a DataFrame with columns %s: pass "
                         "one column, e.g. df[%r]" % (what, list(value.columns)[:5],
                                                     next(iter(value.columns), "name")))


def _numeric(value, what, dtype):
    """value as an ndarray of a numeric dtype (not yet of `dtype`)."""
    _reject_non_sequences(value, what)
    try:
        arr = np.asarray(value)
    except ValueError as exc:  # ragged nesting
        raise ValueError("%s has rows of unequal length (%s)" % (what, exc)) from None
    kind = arr.dtype.kind
    if kind in "fiub":
        return arr
    if kind == "O":
        for v in arr.ravel():
            if v is None:
                raise TypeError("%s holds None: use NaN (with nan_policy='omit' to drop it)"
                                % what)
            if not isinstance(v, (numbers.Real, np.number)) or isinstance(v, np.complexfloating):
                if isinstance(v, (list, tuple, np.ndarray)):
                    raise ValueError("%s has rows of unequal length" % what)
                raise TypeError("%s must hold real numbers, not %s (%r)"
                                % (what, _describe(v), v))
        return arr.astype(np.float64)
    if kind in "US":
        raise TypeError("%s must hold numbers, not strings (%r ...)" % (what, arr.ravel()[0]))
    if kind == "c":
        raise TypeError("%s must hold real numbers, not complex ones" % what)
    raise TypeError("%s must hold real numbers, not %s" % (what, arr.dtype))


def check_nan_policy(nan_policy):
    if nan_policy not in NAN_POLICIES:
        raise ValueError("nan_policy must be one of %s, not %r" % (", ".join(NAN_POLICIES),
                                                                   nan_policy))
    return nan_policy


def check_alternative(alternative):
    if alternative not in ALTERNATIVES:
        raise ValueError("alternative must be one of %s, not %r"
                         % (", ".join(repr(a) for a in ALTERNATIVES), alternative))
    return alternative


def vector(value, what="x", limit=SHORT_MAX, nan_policy="propagate"):
    """A 1-D sample as a contiguous float64 array (the same object when it
    already is one), NaN handled by nan_policy ('omit' drops NaN values)."""
    if type(value) is not np.ndarray or value.dtype != np.float64 or value.ndim != 1:
        arr = _numeric(value, what, np.float64)
        if arr.ndim != 1:
            raise ValueError("%s must be 1-D (one sample); got an array of shape %s"
                             % (what, arr.shape))
        arr = np.ascontiguousarray(arr, dtype=np.float64)
    else:
        arr = np.ascontiguousarray(value)
    if nan_policy != "propagate":
        check_nan_policy(nan_policy)
        nan = np.isnan(arr)
        if nan.any():
            if nan_policy == "raise":
                raise ValueError("%s holds NaN (nan_policy='raise')" % what)
            arr = arr[~nan]
    check_count(arr.shape[0], what, limit)
    return arr


def pair_vectors(x, y, nan_policy="propagate", names=("x", "y")):
    """Paired samples of equal length; 'omit' drops the pairs where either
    value is NaN."""
    xa = vector(x, names[0])
    ya = vector(y, names[1])
    same_length(xa.shape[0], ya.shape[0], "paired samples %s and %s" % names)
    if nan_policy != "propagate":
        check_nan_policy(nan_policy)
        nan = np.isnan(xa) | np.isnan(ya)
        if nan.any():
            if nan_policy == "raise":
                raise ValueError("%s or %s holds NaN (nan_policy='raise')" % names)
            xa, ya = xa[~nan], ya[~nan]
    return xa, ya


def addr(arr):
    """The address of an array's data, for the internal calls."""
    return arr.ctypes.data


def doubles(seq, what="sample", limit=SHORT_MAX, nan_policy="propagate"):
    """A 1-D sample as a float64 array and its length."""
    arr = vector(seq, what, limit, nan_policy)
    return arr, arr.shape[0]


def counts(seq, dtype, what, limit=SHORT_MAX):
    """A 1-D sequence of whole numbers as a contiguous array of the C count
    type (int16 or int32); fractional or out-of-range values are refused."""
    arr = _numeric(seq, what, dtype)
    if arr.ndim != 1:
        raise ValueError("%s must be 1-D; got an array of shape %s" % (what, arr.shape))
    if arr.dtype.kind == "f":
        if not np.all(np.isfinite(arr)) or np.any(arr != np.trunc(arr)):
            raise ValueError("%s must hold whole numbers" % what)
    info = np.iinfo(dtype)
    if arr.size and (arr.min() < info.min or arr.max() > info.max):
        raise ValueError("%s: a value does not fit a %d-bit count" % (what, info.bits))
    check_count(arr.shape[0], what, limit)
    return np.ascontiguousarray(arr, dtype=dtype)


def shorts(seq, what="codes"):
    arr = counts(seq, np.int16, what)
    return arr, arr.shape[0]


def _whole(v, what, lo, hi, bits):
    if isinstance(v, (bool, np.bool_)) or not isinstance(v, (numbers.Real, np.number)):
        raise TypeError("%s must be an integer, not %s (%r)" % (what, _describe(v), v))
    if not isinstance(v, (numbers.Integral, np.integer)):
        if not math.isfinite(v) or v != math.trunc(v):
            raise ValueError("%s must be a whole number, not %r" % (what, v))
    v = int(v)
    if not lo <= v <= hi:
        raise ValueError("%s = %d does not fit a %d-bit count" % (what, v, bits))
    return v


def as_short(v, what):
    return _whole(v, what, -32768, SHORT_MAX, 16)


def as_int(v, what):
    return _whole(v, what, -INT_MAX - 1, INT_MAX, 32)


def as_real(v, what):
    """A real scalar argument (int, float, NumPy scalar) as a float."""
    if isinstance(v, (bool, np.bool_)) or not isinstance(v, (numbers.Real, np.number)) \
            or isinstance(v, np.complexfloating):
        raise TypeError("%s must be a real number, not %s (%r)" % (what, _describe(v), v))
    return float(v)


def as_cell(v, what):
    """A cell count of a table: a whole, non-negative number, as a float.
    NaN passes through (the C functions answer NaN to it)."""
    v = as_real(v, what)
    if math.isnan(v):
        return v
    if v < 0 or v != math.trunc(v):
        raise ValueError("%s must be a whole non-negative count, not %r" % (what, v))
    return v


def cells(names, values):
    return [as_cell(v, n) for n, v in zip(names, values)]


def as_flag(v, what):
    if not isinstance(v, (bool, np.bool_, numbers.Integral, np.integer)):
        raise TypeError("%s must be True or False, not %s (%r)" % (what, _describe(v), v))
    return int(bool(v))


def matrix(rows, what="matrix", limit=SHORT_MAX, nan_policy="propagate"):
    """A matrix given as rows (a sequence of equal-length sequences, a 2-D
    array, a DataFrame) as a Fortran-ordered float64 array (column-major, as
    the C functions read it; no copy when it already is one), with its row
    and column counts.  'omit' drops the rows holding a NaN."""
    if hasattr(rows, "columns") and hasattr(rows, "iloc"):
        rows = rows.to_numpy(dtype=np.float64)
    arr = _numeric(rows, what, np.float64)
    if arr.ndim == 1 and arr.size == 0:
        arr = arr.reshape(0, 0)
    if arr.ndim != 2:
        raise ValueError("%s must be 2-D (a list of rows); got an array of shape %s"
                         % (what, arr.shape))
    if nan_policy != "propagate":
        check_nan_policy(nan_policy)
        nan = np.isnan(arr.astype(np.float64, copy=False)).any(axis=1)
        if nan.any():
            if nan_policy == "raise":
                raise ValueError("%s holds NaN (nan_policy='raise')" % what)
            arr = arr[~nan]
    arr = np.asfortranarray(arr, dtype=np.float64)
    nrow, ncol = arr.shape
    check_count(nrow * ncol, what + " elements", limit)
    return arr, nrow, ncol


def square(rows, what="matrix"):
    buf, n, m = matrix(rows, what)
    if n != m:
        raise ValueError("%s: %d x %d is not square" % (what, n, m))
    return buf, n


def _group_list(groups, what):
    _reject_non_sequences(groups, what)
    if isinstance(groups, np.ndarray) and groups.ndim == 2:
        return [groups[:, j] for j in range(groups.shape[1])]  # columns are the groups
    return list(groups)


def grouped(groups, what="groups", nan_policy="propagate"):
    """Groups of observations as the concatenated sample and the C sizes."""
    parts = [vector(g, "%s[%d]" % (what, i), nan_policy=nan_policy)
             for i, g in enumerate(_group_list(groups, what))]
    check_count(len(parts), what)
    x = np.concatenate(parts) if parts else np.empty(0)
    check_count(x.shape[0], what + " (pooled)")
    sizes = np.array([p.shape[0] for p in parts], dtype=np.int16)
    return x, sizes, len(parts)


def balanced(groups, what="groups", nan_policy="propagate"):
    """k groups of n observations each as (data, n, k)."""
    parts = [vector(g, "%s[%d]" % (what, i), nan_policy=nan_policy)
             for i, g in enumerate(_group_list(groups, what))]
    n = parts[0].shape[0] if parts else 0
    if any(p.shape[0] != n for p in parts):
        raise ValueError("%s: groups must all have the same size" % what)
    x = np.concatenate(parts) if parts else np.empty(0)
    check_count(x.shape[0], what + " (pooled)")
    return x, n, len(parts)


def out_doubles(n):
    return np.full(max(n, 1), np.nan)


def out_matrix(nrow, ncol):
    """A NaN-filled column-major output matrix (at least one element)."""
    if nrow * ncol == 0:
        return np.full((max(nrow, 1), max(ncol, 1)), np.nan, order="F")
    return np.full((nrow, ncol), np.nan, order="F")


def out_ints(dtype, n):
    return np.zeros(max(n, 1), dtype=dtype)


def to_rows(buf, nrow, ncol):
    """A column-major C output as an (nrow x ncol) array."""
    if buf.ndim == 2:
        return buf[:nrow, :ncol]
    return buf[:nrow * ncol].reshape((nrow, ncol), order="F")


def same_length(a, b, what):
    if a != b:
        raise ValueError("%s: lengths %d and %d differ" % (what, a, b))


class Out:
    """Scalar out-parameters of one call: out[0], out[1], ... as addresses
    (`out.at(i)`) and values (`out[i]`), NaN until written."""
    __slots__ = ("buf", "base")

    def __init__(self, n=1, init=math.nan):
        self.buf = np.full(n, init)
        self.base = self.buf.ctypes.data

    def at(self, i=0):
        return self.base + 8 * i

    def __getitem__(self, i):
        return float(self.buf[i])


def ref(v=math.nan):
    return ctypes.c_double(v)


def byref(v):
    return ctypes.byref(v)


# ---- shapes shared by the library modules --------------------------------

def two_samples(x, y, pooled=True, nan_policy="propagate"):
    """Two samples as float64 arrays with their sizes; `pooled` also holds
    the two together to a 16-bit count, for the functions that rank or
    enumerate the pooled sample."""
    xa = vector(x, "x", nan_policy=nan_policy)
    ya = vector(y, "y", nan_policy=nan_policy)
    nx, ny = xa.shape[0], ya.shape[0]
    if pooled:
        check_count(nx + ny, "pooled sample x + y")
    return xa, nx, ya, ny


def mean_sign(x, y=None, mu=0.0):
    """Direction of the data: mean(x) - mean(y) (or - mu); 0 when undefined."""
    d = float(np.mean(x)) - (float(np.mean(y)) if y is not None else mu) if len(x) else 0.0
    return 0.0 if d != d else d


def rank_sign(x, y):
    """Direction of x against y in ranks: U(x) - nx ny / 2, U(x) counting the
    pairs with x above y (a tie counts one half)."""
    if not len(x) or not len(y):
        return 0.0
    ys = np.sort(y)
    below = np.searchsorted(ys, x, "left")
    upto = np.searchsorted(ys, x, "right")
    return float(below.sum() + 0.5 * (upto - below).sum() - 0.5 * len(x) * len(y))


def paired(x, y, nan_policy="propagate"):
    xa, ya = pair_vectors(x, y, nan_policy)
    return xa, xa.shape[0], ya


from ._results import (Interval, LevelResult, LowerTailResult, PValueResult,  # noqa: E402,F401
                       UpperTailResult)
