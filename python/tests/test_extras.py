"""The helpers around the wrappers: the SciPy linkage of the merge lists,
the plots, the command line, the batch runs over columns (threads and
Dask), and the documentation generated from the headers."""
import json
import os
import pathlib
import subprocess
import sys

import pytest

np = pytest.importorskip("numpy")

import statsuite  # noqa: E402
from conftest import REPO  # noqa: E402
from statsuite import _column_loops, batch, partition, rankscore  # noqa: E402

DATA = [[1.0, 1.0], [1.5, 2.0], [5.0, 5.0], [6.0, 5.5], [1.0, 0.4], [4.2, 6.1], [9.0, 0.0]]


def test_linkage_is_scipys_median_linkage():
    hierarchy = pytest.importorskip("scipy.cluster.hierarchy")
    Z = partition.to_scipy_linkage(partition.king(DATA))
    ref = hierarchy.linkage(np.array(DATA), method="median")
    assert hierarchy.is_valid_linkage(Z)
    assert Z[:, [0, 1, 3]].tolist() == ref[:, [0, 1, 3]].tolist()
    assert Z[:, 2] == pytest.approx(ref[:, 2], abs=1e-12)
    # fcluster reads Ward's list too.
    labels = hierarchy.fcluster(partition.to_scipy_linkage(partition.ward(DATA)), 2, "maxclust")
    assert labels[0] == labels[1] == labels[4] != labels[2]


def test_plots_render_png(tmp_path):
    pytest.importorskip("matplotlib")
    pytest.importorskip("scipy")
    from statsuite import plots
    R = [[1.0, 0.6, 0.5], [0.6, 1.0, 0.4], [0.5, 0.4, 1.0]]
    files = [
        plots.plot_dendrogram(partition.ward(DATA), tmp_path / "tree.png"),
        plots.plot_roc(rankscore.roc([1, 2, 3, 5], [0.5, 2.5, 4]), tmp_path / "roc.png"),
        plots.plot_scree(R, tmp_path / "scree.png"),
    ]
    for f in files:
        assert pathlib.Path(f).read_bytes()[:8] == b"\x89PNG\r\n\x1a\n", f
    # The scree values are the eigenvalues of R.
    assert sorted(plots.scree_values(R)) == pytest.approx(sorted(np.linalg.eigvalsh(R)), abs=1e-6)


def _cli(*args):
    env = dict(os.environ, PYTHONPATH=str(REPO / "python"))
    return subprocess.run([sys.executable, "-m", "statsuite", *args], capture_output=True,
                          text=True, env=env)


# (arguments after the file, exit status, text expected in the output, reason)
CLI = [
    (["mann_whitney_test", "--columns", "a", "b"], 0, "pvalue", "two columns, a table"),
    (["groupcomp.kruskal_wallis", "--columns", "a", "b", "--json"], 0, '"pvalue"', "JSON"),
    (["mann_whitney_test", "--columns", "a", "zz"], 1, "no column 'zz'", "missing column"),
    (["mann_whitney_test", "--columns", "a", "c"], 1, "line 3, column 'c': 'x1' is not a number",
     "non-numeric cell"),
    (["no_such_test", "--columns", "a"], 1, "no test named", "unknown test"),
]


@pytest.mark.parametrize("args,status,text,reason", CLI, ids=[c[3] for c in CLI])
def test_command_line(tmp_path, args, status, text, reason):
    csv = tmp_path / "data.csv"
    csv.write_text("a,b,c\n1.2,3.4,1\n2.2,4.1,x1\n3.0,,2\n0.5,5.5,3\n")
    run = _cli(args[0], str(csv), *args[1:])
    assert run.returncode == status, run.stderr
    assert text in run.stdout + run.stderr, reason
    if "--json" in args:
        assert json.loads(run.stdout)["result"]["statistic"] > 0


RNG = np.random.default_rng(7)
COLS_X = RNG.standard_normal((30, 40))
COLS_Y = RNG.standard_normal((25, 40)) + 0.3


@pytest.fixture(params=["compiled loop", "Python loop"])
def column_loop(request, monkeypatch):
    """Runs a batch test with the compiled column loop and with the Python
    one, both sharing every batch out over threads however short it is."""
    if request.param == "Python loop":
        monkeypatch.setattr(_column_loops, "LOOPS", None)
    elif _column_loops.LOOPS is None:
        pytest.skip("libstatsuite_columns.so is not built")
    monkeypatch.setattr(batch, "_THREADED_REST", 0.0)
    monkeypatch.setattr(batch, "_THREADED_CALL", 0.0)


def _same_as_single(res, j, one, field):
    """Column j of the batch holds the single call's bits (NaN included)."""
    got = np.array([res.statistic[j], res.significance[j], res.pvalue[j]])
    want = np.array([one.statistic, getattr(one, field), one.pvalue])
    assert got.tobytes() == want.tobytes(), (j, got, want)


