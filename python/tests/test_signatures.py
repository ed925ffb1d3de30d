"""The ctypes declarations agree with the public headers, and every export has
its Pythonic wrapper."""
import ctypes
import importlib
import re

import headers
import pytest
from conftest import REPO
from statsuite import _core
from statsuite._signatures import SIGNATURES

EXPORTS = headers.exports(REPO)


def snake(name):
    """CamelCase export name -> the wrapper's name (McNemar, McQueen as one word)."""
    name = re.sub(r"Mc([A-Z])", lambda m: "Mc" + m.group(1).lower(), name)
    s = re.sub(r"([a-z0-9])([A-Z])", r"\1_\2", name)
    s = re.sub(r"([A-Z]+)([A-Z][a-z])", r"\1_\2", s)
    return s.lower()


def test_table_matches_headers():
    assert set(SIGNATURES) == set(EXPORTS)
    for lib, decls in EXPORTS.items():
        assert list(SIGNATURES[lib]) == list(decls), lib
        for name, (ret, params) in decls.items():
            assert SIGNATURES[lib][name] == (ret, [tuple(p) for p in params]), name


@pytest.mark.parametrize("lib", sorted(EXPORTS))
def test_loaded_functions_carry_the_signatures(lib):
    handle = _core.load_library(lib)
    for name, (ret, params) in SIGNATURES[lib].items():
        fn = getattr(handle, name)
        assert fn.restype is _core._CTYPES[ret], name
        assert list(fn.argtypes) == [_core._CTYPES[t] for t, _ in params], name
    # 16-bit counts really are 16-bit, partition's counts 32-bit.
    if lib == "partition":
        assert handle.McQueen.argtypes[1] is ctypes.c_int
    if lib == "rankscore":
        assert handle.WilcoxonTest.argtypes[1] is ctypes.c_short


@pytest.mark.parametrize("lib", sorted(EXPORTS))
def test_every_export_has_a_wrapper(lib):
    module = importlib.import_module("statsuite." + lib)
    missing = [n for n in EXPORTS[lib] if not callable(getattr(module, snake(n), None))]
    assert not missing


@pytest.mark.parametrize("name,expected", [
    ("WilcoxonTest", "wilcoxon_test"),
    ("ANOVA", "anova"),
    ("ROC", "roc"),
    ("ZTest", "z_test"),
    ("ChiSquareDistributionNC", "chi_square_distribution_nc"),
    ("Thurstone27", "thurstone27"),
    ("McQueen", "mcqueen"),
    ("McNemarYates", "mcnemar_yates"),
    ("BoxCoxML", "box_cox_ml"),
])
def test_wrapper_names(name, expected):
    assert snake(name) == expected
