#!/usr/bin/env python3
"""Writes docs/reference.md from the public headers (declarations and their
comments, which are the contract) and worked examples run through the Python
bindings against a build tree:

    STATSUITE_LIBDIR=build/release/lib python3 docs/make_reference.py

Rerun it whenever a header changes; check_reference.py fails until then."""
import inspect
import pathlib
import re
import sys

sys.dont_write_bytecode = True
HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(REPO / "python"))
sys.path.insert(0, str(REPO / "python" / "tests"))

import headers  # noqa: E402

TITLES = {
    "tailprob": "probability distributions", "location": "location and histograms",
    "meantest": "parametric tests of means and variances", "normalize": "normalizing transformations",
    "rankscore": "rank tests, 2x2 tables and ROC", "enumtest": "exact tests by enumeration",
    "groupcomp": "comparison of several groups", "assoc": "correlation and association",
    "latent": "factor analysis", "partition": "cluster analysis",
    "consensus": "aggregation of rankings", "trendfit": "SVD and smoothing weights",
}

# Examples where the wrapper tests use a degenerate case: a typical call instead.
EXAMPLES = {
    ("location", "ClassesOptimal"): ([1.2, 2.3, 2.9, 3.1, 3.8, 4.4, 5.0, 5.2, 6.7, 8.1],),
    ("location", "ShimazakiShinomoto"): ([1.2, 2.3, 2.9, 3.1, 3.8, 4.4],),
    ("tailprob", "RangeStudentDistribution"): (3.5, 3, 12),
    ("tailprob", "FDistribution"): (3.0, 10.0, 3.71),
    ("enumtest", "McNemarExact"): (9, 3),
    ("meantest", "StudentPairedTest"): ([5.1, 6.0, 7.2, 4.4], [4.8, 5.1, 6.9, 4.5]),
    ("meantest", "Transgression"): ([1.0, 2.0, 3.0], [3.0, 4.5, 6.0]),
    ("rankscore", "ChiSquareTest"): (12, 5, 7, 14),
    ("groupcomp", "Bartlett"): ([[1, 2, 3], [4, 6, 8]],),
    ("groupcomp", "Kullback"): ([[1, 2], [2, 1], [3, 5], [4, 3]], [[2, 2], [4, 1], [5, 7], [6, 3]]),
    ("latent", "Reduction"): ([[1, 0.6, 0.5], [0.6, 1, 0.4], [0.5, 0.4, 1]], 2),
}


def comment_text(raw):
    body = raw[2:-2]
    lines = [re.sub(r"^\s*\* ?", "", line).rstrip() for line in body.split("\n")]
    return "\n".join(lines).strip()


def items(path):
    """The header as a flow of ('intro'|'heading'|'text', text) and
    ('decl', name, doc) items; a comment directly above a declaration is its
    doc, one comment may serve several consecutive declarations."""
    src = pathlib.Path(path).read_text(encoding="utf-8")
    tokens = re.finditer(r"/\*.*?\*/|\b(?:double|short|int|void)\s+([A-Za-z_]\w*)\s*\([^)]*\)\s*;",
                         src, re.S)
    out, pending, last_doc = [], None, None
    first = True
    prev_end = 0
    for t in tokens:
        gap = src[prev_end:t.start()]
        prev_end = t.end()
        if t.group(0).startswith("/*"):
            if pending is not None:
                out.append(pending)
            text = comment_text(t.group(0))
            if first:
                out.append(("intro", text))
                pending = None
            else:
                m = re.match(r"-{2,}\s*(.*?)\s*-{2,}\s*(.*)", text, re.S)
                pending = ("heading", m.group(1), m.group(2).strip()) if m else ("text", text)
            first = False
            last_doc = None
            continue
        name = t.group(1)
        if pending is not None and pending[0] == "text" and not gap.strip():
            last_doc = pending[1]
            pending = None
        elif pending is not None:
            out.append(pending)
            pending = None
        out.append(("decl", name, last_doc))
    if pending is not None:
        out.append(pending)
    return out


