"""The reference-manual checker catches each kind of drift between the manual
and the headers."""
import check_reference
import headers
import pytest
from conftest import REPO

MANUAL = (REPO / "docs" / "reference.md").read_text(encoding="utf-8")


def fake_repo(tmp_path, manual):
    (tmp_path / "include").symlink_to(REPO / "include")
    for lib in headers.LIBRARIES:
        if (REPO / lib).is_dir():
            (tmp_path / lib).symlink_to(REPO / lib)
    (tmp_path / "docs").mkdir()
    (tmp_path / "docs" / "reference.md").write_text(manual, encoding="utf-8")
    return tmp_path



# (edit of the manual, words of the expected complaint, reason)
DRIFT = [
    (lambda m: m.replace("#### `MannWhitneyTest`", "#### `MannWhitney`"), "MannWhitneyTest has no entry",
     "entry renamed away"),
    (lambda m: m.replace("double MannWhitneyTest(const double* x, short nx",
                         "double MannWhitneyTest(const double* x, int nx"), "documented as",
     "a count's type changed"),
    (lambda m: m.replace("short ROC(const double* x, short nx, const double* y, short ny, double* tpr, "
                         "double* fpr", "short ROC(const double* x, short nx, const double* y, short ny, "
                         "double* fpr, double* tpr"), "documented as", "outputs swapped"),
    (lambda m: m.replace("double SavageTest(const double* x", "double SavageTest(double* x"),
     "documented as", "const dropped"),
    (lambda m: m.replace("## trendfit", "## trendfit\n\n#### `Smooth`\n\n```c\nvoid Smooth(void);\n```\n"),
     "Smooth, which is not exported", "entry for a function that is not exported"),
    (lambda m: m.replace("## partition", "## partitions"), "partition: no section", "section missing"),
]


@pytest.mark.parametrize("edit,words,reason", DRIFT, ids=[d[2] for d in DRIFT])
def test_checker_reports_drift(tmp_path, edit, words, reason):
    edited = edit(MANUAL)
    assert edited != MANUAL, "the edit must apply: " + reason
    problems = check_reference.check(fake_repo(tmp_path, edited))
    assert any(words in p for p in problems), problems


def test_manual_in_the_tree_agrees(tmp_path):
    assert check_reference.check(REPO) == []


def test_spacing_of_a_declaration_does_not_matter():
    assert check_reference.normalize_decl("double  Cov( const double *x,const double* y , short n );") \
        == "double Cov(const double* x, const double* y, short n)"
