#!/usr/bin/env bash
# tools/install-deps.sh [--tests | --all] [--check]
#
# Installs with apt-get the Debian packages that statsuite needs and this
# machine lacks (through sudo when not run as root):
#   (no option)  building the libraries and the demo host:
#                cmake ninja-build g++ libgtest-dev
#   --tests      also everything tests/run_all.sh requires: binutils
#                pkg-config python3 python3-pytest python3-numpy python3-scipy
#                clang-format
#   --all        also the optional packages whose tests skip without them:
#                python3-pandas python3-matplotlib python3-dask
#                python3-distributed r-base-dev r-cran-testthat
# --check installs nothing: it prints the missing packages on one line (an
# empty line when nothing is missing) and exits 1 when any is missing.
# A package counts as present when what the suite uses of it works (the
# command runs, the module imports), however it was installed.
set -euo pipefail

level=build check=0
for arg in "$@"; do
  case $arg in
    --tests) level=tests ;;
    --all) level=all ;;
    --check) check=1 ;;
    -h|--help) sed -n '2,/^set -e/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "$0: unknown option $arg (see --help)" >&2; exit 2 ;;
  esac
done

# The interpreter the Python tests use: Debian's when there is one.
py=python3
[[ -x /usr/bin/python3 ]] && py=/usr/bin/python3

has() { command -v "$1" >/dev/null 2>&1; }
imports() { has "$py" && "$py" -c "import $1" >/dev/null 2>&1; }
present() {
  case $1 in
    cmake) has cmake ;;
    ninja-build) has ninja ;;
    g++) has g++ ;;
    libgtest-dev)
      [[ -e /usr/include/gtest/gtest.h ]] || dpkg -s libgtest-dev >/dev/null 2>&1 ;;
    binutils) has nm && has readelf ;;
    pkg-config) has pkg-config ;;
    clang-format) has clang-format ;;
    python3) has "$py" ;;
    python3-pytest) imports pytest ;;
    python3-numpy) imports numpy ;;
    python3-scipy) imports scipy ;;
    python3-pandas) imports pandas ;;
    python3-matplotlib) imports matplotlib ;;
    python3-dask) imports dask ;;
    python3-distributed) imports distributed ;;
    r-base-dev) has R && has Rscript ;;
    r-cran-testthat) has Rscript && Rscript -e 'library(testthat)' >/dev/null 2>&1 ;;
    *) dpkg -s "$1" >/dev/null 2>&1 ;;
  esac
}

packages=(cmake ninja-build g++ libgtest-dev)
if [[ $level != build ]]; then
  packages+=(binutils pkg-config python3 python3-pytest python3-numpy python3-scipy clang-format)
fi
if [[ $level == all ]]; then
  packages+=(python3-pandas python3-matplotlib python3-dask python3-distributed
             r-base-dev r-cran-testthat)
fi

missing=()
for pkg in "${packages[@]}"; do
  present "$pkg" || missing+=("$pkg")
done

if ((check)); then
  echo "${missing[*]}"
  ((${#missing[@]} == 0))
  exit
fi
if ((${#missing[@]} == 0)); then
  exit 0
fi

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  if has sudo; then
    sudo=(sudo)
  else
    echo "$0: as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi
echo "installing ${missing[*]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
