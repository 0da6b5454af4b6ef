#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Helpers of bench/lumic_commands.sh.

  lumic_commands.py long-line SAMPLE OUT BYTES   SAMPLE's lines joined by
                                                 blanks, repeated into one
                                                 line of BYTES bytes
  lumic_commands.py run OUT COMMAND...           runs COMMAND, its output to
                                                 OUT; prints its CPU seconds
                                                 (user + system) and peak
                                                 resident memory in bytes
  lumic_commands.py total-ir ANNOTATED BYTES LABEL
                                                 the whole program's
                                                 instruction count
                                                 (callgrind_annotate) per byte

Peak memory is the child's getrusage maximum, which on Linux includes the
few megabytes of this Python process at the fork: a floor of about 9 MiB.
"""

import os
import sys


def long_line(sample, out, size):
    with open(sample, "rb") as f:
        words = b" ".join(f.read().split(b"\n")).replace(b"\r", b"")
    copies = -(-size // len(words))
    with open(out, "wb") as f:
        f.write((words * copies)[:size] + b"\n")


def run(out, command):
    with open(out, "wb") as f:
        pid = os.fork()
        if pid == 0:
            os.dup2(f.fileno(), 1)
            os.execv(command[0], command)
        _, status, usage = os.wait4(pid, 0)
    if status != 0:
        sys.exit(f"{command} failed: {status}")
    print(f"{usage.ru_utime + usage.ru_stime:.4f} {usage.ru_maxrss * 1024}")


def total_ir(annotated, size, label):
    with open(annotated) as f:
        for line in f:
            if "PROGRAM TOTALS" in line:
                count = int(line.split()[0].replace(",", ""))
                break
    print(f"{label} {count} {int(size)} {count / int(size):.1f}")


def main(argv):
    if len(argv) == 5 and argv[1] == "long-line":
        long_line(argv[2], argv[3], int(argv[4]))
    elif len(argv) >= 4 and argv[1] == "run":
        run(argv[2], argv[3:])
    elif len(argv) == 5 and argv[1] == "total-ir":
        total_ir(*argv[2:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
