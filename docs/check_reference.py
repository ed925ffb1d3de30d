#!/usr/bin/env python3
"""Checks docs/reference.md against the public headers: every function a
header declares (each is exported) has an entry in its library's section,
the entry's C declaration is the header's, and no entry names a function the
library does not export.  With --libdir, the whole manual must also be what
docs/make_reference.py writes from the headers and the libraries of LIBDIR
(descriptions, headings, Python signatures and worked examples included).

    python3 docs/check_reference.py [REPO] [--libdir LIBDIR]
                                                (exit status 1 on a mismatch)"""
import difflib
import os
import pathlib
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import headers  # noqa: E402


def manual_entries(text):
    """{library: {name: C declaration of its entry, or None when missing}}."""
    entries, lib = {}, None
    lines = text.split("\n")
    for i, line in enumerate(lines):
        m = re.match(r"## (\w+)\s*$", line)
        if m:
            lib = m.group(1)
            entries.setdefault(lib, {})
            continue
        m = re.match(r"#### `(\w+)`\s*$", line)
        if m and lib is not None:
            decl = None
            j = i + 1
            while j < len(lines) and not lines[j].strip():
                j += 1
            if j < len(lines) and lines[j].strip() == "```c":
                body = []
                j += 1
                while j < len(lines) and lines[j].strip() != "```":
                    body.append(lines[j])
                    j += 1
                decl = " ".join(" ".join(body).split())
            entries[lib][m.group(1)] = decl
    return entries


def normalize_decl(decl):
    decl = decl.rstrip().rstrip(";")
    m = re.match(r"\s*(\w+)\s+(\w+)\s*\((.*)\)\s*$", decl, re.S)
    if not m:
        return decl
    params = [headers.normalize_param(p) for p in m.group(3).split(",") if p.strip()]
    return "%s %s(%s)" % (m.group(1), m.group(2), ", ".join(params))


def check(repo):
    repo = pathlib.Path(repo)
    exports = headers.exports(repo)
    manual = manual_entries((repo / "docs" / "reference.md").read_text(encoding="utf-8"))
    problems = []
    for lib, decls in exports.items():
        documented = manual.get(lib)
        if documented is None:
            problems.append("%s: no section in the manual" % lib)
            continue
        for name, decl in decls.items():
            if decl is None:
                problems.append("%s: %s is exported but not declared in the header" % (lib, name))
                continue
            if name not in documented:
                problems.append("%s: %s has no entry" % (lib, name))
            elif documented[name] is None:
                problems.append("%s: the entry of %s has no C declaration" % (lib, name))
            elif normalize_decl(documented[name]) != headers.prototype(name, decl):
                problems.append("%s: %s documented as\n    %s\n  declared as\n    %s" % (
                    lib, name, documented[name], headers.prototype(name, decl)))
        for name in documented:
            if name not in decls:
                problems.append("%s: the manual documents %s, which is not exported" % (lib, name))
    return problems


def regenerated_diff(repo, libdir, limit=60):
    """The lines of a unified diff from docs/reference.md to the manual that
    make_reference.py writes with the libraries of `libdir` (empty when they
    are the same)."""
    os.environ["STATSUITE_LIBDIR"] = str(pathlib.Path(libdir).resolve())
    import make_reference
    fresh = make_reference.render()
    path = pathlib.Path(repo) / "docs" / "reference.md"
    current = path.read_text(encoding="utf-8")
    diff = list(difflib.unified_diff(current.splitlines(), fresh.splitlines(),
                                     "docs/reference.md", "regenerated", lineterm=""))
    if len(diff) > limit:
        diff = diff[:limit] + ["... (%d more lines)" % (len(diff) - limit)]
    return diff


def main(argv):
    args = list(argv[1:])
    libdir = None
    if "--libdir" in args:
        i = args.index("--libdir")
        if i + 1 >= len(args):
            print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
            return 2
        libdir = args[i + 1]
        del args[i:i + 2]
    repo = args[0] if args else pathlib.Path(__file__).resolve().parent.parent
    problems = check(repo)
    for p in problems:
        print(p)
    if problems:
        print("docs/reference.md disagrees with the headers: rerun docs/make_reference.py")
        return 1
    exports = headers.exports(repo)
    print("reference manual: %d libraries, %d entries agree with the headers" % (
        len(exports), sum(len(d) for d in exports.values())))
    if libdir is None:
        print("(declarations only: pass --libdir to compare the whole regenerated manual)")
        return 0
    diff = regenerated_diff(repo, libdir)
    if diff:
        print("\n".join(diff))
        print("docs/reference.md is not what docs/make_reference.py writes: rerun "
              "STATSUITE_LIBDIR=%s python3 docs/make_reference.py" % libdir)
        return 1
    print("reference manual: identical to the one regenerated from the headers and %s" % libdir)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
