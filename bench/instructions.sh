#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Instructions per input byte of the transcription routines, counted by
# callgrind over one pass of each benchmark's input. Unlike a time, the count
# does not change with other work on the machine, so it compares two
# versions of a routine reliably on a busy machine. Needs valgrind.
#
# Usage: bench/instructions.sh   (LUMIC_BENCH_BUILD_DIR as for bench/run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${LUMIC_BENCH_BUILD_DIR:-build/release}"
command -v valgrind >/dev/null || { echo "instructions.sh: needs valgrind (apt-get install valgrind)" >&2; exit 1; }
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j2 --target translum_bench editor_translum_bench >&2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# count BENCHMARK ROUTINE FUNCTION: one iteration of BM_<ROUTINE>_Lines and
# of BM_<ROUTINE>_OneLine under callgrind, FUNCTION's inclusive count per byte.
count() {
  local bench="$1" routine="$2" function="$3"
  for input in Lines OneLine; do
    valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" "$build/bench/$bench" \
      --benchmark_filter="^BM_${routine}_${input}\$" --benchmark_min_time=0 --benchmark_format=json \
      >"$work/run.json" 2>/dev/null
    callgrind_annotate --inclusive=yes "$work/callgrind.out" >"$work/annotated.txt" 2>/dev/null
    python3 bench/report.py per-byte "$work/run.json" "$work/annotated.txt" "$function" "$routine $input"
  done
}
count translum_bench TranscribeLine "lumic::translator::TranscribeLine["
count translum_bench NumbersToDuodecimal "lumic::translator::NumbersToDuodecimal["
count editor_translum_bench LatinToGlyphLine "lumic::editor::LatinToGlyphLine["
count editor_translum_bench GlyphLineToLatin "lumic::editor::GlyphLineToLatin["
