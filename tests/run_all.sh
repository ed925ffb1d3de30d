#!/usr/bin/env bash
# Runs every test of the suite: the release, debug and sanitize builds with
# all their tests, the thread battery under ThreadSanitizer, and a check that
# the release, debug and sanitize builds compute the same digits (the
# battery digests must be identical).
set -euo pipefail
cd "$(dirname "$0")/.."

for preset in release debug sanitize tsan; do
  echo "=== $preset ==="
  cmake --workflow --preset "$preset"
done

echo "=== same digits in every build ==="
status=0
for preset in debug sanitize; do
  if ! diff -u build/release/battery-digest.txt "build/$preset/battery-digest.txt"; then
    echo "the $preset build computes other digits than the release build"
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "release, debug and sanitize digests agree: $(tail -n1 build/release/battery-digest.txt)"
exit $status
