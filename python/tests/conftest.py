import os
import pathlib
import sys

import pytest

HERE = pathlib.Path(__file__).resolve().parent
REPO = HERE.parent.parent
sys.path.insert(0, str(HERE.parent))
sys.path.insert(0, str(REPO / "docs"))


def pytest_configure(config):
    if not os.environ.get("STATSUITE_LIBDIR"):
        raise pytest.UsageError("set STATSUITE_LIBDIR to a build tree's lib/ (see run_tests.sh)")
