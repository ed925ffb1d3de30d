#!/usr/bin/env bash
# Runs every test of the suite: the release, debug and sanitize builds with
# all their tests, the thread battery under ThreadSanitizer, and a check that
# the release, debug and sanitize builds compute the same digits (the
# battery digests must be identical).
#
# Every prerequisite is checked first (tools/install-deps.sh --tests names
# the Debian packages of any that is missing).  Every preset runs even when
# an earlier one fails; the run ends with a summary per preset and the line
# "N passed, M failed" over the ctest tests of all presets and the digest
# comparison (a preset that does not configure or build counts as one
# failure).  Each preset's output is also kept in build/<preset>.log.
set -uo pipefail
cd "$(dirname "$0")/.."

if ! missing=$(tools/install-deps.sh --check --tests); then
  echo "run_all.sh: missing prerequisites; install them with: apt-get install $missing" \
       "(or tools/install-deps.sh --tests)"
  exit 1
fi

presets=(release debug sanitize tsan)
declare -A summary
total_passed=0 total_failed=0
mkdir -p build
for preset in "${presets[@]}"; do
  echo "=== $preset ==="
  log=build/$preset.log
  rm -f "build/$preset/battery-digest.txt"
  cmake --workflow --preset "$preset" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  # ctest's own tally: "NN% tests passed, M tests failed out of T".
  tally=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n1)
  if [[ -n $tally ]]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$tally")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$tally")
    passed=$((total - failed))
    summary[$preset]="$passed passed, $failed failed"
    if [[ $status -ne 0 && $failed -eq 0 ]]; then
      failed=1
      summary[$preset]+=" (the workflow failed after its tests: see $log)"
    elif [[ $failed -gt 0 ]]; then
      summary[$preset]+=": $(grep -E '^[[:space:]]+[0-9]+ - ' "$log" | awk '{print $3}' | paste -sd ' ')"
    fi
  elif [[ $status -eq 0 ]]; then
    passed=0 failed=1
    summary[$preset]="no test tally in $log"
  else
    passed=0 failed=1
    summary[$preset]="configure or build failed (see $log)"
  fi
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
done

echo "=== same digits in every build ==="
digests_ok=1
for preset in release debug sanitize; do
  if [[ ! -s build/$preset/battery-digest.txt ]]; then
    echo "build/$preset/battery-digest.txt is missing: the $preset battery did not run"
    digests_ok=0
  fi
done
if ((digests_ok)); then
  for preset in debug sanitize; do
    if ! diff -u build/release/battery-digest.txt "build/$preset/battery-digest.txt"; then
      echo "the $preset build computes other digits than the release build"
      digests_ok=0
    fi
  done
fi
if ((digests_ok)); then
  digest_line="agree: $(tail -n1 build/release/battery-digest.txt | tr -s " ")"
  total_passed=$((total_passed + 1))
else
  digest_line="DIFFER or missing"
  total_failed=$((total_failed + 1))
fi

echo "=== summary ==="
for preset in "${presets[@]}"; do
  printf '%-9s %s\n' "$preset" "${summary[$preset]}"
done
printf '%-9s %s\n' "digests" "release, debug and sanitize $digest_line"
echo "$total_passed passed, $total_failed failed"
[[ $total_failed -eq 0 ]]
