"""Plots of the suite's results written to image files (PNG by default):
dendrograms of king and ward, ROC curves, scree plots of the factor
analysis.  Needs matplotlib (Debian's python3-matplotlib; the dendrogram
also SciPy's python3-scipy); the figures are drawn off-screen (Agg)."""
import numpy as np

from . import latent, partition


def _pyplot():
    try:
        import matplotlib
    except ImportError as exc:
        raise ImportError("statsuite.plots needs matplotlib (apt-get install "
                          "python3-matplotlib)") from exc
    matplotlib.use("Agg", force=False)
    import matplotlib.pyplot as plt
    return plt


def _save(fig, path):
    fig.tight_layout()
    fig.savefig(path)
    _pyplot().close(fig)
    return path


def plot_dendrogram(merges, path, labels=None, title="Dendrogram"):
    """Draws the merge list of partition.king or partition.ward as a
    dendrogram into the file `path`; returns path."""
    plt = _pyplot()
    from scipy.cluster import hierarchy
    fig, ax = plt.subplots(figsize=(8, 5))
    hierarchy.dendrogram(partition.to_scipy_linkage(merges), labels=labels, ax=ax)
    ax.set_title(title)
    ax.set_ylabel("merge height")
    return _save(fig, path)


def plot_roc(curve, path, title=None):
    """Draws a rankscore.roc curve (false against true positive rate, with
    the diagonal) into `path`; the title gives the area; returns path."""
    plt = _pyplot()
    fig, ax = plt.subplots(figsize=(5, 5))
    ax.plot(np.r_[0.0, curve.fpr], np.r_[0.0, curve.tpr], drawstyle="steps-post")
    ax.plot([0, 1], [0, 1], linestyle=":", color="grey")
    ax.set_xlabel("false positive rate")
    ax.set_ylabel("true positive rate")
    ax.set_title(title or "ROC, AUC = %.3f (se %.3f)" % (curve.auc, curve.se))
    return _save(fig, path)


def scree_values(R):
    """Eigenvalues of the principal factors of the correlation matrix R, from
    latent.principal_factor: the column sums of the squared loadings."""
    loadings = np.asarray(latent.principal_factor(R).loadings)
    return (loadings ** 2).sum(axis=0)


def plot_scree(R, path, title="Scree plot"):
    """Scree plot of the principal factors of R (eigenvalue against factor
    number, with the eigenvalue-one line) into `path`; returns path."""
    plt = _pyplot()
    values = scree_values(R)
    fig, ax = plt.subplots(figsize=(6, 4))
    ax.plot(np.arange(1, len(values) + 1), values, marker="o")
    ax.axhline(1.0, linestyle=":", color="grey")
    ax.set_xlabel("factor")
    ax.set_ylabel("eigenvalue")
    ax.set_title(title)
    return _save(fig, path)
