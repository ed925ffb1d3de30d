"""The compiled loops of the batches over columns (libstatsuite_columns.so,
built from python/src/column_loops.c and installed in this package): one
foreign call runs a library export over a range of columns, so that a
thread holds no interpreter lock for its whole chunk.  `LOOPS` is None when
the shared object is not found; the batches then loop in Python."""
import ctypes
import pathlib

from . import _core

_NAME = "libstatsuite_columns.so"
_P = ctypes.c_void_p
_SIZE = ctypes.c_ssize_t


def _load():
    here = pathlib.Path(__file__).resolve().parent
    for directory in (here, *_core._candidate_dirs()):
        path = directory / _NAME
        if path.exists():
            lib = ctypes.CDLL(str(path))
            lib.two_sample_columns.restype = ctypes.c_int
            lib.two_sample_columns.argtypes = [
                _P, ctypes.c_int, _P, _P, ctypes.c_short, _SIZE, _P, ctypes.c_short, _SIZE,
                _P, _P, _SIZE, _SIZE]
            lib.paired_columns.restype = ctypes.c_int
            lib.paired_columns.argtypes = [
                _P, ctypes.c_int, _P, _P, _P, ctypes.c_short, _P, _P, _SIZE, _SIZE]
            return lib
    return None


LOOPS = _load()


def address(fn):
    """The entry address of a ctypes function of a loaded library."""
    return ctypes.cast(fn, ctypes.c_void_p).value


def shorts(values):
    """The trailing short arguments as a C array (at least one element)."""
    return (ctypes.c_short * max(1, len(values)))(*values)
