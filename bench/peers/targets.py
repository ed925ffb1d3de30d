"""Workloads whose targets are times rather than ratios to a peer.

Such a time holds on a quiet machine of the kind the suite is developed on.
A busy or a different machine slows everything alike, so bench/compare times
a fixed reference computation in the same run and compares the ratio
workload time / reference time with target / REFERENCE_QUIET_SECONDS."""

import numpy as np
import scipy.special

# The reference: SciPy's scalar normal integral and log-gamma over a fixed
# grid of 2^18 values, the kind of arithmetic the distribution functions do.
REFERENCE = "SciPy ndtr and gammaln of 2^18 fixed values"
# Its fastest time seen on this kind of machine (fastest of 15 calls, over
# many runs on 2026-12-26: 4.8 to 14.6 ms as the load varied).
REFERENCE_QUIET_SECONDS = 4.8e-3

_GRID = (np.arange(1 << 18) % 4099) / 512.0 - 4.0


def reference():
    scipy.special.ndtr(_GRID)
    scipy.special.gammaln(_GRID + 5.0)


# Target times in seconds, by workload name.
TARGETS = {
    "ShimazakiShino": 0.25,
    "ClassesOptimal": 0.1,
    "RandomITest": 1.0,
    "Barnard2000": 0.1,
    "Barnard4000": 0.5,
    "KemenyMedian 181x181": 0.03,
    "KemenyMedian 1000x32": 0.03,
    "KemenyMedian 16383x2": 0.03,
    "KemenyMean": 2.0,
    "King Spearman": 0.3,
    "King Kendall": 0.3,
    "King Kemeny": 0.3,
    "DunnDistrib": 102e-6,
    "ChiSquareNC": 80e-6,
    "PagurovaDistrib": 0.43e-3,
    "ML30": 60.0,
}
