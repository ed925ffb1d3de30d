#!/usr/bin/env python3
"""Checks docs/reference.md against the export lists and the public headers:
every exported name of every <lib>/<lib>.map has an entry in its library's
section, the entry's C declaration is the header's, and no entry names a
function the library does not export.

    python3 docs/check_reference.py [REPO]      (exit status 1 on a mismatch)"""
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


def main(argv):
    repo = argv[1] if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = check(repo)
    for p in problems:
        print(p)
    if problems:
        print("docs/reference.md disagrees with the headers: rerun docs/make_reference.py")
        return 1
    print("reference manual: %d libraries, %d entries agree with the headers" % (
        len(headers.exports(repo)), sum(len(d) for d in headers.exports(repo).values())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
