"""Command line: runs a test on columns of a CSV file.

    python3 -m statsuite TEST FILE.csv --columns A B [--json] [--nan-policy omit]
                         [--alternative less] [--mu 0]

TEST is a wrapper name (mann_whitney_test, rankscore.mann_whitney_test).
Two-sample and paired tests take two columns (x, y), one-sample tests one,
the k-sample tests (anova, kruskal_wallis, ...) one column per group, and
the tests of a table or data matrix (friedman, hotelling's X1 ...) the
columns of the matrix.  Empty cells are missing values (NaN): with the
default --nan-policy omit they are dropped.  Prints the result as a table,
or as JSON with --json."""
import argparse
import csv
import importlib
import inspect
import json
import math
import sys

import numpy as np

from ._signatures import LIBRARIES


def find_test(name):
    if "." in name:
        lib, _, fname = name.partition(".")
        if lib in LIBRARIES:
            fn = getattr(importlib.import_module("statsuite." + lib), fname, None)
            if callable(fn):
                return fn
    else:
        for lib in LIBRARIES:
            fn = getattr(importlib.import_module("statsuite." + lib), name, None)
            if callable(fn) and not isinstance(fn, type) and not name.startswith("_"):
                return fn
    raise SystemExit("statsuite: no test named %r" % name)


def read_columns(path, names):
    """{name: float array}; empty cells are NaN."""
    try:
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
    except OSError as exc:
        raise SystemExit("statsuite: cannot read %s: %s" % (path, exc.strerror))
    if not rows:
        raise SystemExit("statsuite: %s is empty" % path)
    header = [h.strip() for h in rows[0]]
    out = {}
    for name in names:
        if name not in header:
            raise SystemExit("statsuite: %s has no column %r (its columns: %s)"
                             % (path, name, ", ".join(header)))
        j = header.index(name)
        values = []
        for i, row in enumerate(rows[1:], start=2):
            cell = row[j].strip() if j < len(row) else ""
            if cell == "" or cell.upper() in ("NA", "NAN"):
                values.append(math.nan)
                continue
            try:
                values.append(float(cell))
            except ValueError:
                raise SystemExit("statsuite: %s line %d, column %r: %r is not a number"
                                 % (path, i, name, cell)) from None
        out[name] = np.array(values)
    return out


def _plain(v):
    if isinstance(v, np.ndarray):
        return [_plain(x) for x in v.tolist()]
    if isinstance(v, (list, tuple)):
        return [_plain(x) for x in v]
    if isinstance(v, (np.floating, float)):
        v = float(v)
        return v if math.isfinite(v) else None if math.isnan(v) else str(v)
    if isinstance(v, np.integer):
        return int(v)
    return v


def fields(result):
    """The result as an ordered {field: value}."""
    if isinstance(result, float) and hasattr(result, "statistic"):
        out = {"statistic": float(result)}
        out.update(result._extras())
        return out
    if hasattr(result, "_fields"):
        out = dict(zip(result._fields, result))
        if hasattr(result, "_extras"):
            out.update(result._extras())
        return out
    return {"result": result}


def main(argv=None):
    ap = argparse.ArgumentParser(prog="python3 -m statsuite",
                                 description="Run a statsuite test on columns of a CSV file.")
    ap.add_argument("test", help="test name, e.g. mann_whitney_test or groupcomp.anova")
    ap.add_argument("file", help="CSV file with a header row")
    ap.add_argument("--columns", nargs="+", required=True, help="column names")
    ap.add_argument("--json", action="store_true", help="print JSON")
    ap.add_argument("--nan-policy", default="omit", choices=("propagate", "raise", "omit"))
    ap.add_argument("--alternative", choices=("two-sided", "less", "greater"))
    ap.add_argument("--mu", type=float, help="hypothesised mean of one-sample tests")
    args = ap.parse_args(argv)

    fn = find_test(args.test)
    cols = read_columns(args.file, args.columns)
    data = [cols[c] for c in args.columns]
    params = inspect.signature(fn).parameters
    first = next(iter(params))
    kwargs = {}
    if "nan_policy" in params:
        kwargs["nan_policy"] = args.nan_policy
    if args.alternative:
        if "alternative" not in params:
            raise SystemExit("statsuite: %s takes no alternative" % fn.__name__)
        kwargs["alternative"] = args.alternative
    if args.mu is not None:
        kwargs["mu"] = args.mu
    if first == "groups":
        call = (data,)
    elif first in ("table", "X", "R", "data", "A", "objects"):
        call = (np.column_stack(data),)
    else:
        needed = [p for p in params.values() if p.default is inspect.Parameter.empty]
        if len(data) != len(needed):
            raise SystemExit("statsuite: %s takes %d column(s) (%s), not %d"
                             % (fn.__name__, len(needed), ", ".join(p.name for p in needed),
                                len(data)))
        if len(data) == 2 and "nan_policy" in params and args.nan_policy == "omit":
            pass  # the wrapper drops NaN itself (pairwise for paired tests)
        call = tuple(data)
    try:
        result = fn(*call, **kwargs)
    except (TypeError, ValueError, ArithmeticError) as exc:
        raise SystemExit("statsuite: %s: %s" % (fn.__name__, exc))
    out = {k: _plain(v) for k, v in fields(result).items()}
    if args.json:
        print(json.dumps({"test": fn.__module__.split(".")[-1] + "." + fn.__name__,
                          "columns": args.columns, "result": out}, indent=2))
    else:
        print("%s.%s on %s" % (fn.__module__.split(".")[-1], fn.__name__, ", ".join(args.columns)))
        width = max(len(k) for k in out)
        for k, v in out.items():
            text = "%.6g" % v if isinstance(v, float) else str(v)
            print("  %-*s  %s" % (width, k, text))
    return 0


if __name__ == "__main__":
    sys.exit(main())
