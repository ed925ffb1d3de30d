"""The workloads of bench/compare, one module per library of the suite."""

from . import (assoc, consensus, enumtest, groupcomp, latent, location, partition, rankscore,
               tailprob, trendfit)

# In the suite's order of libraries.
LIBRARIES = {m.__name__.rsplit(".", 1)[1]: m for m in (
    tailprob, location, rankscore, enumtest, groupcomp, assoc, latent, partition, consensus,
    trendfit)}
