#!/usr/bin/env bash
# check_exports.sh LIB.so LIB.map "lib1 lib2 ..."
# Fails unless the defined dynamic symbols of LIB.so are exactly the global
# names of the version script LIB.map, and unless LIB.so has no NEEDED entry
# naming another library of the suite.
set -euo pipefail
so=$1 map=$2 suite=$3

expected=$(sed -n '/global:/,/local:/p' "$map" | grep -oE '^[[:space:]]*[A-Za-z_][A-Za-z0-9_]*;' \
           | tr -d ' \t;' | sort)
actual=$(nm -D --defined-only "$so" | awk 'NF >= 3 {print $3}' | sed 's/@.*//' | sort)

status=0
if [[ "$expected" != "$actual" ]]; then
  echo "exported symbols differ from $map (< expected, > actual):"
  diff <(echo "$expected") <(echo "$actual") || true
  status=1
fi

needed=$(readelf -d "$so" | awk '/NEEDED/ {gsub(/[\[\]]/, "", $NF); print $NF}')
for lib in $suite; do
  if grep -qx "lib${lib}\.so.*" <<<"$needed"; then
    echo "$so needs lib${lib}.so: the libraries must not load one another"
    status=1
  fi
done

count=$(grep -c . <<<"$expected")
[[ $status -eq 0 ]] && echo "$so: $count exports match $map, no suite library needed"
exit $status
