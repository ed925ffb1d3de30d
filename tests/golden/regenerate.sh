#!/usr/bin/env bash
# Writes the golden table anew from a build's libraries, for a change of
# digits made on purpose:
#   tests/golden/regenerate.sh [BUILD_DIR]     (default build/release)
# then review `git diff tests/golden` and name the moved outputs and the
# reason in the commit message.
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build/release}"
cmake --build "$build"
libs=$(ls tests/golden/cases/*.cpp | xargs -n1 basename | sed 's/\.cpp$//' | tr '\n' ' ')
"$build/bin/golden" "$build/lib" . --write tests/golden $libs
