#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Helpers of bench/run.sh.

  report.py repeat-file SAMPLE OUT BYTES   writes SAMPLE over and over into OUT
                                           until OUT holds at least BYTES bytes
  report.py table WORKDIR                  prints the table from the JSON files
                                           and timings that run.sh left there
  report.py peak-memory OUT COMMAND...     runs COMMAND (its output to OUT)
                                           and prints its peak resident
                                           memory in bytes
  report.py per-byte JSON ANNOTATED FUNCTION LABEL
                                           prints FUNCTION's inclusive
                                           instruction count (from
                                           callgrind_annotate's output) per
                                           byte the benchmark run processed

MB is 10^6 bytes, MiB 2^20 bytes. Throughput of a routine is Google
Benchmark's bytes_per_second (bytes per CPU second of the benchmark thread,
the median of the repetitions); the window and lumic figures are wall time,
with the CPU time beside them.
"""

import json
import os
import resource
import statistics
import subprocess
import sys

MB = 1e6

# The goals, on this machine.
MIN_ROUTINE_MBPS = 200
MAX_TIMES_MEMCPY = 20
MAX_ONE_LINE_PER_BYTE = 1.5
MIN_LUMIC_MBPS = 150
MAX_STARTUP_TIMES_CAT = 1.5
MAX_TRANSLATE_SECONDS = 0.5
MAX_OPEN_SECONDS = 1.0
MAX_MEMORY_PER_FILE_BYTE = 4
MAX_KEY_STROKE_MS = 5
MAX_PRINT_SECONDS = 30
MAX_PRINT_MEMORY_MIB = 50


def repeat_file(sample, out, size):
    with open(sample, "rb") as f:
        text = f.read()
    copies = -(-size // len(text))
    with open(out, "wb") as f:
        f.write(text * copies)


def load_runs(path):
    """Benchmark name -> its run (the median when there are repetitions)."""
    with open(path) as f:
        data = json.load(f)
    runs = {}
    for b in data["benchmarks"]:
        name = b.get("run_name", b["name"])
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                runs[name] = b
        else:
            runs.setdefault(name, b)
    return runs


def load_fresh_runs(workdir, name):
    """The median of the single runs that run.sh made in fresh processes."""
    runs = []
    k = 1
    while os.path.exists(os.path.join(workdir, f"{name}.{k}.json")):
        with open(os.path.join(workdir, f"{name}.{k}.json")) as f:
            runs.append(json.load(f)["benchmarks"][0])
        k += 1
    median = dict(runs[0])
    for key, value in runs[0].items():
        if isinstance(value, (int, float)) and not isinstance(value, bool):
            median[key] = statistics.median(run[key] for run in runs)
    median["runs"] = len(runs)
    return median


def seconds(run, clock="real_time"):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return run[clock] * scale


def mbps(run):
    return run["bytes_per_second"] / MB


def cpu_ms(hyperfine_result):
    """Mean user plus system time of one hyperfine command, in ms."""
    return (hyperfine_result["user"] + hyperfine_result["system"]) * 1e3


def verdict(ok):
    return "PASS" if ok else "MISS"


def table(workdir):
    translator = load_runs(os.path.join(workdir, "translum_bench.json"))
    editor = load_runs(os.path.join(workdir, "editor_translum_bench.json"))
    translate = load_fresh_runs(workdir, "lumtrans_bench")
    opened = load_fresh_runs(workdir, "lumedit_bench")
    printed = load_fresh_runs(workdir, "lumedit_print")
    strokes = load_runs(os.path.join(workdir, "lumtrans_bench.json"))
    with open(os.path.join(workdir, "machine.txt")) as f:
        machine = f.read().strip()

    # (routine, its runs, memcpy of its input bytes: lines, one line)
    routines = [
        ("TranscribeLine", translator, "BM_Memcpy_Lines", "BM_Memcpy_OneLine"),
        ("NumbersToDuodecimal", translator, "BM_Memcpy_Lines", "BM_Memcpy_OneLine"),
        ("LatinToGlyphLine", editor, "BM_Memcpy_Lines", "BM_Memcpy_OneLine"),
        ("GlyphLineToLatin", editor, "BM_Memcpy_GlyphLines", "BM_Memcpy_GlyphOneLine"),
    ]
    goals = []
    lines = [machine, ""]
    lines.append("Routine               input          MB/s   memcpy MB/s   x memcpy   1MB/lines per byte")
    for name, runs, memcpy_lines, memcpy_one in routines:
        on_lines, on_one = runs[f"BM_{name}_Lines"], runs[f"BM_{name}_OneLine"]
        copy_lines, copy_one = runs[memcpy_lines], runs[memcpy_one]
        times_lines = mbps(copy_lines) / mbps(on_lines)
        times_one = mbps(copy_one) / mbps(on_one)
        per_byte = mbps(on_lines) / mbps(on_one)
        lines.append(f"{name:<21} Quenya lines {mbps(on_lines):8.0f} {mbps(copy_lines):12.0f} {times_lines:9.1f}x")
        lines.append(f"{name:<21} one 1 MB line{mbps(on_one):8.0f} {mbps(copy_one):12.0f} {times_one:9.1f}x"
                     f" {per_byte:11.2f}x")
        goals.append((mbps(on_lines) >= MIN_ROUTINE_MBPS,
                      f"{name} >= {MIN_ROUTINE_MBPS} MB/s on Quenya lines: {mbps(on_lines):.0f} MB/s"))
        goals.append((times_lines <= MAX_TIMES_MEMCPY,
                      f"{name} within {MAX_TIMES_MEMCPY}x of memcpy on Quenya lines: {times_lines:.1f}x"))
        goals.append((per_byte <= MAX_ONE_LINE_PER_BYTE,
                      f"{name} 1 MB line per byte <= {MAX_ONE_LINE_PER_BYTE}x Quenya lines: {per_byte:.2f}x"))

    with open(os.path.join(workdir, "lumic-memory.txt")) as f:
        lumic_peak = int(f.read()) / 2**20
    with open(os.path.join(workdir, "lumic.txt")) as f:
        size = int(f.readline())
        lumic_runs = [[float(x) for x in line.split()] for line in f if line.strip()]
    lumic_seconds = statistics.median(wall for wall, user, system in lumic_runs)
    lumic_cpu = statistics.median(user + system for wall, user, system in lumic_runs)
    lumic_mbps = size / MB / lumic_seconds

    with open(os.path.join(workdir, "startup.json")) as f:
        lumic_start, cat_start = json.load(f)["results"]
    startup_ratio = lumic_start["median"] / cat_start["median"]

    memory_ratio = opened["peak_above_idle_MiB"] / opened["file_MiB"]

    lines.append("")
    lines.append(f"lumic translate, {size / MB:.0f} MB file, whole process (median of {len(lumic_runs)}):"
                 f" {lumic_seconds:.3f} s (CPU {lumic_cpu:.3f} s) = {lumic_mbps:.0f} MB/s;"
                 f" peak memory {lumic_peak:.1f} MiB")
    lines.append(f"lumic translate start-up on a one-line file, median of {len(lumic_start['times'])}:"
                 f" {lumic_start['median'] * 1e3:.2f} ms (CPU {cpu_ms(lumic_start):.2f} ms);"
                 f" cat on the same file {cat_start['median'] * 1e3:.2f} ms (CPU {cpu_ms(cat_start):.2f} ms);"
                 f" {startup_ratio:.2f}x cat")
    lines.append(f"LumTrans Translate! on 100,000 lines ({translate['input_MiB']:.1f} MiB),"
                 f" median of {translate['runs']} fresh processes:"
                 f" {seconds(translate):.3f} s (CPU {seconds(translate, 'cpu_time'):.3f} s);"
                 f" peak memory above the idle window {translate['peak_above_idle_MiB']:.1f} MiB")
    lines.append(f"LumEdit opening 1,000,000 lines ({opened['file_MiB']:.1f} MiB) and reaching the last,"
                 f" median of {opened['runs']} fresh processes:"
                 f" {seconds(opened):.3f} s (CPU {seconds(opened, 'cpu_time'):.3f} s);"
                 f" peak memory above the idle window {opened['peak_above_idle_MiB']:.1f} MiB"
                 f" ({memory_ratio:.2f}x the file)")
    lines.append(f"LumEdit printing 300,000 lines ({printed['document_MiB']:.1f} MiB) to a PDF file"
                 f" ({printed['pdf_MiB']:.1f} MiB), median of {printed['runs']} fresh processes:"
                 f" {seconds(printed):.2f} s (CPU {seconds(printed, 'cpu_time'):.2f} s);"
                 f" peak memory above the program holding the document"
                 f" {printed['peak_above_document_MiB']:.1f} MiB")

    def stroke(live, enter, lines):
        return strokes[f"BM_KeyStroke_Middle/live:{live}/enter:{enter}/lines:{lines}"]

    for enter, key in ((0, "a letter"), (1, "Enter")):
        on, off, small = stroke(1, enter, 100000), stroke(0, enter, 100000), stroke(1, enter, 1000)
        lines.append(f"LumTrans key stroke ({key}) in the middle of 100,000 lines, translation as you type:"
                     f" {seconds(on) * 1e3:.2f} ms (CPU {seconds(on, 'cpu_time') * 1e3:.2f} ms);"
                     f" without it {seconds(off) * 1e3:.2f} ms (CPU {seconds(off, 'cpu_time') * 1e3:.2f} ms);"
                     f" in 1,000 lines {seconds(small) * 1e3:.2f} ms (CPU {seconds(small, 'cpu_time') * 1e3:.2f} ms)")
        goals.append((seconds(on) * 1e3 < MAX_KEY_STROKE_MS,
                      f"LumTrans key stroke ({key}) as you type in 100,000 lines < {MAX_KEY_STROKE_MS} ms:"
                      f" {seconds(on) * 1e3:.2f} ms"))

    goals.append((lumic_mbps >= MIN_LUMIC_MBPS,
                   f"lumic translate >= {MIN_LUMIC_MBPS} MB/s end to end: {lumic_mbps:.0f} MB/s"))
    goals.append((startup_ratio <= MAX_STARTUP_TIMES_CAT,
                  f"lumic translate start-up within {MAX_STARTUP_TIMES_CAT}x of cat: {startup_ratio:.2f}x"))
    goals.append((seconds(translate) < MAX_TRANSLATE_SECONDS,
                  f"LumTrans Translate! of 100,000 lines < {MAX_TRANSLATE_SECONDS} s: {seconds(translate):.3f} s"))
    goals.append((seconds(opened) < MAX_OPEN_SECONDS,
                  f"LumEdit opens 1,000,000 lines < {MAX_OPEN_SECONDS:.0f} s: {seconds(opened):.3f} s"))
    goals.append((seconds(printed) < MAX_PRINT_SECONDS,
                  f"LumEdit prints 300,000 lines to PDF < {MAX_PRINT_SECONDS:.0f} s: {seconds(printed):.2f} s"))
    goals.append((printed["peak_above_document_MiB"] < MAX_PRINT_MEMORY_MIB,
                  f"LumEdit printing 300,000 lines takes < {MAX_PRINT_MEMORY_MIB} MiB above the document:"
                  f" {printed['peak_above_document_MiB']:.1f} MiB"))
    goals.append((memory_ratio < MAX_MEMORY_PER_FILE_BYTE,
                  f"LumEdit peak memory above idle < {MAX_MEMORY_PER_FILE_BYTE}x the file: {memory_ratio:.2f}x"))

    lines.append("")
    lines.append("Goals")
    lines.extend(f"  {verdict(ok)}  {text}" for ok, text in goals)
    print("\n".join(lines))


def peak_memory(out, command):
    with open(out, "wb") as f:
        subprocess.run(command, stdout=f, check=True)
    print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024)  # kilobytes on Linux


def per_byte(json_path, annotated_path, function, label):
    with open(json_path) as f:
        run = json.load(f)["benchmarks"][0]
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    processed = round(run["bytes_per_second"] * run["cpu_time"] * scale * run["iterations"])
    with open(annotated_path) as f:
        counts = [line.split()[0] for line in f if function in line]
    instructions = int(counts[0].replace(",", ""))
    print(f"{label:<30} {instructions:>12,} instructions / {processed:,} bytes"
          f" = {instructions / processed:6.1f} per byte")


def main(argv):
    if len(argv) == 5 and argv[1] == "repeat-file":
        repeat_file(argv[2], argv[3], int(argv[4]))
    elif len(argv) == 3 and argv[1] == "table":
        table(argv[2])
    elif len(argv) >= 4 and argv[1] == "peak-memory":
        peak_memory(argv[2], argv[3:])
    elif len(argv) == 6 and argv[1] == "per-byte":
        per_byte(*argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
