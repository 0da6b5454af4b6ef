#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""LumTrans on a 20 MB Latin file against LumEdit on as many lines.

Runs, each time in a fresh process (offscreen), lumtrans_bench's Open... of
the 20 MB file (read, shown and translated at once), its Translate! on the
opened file, and lumedit_bench's opening of a file of the same number of
lines; prints the median CPU and wall time of each and the peak resident
memory above the idle window, then the goals with PASS or MISS:

  LumTrans's Open and Translate! each within 3x the CPU time of LumEdit's
  open; LumTrans's peak memory above idle at most 4x the file.

Usage: bench/window_open.py BUILD_DIR [REPETITIONS]
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

MAX_TIMES_LUMEDIT = 3.0
MAX_MEMORY_PER_FILE_BYTE = 4.0
ROWS = [
    ("lumtrans_open", "lumtrans_bench", "BM_Open_LatinFile/MB:20/translate:0$"),
    ("lumtrans_translate", "lumtrans_bench", "BM_Open_LatinFile/MB:20/translate:1$"),
    # As many lines as lumtrans_bench's 20 MB file.
    ("lumedit_open", "lumedit_bench", "BM_OpenAndReachLastLine/511183$"),
]


def run_once(build, program, pattern, out):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run([os.path.join(build, "bench", program), f"--benchmark_filter={pattern}",
                    "--benchmark_min_time=0", f"--benchmark_out={out}",
                    "--benchmark_out_format=json"], env=env, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        run = json.load(f)["benchmarks"][0]
    if run.get("error_occurred"):
        sys.exit(f"{program} {pattern}: {run.get('error_message')}")
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return {"wall": run["real_time"] * scale, "cpu": run["cpu_time"] * scale,
            "peak": run["peak_above_idle_MiB"],
            "file": run.get("file_MiB", 0.0), "lines": run.get("lines", 0.0)}


def main(argv):
    build = argv[1] if len(argv) > 1 else "build/release"
    repetitions = int(argv[2]) if len(argv) > 2 else 5
    medians = {}
    with tempfile.TemporaryDirectory() as work:
        for label, program, pattern in ROWS:
            runs = [run_once(build, program, pattern, os.path.join(work, f"{label}.{k}.json"))
                    for k in range(repetitions)]
            medians[label] = {key: statistics.median(r[key] for r in runs) for key in runs[0]}
    opened, translated, edited = (medians[label] for label, _, _ in ROWS)
    lines = [
        f"LumTrans Open... of a {opened['file']:.1f} MiB Latin file ({opened['lines']:,.0f} lines),"
        f" translated at once, median of {repetitions} fresh processes: CPU {opened['cpu']:.3f} s"
        f" (wall {opened['wall']:.3f} s); peak memory above the idle window {opened['peak']:.1f} MiB"
        f" ({opened['peak'] / opened['file']:.1f}x the file)",
        f"LumTrans Translate! on it: CPU {translated['cpu']:.3f} s (wall {translated['wall']:.3f} s);"
        f" peak memory above the idle window {translated['peak']:.1f} MiB"
        f" ({translated['peak'] / translated['file']:.1f}x the file)",
        f"LumEdit opening as many lines ({edited['file']:.1f} MiB of glyph text) and reaching the last:"
        f" CPU {edited['cpu']:.3f} s (wall {edited['wall']:.3f} s); peak memory above the idle window"
        f" {edited['peak']:.1f} MiB",
    ]
    goals = []
    for name, row in (("Open", opened), ("Translate!", translated)):
        ratio = row["cpu"] / edited["cpu"]
        goals.append((ratio <= MAX_TIMES_LUMEDIT,
                      f"LumTrans {name} of 20 MB within {MAX_TIMES_LUMEDIT:.0f}x LumEdit's open (CPU):"
                      f" {ratio:.1f}x"))
    peak = max(opened["peak"], translated["peak"]) / opened["file"]
    goals.append((peak <= MAX_MEMORY_PER_FILE_BYTE,
                  f"LumTrans peak memory above idle <= {MAX_MEMORY_PER_FILE_BYTE:.0f}x the file:"
                  f" {peak:.1f}x"))
    lines += [f"  {'PASS' if ok else 'MISS'}  {text}" for ok, text in goals]
    print("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv)
