#!/usr/bin/env bash
# Tests the R package against the libraries of a build tree:
#   r/run_tests.sh build/release            help pages current, install, testthat
#   r/run_tests.sh --check build/release    also R CMD check --no-manual
# Needs Debian's r-base-dev and r-cran-testthat.  The sanitize build's
# libraries cannot be loaded into a plain R: use a release (or debug) tree.
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
if [ $# -ne 1 ]; then
  echo "usage: $0 [--check] BUILD_DIR" >&2
  exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
libdir="$(cd "$1" && pwd)/lib"
if [ ! -e "$libdir/libtailprob.so" ]; then
  echo "$0: no statsuite libraries in $libdir" >&2
  exit 2
fi
python3 "$here/tools/generate.py" --check --all

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export STATSUITE_LIBDIR="$libdir" R_LIBS_USER="$work/lib" _R_CHECK_FORCE_SUGGESTS_=false
mkdir -p "$work/lib"
R CMD INSTALL --no-test-load -l "$work/lib" "$here" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"; exit 1; }
cd "$here/tests"
Rscript -e 'library(testthat); library(statsuite, lib.loc = Sys.getenv("R_LIBS_USER"));
            test_dir("testthat", reporter = "summary", stop_on_failure = TRUE)'

if [ "$check" = 1 ]; then
  cd "$work"
  R CMD build --no-build-vignettes "$here" >build.log 2>&1 || { cat build.log; exit 1; }
  R CMD check --no-manual statsuite_*.tar.gz >check.log 2>&1 || { cat check.log; exit 1; }
  cat check.log
  if grep -Eq "^Status: .*(ERROR|WARNING)" check.log; then exit 1; fi
fi
