#!/usr/bin/env bash
# run.sh BUILD_DIR: installs the build into a scratch prefix, then builds and
# runs the consumer programs against it, once through the CMake package and
# once through pkg-config.
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(find "$prefix" -name 'libtailprob.so' -printf '%h\n' | head -n1)

cmake -S "$here" -B "$work/cmake" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake" >/dev/null
LD_LIBRARY_PATH=$libdir "$work/cmake/consumer_c"
LD_LIBRARY_PATH=$libdir "$work/cmake/consumer_cpp"

export PKG_CONFIG_PATH=$libdir/pkgconfig
cc "$here/consumer.c" -o "$work/pc_c" $(pkg-config --cflags --libs statsuite-tailprob) -lm
c++ -std=c++20 "$here/consumer.cpp" -o "$work/pc_cpp" $(pkg-config --cflags --libs statsuite-tailprob)
LD_LIBRARY_PATH=$libdir "$work/pc_c"
LD_LIBRARY_PATH=$libdir "$work/pc_cpp"
echo "consumer: CMake package and pkg-config builds passed"
