"""The tables generated from the headers are current, and the help of every
wrapper carries its header comment."""
import importlib
import sys

import statsuite
from conftest import REPO
from statsuite._headerdocs import HEADER_DOCS
from statsuite._signatures import LIBRARIES, SIGNATURES

sys.path.insert(0, str(REPO / "python" / "tools"))
import generate_from_headers  # noqa: E402


def test_checked_in_tables_are_what_the_headers_give():
    for name, text in generate_from_headers.render(REPO).items():
        assert (REPO / "python" / "statsuite" / name).read_text(encoding="utf-8") == text, \
            "%s is stale: run python/tools/generate_from_headers.py" % name


def test_libraries_are_the_headers():
    assert set(LIBRARIES) == {p.stem for p in (REPO / "include" / "statsuite").glob("*.h")}
    assert statsuite.LIBRARIES == LIBRARIES


def test_help_carries_the_header_comments():
    from statsuite._docs import prototype, snake
    for lib in LIBRARIES:
        module = importlib.import_module("statsuite." + lib)
        assert HEADER_DOCS[lib]["intro"].split("\n")[0] in module.__doc__, lib
        for name, entry in HEADER_DOCS[lib]["functions"].items():
            doc = getattr(module, snake(name)).__doc__
            assert prototype(name, SIGNATURES[lib][name]) in doc, name
            assert entry["doc"] in doc and "Parameters" in doc, name
    # Where the procedure departs from the textbook one, help() says so.
    assert "plain (unweighted) average" in statsuite.partition.ward.__doc__
    assert "alternative" in statsuite.rankscore.mann_whitney_test.__doc__


def test_version_is_the_one_source():
    source = REPO / "VERSION"
    if (REPO / "python" / "statsuite" / "_version.py").exists() or not source.exists():
        assert statsuite.__version__
    else:
        assert statsuite.__version__ == source.read_text().strip()
