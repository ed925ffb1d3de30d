#!/usr/bin/env bash
# Runs the Python binding tests against the libraries of a build tree:
#   python/run_tests.sh build/release
# The sanitize build's libraries need the sanitizer runtimes preloaded and
# cannot be loaded by a plain Python: use a release (or debug) tree.
# PYTHON selects the interpreter (default: Debian's, which has pytest and
# SciPy from python3-pytest and python3-scipy).
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
libdir="$(cd "$1" && pwd)/lib"
if [ ! -e "$libdir/libtailprob.so" ]; then
  echo "$0: no statsuite libraries in $libdir" >&2
  exit 2
fi
python="${PYTHON:-}"
if [ -z "$python" ]; then
  if [ -x /usr/bin/python3 ]; then python=/usr/bin/python3; else python=python3; fi
fi
cd "$here"
PYTHONDONTWRITEBYTECODE=1 STATSUITE_LIBDIR="$libdir" exec "$python" -m pytest -q -p no:cacheprovider tests