# The C signatures the loops serve: no, one and two trailing flags.
@pytest.mark.parametrize("test,single,field", [
    ("mann_whitney_test", rankscore.mann_whitney_test, "level"),
    ("welch_test", statsuite.meantest.welch_test, "level"),
    ("klotz_test", rankscore.klotz_test, "upper_tail"),
    ("ansari_bradley_test", rankscore.ansari_bradley_test, "level"),
    ("wilcoxon_test", rankscore.wilcoxon_test, "level"),
])
def test_batch_matches_single_calls(test, single, field, column_loop):
    for workers in (1, 3):
        res = batch.two_sample(test, COLS_X, COLS_Y, workers=workers)
        for j in range(COLS_X.shape[1]):
            _same_as_single(res, j, single(COLS_X[:, j], COLS_Y[:, j]), field)
    # One y sample against every column of x.
    res = batch.two_sample(test, COLS_X, COLS_Y[:, 5], workers=3)
    for j in range(COLS_X.shape[1]):
        _same_as_single(res, j, single(COLS_X[:, j], COLS_Y[:, 5]), field)
    # axis=1 reads the samples along the rows.
    assert np.array_equal(batch.two_sample(test, COLS_X.T, COLS_Y.T, axis=1).statistic,
                          batch.two_sample(test, COLS_X, COLS_Y).statistic)


PAIRED = [
    ("student_paired_test", statsuite.meantest.student_paired_test, "level"),
    ("wilcoxon_signed_test", rankscore.wilcoxon_signed_test, "level"),
    ("sign_test", statsuite.enumtest.sign_test, "upper_tail"),
]


@pytest.mark.parametrize("test,single,field", PAIRED)
def test_batch_paired_matches_single_calls(test, single, field, column_loop):
    res = batch.paired(test, COLS_X[:25], COLS_Y, workers=4)
    for j in range(COLS_Y.shape[1]):
        _same_as_single(res, j, single(COLS_X[:25, j], COLS_Y[:, j]), field)


def test_batch_omit_drops_the_nan_of_each_column(column_loop):
    x, y = COLS_X.copy(), COLS_Y[:, :30].copy()
    x[[0, 3, 7], [2, 2, 9]] = np.nan
    y[4, 9] = y[1, 20] = np.nan
    x[:, 30:] = np.nan  # columns left empty, or with two values
    x[:2, 31] = 1.0
    for test, single in [("mann_whitney_test", rankscore.mann_whitney_test),
                         ("wilcoxon_test", rankscore.wilcoxon_test)]:
        res = batch.two_sample(test, x, COLS_Y, nan_policy="omit", workers=3)
        for j in range(x.shape[1]):
            _same_as_single(res, j, single(x[:, j], COLS_Y[:, j], nan_policy="omit"), "level")
        one_y = COLS_Y[:, 0].copy()
        one_y[3] = np.nan  # every column meets it
        res = batch.two_sample(test, x[:, :12], one_y, nan_policy="omit")
        for j in range(12):
            _same_as_single(res, j, single(x[:, j], one_y, nan_policy="omit"), "level")
    for test, single, field in PAIRED:
        res = batch.paired(test, x[:25, :30], y, nan_policy="omit", workers=3)
        for j in range(30):
            _same_as_single(res, j, single(x[:25, j], y[:, j], nan_policy="omit"), field)


def test_batch_paired_and_errors():
    res = batch.paired("student_paired_test", COLS_X[:25], COLS_Y)
    one = statsuite.meantest.student_paired_test(COLS_X[:25, 4], COLS_Y[:, 4])
    assert (res.statistic[4], res.pvalue[4]) == (one.statistic, one.pvalue)
    with pytest.raises(ValueError, match="x has 40 columns and y 3"):
        batch.two_sample("mann_whitney_test", COLS_X, COLS_Y[:, :3])
    with pytest.raises(ValueError, match="test must be one of"):
        batch.two_sample("anova", COLS_X, COLS_Y)


def test_batch_on_a_dask_cluster():
    distributed = pytest.importorskip("distributed")
    os.environ["PYTHONPATH"] = os.pathsep.join(
        [str(REPO / "python"), os.environ.get("PYTHONPATH", "")])
    with distributed.LocalCluster(n_workers=2, threads_per_worker=1, processes=True,
                                  dashboard_address=None) as cluster, \
            distributed.Client(cluster) as client:
        res = batch.on_dask(client, "mann_whitney_test", COLS_X, COLS_Y, columns_per_task=5)
        # A wrapper itself travels to a worker by reference.
        one = client.submit(rankscore.mann_whitney_test, COLS_X[:, 0], COLS_Y[:, 0]).result()
    local = batch.two_sample("mann_whitney_test", COLS_X, COLS_Y)
    assert np.array_equal(np.stack(res), np.stack(local))
    assert one == rankscore.mann_whitney_test(COLS_X[:, 0], COLS_Y[:, 0]) and one.pvalue > 0
