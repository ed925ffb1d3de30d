"""Python bindings of the statsuite libraries, over ctypes and NumPy.

Each library is a module (statsuite.tailprob, statsuite.rankscore, ...).  In
every module `capi` holds the C exports with their exact signatures
(`statsuite.rankscore.capi.WilcoxonTest`), and one Pythonic function per export
(`statsuite.rankscore.wilcoxon_test`) takes sequences or NumPy arrays
(contiguous float64 arrays reach C without a copy), checks them, returns a
named result with a `pvalue` and raises a StatsuiteError subclass naming the
meaning of a failure status.  Matrices come back as 2-D NumPy arrays.
`statsuite.batch` runs a test over the columns of 2-D arrays on threads;
`statsuite.plots` draws dendrograms, ROC curves and scree plots (matplotlib).

The libraries are looked for in $STATSUITE_LIBDIR, then in the library
directory of the prefix this package is installed under, then on the
loader's search path."""
import importlib

from ._core import AllocationError, ConvergenceError, DomainError, StatsuiteError
from ._core import find_libraries as _find_libraries
from ._signatures import LIBRARIES

# A package installed without its libraries fails here, not at the first call.
_find_libraries()

try:  # written by the build when the package is installed
    from ._version import __version__
except ImportError:  # a source tree: the repository's one version source
    import pathlib as _pathlib
    _source = _pathlib.Path(__file__).resolve().parent.parent.parent / "VERSION"
    __version__ = _source.read_text(encoding="utf-8").strip() if _source.exists() else "unknown"

_EXTRAS = ("batch", "plots")

__all__ = ["StatsuiteError", "AllocationError", "DomainError", "ConvergenceError",
           "__version__", *LIBRARIES, *_EXTRAS]


def __getattr__(name):
    if name in LIBRARIES or name in _EXTRAS:
        return importlib.import_module("." + name, __name__)
    raise AttributeError(name)
