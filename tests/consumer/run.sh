#!/usr/bin/env bash
# run.sh BUILD_DIR: installs the build into a scratch prefix, then checks it
# as an adopter would:
#  - the CMake package: COMPONENTS, the umbrella target statsuite::statsuite,
#    the version (a 0.x release serves only requests of its own minor
#    version) and the message for an unknown component;
#  - pkg-config: statsuite-<library>.pc and statsuite.pc, their versions and
#    licence;
#  - the installed licence, version header and library file versions;
#  - the Python package, installed where the interpreter looks for the
#    prefix, carrying the version and finding the libraries by itself.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
version=$(head -n1 "$src/VERSION")
IFS=. read -r major minor _patch <<<"$version"
fail() { echo "consumer: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(find "$prefix" -name 'libtailprob.so' -printf '%h\n' | head -n1)

# Licence, version header, file versions.
cmp -s "$src/LICENSE" "$prefix/share/doc/statsuite/LICENSE" || fail "LICENSE not installed"
grep -q "STATSUITE_VERSION_STRING \"$version\"" "$prefix/include/statsuite/version.h" \
  || fail "include/statsuite/version.h does not say $version"
for lib in $(python3 "$src/docs/headers.py" libraries); do
  [[ -e $libdir/lib$lib.so.$version ]] || fail "lib$lib.so.$version not installed"
done

# The CMake package.
cmake -S "$here" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
LD_LIBRARY_PATH=$libdir "$work/cmake/consumer_c"
LD_LIBRARY_PATH=$libdir "$work/cmake/consumer_cpp"

probe() {  # probe REQUEST COMPONENTS: configures a find_package call, prints its output
  mkdir -p "$work/probe"
  cat >"$work/probe/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(probe NONE)
find_package(statsuite ${REQUEST} REQUIRED COMPONENTS ${COMPONENTS})
CMAKE
  rm -rf "$work/probe/build"
  cmake -S "$work/probe" -B "$work/probe/build" -DCMAKE_PREFIX_PATH="$prefix" \
        -DREQUEST="$1" -DCOMPONENTS="$2" 2>&1
}
out=$(probe "$major.$minor" "tailprob;trendfit") || fail "find_package($major.$minor) failed: $out"
if ((major == 0)); then
  newer=$major.$((minor + 1))
else
  newer=$((major + 1)).0
fi
if out=$(probe "$newer" tailprob); then
  fail "find_package(statsuite $newer) accepted the installed $version"
fi
if out=$(probe "$major.$minor" "tailprob;nosuchlib"); then
  fail "find_package(statsuite COMPONENTS nosuchlib) succeeded"
fi
grep -q "no component nosuchlib" <<<"$out" || fail "no clear message for an unknown component: $out"

# pkg-config.
export PKG_CONFIG_PATH=$libdir/pkgconfig
[[ $(pkg-config --modversion statsuite) == "$version" ]] || fail "statsuite.pc is not $version"
[[ $(pkg-config --modversion statsuite-tailprob) == "$version" ]] \
  || fail "statsuite-tailprob.pc is not $version"
grep -qx "License: MIT" "$PKG_CONFIG_PATH/statsuite.pc" "$PKG_CONFIG_PATH/statsuite-tailprob.pc" \
  || fail "the pkg-config files do not name the licence"
cc "$here/consumer.c" -o "$work/pc_c" $(pkg-config --cflags --libs statsuite-tailprob) -lm
c++ -std=c++20 "$here/consumer.cpp" -o "$work/pc_cpp" $(pkg-config --cflags --libs statsuite)
LD_LIBRARY_PATH=$libdir "$work/pc_c"
LD_LIBRARY_PATH=$libdir "$work/pc_cpp"

# The Python package, with the interpreter the build was configured with.
python=$(sed -n 's/^STATSUITE_INSTALL_PYTHON:INTERNAL=//p' "$build/CMakeCache.txt")
if [[ -z $python ]]; then
  echo "consumer: the build found no Python interpreter; the Python package was not installed"
else
  pydir=$prefix/$("$python" "$src/cmake/python_install_dir.py" "$prefix")
  [[ -f $pydir/statsuite/__init__.py ]] || fail "the Python package is not in $pydir"
  env -u STATSUITE_LIBDIR PYTHONPATH="$pydir" PYTHONDONTWRITEBYTECODE=1 "$python" -c '
import sys
import statsuite
from statsuite import tailprob
from statsuite._version import __version__
assert __version__ == sys.argv[1], (__version__, sys.argv[1])
assert statsuite.__version__ == sys.argv[1], statsuite.__version__
p = tailprob.normal_distribution(1.96)
assert abs(p - 0.9750021) < 1e-7, p
print("python: statsuite %s from %s, Phi(1.96) = %.7f" % (__version__, statsuite.__file__, p))
' "$version" || fail "the installed Python package does not work"
fi
echo "consumer: CMake package, pkg-config, licence, version and Python package checks passed"
