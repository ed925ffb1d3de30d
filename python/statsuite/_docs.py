"""Docstrings of the wrappers, built from the header comments (the library's
contract) at import: each wrapper keeps its own summary of the Python view
and gains its parameters, the C prototype, the header's comment on the
export, the notes of its header section and the library's conventions."""
import inspect
import re

from ._headerdocs import HEADER_DOCS
from ._signatures import SIGNATURES

_PARAMETERS = {
    "alternative": "'two-sided' (default), 'less' or 'greater': the alternative of `pvalue`",
    "nan_policy": "'propagate' (default: NaN goes to C, which answers NaN or a status), "
                  "'raise' (ValueError) or 'omit' (NaN observations dropped first; "
                  "pairwise for paired data, whole rows for matrices)",
    "x": "sample (1-D sequence, NumPy array or pandas Series)",
    "y": "second sample, or the partner of x for paired data",
    "groups": "sequence of samples, one per group (or the columns of a 2-D array)",
    "table": "two-way layout as rows (blocks) of treatment values",
}


def snake(name):
    """CamelCase export name -> the wrapper's name (McNemar, McQueen as one word)."""
    name = re.sub(r"Mc([A-Z])", lambda m: "Mc" + m.group(1).lower(), name)
    s = re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", name)
    s = re.sub(r"([A-Z]+)([A-Z][a-z])", r"\1_\2", s)
    return s.lower()


def prototype(name, decl):
    ret, params = decl
    return "%s %s(%s)" % (ret, name, ", ".join("%s %s" % p for p in params))


def _indent(text, prefix="    "):
    return "\n".join(prefix + line if line.strip() else "" for line in text.split("\n"))


def _parameters(fn):
    lines = []
    for p in inspect.signature(fn).parameters.values():
        ann = p.annotation
        kind = "" if ann is inspect.Parameter.empty else \
            " : %s" % (ann if isinstance(ann, str) else getattr(ann, "__name__", str(ann)))
        default = "" if p.default is inspect.Parameter.empty else " (default %r)" % (p.default,)
        lines.append("%s%s%s" % (p.name, kind, default))
        if p.name in _PARAMETERS:
            lines.append("    " + _PARAMETERS[p.name])
    return lines


def docstring(fn, lib, name):
    """The full docstring of the wrapper fn of the export lib.name."""
    entry = HEADER_DOCS[lib]["functions"][name]
    parts = [(fn.__doc__ or "").strip(), "",
             "Parameters", "----------", *_parameters(fn), "",
             "C function (lib%s)" % lib, "-" * (len(lib) + 17),
             prototype(name, SIGNATURES[lib][name]), ""]
    if entry["doc"]:
        parts += [entry["doc"], ""]
    if entry["section_text"]:
        parts += ["Notes on %s" % entry["section"], "-" * (9 + len(entry["section"])),
                  entry["section_text"], ""]
    parts += ["Library conventions", "-------------------", HEADER_DOCS[lib]["intro"]]
    return "\n".join(parts).rstrip() + "\n"


def attach(namespace, lib):
    """Sets the docstring of every wrapper of lib in a module's namespace and
    appends the header's introduction to the module's own docstring."""
    for name in SIGNATURES[lib]:
        fn = namespace.get(snake(name))
        if fn is not None and not getattr(fn, "_header_doc", False):
            fn.__doc__ = docstring(fn, lib, name)
            fn._header_doc = True
    namespace["__doc__"] = (namespace.get("__doc__") or "").rstrip() + \
        "\n\nFrom the header include/statsuite/%s.h:\n\n%s\n" % (lib, _indent(HEADER_DOCS[lib]["intro"]))
