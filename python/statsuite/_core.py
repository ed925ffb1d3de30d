"""Loading of the shared libraries, the C signatures, argument conversion and
the status exceptions shared by the library modules."""
import collections
import ctypes
import math
import os
import pathlib
import sysconfig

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


class Library:
    """The C exports of one library, loaded on first use: `lib.Name` is the
    ctypes function with the exact C signature."""

    def __init__(self, name):
        self.name = name
        self._handle = None

    def __getattr__(self, fname):
        if fname.startswith("_"):
            raise AttributeError(fname)
        if self._handle is None:
            self._handle = load_library(self.name)
        if fname not in SIGNATURES[self.name]:
            raise AttributeError("%s exports no %s" % (self.name, fname))
        return getattr(self._handle, fname)


# ---- argument conversion ------------------------------------------------

def check_count(n, what, limit=SHORT_MAX):
    if n > limit:
        raise ValueError("%s: %d values exceed the limit of %d" % (what, n, limit))
    return n


def _flat(seq):
    if hasattr(seq, "ravel"):  # a NumPy array
        seq = seq.ravel()
    return [float(v) for v in seq]


def doubles(seq, what="sample", limit=SHORT_MAX):
    """A 1-D sequence (list, tuple, NumPy array) as a C double array and its
    length."""
    values = _flat(seq)
    check_count(len(values), what, limit)
    return (ctypes.c_double * max(len(values), 1))(*values), len(values)


def integers(seq, ctype, what, limit=SHORT_MAX):
    values = [int(v) for v in seq]
    check_count(len(values), what, limit)
    return (ctype * max(len(values), 1))(*values), len(values)


def shorts(seq, what="codes"):
    values = [int(v) for v in seq]
    for v in values:
        if not -32768 <= v <= SHORT_MAX:
            raise ValueError("%s: %d does not fit a 16-bit count" % (what, v))
    return integers(values, ctypes.c_short, what)


def as_short(v, what):
    v = int(v)
    if not -32768 <= v <= SHORT_MAX:
        raise ValueError("%s = %d does not fit a 16-bit count" % (what, v))
    return v


def as_int(v, what):
    v = int(v)
    if not -INT_MAX - 1 <= v <= INT_MAX:
        raise ValueError("%s = %d does not fit a 32-bit count" % (what, v))
    return v


def matrix(rows, what="matrix", limit=SHORT_MAX):
    """A matrix given as rows (a sequence of equal-length sequences or a 2-D
    NumPy array) as a C double array stored by columns, with its row and
    column counts."""
    rows = [_flat(r) for r in rows]
    nrow = len(rows)
    ncol = len(rows[0]) if nrow else 0
    for r in rows:
        if len(r) != ncol:
            raise ValueError("%s: rows of unequal length" % what)
    check_count(nrow * ncol, what + " elements", limit)
    data = [rows[i][j] for j in range(ncol) for i in range(nrow)]
    return (ctypes.c_double * max(len(data), 1))(*data), nrow, ncol


def square(rows, what="matrix"):
    buf, n, m = matrix(rows, what)
    if n != m:
        raise ValueError("%s: %d x %d is not square" % (what, n, m))
    return buf, n


def grouped(groups, what="groups"):
    """Groups of observations as the concatenated sample and the C sizes."""
    groups = [_flat(g) for g in groups]
    sizes = [len(g) for g in groups]
    check_count(len(groups), what)
    x, _ = doubles([v for g in groups for v in g], what + " (pooled)")
    s, k = integers(sizes, ctypes.c_short, what)
    return x, s, k


def balanced(groups, what="groups"):
    """k groups of n observations each as (data, n, k)."""
    groups = [_flat(g) for g in groups]
    n = len(groups[0]) if groups else 0
    if any(len(g) != n for g in groups):
        raise ValueError("%s: groups must all have the same size" % what)
    x, _ = doubles([v for g in groups for v in g], what + " (pooled)")
    return x, n, len(groups)


def out_doubles(n):
    return (ctypes.c_double * max(n, 1))(*([math.nan] * max(n, 1)))


def out_ints(ctype, n):
    return (ctype * max(n, 1))()


def to_rows(buf, nrow, ncol):
    """A C matrix stored by columns as a list of rows."""
    return [[buf[i + j * nrow] for j in range(ncol)] for i in range(nrow)]


def same_length(a, b, what):
    if a != b:
        raise ValueError("%s: lengths %d and %d differ" % (what, a, b))


def ref(v=math.nan):
    return ctypes.c_double(v)


def byref(v):
    return ctypes.byref(v)


# ---- named results shared by the test functions -------------------------
# `level`: a distribution-function value P(T <= t) or Phi(z) (not a p-value;
# each function's docstring says which); `upper_tail`: P(T >= t), directly a
# one-sided p-value; `lower_tail`: P(T <= t) of a count; `p_value`: the
# significance the function documents (two-sided unless it says otherwise).
LevelResult = collections.namedtuple("LevelResult", "statistic level")
UpperTailResult = collections.namedtuple("UpperTailResult", "statistic upper_tail")
LowerTailResult = collections.namedtuple("LowerTailResult", "statistic lower_tail")
PValueResult = collections.namedtuple("PValueResult", "statistic p_value")
Interval = collections.namedtuple("Interval", "estimate lower upper")


def two_samples(x, y, pooled=True):
    """Two samples as C arrays with their sizes; `pooled` also holds the two
    together to a 16-bit count, for the functions that rank or enumerate the
    pooled sample."""
    xb, nx = doubles(x, "x")
    yb, ny = doubles(y, "y")
    if pooled:
        check_count(nx + ny, "pooled sample x + y")
    return xb, nx, yb, ny


def paired(x, y):
    xb, n = doubles(x, "x")
    yb, ny = doubles(y, "y")
    same_length(n, ny, "paired samples x and y")
    return xb, n, yb
