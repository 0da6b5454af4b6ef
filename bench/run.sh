#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and lumic (release preset) and prints the table of
# bench/README.md: the transcription routines beside memcpy, lumic translate
# end to end and its start-up beside cat's, LumTrans's Translate! and a key
# stroke with translation as you type, LumEdit's opening of a long file and
# its printing of 300,000 lines to PDF, each goal with PASS or MISS; then the
# instruction counts of the routines and of each lumic command, long lines
# against short ones, and lumic against the npm peer
# (bench/lumic_commands.sh).
#
# Usage: bench/run.sh
#   LUMIC_BENCH_REPETITIONS=N   runs of each figure, 5 by default; the median
#                               counts
#   LUMIC_BENCH_BUILD_DIR=DIR   another build directory of the release preset
#                               than build/release
#   LUMIC_BENCH_STARTUP_RUNS=N  runs of each start-up command, 300 by default
set -euo pipefail
cd "$(dirname "$0")/.."
build="${LUMIC_BENCH_BUILD_DIR:-build/release}"
repetitions="${LUMIC_BENCH_REPETITIONS:-5}"

# The release preset builds the test suites too.
scripts/install-deps.sh build test bench >&2
cmake --preset release -B "$build" >/dev/null
cmake --build "$build" -j2 --target translum_bench editor_translum_bench lumtrans_bench lumedit_bench lumic >&2

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

{
  echo "$(date -u '+%Y-%m-%d %H:%M UTC'), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
       "$(nproc) cores; load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
} >"$work/machine.txt"

# Google Benchmark's own repetitions; the JSON keeps the median of each.
bench() {
  local name="$1"
  shift
  echo "== $name" >&2
  QT_QPA_PLATFORM=offscreen "$build/bench/$name" "$@" \
    --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/$name.json" --benchmark_out_format=json >&2
}
bench translum_bench
bench editor_translum_bench
# Key strokes in a warm window: typing is done over and over in one.
bench lumtrans_bench --benchmark_filter=KeyStroke

# The windows as a user meets them: each repetition a fresh process doing
# the work once, so no run finds memory or caches warmed by an earlier one.
# The runs are kept as LABEL.K.json (LABEL is the program's name unless given).
window_bench() {
  local name="$1" filter="$2" label="${3:-$1}"
  echo "== $label" >&2
  for k in $(seq "$repetitions"); do
    QT_QPA_PLATFORM=offscreen "$build/bench/$name" --benchmark_filter="$filter" --benchmark_min_time=0 \
      --benchmark_out="$work/$label.$k.json" --benchmark_out_format=json >&2
  done
}
window_bench lumtrans_bench '/100000$'
window_bench lumedit_bench 'OpenAndReachLastLine/1000000$'
window_bench lumedit_bench 'PrintToPdf/300000$' lumedit_print

# lumic translate as a whole process on a 40 MB file, its output written to a
# file beside it; one run first to bring the file into the page cache. Bash's
# own `time` gives each run's wall, user and system seconds.
echo "== lumic translate" >&2
input="$work/quenya-40MB.txt"
python3 bench/report.py repeat-file samples/quenya.txt "$input" 40000000
"$build/cli/lumic" translate "$input" >"$work/glyphs.txt"
stat -c %s "$input" >"$work/lumic.txt"
TIMEFORMAT='%R %U %S'
for _ in $(seq "$repetitions"); do
  { time "$build/cli/lumic" translate "$input" >"$work/glyphs.txt"; } 2>>"$work/lumic.txt"
done
python3 bench/report.py peak-memory "$work/glyphs.txt" "$build/cli/lumic" translate "$input" >"$work/lumic-memory.txt"

# lumic's start-up: lumic translate on a one-line file against cat on the
# same file, whole processes started without a shell, in one hyperfine run
# (warm-up runs first; the medians count).
echo "== lumic start-up" >&2
printf 'Namarie, Elen sila lumenn omentielvo\n' >"$work/one-line.txt"
hyperfine --shell=none --warmup 20 --runs "${LUMIC_BENCH_STARTUP_RUNS:-300}" --style basic \
  --export-json "$work/startup.json" \
  "$build/cli/lumic translate $work/one-line.txt" "cat $work/one-line.txt" >&2

echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)" >>"$work/machine.txt"
echo >&2
python3 bench/report.py table "$work"

# lumic's commands as whole processes and TranscribeLine alone, by
# instruction counts (callgrind), and the long-line and peer rows.
echo
echo "Instructions per byte of the routines (callgrind):"
LUMIC_BENCH_BUILD_DIR="$build" bench/instructions.sh 2>/dev/null | sed 's/^/  /'
echo
LUMIC_BENCH_BUILD_DIR="$build" bench/lumic_commands.sh "$build/cli/lumic" 2>/dev/null

# LumTrans on a 20 MB Latin file (Open..., Translate!) against LumEdit on as
# many lines, each a fresh process, with their goals.
echo
python3 bench/window_open.py "$build" "$repetitions"
