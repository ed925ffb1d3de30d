"""Python bindings of the statsuite libraries, over ctypes.

Each library is a module (statsuite.tailprob, statsuite.rankscore, ...).  In
every module `capi` holds the C exports with their exact signatures
(`statsuite.rankscore.capi.WilcoxonTest`), and one Pythonic function per export
(`statsuite.rankscore.wilcoxon_test`) takes sequences or NumPy arrays, checks
their sizes, returns a named result and raises a StatsuiteError subclass
naming the meaning of a failure status.  Matrices are passed and returned as
lists of rows.

The libraries are looked for in $STATSUITE_LIBDIR, then in the library
directory of the prefix this package is installed under, then on the
loader's search path."""
import importlib

from ._core import AllocationError, ConvergenceError, DomainError, StatsuiteError

LIBRARIES = ("tailprob", "location", "meantest", "normalize", "rankscore", "enumtest",
             "groupcomp", "assoc", "latent", "partition", "consensus", "trendfit")

__all__ = ["StatsuiteError", "AllocationError", "DomainError", "ConvergenceError",
           *LIBRARIES]


def __getattr__(name):
    if name in LIBRARIES:
        return importlib.import_module("." + name, __name__)
    raise AttributeError(name)