def prose(text):
    """Header comment text as Markdown: paragraphs with indented lines (tables,
    lists) are kept as preformatted text; elsewhere the characters Markdown
    would read as markup (x*y, a_b, <lib>) are escaped."""
    out = []
    for para in re.split(r"\n\s*\n", text.strip()):
        if any(line[:1].isspace() for line in para.split("\n")):
            out.append("```text\n%s\n```" % para)
        else:
            out.append(re.sub(r"([\\*_<>])", r"\\\1", para))
    return "\n\n".join(out)


def short(value):
    """A result with floats to six significant digits (NumPy arrays as lists)."""
    if hasattr(value, "tolist") and hasattr(value, "ndim"):
        return short(value.tolist())
    if isinstance(value, float):
        return float("%.6g" % value)
    if isinstance(value, tuple) and hasattr(value, "_fields"):
        return type(value)(*[short(v) for v in value])
    if isinstance(value, (list, tuple)):
        return type(value)(short(v) for v in value)
    return value


def example_calls():
    import test_wrappers
    calls = {}
    for fn, args, _check, _reason in test_wrappers.CASES:
        lib = fn.__module__.split(".")[-1]
        calls.setdefault((lib, fn.__name__), (fn, args))
    return calls


def render():
    """The manual's text, from the headers and calls of the libraries that
    $STATSUITE_LIBDIR holds."""
    from test_signatures import snake
    calls = example_calls()
    exports = headers.exports(REPO)
    md = ["# statsuite reference manual", "",
          "Every export of the twelve libraries, grouped by library, as its public header "
          "`include/statsuite/<lib>.h` declares it.  Each entry gives the C declaration; its "
          "description (arguments, outputs, which significance convention it writes, the "
          "caller's limits, statuses and what bad input gives); the Python wrapper of "
          "`python/statsuite`; and a worked example run through that wrapper (results "
          "rounded to six digits; matrices as lists of rows).  Each library's introduction "
          "states the conventions that hold for all of its functions.", "",
          "Significance conventions differ between functions and are named in each entry: "
          "a *distribution-function level* P(T <= t) or Φ(z) is not a p-value (the two-sided "
          "p-value is 2(1 - level)); an *upper tail* P(T >= t) is a one-sided p-value.  The "
          "Python results name the field accordingly (`level`, `upper_tail`, `lower_tail`, "
          "`p_value`).", "", "Libraries:", ""]
    for lib in exports:
        md.append("- [%s](#%s): %s" % (lib, lib, TITLES[lib]))
    md.append("")
    for lib, decls in exports.items():
        module = __import__("statsuite." + lib, fromlist=["x"])
        md += ["## %s" % lib, "", "`#include \"statsuite/%s.h\"`, link `-l%s` "
               "(`statsuite::%s`, pkg-config `statsuite-%s`); Python `statsuite.%s`." %
               (lib, lib, lib, lib, lib), ""]
        seen_doc = {}
        for item in items(REPO / "include" / "statsuite" / (lib + ".h")):
            kind = item[0]
            if kind == "intro":
                md += [prose(item[1]), ""]
            elif kind == "heading":
                md += ["### %s" % item[1], ""]
                if item[2]:
                    md += [prose(item[2]), ""]
            elif kind == "text":
                md += [prose(item[1]), ""]
            elif item[1] in decls:
                name, doc = item[1], item[2]
                md += ["#### `%s`" % name, "", "```c", headers.prototype(name, decls[name]) + ";",
                       "```", ""]
                if doc is None:
                    pass
                elif doc in seen_doc:
                    md += ["Described with `%s` above." % seen_doc[doc], ""]
                else:
                    seen_doc[doc] = name
                    md += [prose(doc), ""]
                py = snake(name)
                fn = getattr(module, py)
                md += ["Python: `statsuite.%s.%s%s`" % (lib, py, inspect.signature(fn)), ""]
                fn_args = calls.get((lib, py))
                args = EXAMPLES.get((lib, name), fn_args[1] if fn_args else None)
                if args is not None:
                    call = "%s.%s(%s)" % (lib, py, ", ".join(repr(a) for a in args))
                    md += ["Example: `%s` → `%r`" % (call, short(fn(*args))), ""]
    return "\n".join(md).rstrip() + "\n"


def main():
    (HERE / "reference.md").write_text(render(), encoding="utf-8")


if __name__ == "__main__":
    main()
