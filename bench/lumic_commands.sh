#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lumic's commands as whole processes: instructions per byte of each one
# (callgrind, start-up included) on 8 MB of Quenya lines; CPU time per byte
# and peak memory of one long line against the same text in short lines, at
# 8 MB and 64 MB; lumic translate against the npm package `tengwar`
# (classical mode, under Node) on the same 1 MB. Prints rows of
# bench/README.md's table. Needs valgrind; the peer needs node and npm.
#
# Usage: bench/lumic_commands.sh [LUMIC]   (the release build's lumic by
#   default; LUMIC_BENCH_BUILD_DIR as for bench/run.sh)
#   LUMIC_BENCH_REPETITIONS=N  runs of each timed figure, 3 by default; the
#                              median counts
#   LUMIC_BENCH_PEER=0         leaves the peer out
set -euo pipefail
cd "$(dirname "$0")/.."
build="${LUMIC_BENCH_BUILD_DIR:-build/release}"
lumic="$(realpath "${1:-$build/cli/lumic}")"
repetitions="${LUMIC_BENCH_REPETITIONS:-3}"
helper="python3 bench/lumic_commands.py"
command -v valgrind >/dev/null || { echo "lumic_commands.sh: needs valgrind" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The inputs: Quenya lines, and the glyph text that decode and unicode read
# (the encoder's and the translator's output of the same lines).
latin_input() {  # SIZE: short lines and one long line of SIZE bytes
  python3 bench/report.py repeat-file samples/quenya.txt "$work/lines-$1.txt" "$1"
  $helper long-line samples/quenya.txt "$work/line-$1.txt" "$1"
}
glyph_input() {  # COMMAND SIZE: the glyph text that COMMAND reads
  local from=encode
  [[ "$1" == unicode ]] && from=translate
  for shape in lines line; do
    "$lumic" "$from" "$work/$shape-$2.txt" >"$work/$shape-$2.$1.in"
  done
}
input_of() {  # COMMAND SHAPE SIZE
  case "$1" in
    translate|encode) echo "$work/$2-$3.txt" ;;
    *) echo "$work/$2-$3.$1.in" ;;
  esac
}

commands=(translate encode decode unicode)
for size in 8000000 64000000; do
  latin_input "$size"
  glyph_input decode "$size"
  glyph_input unicode "$size"
done

echo "lumic, whole process on 8 MB of Quenya lines (callgrind, start-up included):"
for command in "${commands[@]}"; do
  input="$(input_of "$command" lines 8000000)"
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.out" "$lumic" "$command" "$input" \
    >"$work/out.txt" 2>/dev/null
  callgrind_annotate "$work/cg.out" >"$work/cg.txt" 2>/dev/null
  $helper total-ir "$work/cg.txt" "$(stat -c %s "$input")" "$command" |
    awk '{ printf "  lumic %-10s %12d instructions / %d bytes = %5.1f per byte\n", $1, $2, $3, $4 }'
done

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo
echo "One long line against short lines of the same text, whole process (median of $repetitions):"
printf '  %-10s %6s  %12s %12s %7s  %12s %12s\n' command MB "lines CPU s" "line CPU s" ratio \
  "lines MiB" "line MiB"
for size in 8000000 64000000; do
  for command in "${commands[@]}"; do
    for shape in lines line; do
      input="$(input_of "$command" "$shape" "$size")"
      "$lumic" "$command" "$input" >/dev/null  # into the page cache
      : >"$work/$shape.runs"
      for _ in $(seq "$repetitions"); do
        $helper run "$work/out.txt" "$lumic" "$command" "$input" >>"$work/$shape.runs"
      done
    done
    lines_cpu="$(cut -d' ' -f1 "$work/lines.runs" | median)"
    line_cpu="$(cut -d' ' -f1 "$work/line.runs" | median)"
    lines_mem="$(cut -d' ' -f2 "$work/lines.runs" | sort -g | tail -1)"
    line_mem="$(cut -d' ' -f2 "$work/line.runs" | sort -g | tail -1)"
    awk -v c="$command" -v s="$size" -v a="$lines_cpu" -v b="$line_cpu" -v m="$lines_mem" -v n="$line_mem" \
      'BEGIN { r = b / a; printf "  %-10s %6d  %12.3f %12.3f %6.2fx  %12.1f %12.1f  %s\n", c, s / 1e6, a, b, r,
               m / 1048576, n / 1048576, (r <= 1.3 ? "PASS" : "MISS") }'
  done
done

if [[ "${LUMIC_BENCH_PEER:-1}" != 0 ]]; then
  echo
  # The peer is installed into the build folder, never into the project.
  peer="$(realpath -m "$build/peer")"
  if [[ ! -d "$peer/node_modules/tengwar" ]] && command -v npm >/dev/null; then
    mkdir -p "$peer"
    (cd "$peer" && npm pack tengwar >/dev/null 2>&1 && npm install --prefix . ./tengwar-*.tgz >/dev/null 2>&1) || true
  fi
  if [[ -d "$peer/node_modules/tengwar" ]] && command -v node >/dev/null; then
    python3 bench/report.py repeat-file samples/quenya.txt "$work/big.txt" 1000000
    head -c 1000000 "$work/big.txt" >"$work/peer-1MB.txt"
    cat >"$work/peer.js" <<JS
const classical = require("$peer/node_modules/tengwar/classical");
const text = require("fs").readFileSync(process.argv[2], "latin1");
// Line by line: the whole text at once overflows Node's stack.
process.stdout.write(text.split("\\n").map((line) => classical.transcribe(line)).join("\\n"));
JS
    # Each as whole processes under hyperfine; the medians count.
    hyperfine --shell=none --warmup 3 --runs 20 --style none --export-json "$work/lumic-1MB.json" \
      "$lumic translate $work/peer-1MB.txt" >/dev/null 2>&1
    hyperfine --shell=none --warmup 1 --runs 3 --style none --export-json "$work/peer-1MB.json" \
      "node $work/peer.js $work/peer-1MB.txt" >/dev/null 2>&1
    python3 - "$work/lumic-1MB.json" "$work/peer-1MB.json" "$(node --version)" <<'PY'
import json, sys
def median(path):
    r = json.load(open(path))["results"][0]
    return r["median"], r["user"] + r["system"]
(lumic, lumic_cpu), (peer, peer_cpu) = median(sys.argv[1]), median(sys.argv[2])
ratio = peer / lumic
print(f"lumic translate against tengwar (npm, classical mode, Node {sys.argv[3]}) on the same 1 MB,"
      " whole processes (hyperfine medians):")
print(f"  lumic {lumic * 1e3:.1f} ms (mean CPU {lumic_cpu * 1e3:.1f} ms), tengwar {peer:.3f} s"
      f" (mean CPU {peer_cpu:.3f} s): {ratio:.0f}x  {'PASS' if ratio >= 300 else 'MISS'}")
PY
  else
    echo "tengwar (npm) could not be installed here: no comparison with the peer."
  fi
fi
