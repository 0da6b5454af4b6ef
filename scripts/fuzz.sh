#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (the fuzz preset: clang with ASan and UBSan)
# and runs each one for a bounded time, starting from its seed corpus in
# fuzz/corpus/<target>. Fails when any target reports a finding.
#
# Usage: scripts/fuzz.sh [SECONDS [TARGET...]]
#   SECONDS  time per target (default 60)
#   TARGET   transcribe, duodecimal, cleanup, encode, decode, textfile, linestream,
#            unicode_reader, latinfile
#            (default: all of them, one after the other)
#
# New inputs the fuzzer finds go to build/fuzz/runs/<target>/corpus, so the
# committed seeds stay as they are; a finding is saved in
# build/fuzz/runs/<target>/ as crash-*, timeout-*, oom-* or leak-* and can be
# replayed with: build/fuzz/fuzz/<target>_fuzzer <that file>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

scripts/install-deps.sh fuzz
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"

dictionary_for() {
  case "$1" in
    transcribe | encode | duodecimal) echo fuzz/dict/latin.dict ;;
    cleanup | decode) echo fuzz/dict/glyphs.dict ;;
  esac
}

failed=()
for target in "${targets[@]}"; do
  binary="build/fuzz/fuzz/${target}_fuzzer"
  seeds="fuzz/corpus/$target"
  run="build/fuzz/runs/$target"
  if [ ! -x "$binary" ] || [ ! -d "$seeds" ]; then
    echo "fuzz: no target named '$target' ($binary, $seeds)" >&2
    failed+=("$target")
    continue
  fi
  mkdir -p "$run/corpus"
  options=(
    -max_total_time="$seconds"
    -max_len=4096          # lines far longer than any real one; long lines have their own tests
    -timeout=10            # seconds for one input: a hang is a finding
    -rss_limit_mb=2048
    -print_final_stats=1
    -artifact_prefix="$run/"
  )
  dict="$(dictionary_for "$target")"
  [ -n "$dict" ] && options+=(-dict="$dict")

  echo "fuzz: $target for ${seconds}s"
  if "$binary" "${options[@]}" "$run/corpus" "$seeds" >"$run/log" 2>&1; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$run/log" || true
  else
    echo "fuzz: $target FOUND A PROBLEM (log: $run/log)" >&2
    grep -E -A12 'property broken|ERROR: |SUMMARY: |runtime error' "$run/log" | head -n 60 >&2 || true
    ls "$run"/crash-* "$run"/timeout-* "$run"/oom-* "$run"/leak-* 2>/dev/null >&2 || true
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings or errors in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: no findings in ${targets[*]}"
