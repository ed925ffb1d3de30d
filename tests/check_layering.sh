#!/usr/bin/env bash
# check_layering.sh SOURCE_DIR DIR...
# Fails when a file under one of the directories DIR (a library's sources,
# shims and tests, or numcore/) includes a file of another top-level
# directory of SOURCE_DIR: a library sees only its own directory, numcore/
# and include/, and numcore/ only itself and include/.  Includes are read as
# text, `#include "x/…"` and `#include <x/…>` alike; a path with `..` is
# resolved from the including file's directory.  Each offending include is
# named by file and line.
# check_layering.sh --self-test runs the check on a small tree of its own.
set -uo pipefail

if [[ ${1:-} == --self-test ]]; then
  tree=$(mktemp -d)
  trap 'rm -rf "$tree"' EXIT
  mkdir -p "$tree"/{alpha/tests,beta,numcore,include/statsuite,tests}
  printf '#include "numcore/core.hpp"\n#include "alpha/own.hpp"\n#include "statsuite/alpha.h"\n#include <vector>\n#include "local.hpp"\n' \
      >"$tree/alpha/ok.cpp"
  printf '#include "../own.hpp"\n#include <gtest/gtest.h>\n' >"$tree/alpha/tests/ok_test.cpp"
  printf '// a comment\n#include "beta/other.hpp"\n' >"$tree/alpha/bad.cpp"
  printf '\n\n  #  include <beta/other.hpp>\n#include "../../beta/other.hpp"\n' >"$tree/alpha/tests/bad_test.cpp"
  printf '#include "tests/helper.hpp"\n' >"$tree/beta/bad.hpp"
  printf '#include "alpha/own.hpp"\n' >"$tree/numcore/bad.hpp"
  out=$("$0" "$tree" numcore alpha beta)
  status=$?
  want=$(printf '%s\n' \
      'alpha/bad.cpp:2: includes "beta/other.hpp" (beta/)' \
      'alpha/tests/bad_test.cpp:3: includes "beta/other.hpp" (beta/)' \
      'alpha/tests/bad_test.cpp:4: includes "../../beta/other.hpp" (beta/)' \
      'beta/bad.hpp:1: includes "tests/helper.hpp" (tests/)' \
      'numcore/bad.hpp:1: includes "alpha/own.hpp" (alpha/)')
  got=$(grep ': includes ' <<<"$out" | sort)
  if [[ $status -eq 0 || "$got" != "$want" ]]; then
    echo "self-test: the check missed or misreported an include (status $status):"
    diff <(echo "$want") <(echo "$got")
    exit 1
  fi
  echo "self-test: the five crossing includes found, the allowed ones passed"
  exit 0
fi

root=$(cd "$1" && pwd)
shift
declare -A top=()
for d in "$root"/*/; do
  d=${d%/}
  top[${d##*/}]=1
done

violations=0
for dir in "$@"; do
  [[ -d "$root/$dir" ]] || { echo "$dir/: no such directory"; violations=$((violations + 1)); continue; }
  while IFS= read -r -d '' file; do
    rel=${file#"$root"/}
    here=$(dirname "$rel")
    while IFS= read -r hit; do
      lineno=${hit%%:*}
      line=${hit#*:}
      [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
      path=${BASH_REMATCH[1]}
      if [[ $path == *..* ]]; then
        resolved=$(realpath -m --relative-to="$root" "$root/$here/$path")
        [[ $resolved == ..* ]] && resolved=$path  # outside the tree: not ours
      elif [[ $path == */* ]]; then
        resolved=$path
      else
        continue  # a file beside the includer, or one on the include path
      fi
      first=${resolved%%/*}
      [[ -n ${top[$first]:-} ]] || continue   # a system or third-party header
      [[ $first == "$dir" || $first == numcore || $first == include ]] && continue
      echo "$rel:$lineno: includes \"$path\" ($first/)"
      violations=$((violations + 1))
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
  done < <(find "$root/$dir" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \
                                        -o -name '*.ipp' -o -name '*.inc' \) -print0 | sort -z)
done

if ((violations > 0)); then
  echo "$violations include(s) cross the layering: a library includes only its own directory, numcore/ and include/"
  exit 1
fi
echo "layering holds in: $*"
