#!/usr/bin/env bash
# Fails when a C or C++ source tracked by git differs from what clang-format
# makes of it under the repository's .clang-format, naming the files:
#   tests/check_format.sh [SOURCE_DIR]
# Reformat with: clang-format -i $(git ls-files '*.c' '*.h' '*.cpp' '*.hpp')
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
# r/src/exports.h is written by r/tools/generate.py and not held to the style.
mapfile -t files < <(git ls-files '*.c' '*.h' '*.cpp' '*.hpp' | grep -v '^r/src/exports\.h$')
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]})); then
  printf 'not formatted as .clang-format says: %s\n' "${bad[@]}"
  echo "run: clang-format -i ${bad[*]}"
  exit 1
fi
echo "${#files[@]} sources formatted as .clang-format says"
