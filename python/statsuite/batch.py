"""One test over many columns: the columns of 2-D arrays, from a thread pool.

    from statsuite import batch
    res = batch.two_sample("mann_whitney_test", X, Y, workers=8)  # X, Y: n x m
    res.statistic, res.significance, res.pvalue                    # arrays of m

The columns are shared out over `workers` threads (default: the machine's
cores) in chunks.  The arrays are laid out once (columns contiguous,
float64); a compiled loop (libstatsuite_columns.so, see _column_loops) runs
a whole chunk in one foreign call, calling the library's export on each
column without the interpreter lock, so even short columns gain from
threads.  Without it the chunks loop in Python, one foreign call a column.
NaN values go to C as they are (nan_policy 'propagate'); 'raise' refuses
them and 'omit' reruns the columns holding NaN on their other values, as
the single calls with nan_policy='omit' do.

`significance` is what the C function writes (the `level`, `upper_tail`,
... field of the single-call wrapper) and `pvalue` the two-sided p-value
the single-call wrapper reports with its default alternative.

The same batch runs on a Dask cluster by handing column blocks to
`two_sample` (see `on_dask`); every function here and every wrapper is a
module-level function, so they pickle by reference."""
import collections
import concurrent.futures
import ctypes
import os
import threading
import time

import numpy as np

from . import _column_loops, _core, _tails

BatchResult = collections.namedtuple("BatchResult", "statistic significance pvalue")

# test -> (library, C function, how the two-sided p-value follows from the
# written significance)
_TWO_SAMPLE = {
    "wilcoxon_test": ("rankscore", "WilcoxonTest", "abs_level"),
    "mann_whitney_test": ("rankscore", "MannWhitneyTest", "abs_level"),
    "van_der_waerden_test": ("rankscore", "VanDerWaerdenTest", "signed"),
    "savage_test": ("rankscore", "SavageTest", "signed"),
    "ansari_bradley_test": ("rankscore", "AnsariBradleyTest", "signed"),
    "klotz_test": ("rankscore", "KlotzTest", "signed"),
    "conover_test": ("rankscore", "ConoverTest", "signed"),
    "siegel_tukey_test": ("rankscore", "SiegelTukeyTest", "signed"),
    "mood_brown_test": ("rankscore", "MoodBrownTest", "signed"),
    "wald_wolfowitz": ("rankscore", "WaldWolfowitz", "signed"),
    "smirnov_exact_test": ("rankscore", "SmirnovExactTest", "complement"),
    "kuiper_exact_test": ("rankscore", "KuiperExactTest", "itself"),
    "student_unpaired_test": ("meantest", "StudentUnpairedTest", "abs_level"),
    "welch_test": ("meantest", "WelchTest", "abs_level"),
    "cochran_cox_test": ("meantest", "CochranCoxTest", "abs_level"),
    "pagurova_test": ("meantest", "PagurovaTest", "abs_level"),
    "cramer_test": ("meantest", "CramerTest", "abs_level"),
    "f_test": ("meantest", "FTest", "doubled"),
    "random_i_test": ("enumtest", "RandomITest", "doubled"),
    "wilcoxon_exact": ("enumtest", "WilcoxonExact", "doubled"),
}
# Extra trailing arguments of the C call (the single-call wrapper's defaults).
_EXTRA = {"WilcoxonTest": (1, 0), "AnsariBradleyTest": (1,), "WaldWolfowitz": (0,)}
_PAIRED = {
    "student_paired_test": ("meantest", "StudentPairedTest", "abs_level"),
    "wilcoxon_signed_test": ("rankscore", "WilcoxonSignedTest", "abs_level"),
    "sign_test": ("enumtest", "SignTest", None),
}
_PAIRED_EXTRA = {"WilcoxonSignedTest": (1,)}


def _two_sided(kind, s):
    with np.errstate(invalid="ignore"):
        if kind == "abs_level":
            return np.minimum(1.0, 2.0 * (1.0 - s))
        if kind == "signed":
            return np.minimum(1.0, 2.0 * np.minimum(s, 1.0 - s))
        if kind == "complement":
            return 1.0 - s
        if kind == "doubled":
            return np.minimum(1.0, 2.0 * s)
        return s.copy()


def _columns(a, what, axis):
    """a as (rows x columns) float64 with contiguous columns, the tested axis
    first; a 1-D a is one column."""
    if isinstance(a, np.ndarray) and a.ndim == 1 or (not isinstance(a, np.ndarray) and
                                                     np.ndim(a) == 1):
        a = _core.vector(a, what)[:, None]
        return np.asfortranarray(a)
    arr = _core.matrix(np.moveaxis(_core._numeric(a, what, np.float64), axis, 0)
                       if np.ndim(a) == 2 else a, what, limit=1 << 62)[0]
    return arr


