"""Arrays reach C without a copy; bad arguments are refused before any C
call with a message naming the parameter; nan_policy as in SciPy."""
import math

import numpy as np
import pytest
from statsuite import _core, assoc, groupcomp, meantest, partition, rankscore, tailprob

X = [4.1, 5.3, 2.2, 6.8, 5.9, 3.4, 7.7, 4.6]
Y = [6.2, 7.9, 5.1, 8.8, 9.4, 6.6, 7.3]


def test_contiguous_float64_is_passed_as_is():
    x = np.array(X)
    assert _core.vector(x) is x
    f = np.asfortranarray(np.arange(6.0).reshape(3, 2))
    assert _core.matrix(f)[0] is f
    # Strided and integer input is converted once, with the same results.
    wide = np.repeat(np.array(X), 2)[::2]
    assert rankscore.mann_whitney_test(wide, Y) == rankscore.mann_whitney_test(X, Y)
    assert meantest.welch_test(np.array([1, 2, 3]), [4, 6, 8]) == meantest.welch_test(
        [1.0, 2.0, 3.0], [4.0, 6.0, 8.0])


def test_pandas_columns_and_frames():
    pd = pytest.importorskip("pandas")
    df = pd.DataFrame({"x": X[:7], "y": Y})
    assert rankscore.mann_whitney_test(df["x"], df["y"]) == rankscore.mann_whitney_test(X[:7], Y)
    assert float(groupcomp.friedman(df)) == float(groupcomp.friedman(df.to_numpy()))
    with pytest.raises(ValueError, match=r"x must be one sample.*df\['x'\]"):
        rankscore.mann_whitney_test(df, Y)


# (call, exception, words of the message, reason)
REFUSED = [
    (lambda: rankscore.mann_whitney_test(["1", "2"], Y), TypeError, "x must hold numbers",
     "strings are not numbers"),
    (lambda: rankscore.mann_whitney_test("123", Y), TypeError, "x must be .* not a string",
     "a string is not three values"),
    (lambda: rankscore.mann_whitney_test({1: 2, 3: 4}, Y), TypeError, "x .* not a mapping",
     "dict keys are not a sample"),
    (lambda: rankscore.mann_whitney_test(np.ones((3, 2)), Y), ValueError, "x must be 1-D",
     "a 2-D array is not flattened"),
    (lambda: rankscore.mann_whitney_test([1.0, None, 3.0], Y), TypeError, "x holds None",
     "None is not a value"),
    (lambda: assoc.pearson(X, [1.0, 2.0]), ValueError, "x and y: lengths 8 and 2",
     "paired lengths"),
    (lambda: groupcomp.friedman([[1, 2], [3]]), ValueError, "table has rows of unequal length",
     "ragged rows"),
    (lambda: rankscore.chi_square_test(1.5, 2, 3, 4), ValueError, "a must be a whole",
     "fractional cell count"),
    (lambda: rankscore.mcnemar_test(-1, 2), ValueError, "b must be a whole non-negative",
     "negative count"),
    (lambda: rankscore.chi_square_test("1", 2, 3, 4), TypeError, "a must be a real number",
     "a string cell"),
    (lambda: tailprob.range_student_distribution(3.5, 2.5, 10), ValueError,
     "k must be a whole number", "fractional count"),
    (lambda: tailprob.inverse_serial_distribution("2", 2, 2), TypeError, "n1 must be an integer",
     "wrong scalar type names the parameter"),
    (lambda: partition.mcqueen([[1.0], [2.0]], 1.0 + 0.5), ValueError, "K must be a whole",
     "32-bit count"),
    (lambda: rankscore.proportion(1, 2, 3, 4, confidence="95%"), TypeError,
     "confidence must be a real number", "a string level"),
    (lambda: rankscore.wilcoxon_test(X, Y, tie_correction="yes"), TypeError,
     "tie_correction must be True or False", "a flag"),
    (lambda: rankscore.mann_whitney_test(X, Y, alternative="two_sided"), ValueError,
     "alternative must be one of", "misspelt alternative"),
    (lambda: rankscore.mann_whitney_test(X, Y, nan_policy="drop"), ValueError,
     "nan_policy must be one of", "unknown policy"),
    (lambda: assoc.automat([[1, 2], [3, 4]], [0.5, 1]), ValueError, "kinds must hold whole",
     "fractional kind code"),
]


@pytest.mark.parametrize("call,exc,words,reason", REFUSED, ids=[r[3] for r in REFUSED])
def test_refused(call, exc, words, reason):
    with pytest.raises(exc, match=words):
        call()


def test_nan_policy():
    xn = X[:3] + [math.nan] + X[3:]
    # omit drops the NaN observation; raise refuses it.
    assert rankscore.mann_whitney_test(xn, Y, nan_policy="omit") == rankscore.mann_whitney_test(X, Y)
    with pytest.raises(ValueError, match="x holds NaN"):
        rankscore.mann_whitney_test(xn, Y, nan_policy="raise")
    # Paired data: omit drops the whole pair.
    a, b = [1.0, 2.0, math.nan, 4.0, 5.0], [2.0, 1.0, 3.0, math.nan, 7.0]
    assert meantest.student_paired_test(a, b, nan_policy="omit") == meantest.student_paired_test(
        [1.0, 2.0, 5.0], [2.0, 1.0, 7.0])
    assert float(assoc.spearman(a, b, nan_policy="omit")) == float(
        assoc.spearman([1.0, 2.0, 5.0], [2.0, 1.0, 7.0]))
    # Groups: omit works group by group.
    assert float(groupcomp.kruskal_wallis([[1, 2, math.nan], [3, 4, 5]], nan_policy="omit")) == \
        float(groupcomp.kruskal_wallis([[1, 2], [3, 4, 5]]))


def test_inputs_are_not_modified():
    # varimax rotates in place in C: the caller's array must not change.
    from statsuite import latent
    F = np.asfortranarray([[0.73, -0.16], [0.68, -0.09], [0.63, 0.14], [0.29, 0.30]])
    before = F.copy()
    latent.varimax(F)
    assert np.array_equal(F, before)
