#!/usr/bin/env bash
# check_exports.sh LIB.so HEADER "lib1 lib2 ..."
# Fails unless the defined dynamic symbols of LIB.so are exactly the functions
# declared in its public header HEADER (read by docs/headers.py, independently
# of the build's generated version script), and unless LIB.so has no NEEDED
# entry naming another library of the suite.
set -euo pipefail
so=$1 header=$2 suite=$3
here=$(cd "$(dirname "$0")" && pwd)

expected=$(PYTHONDONTWRITEBYTECODE=1 python3 "$here/../docs/headers.py" names "$header" | sort)
actual=$(nm -D --defined-only "$so" | awk 'NF >= 3 {print $3}' | sed 's/@.*//' | sort)

status=0
if [[ -z "$expected" ]]; then
  echo "$header declares no functions"
  status=1
elif [[ "$expected" != "$actual" ]]; then
  echo "exported symbols differ from the declarations of $header (< declared, > exported):"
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

count=$(grep -c . <<<"$expected" || true)
[[ $status -eq 0 ]] && echo "$so: $count exports match $(basename "$header"), no suite library needed"
exit $status
