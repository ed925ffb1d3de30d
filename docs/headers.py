"""Reads the exported declarations of the public headers and the export lists.

Shared by the reference-manual checker and the Python binding tests, so that
both compare against the same reading of the contract.
"""
import pathlib
import re

LIBRARIES = ["tailprob", "location", "meantest", "normalize", "rankscore", "enumtest",
             "groupcomp", "assoc", "latent", "partition", "consensus", "trendfit"]

_DECL = re.compile(r"\b(double|short|int|void)\s+([A-Za-z_]\w*)\s*\(([^)]*)\)\s*;")
_COMMENT = re.compile(r"/\*.*?\*/|//[^\n]*", re.S)


def normalize_param(text):
    """'const double *  x' -> 'const double* x' (one space, star on the type)."""
    text = " ".join(text.replace("*", " * ").split())
    return text.replace(" *", "*")


def parse_header(path):
    """{name: (return type, [(parameter type, parameter name), ...])}."""
    source = _COMMENT.sub(" ", pathlib.Path(path).read_text(encoding="utf-8"))
    decls = {}
    for ret, name, params in _DECL.findall(source):
        plist = []
        for raw in params.split(","):
            raw = normalize_param(raw)
            if not raw or raw == "void":
                continue
            ptype, _, pname = raw.rpartition(" ")
            plist.append((ptype, pname))
        decls[name] = (ret, plist)
    return decls


def prototype(name, decl):
    ret, plist = decl
    return "%s %s(%s)" % (ret, name, ", ".join("%s %s" % p for p in plist))


def parse_map(path):
    """The exported names of a linker version script, in file order."""
    text = _COMMENT.sub(" ", pathlib.Path(path).read_text(encoding="utf-8"))
    body = text.split("global:", 1)[1].split("local:", 1)[0]
    return [n.strip() for n in body.split(";") if n.strip()]


def exports(repo):
    """{library: {name: decl}} for every library that has a map, in map order."""
    repo = pathlib.Path(repo)
    out = {}
    for lib in LIBRARIES:
        mapfile = repo / lib / (lib + ".map")
        header = repo / "include" / "statsuite" / (lib + ".h")
        if not mapfile.exists() or not header.exists():
            continue
        decls = parse_header(header)
        out[lib] = {name: decls.get(name) for name in parse_map(mapfile)}
    return out