def _check_nan(nan_policy, *arrays):
    _core.check_nan_policy(nan_policy)
    if nan_policy == "raise" and any(np.isnan(a).any() for a in arrays):
        raise ValueError("x or y holds NaN (nan_policy='raise')")


def _nan_columns(a, m):
    """Which of the m columns of a (one column: every one) hold a NaN."""
    nan = np.isnan(a).any(axis=0)
    return np.repeat(nan, m) if nan.shape[0] == 1 else nan


def _workers(workers, m):
    if workers is None:
        workers = os.cpu_count() or 1
    workers = _core.as_int(workers, "workers")
    if workers < 1:
        raise ValueError("workers must be at least 1, not %d" % workers)
    return max(1, min(workers, m))


# Python loop: below this C time per column the GIL, which each foreign
# call takes back on return, serialises the threads.
_THREADED_CALL = 30e-6
# Compiled loop: below this time for the columns left, starting the threads
# costs more than they save.
_THREADED_REST = 1e-3


def _run(call, m, workers, compiled):
    """call(lo, hi) over [0, m) in chunks on `workers` threads; a first
    probe of a few columns decides whether threads gain: for the compiled
    loop, whether the rest takes long enough; for the Python loop, whether
    each call does."""
    if workers == 1 or m < 2:
        call(0, m)
        return
    probe = min(m, 16)
    start = time.perf_counter()
    call(0, probe)
    per_column = (time.perf_counter() - start) / probe
    if (per_column * (m - probe) < _THREADED_REST if compiled
            else per_column < _THREADED_CALL):
        call(probe, m)
        return
    rest = m - probe
    if rest == 0:
        return
    chunks = min(rest, workers * 4)
    bounds = [probe + rest * i // chunks for i in range(chunks + 1)]
    pending = iter(list(zip(bounds, bounds[1:])))

    def take_chunks():  # `workers` of these share the chunks out
        for lo, hi in pending:
            call(lo, hi)

    pool = _thread_pool(workers)
    for f in [pool.submit(take_chunks) for _ in range(min(workers, chunks))]:
        f.result()


_pool = None  # (process id, threads, executor)
_pool_lock = threading.Lock()


def _thread_pool(workers):
    """The batches' thread pool of at least `workers` threads, kept from
    call to call: starting the threads costs as much as a short batch.  A
    forked child starts a pool of its own."""
    global _pool
    with _pool_lock:
        if _pool is None or _pool[0] != os.getpid() or _pool[1] < workers:
            if _pool is not None and _pool[0] == os.getpid():
                _pool[2].shutdown(wait=False)
            _pool = (os.getpid(), workers, concurrent.futures.ThreadPoolExecutor(
                workers, thread_name_prefix="statsuite-batch"))
        return _pool[2]


def two_sample(test, x, y, axis=0, workers=None, nan_policy="propagate"):
    """Runs the two-sample test `test` (the name of its single-call wrapper,
    e.g. "mann_whitney_test", "welch_test") on column j of x against column
    j of y for every j (samples along `axis`; a 1-D y is used against every
    column of x).  Returns a BatchResult of arrays."""
    if test not in _TWO_SAMPLE:
        raise ValueError("test must be one of %s, not %r" % (", ".join(sorted(_TWO_SAMPLE)), test))
    lib, fname, kind = _TWO_SAMPLE[test]
    xa, ya = _columns(x, "x", axis), _columns(y, "y", axis)
    _check_nan(nan_policy, xa, ya)
    nx, m = xa.shape
    ny, my = ya.shape
    if my not in (1, m):
        raise ValueError("x has %d columns and y %d: they must agree (or y be one sample)"
                         % (m, my))
    _core.check_count(nx, "x rows")
    _core.check_count(ny, "y rows")
    if lib != "meantest" and fname not in ("SmirnovExactTest", "KuiperExactTest",
                                          "WaldWolfowitz"):
        _core.check_count(nx + ny, "pooled sample x + y")
    fn = getattr(_core.Library(lib).raw, fname)
    extra = _EXTRA.get(fname, ())
    stat = np.full(m, np.nan)
    sig = np.full(m, np.nan)
    bx, by, bt, bs = xa.ctypes.data, ya.ctypes.data, stat.ctypes.data, sig.ctypes.data
    sx, sy = nx, (ny if my > 1 else 0)
    loops = _column_loops.LOOPS

    if loops is not None:
        entry, shorts = _column_loops.address(fn), _column_loops.shorts(extra)

        def call(lo, hi):
            loops.two_sample_columns(entry, len(extra), ctypes.addressof(shorts), bx, nx, sx,
                                     by, ny, sy, bt, bs, lo, hi)
    else:
        def call(lo, hi):
            f, n1, n2 = fn, nx, ny
            stat[lo:hi] = [f(bx + 8 * j * sx, n1, by + 8 * j * sy, n2, bs + 8 * j, *extra)
                           for j in range(lo, hi)]

    _run(call, m, _workers(workers, m), loops is not None)
    if nan_policy == "omit":
        for j in np.flatnonzero(_nan_columns(xa, m) | _nan_columns(ya, m)).tolist():
            xj, yj = xa[:, j], ya[:, j if my > 1 else 0]
            xj, yj = xj[~np.isnan(xj)], yj[~np.isnan(yj)]
            sig[j] = np.nan
            stat[j] = fn(xj.ctypes.data, len(xj), yj.ctypes.data, len(yj), bs + 8 * j, *extra)
    return BatchResult(stat, sig, _two_sided(kind, sig))


def paired(test, x, y, axis=0, workers=None, nan_policy="propagate"):
    """As two_sample for the paired tests ("student_paired_test",
    "wilcoxon_signed_test", "sign_test"): column j of x paired with column j
    of y, which have the same shape."""
    if test not in _PAIRED:
        raise ValueError("test must be one of %s, not %r" % (", ".join(sorted(_PAIRED)), test))
    lib, fname, kind = _PAIRED[test]
    xa, ya = _columns(x, "x", axis), _columns(y, "y", axis)
    if xa.shape != ya.shape:
        raise ValueError("paired x and y must have the same shape, not %s and %s"
                         % (xa.shape, ya.shape))
    _check_nan(nan_policy, xa, ya)
    n, m = xa.shape
    _core.check_count(n, "rows")
    fn = getattr(_core.Library(lib).raw, fname)
    extra = _PAIRED_EXTRA.get(fname, ())
    stat, sig = _paired_columns(fn, extra, xa, ya, workers, nan_policy)
    if kind is None:  # sign test: twice the smaller tail, the other from y against x
        other = _paired_columns(fn, extra, ya, xa, workers, nan_policy)[1]
        p = np.minimum(1.0, 2.0 * np.minimum(sig, other))
    else:
        p = _two_sided(kind, sig)
    return BatchResult(stat, sig, p)


def _paired_columns(fn, extra, xa, ya, workers, nan_policy):
    """The statistic and significance arrays of fn over the column pairs."""
    n, m = xa.shape
    stat, sig = np.full(m, np.nan), np.full(m, np.nan)
    bx, by, bt, bs, s = xa.ctypes.data, ya.ctypes.data, stat.ctypes.data, sig.ctypes.data, 8 * n
    loops = _column_loops.LOOPS

    if loops is not None:
        entry, shorts = _column_loops.address(fn), _column_loops.shorts(extra)

        def call(lo, hi):
            loops.paired_columns(entry, len(extra), ctypes.addressof(shorts), bx, by, n, bt, bs,
                                 lo, hi)
    else:
        def call(lo, hi):
            stat[lo:hi] = [fn(bx + j * s, n, by + j * s, bs + 8 * j, *extra)
                           for j in range(lo, hi)]

    _run(call, m, _workers(workers, m), loops is not None)
    if nan_policy == "omit":
        for j in np.flatnonzero(_nan_columns(xa, m) | _nan_columns(ya, m)).tolist():
            keep = ~(np.isnan(xa[:, j]) | np.isnan(ya[:, j]))
            xj, yj = xa[keep, j], ya[keep, j]
            sig[j] = np.nan
            stat[j] = fn(xj.ctypes.data, len(xj), yj.ctypes.data, bs + 8 * j, *extra)
    return stat, sig


def _block(test, x, y, family):
    fn = two_sample if family == "two_sample" else paired
    return np.stack(fn(test, x, y, workers=1))


def on_dask(client, test, x, y, columns_per_task=500, family="two_sample"):
    """The same batch on a Dask cluster: the columns of x and y (samples in
    the rows) are cut into blocks of columns_per_task, each block a task that
    runs the batch on one worker thread; returns the BatchResult gathered.
    `client` is a distributed.Client."""
    xa, ya = _columns(x, "x", 0), _columns(y, "y", 0)
    m = xa.shape[1]
    futures = []
    for lo in range(0, m, columns_per_task):
        hi = min(m, lo + columns_per_task)
        yb = ya if ya.shape[1] == 1 else ya[:, lo:hi]
        futures.append(client.submit(_block, test, xa[:, lo:hi], yb, family, pure=False))
    parts = client.gather(futures)
    stacked = np.concatenate(parts, axis=1) if parts else np.empty((3, 0))
    return BatchResult(*stacked)
