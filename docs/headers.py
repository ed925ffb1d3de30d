"""Reads the exported declarations of the public headers.

The header include/statsuite/<lib>.h is a library's list of exports: every
function it declares is exported (the build generates the linker's version
script from it), nothing else is.  Shared by the reference-manual checker,
the export check of the built libraries and the Python binding tests, so
that all compare against the same reading of the contract.

    python3 docs/headers.py names HEADER      (the exported names, one a line)
    python3 docs/headers.py libraries         (the libraries, in build order)
"""
import pathlib
import re
import sys

REPO = pathlib.Path(__file__).resolve().parent.parent
_LIBRARY_LIST = re.compile(r"set\(\s*STATSUITE_LIBRARIES\s+([^)]*)\)")


def libraries(repo=REPO):
    """The libraries of the suite, as the top-level CMakeLists.txt lists them."""
    text = (pathlib.Path(repo) / "CMakeLists.txt").read_text(encoding="utf-8")
    m = _LIBRARY_LIST.search(text)
    if not m:
        raise RuntimeError("no set(STATSUITE_LIBRARIES ...) in %s/CMakeLists.txt" % repo)
    return re.sub(r"#[^\n]*", " ", m.group(1)).split()


LIBRARIES = libraries()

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


def exports(repo):
    """{library: {name: decl}} for every library of the suite, in header order,
    from the headers under `repo`."""
    repo = pathlib.Path(repo)
    out = {}
    for lib in LIBRARIES:
        header = repo / "include" / "statsuite" / (lib + ".h")
        if header.exists():
            out[lib] = parse_header(header)
    return out


def main(argv):
    if len(argv) == 3 and argv[1] == "names":
        print("\n".join(parse_header(argv[2])))
    elif len(argv) == 2 and argv[1] == "libraries":
        print("\n".join(LIBRARIES))
    else:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
