"""The build backend of the statsuite Python package (PEP 517 and PEP 660).

The package is pure Python and needs nothing to build, so this backend uses
the standard library only: `pip install ./python` works without a network,
with or without build isolation, and with no setuptools or wheel in the
environment.  The metadata are those of pyproject.toml; the version is that
of the file VERSION of the source tree (an sdist carries its own copy), and
the wheel holds it as statsuite/_version.py."""
import base64
import hashlib
import io
import os
import pathlib
import re
import tarfile
import zipfile

HERE = pathlib.Path(__file__).resolve().parent
PACKAGE = "statsuite"
TAG = "py3-none-any"


def _project():
    """The [project] table of pyproject.toml (its string values)."""
    text = (HERE / "pyproject.toml").read_text(encoding="utf-8")
    try:
        import tomllib
        return tomllib.loads(text)["project"]
    except ImportError:  # before Python 3.11: the simple key = "value" lines
        section = text.split("[project]", 1)[1].split("\n[", 1)[0]
        out = dict(re.findall(r'^([\w-]+)\s*=\s*"([^"]*)"', section, re.M))
        lic = re.search(r'^license\s*=\s*\{\s*text\s*=\s*"([^"]*)"', section, re.M)
        if lic:
            out["license"] = {"text": lic.group(1)}
        out["classifiers"] = re.findall(r'"(License ::[^"]*)"', section)
        deps = re.search(r'^dependencies\s*=\s*\[([^\]]*)\]', section, re.M)
        out["dependencies"] = re.findall(r'"([^"]*)"', deps.group(1)) if deps else []
        return out


def _version():
    for candidate in (HERE.parent / "VERSION", HERE / "VERSION"):
        if candidate.is_file():
            words = candidate.read_text(encoding="utf-8").split()
            if words:
                return words[0]
    raise RuntimeError("statsuite: no VERSION file beside or above %s; build the Python "
                       "package from the statsuite source tree" % HERE)


def _metadata():
    project = _project()
    lines = ["Metadata-Version: 2.1", "Name: %s" % project["name"],
             "Version: %s" % _version(), "Summary: %s" % project.get("description", "")]
    lic = project.get("license")
    if isinstance(lic, dict) and "text" in lic:
        lines.append("License: %s" % lic["text"])
    lines += ["Classifier: %s" % c for c in project.get("classifiers", [])]
    if "requires-python" in project:
        lines.append("Requires-Python: %s" % project["requires-python"])
    lines += ["Requires-Dist: %s" % d for d in project.get("dependencies", [])]
    readme = HERE / "README.md"
    if readme.is_file():
        lines.append("Description-Content-Type: text/markdown")
        return "\n".join(lines) + "\n\n" + readme.read_text(encoding="utf-8")
    return "\n".join(lines) + "\n"


def _dist_info():
    return "%s-%s.dist-info" % (PACKAGE, _version())


def _dist_info_files():
    wheel = "Wheel-Version: 1.0\nGenerator: statsuite build_backend\nRoot-Is-Purelib: true\n" \
            "Tag: %s\n" % TAG
    return {"METADATA": _metadata(), "WHEEL": wheel}


def _sources():
    """The package's modules, as (path in the wheel, bytes)."""
    for path in sorted((HERE / PACKAGE).rglob("*.py")):
        if "__pycache__" in path.parts or path.name == "_version.py":
            continue
        yield path.relative_to(HERE).as_posix(), path.read_bytes()


def _write_wheel(directory, entries):
    name = "%s-%s-%s.whl" % (PACKAGE, _version(), TAG)
    dist_info = _dist_info()
    entries = list(entries) + [("%s/%s" % (dist_info, k), v.encode("utf-8"))
                               for k, v in _dist_info_files().items()]
    record = []
    with zipfile.ZipFile(os.path.join(directory, name), "w", zipfile.ZIP_DEFLATED) as whl:
        for arcname, data in entries:
            whl.writestr(arcname, data)
            digest = base64.urlsafe_b64encode(hashlib.sha256(data).digest()).rstrip(b"=")
            record.append("%s,sha256=%s,%d" % (arcname, digest.decode("ascii"), len(data)))
        record.append("%s/RECORD,," % dist_info)
        whl.writestr("%s/RECORD" % dist_info, "\n".join(record) + "\n")
    return name


def _version_module():
    return ("# Written from the file VERSION of the statsuite source tree.\n"
            "__version__ = \"%s\"\n" % _version()).encode("utf-8")


# ---- PEP 517 ------------------------------------------------------------

def get_requires_for_build_wheel(config_settings=None):
    return []


def get_requires_for_build_sdist(config_settings=None):
    return []


def prepare_metadata_for_build_wheel(metadata_directory, config_settings=None):
    target = pathlib.Path(metadata_directory) / _dist_info()
    target.mkdir(parents=True, exist_ok=True)
    for k, v in _dist_info_files().items():
        (target / k).write_text(v, encoding="utf-8")
    return target.name


def build_wheel(wheel_directory, config_settings=None, metadata_directory=None):
    entries = list(_sources()) + [("%s/_version.py" % PACKAGE, _version_module())]
    return _write_wheel(wheel_directory, entries)


def build_sdist(sdist_directory, config_settings=None):
    base = "%s-%s" % (PACKAGE, _version())
    name = base + ".tar.gz"
    files = [("pyproject.toml", (HERE / "pyproject.toml").read_bytes()),
             ("build_backend.py", (HERE / "build_backend.py").read_bytes()),
             ("VERSION", (_version() + "\n").encode("utf-8")),
             ("PKG-INFO", _metadata().encode("utf-8"))]
    if (HERE / "README.md").is_file():
        files.append(("README.md", (HERE / "README.md").read_bytes()))
    files += list(_sources())
    with tarfile.open(os.path.join(sdist_directory, name), "w:gz", format=tarfile.PAX_FORMAT) as tar:
        for arcname, data in files:
            info = tarfile.TarInfo("%s/%s" % (base, arcname))
            info.size = len(data)
            info.mode = 0o644
            tar.addfile(info, io.BytesIO(data))
    return name


# ---- PEP 660: editable installs point the interpreter at this directory ----

def get_requires_for_build_editable(config_settings=None):
    return []


def prepare_metadata_for_build_editable(metadata_directory, config_settings=None):
    return prepare_metadata_for_build_wheel(metadata_directory, config_settings)


def build_editable(wheel_directory, config_settings=None, metadata_directory=None):
    pth = ("%s\n" % HERE).encode("utf-8")
    return _write_wheel(wheel_directory, [("__editable__.%s.pth" % PACKAGE, pth)])
